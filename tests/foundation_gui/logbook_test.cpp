/*
 * Checks the logbook window through the messages printed to it and the text it then shows. Opening
 * it makes the logbook the active log target, and the recorder installed before stands for the
 * previous target, which gets what the logbook passes on. ShowLogbook and ReleaseLogbook count
 * holders of one shared window, so each test may leave it open and the fixture lets go of the
 * rest. Place and maximised state go through the settings between one window and the next.
 */
#include "foundation/gui/logbook.h"
#include "foundation/gui/logbook_frame.h"
#include "foundation/print_message.h"
#include "foundation/program_environment.h"
#include "foundation/reg_file.h"
#include "tests/foundation_gui/recording_log.h"
#include "tests/support/gui_test.h"
#include "uikit/work_area.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Needs an open logbook: the frame pointer is null before the first ShowLogbook and after the last
// release.
std::string LogbookText()
{
    return zvkLogbookFrame::GetLogbookFrame()->GetLogbook()->GetTextCtrl()->GetValue().utf8_string();
}

class LogbookTest : public testing::Test {
protected:
    void SetUp() override
    {
        zvkInitProgram(0);
        m_before = wxLog::SetActiveTarget(&m_recorder);
    }
    void TearDown() override
    {
        // Releases as often as needed, since a test may have shown the logbook several times or
        // stopped halfway. It comes before the target is set back, because the last release sets a
        // target itself.
        while (zvkLogbookFrame::GetLogbookFrame())
            zvkLogbookFrame::ReleaseLogbook();
        wxLog::SetActiveTarget(m_before);
        wxLog::EnableLogging(false);
    }

    RecordingLog m_recorder;
    wxLog* m_before = nullptr;
};

// Names the same place and values as the window uses, so a test can read what it saved and change
// what it will load.
zvkRegFile LogbookSettings()
{
    zvkRegFile settings("HKEY_CURRENT_USER", "logbook_frame", 0, "Common");
    settings.AddRectangle("rectangle", zvkRect(), false, false);
    settings.AddBool("is_maximized", false);
    return settings;
}

} // namespace

TEST_F(LogbookTest, NumbersLinesAndStartsAgainAfterCtrlF12)
{
    // Printed with no logbook open, so it takes no number and does not show up later.
    zvkPrintMessage("before the logbook");
    zvkLogbookFrame::ShowLogbook();
    zvkPrintMessage("first %d", 1);
    zvkPrintMessage("%s", "second");
    EXPECT_EQ(LogbookText(), "1: first 1\n2: second\n");

    zvkLogbookFrame* frame = zvkLogbookFrame::GetLogbookFrame();
    wxTextCtrl* text = frame->GetLogbook()->GetTextCtrl();
    frame->Raise();
    text->SetFocus();
    // Simulated keys go to whichever window has the focus, so the key must wait until the text
    // really has it.
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == text; }));
    wxUIActionSimulator().Char(WXK_F12, wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([] { return LogbookText().empty(); }));
    zvkPrintMessage("after clearing");
    EXPECT_EQ(LogbookText(), "1: after clearing\n");
    EXPECT_TRUE(m_recorder.texts.empty()) << "messages stay in the logbook";
}

TEST_F(LogbookTest, TrailingBlanksGiveOneLineFeedAndAnEmptyMessageItsNumber)
{
    zvkLogbookFrame::ShowLogbook();
    zvkPrintMessage("padded \t \n\n");
    // An empty message still takes a number, and the blank after the colon goes too: "2:" and not
    // "2: ".
    zvkPrintMessage("%s", "");
    zvkPrintMessage("Кириллица  ");
    EXPECT_EQ(LogbookText(), "1: padded\n2:\n3: Кириллица\n");
}

TEST_F(LogbookTest, FiveHundredLinesAtMostAndNumbersRunOn)
{
    zvkLogbookFrame::ShowLogbook();
    for (int i = 0; i < zvkLogbook::MaxLines; ++i)
        zvkPrintMessage("line");
    const std::string full = LogbookText();
    EXPECT_EQ(std::count(full.begin(), full.end(), '\n'), 500);
    // "500: line" and its line feed are ten characters, hence the 10.
    EXPECT_EQ(full.substr(full.size() - 10), "500: line\n");

    zvkPrintMessage("next");
    // One line over the limit clears the whole text in place of dropping the oldest line, but
    // counting goes on at 501. Ctrl+F12 differs: it starts again at 1.
    EXPECT_EQ(LogbookText(), "501: next\n");
}

TEST_F(LogbookTest, ErrorsAndWarningsGoToThePreviousTarget)
{
    zvkLogbookFrame::ShowLogbook();
    wxLogError("broken %d", 7);
    wxLogWarning("careful");
    wxLogMessage("shown");
    EXPECT_EQ(m_recorder.texts, (std::vector<std::string>{"broken 7", "careful"}));
    EXPECT_EQ(LogbookText(), "1: shown\n");
    EXPECT_EQ(wxLog::GetActiveTarget(), zvkLogbookFrame::GetLogbookFrame()->GetLogbook());
}

TEST_F(LogbookTest, ClosingHidesAndLinesStillArrive)
{
    zvkLogbookFrame::ShowLogbook();
    zvkLogbookFrame* frame = zvkLogbookFrame::GetLogbookFrame();
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "Rostrix: Logbook output");
    frame->Close();
    EXPECT_FALSE(frame->IsShown());
    // Closing does not give up a holder: the same window stays alive and goes on collecting.
    ASSERT_EQ(zvkLogbookFrame::GetLogbookFrame(), frame);
    zvkPrintMessage("while hidden");
    EXPECT_EQ(LogbookText(), "1: while hidden\n");
}

TEST_F(LogbookTest, TheLastReleaseDestroysTheWindowAndRestoresTheTarget)
{
    zvkLogbookFrame::ShowLogbook();
    zvkLogbookFrame* frame = zvkLogbookFrame::GetLogbookFrame();
    // The second call adds a holder, so two releases are needed before the window goes.
    zvkLogbookFrame::ShowLogbook();
    EXPECT_EQ(zvkLogbookFrame::GetLogbookFrame(), frame) << "one window for every holder";
    zvkLogbookFrame::ReleaseLogbook();
    EXPECT_EQ(zvkLogbookFrame::GetLogbookFrame(), frame);
    zvkLogbookFrame::ReleaseLogbook();
    EXPECT_EQ(zvkLogbookFrame::GetLogbookFrame(), nullptr);
    EXPECT_EQ(wxLog::GetActiveTarget(), &m_recorder);
    zvkLogbookFrame::ReleaseLogbook(); // one release too many changes nothing

    wxLogMessage("after the logbook");
    EXPECT_EQ(m_recorder.texts, std::vector<std::string>{"after the logbook"});
}

TEST_F(LogbookTest, PlaceAndMaximisedStateComeBack)
{
    const wxSize workArea = zvkGetWorkAreaSize();
    zvkLogbookFrame::ShowLogbook();
    zvkLogbookFrame* frame = zvkLogbookFrame::GetLogbookFrame();
    // Full width, 300 high, at the bottom with one pixel free: a work area 1000 high gives a top
    // of 699 and a lower edge at 999.
    EXPECT_EQ(frame->GetRect(), wxRect(0, workArea.GetHeight() - 301, workArea.GetWidth(), 300));
    frame->SetSize(40, 50, 400, 200);
    // The last release writes the settings, so they are loaded after it.
    zvkLogbookFrame::ReleaseLogbook();

    zvkRegFile settings = LogbookSettings();
    settings.Load();
    EXPECT_EQ(settings.GetRectangle("rectangle"), zvkRect(40, 50, 400, 200));
    EXPECT_FALSE(settings.GetBool("is_maximized"));

    zvkLogbookFrame::ShowLogbook();
    EXPECT_EQ(zvkLogbookFrame::GetLogbookFrame()->GetRect(), wxRect(40, 50, 400, 200));
    zvkLogbookFrame::ReleaseLogbook();

    // Saved while maximised: the unmaximised place is kept for later.
    settings.SetBool("is_maximized", true);
    settings.Save();
    zvkLogbookFrame::ShowLogbook();
    EXPECT_TRUE(zvkLogbookFrame::GetLogbookFrame()->IsMaximized());
    zvkLogbookFrame::ReleaseLogbook();
    settings.Load();
    EXPECT_TRUE(settings.GetBool("is_maximized"));
    // Releasing a maximised window must not store its full-screen size, or restoring it later
    // would have no smaller place to go back to.
    EXPECT_EQ(settings.GetRectangle("rectangle"), zvkRect(40, 50, 400, 200));
}
