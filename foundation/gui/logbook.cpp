/*
 * Shows log messages in a read-only text control and can act as wxWidgets' active log target.
 * Records pass from DoLogRecord to DoLog, which writes plain and status messages through
 * DoLogString and hands the other levels to the target that was active before.
 */
#include "foundation/gui/logbook.h"

#include "uikit/fonts.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

zvkLogbook::zvkLogbook(wxWindow* parent, bool makeActive)
    : zvkPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel")
{
    // The application keeps logging off unless a logbook exists.
    wxLog::EnableLogging(true);
    m_text = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                            wxTE_READONLY | wxTE_MULTILINE | wxTE_RICH, wxDefaultValidator, "text");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_text, 1, wxEXPAND);
    SetSizer(sizer);

    // Either branch yields the target that was active until now; the destructor makes it active
    // again.
    m_previous = makeActive ? wxLog::SetActiveTarget(this) : wxLog::GetActiveTarget();
    wxLog::SetVerbose(true);
    wxLog::DisableTimestamp();

    m_text->SetForegroundColour(*wxBLACK);
    m_text->SetBackgroundColour(*wxWHITE);
    m_text->SetDefaultStyle(wxTextAttr(*wxBLACK, *wxWHITE, zvkGetDefaultFont()));
}

zvkLogbook::~zvkLogbook()
{
    wxLog::SetActiveTarget(m_previous);
}

void zvkLogbook::DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info)
{
    DoLog(level, message.utf8_str(), info.timestamp);
}

void zvkLogbook::DoLog(wxLogLevel level, const char* message, time_t time)
{
    if (!message)
        return;
    if (level == wxLOG_Message || level == wxLOG_Status) {
        DoLogString(message, time);
        return;
    }
    // Without an earlier target, the other levels are dropped.
    if (!m_previous)
        return;
    // OnLog delivers to the active target, so the earlier one has to be active during the call;
    // otherwise the record would come straight back here.
    wxLog::SetActiveTarget(m_previous);
    wxLog::OnLog(level, wxString::FromUTF8(message), time);
    wxLog::SetActiveTarget(this);
}

void zvkLogbook::DoLogString(const char* message, time_t)
{
    if (!m_text || !message)
        return;
    ++m_lineCounter;
    wxString line = m_numbering ? wxString::Format("%ld: ", m_lineCounter) : wxString();
    line += wxString::FromUTF8(message);
    // Strips trailing white space, so a message that brings its own line feed leaves no blank
    // line.
    line.Trim(true);
    line += '\n';
    // A full control is emptied completely, not line by line. Numbering runs on, because only
    // Clear resets m_lineCounter.
    if (m_writtenLines >= MaxLines) {
        m_text->Clear();
        m_writtenLines = 0;
    }
    m_text->AppendText(line);
    ++m_writtenLines;
    // The text ends with a line feed, so the last written line is the one
    // before the control's last.
    const int lines = m_text->GetNumberOfLines();
    // After "a" and "b" the control counts 3 lines, the last one empty, so row 1 with "b" is
    // scrolled into view.
    m_text->ShowPosition(lines >= 2 ? m_text->XYToPosition(0, lines - 2) : lines);
}

void zvkLogbook::Clear()
{
    m_lineCounter = 0;
    m_writtenLines = 0;
    if (m_text)
        m_text->Clear();
}
