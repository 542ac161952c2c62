/*
 * Checks how an event generator keeps its list of listeners and hands them an event, either at
 * once or through the event queue. The listeners write what they receive into a shared log, and
 * comparing the address of the received event with that of the one sent tells the original from a
 * copy. With listeners present, sending puts the generator's id on the event, so the tests expect
 * 4711 where the event was made with 12.
 */
#include "uikit/event_generator.h"

#include "tests/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What a listener saw: its name, the event's id and integer, and whether it
// was the object sent or a copy.
struct Delivery {
    std::string listener;
    int id;
    int value;
    bool original;

    bool operator==(const Delivery&) const = default;
};

// The handler holds references to the log and to the sent pointer, so both must outlive the
// listener, and a test may point sent at another event between sends.
class Listener : public wxEvtHandler {
public:
    Listener(std::string name, std::vector<Delivery>& log, const wxCommandEvent*& sent) : m_name(std::move(name))
    {
        Bind(wxEVT_COMMAND_MENU_SELECTED, [this, &log, &sent](wxCommandEvent& event) {
            log.push_back({m_name, event.GetId(), event.GetInt(), &event == sent});
            if (onEvent)
                onEvent();
        });
    }

    // Runs after the delivery is logged, so a test can change the generator's list in the middle
    // of a send.
    std::function<void()> onEvent;

private:
    std::string m_name;
};

struct GeneratorFixture {
    GeneratorFixture()
    {
        generator.SetGeneratorId(4711);
        for (Listener* listener : {&a, &b, &c})
            EXPECT_TRUE(generator.AddListener(listener));
    }

    wxCommandEvent event(int value)
    {
        wxCommandEvent e(wxEVT_COMMAND_MENU_SELECTED, 12);
        e.SetInt(value);
        return e;
    }

    // Members are built in this order and destroyed in reverse: log and sent outlive the listeners
    // that refer to them, and the generator goes before the listeners whose pointers it was given.
    std::vector<Delivery> log;
    const wxCommandEvent* sent = nullptr;
    Listener a{"a", log, sent};
    Listener b{"b", log, sent};
    Listener c{"c", log, sent};
    zvkEventGenerator generator;
};

} // namespace

TEST(EventGenerator, ListsEachListenerOnceInTheOrderAdded)
{
    std::vector<Delivery> log;
    const wxCommandEvent* sent = nullptr;
    Listener a("a", log, sent);
    Listener b("b", log, sent);
    Listener c("c", log, sent);
    zvkEventGenerator generator;
    EXPECT_FALSE(generator.RemoveListener(&a)) << "empty list";
    EXPECT_TRUE(generator.AddListener(&a));
    EXPECT_TRUE(generator.AddListener(&b));
    EXPECT_FALSE(generator.AddListener(&a));
    EXPECT_FALSE(generator.AddListener(nullptr));
    EXPECT_TRUE(generator.AddListener(&c));
    EXPECT_EQ(generator.GetListeners(), (std::vector<wxEvtHandler*>{&a, &b, &c}));
    EXPECT_TRUE(generator.RemoveListener(&b));
    EXPECT_FALSE(generator.RemoveListener(&b));
    EXPECT_EQ(generator.GetListeners(), (std::vector<wxEvtHandler*>{&a, &c}));
}

TEST(EventGenerator, WithoutListenersTheEventIsUntouched)
{
    zvkEventGenerator generator;
    generator.SetGeneratorId(4711);
    for (bool immediately : {true, false}) {
        wxCommandEvent event(wxEVT_COMMAND_MENU_SELECTED, 12);
        generator.SendEvent(event, immediately);
        EXPECT_EQ(event.GetId(), 12);
    }
}

TEST(EventGenerator, ImmediateDeliveryReachesEveryListenerInOrder)
{
    GeneratorFixture f;
    // b leaves while it handles the event, and brings in a newcomer: neither
    // changes who gets this event.
    std::vector<Delivery> unused;
    const wxCommandEvent* none = nullptr;
    Listener newcomer("new", unused, none);
    f.b.onEvent = [&] {
        f.generator.RemoveListener(&f.b);
        f.generator.AddListener(&newcomer);
    };
    wxCommandEvent first = f.event(1);
    f.sent = &first;
    f.generator.SendEvent(first, true);
    EXPECT_EQ(first.GetId(), 4711);
    EXPECT_EQ(f.log, (std::vector<Delivery>{{"a", 4711, 1, true}, {"b", 4711, 1, true}, {"c", 4711, 1, true}}));
    EXPECT_TRUE(unused.empty());

    // The changes made during the first send count from the second on: b is gone, and the
    // newcomer, which logs into a list of its own, hears this event once.
    f.log.clear();
    wxCommandEvent second = f.event(2);
    f.sent = &second;
    f.generator.SendEvent(second, true);
    EXPECT_EQ(f.log, (std::vector<Delivery>{{"a", 4711, 2, true}, {"c", 4711, 2, true}}));
    EXPECT_EQ(unused.size(), 1u);
}

TEST(EventGenerator, PostedCopiesArriveInOrderLater)
{
    GeneratorFixture f;
    for (int value : {1, 2}) {
        // This event dies at the end of each pass, long before the loop delivers anything, so what
        // arrives must be a copy.
        wxCommandEvent event = f.event(value);
        f.sent = &event;
        f.generator.SendEvent(event, false);
        EXPECT_EQ(event.GetId(), 4711);
    }
    // With a null pointer, a copy that happens to lie at the old event's address cannot pass for
    // the original.
    f.sent = nullptr;
    EXPECT_TRUE(f.log.empty()) << "nothing is delivered before the event loop runs";
    // Two events for three listeners make six deliveries.
    ASSERT_TRUE(WaitFor([&] { return f.log.size() == 6; }));
    // Order is checked for each listener separately, so deliveries to different listeners may
    // interleave in any way.
    for (const std::string name : {"a", "b", "c"}) {
        std::vector<Delivery> seen;
        for (const Delivery& delivery : f.log) {
            if (delivery.listener == name)
                seen.push_back(delivery);
        }
        EXPECT_EQ(seen, (std::vector<Delivery>{{name, 4711, 1, false}, {name, 4711, 2, false}})) << name;
    }
}

TEST(EventGenerator, ACommandEventSentToAWindowTravelsUpToItsParents)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Listener"));
    auto* panel = new wxPanel(frame.get());
    // Starts at 0, which is neither the event's 12 nor the generator's -1, so the last check
    // proves both that the frame was reached and that the id was replaced.
    int heardByFrame = 0;
    frame->Bind(wxEVT_COMMAND_MENU_SELECTED, [&](wxCommandEvent& event) { heardByFrame = event.GetId(); });
    zvkEventGenerator generator;
    generator.SetGeneratorId(-1);
    generator.AddListener(panel);
    wxCommandEvent event(wxEVT_COMMAND_MENU_SELECTED, 12);
    generator.SendEvent(event, true);
    EXPECT_EQ(heardByFrame, -1);
}
