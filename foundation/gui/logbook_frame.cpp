/*
 * Keeps one logbook window alive by counting its holders: the first ShowLogbook creates it, and
 * the ReleaseLogbook that brings the count to zero deletes it. The count and the window pointer
 * are file-wide and change together, so the pointer is null whenever nobody holds the window. The
 * constructor loads the stored place and the destructor writes it back, so deleting the window is
 * also what saves it.
 */
#include "foundation/gui/logbook_frame.h"

#include "foundation/gui/logbook.h"
#include "foundation/program_environment.h"
#include "uikit/window_ids.h"
#include "uikit/work_area.h"
#include "uikit/wx_rect.h"
#include "uikit/wx_string.h"

#include <wx/accel.h>
#include <wx/sizer.h>

namespace {

zvkLogbookFrame* currentFrame = nullptr;
int holders = 0;

zvkRect defaultRectangle()
{
    // A strip along the bottom of the work area: with 1920 x 1040 it starts at y = 739 and is 300
    // high, ending one pixel above the bottom edge.
    const wxSize workArea = zvkGetWorkAreaSize();
    return zvkRect(0, workArea.GetHeight() - 301, workArea.GetWidth(), 300);
}

} // namespace

wxBEGIN_EVENT_TABLE(zvkLogbookFrame, wxFrame)
    EVT_MENU(zvkIds.LogbookClear.GetId(), zvkLogbookFrame::OnClear)
    EVT_CLOSE(zvkLogbookFrame::OnClose)
wxEND_EVENT_TABLE()

zvkLogbookFrame::zvkLogbookFrame(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, zvkToWxString(zvkGetProgramName() + ": Logbook output"), wxDefaultPosition,
              wxDefaultSize, wxDEFAULT_FRAME_STYLE, "frame"),
      m_settings("HKEY_CURRENT_USER", "logbook_frame", 0, "Common")
{
    m_logbook = new zvkLogbook(this, true);
    m_logbook->SetNumbering(true);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_logbook, 1, wxEXPAND);
    SetSizer(sizer);

    m_settings.AddRectangle("rectangle", defaultRectangle(), true, false);
    m_settings.AddBool("is_maximized", false);
    m_settings.Load();
    const zvkRect rectangle = m_settings.GetRectangle("rectangle");
    // The normal size is set before maximising, so that restoring the window later has the stored
    // rectangle to return to.
    SetSize(zvkToWxRect(rectangle));
    if (m_settings.GetBool("is_maximized"))
        Maximize();

    wxAcceleratorEntry clear(wxACCEL_CTRL, WXK_F12, zvkIds.LogbookClear.GetId());
    SetAcceleratorTable(wxAcceleratorTable(1, &clear));
}

zvkLogbookFrame::~zvkLogbookFrame()
{
    const bool maximized = IsMaximized();
    m_settings.SetBool("is_maximized", maximized);
    // A maximised or minimised window does not report its normal place, so the rectangle loaded or
    // stored earlier is kept.
    if (!maximized && !IsIconized()) {
        m_settings.SetRectangle("rectangle", zvkFromWxRect(GetRect()));
    }
    m_settings.Save();
}

void zvkLogbookFrame::ShowLogbook()
{
    if (holders == 0) {
        currentFrame = new zvkLogbookFrame(nullptr);
        currentFrame->Show();
    }
    ++holders;
}

void zvkLogbookFrame::ReleaseLogbook()
{
    // A release without a holder must not take the count below zero, or the next ShowLogbook would
    // create no window.
    if (holders > 0)
        --holders;
    if (holders == 0 && currentFrame) {
        currentFrame->Hide();
        // At once: the logbook must stop being the log target now, not at
        // the next idle time.
        delete currentFrame;
        currentFrame = nullptr;
    }
}

zvkLogbookFrame* zvkLogbookFrame::GetLogbookFrame()
{
    return currentFrame;
}

void zvkLogbookFrame::OnClear(wxCommandEvent&)
{
    m_logbook->Clear();
}

void zvkLogbookFrame::OnClose(wxCloseEvent&)
{
    // The event is not skipped, so the default handler does not destroy the window and
    // currentFrame stays valid.
    Hide();
}
