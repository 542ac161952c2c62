/*
 * Defines both event types and stores the message text as the command event's string.
 */
#include "foundation/gui/ipc_event.h"

#include "uikit/wx_string.h"

wxDEFINE_EVENT(zvkEVT_IPC_MESSAGE, zvkIPCMessageEvent);
wxDEFINE_EVENT(zvkEVT_IPC_DISCONNECT, wxCommandEvent);

zvkIPCMessageEvent::zvkIPCMessageEvent(wxEventType type, int id, const std::string& item, const std::string& text)
    : wxCommandEvent(type, id), m_item(item)
{
    SetString(zvkToWxString(text));
}
