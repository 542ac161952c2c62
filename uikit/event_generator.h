#pragma once
// A list of listeners to which an object broadcasts its own events, stamped
// with the object's id. Windows and other objects take it as a second base.
// Listeners are not owned: each removes itself before it is destroyed.
#include <vector>

class wxEvent;
class wxEvtHandler;

class zvkEventGenerator {
public:
    virtual ~zvkEventGenerator() = default;

    // False, changing nothing, for a listener already listed or none.
    bool AddListener(wxEvtHandler* listener);
    // False when the listener is not listed; the others keep their order.
    bool RemoveListener(wxEvtHandler* listener);

    // Stamps the event with the generator's id and hands it to every
    // listener in the order they were added: immediately through each one's
    // event processing (for a window: its handlers, then its parents for a
    // command event), or as a queued copy each. With no listener the event is
    // left untouched. Listeners added or removed meanwhile count from the
    // next event on.
    void SendEvent(wxEvent& event, bool immediately);

    // Names that a window base would not hide.
    void SetGeneratorId(int id) { m_id = id; }
    int GetGeneratorId() const { return m_id; }
    const std::vector<wxEvtHandler*>& GetListeners() const { return m_listeners; }

private:
    std::vector<wxEvtHandler*> m_listeners;
    int m_id = -1;
};
