/*
 * Keeps an ordered list of distinct listeners and passes events on, either during the call or
 * through each listener's own queue.
 */
#include "uikit/event_generator.h"

#include <wx/event.h>

#include <algorithm>

bool zvkEventGenerator::AddListener(wxEvtHandler* listener)
{
    if (!listener || std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
        return false;
    m_listeners.push_back(listener);
    return true;
}

bool zvkEventGenerator::RemoveListener(wxEvtHandler* listener)
{
    const auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (found == m_listeners.end())
        return false;
    m_listeners.erase(found);
    return true;
}

void zvkEventGenerator::SendEvent(wxEvent& event, bool immediately)
{
    if (m_listeners.empty())
        return;
    event.SetId(m_id);
    // A listener may remove itself, or add another, while it handles the event.
    const std::vector<wxEvtHandler*> listeners = m_listeners;
    for (wxEvtHandler* listener : listeners) {
        // Immediate listeners share one event object, so a change made by one is seen by the next;
        // a queued clone belongs to its listener's queue.
        if (immediately)
            listener->ProcessEvent(event);
        else
            listener->QueueEvent(event.Clone());
    }
}
