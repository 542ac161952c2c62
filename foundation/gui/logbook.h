#pragma once
// The text area of the logbook window: a log target of the toolkit's logging
// that shows messages as lines, numbered when asked, and hands every other
// level on to the target that was active before it.
#include "uikit/panel.h"

#include <wx/log.h>

#include <ctime>

class wxTextCtrl;

class zvkLogbook : public wxLog, public zvkPanel {
public:
    // With makeActive it becomes the toolkit's log target; in either case it
    // remembers the target active now. It turns the toolkit's logging on.
    zvkLogbook(wxWindow* parent, bool makeActive);
    // The remembered target becomes the active one again.
    ~zvkLogbook() override;

    // Messages and status lines are written; every other level goes to the
    // remembered target, when there is one. A missing message is ignored.
    virtual void DoLog(wxLogLevel level, const char* message, time_t time);
    // Appends one line; the text holds at most this many written lines.
    virtual void DoLogString(const char* message, time_t time);
    static constexpr int MaxLines = 500;

    void SetNumbering(bool numbering) { m_numbering = numbering; }
    // Empties the text; numbering starts again at 1.
    void Clear();
    long GetLineCounter() const { return m_lineCounter; }
    wxTextCtrl* GetTextCtrl() const { return m_text; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override;

private:
    wxTextCtrl* m_text = nullptr;
    wxLog* m_previous = nullptr;
    bool m_numbering = false;
    long m_lineCounter = 0;
    // Lines in the text since it was last emptied.
    int m_writtenLines = 0;
};
