/*
 * Swaps in a log target that records level and text, to see what zvkPrintMessage hands to the
 * wxWidgets log with logging off and on.
 */
#include "foundation/print_message.h"

#include <gtest/gtest.h>
#include <wx/log.h>

namespace {

class LevelLog : public wxLog {
public:
    std::vector<std::pair<wxLogLevel, std::string>> entries;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        entries.emplace_back(level, message.utf8_string());
    }
};

} // namespace

TEST(PrintMessage, FormatsOneMessageEntryOnlyWhileLoggingIsOn)
{
    LevelLog log;
    wxLog* before = wxLog::SetActiveTarget(&log);
    const bool wasEnabled = wxLog::EnableLogging(false);
    zvkPrintMessage("ignored %d", 1);
    EXPECT_TRUE(log.entries.empty());

    wxLog::EnableLogging(true);
    // The "%s" inside the argument must come out literally, which fails if the finished text is
    // formatted a second time.
    zvkPrintMessage("item=%s; count=%d", "Привет %s", 2);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].first, wxLOG_Message);
    EXPECT_EQ(log.entries[0].second, "item=Привет %s; count=2");

    wxLog::EnableLogging(wasEnabled);
    // The target lives on this stack frame, so it must be replaced before the test returns.
    wxLog::SetActiveTarget(before);
}
