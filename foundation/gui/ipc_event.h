#pragma once
// The events of the messaging endpoint: a message that arrived from a peer,
// and the end of a conversation.
#include <wx/event.h>

#include <string>

// Both come from the endpoint (the event object) and name the conversation
// by its serial (the extra long).
// The item is its own; the text is the command event's string.
class zvkIPCMessageEvent : public wxCommandEvent {
public:
    zvkIPCMessageEvent(wxEventType type, int id, const std::string& item, const std::string& text);

    std::string GetItem() const { return m_item; }
    wxEvent* Clone() const override { return new zvkIPCMessageEvent(*this); }

private:
    std::string m_item;
};

wxDECLARE_EVENT(zvkEVT_IPC_MESSAGE, zvkIPCMessageEvent);
// Its integer is the endpoint's role (0 server, 1 client), its string the
// conversation's service name.
wxDECLARE_EVENT(zvkEVT_IPC_DISCONNECT, wxCommandEvent);
