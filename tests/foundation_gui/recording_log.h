#pragma once
// A log target that keeps the text of every entry that reaches it.
#include <wx/log.h>

#include <string>
#include <vector>

class RecordingLog : public wxLog {
public:
    std::vector<std::string> texts;

protected:
    void DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&) override
    {
        texts.push_back(message.utf8_string());
    }
};
