// The container's status line: counts, pointer read-out and the progress
// layout with its gauge and Cancel button.
#include "container/gui/container_status_line.h"
#include "foundation/language.h"
#include "foundation/translated_string.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "uikit/fonts.h"
#include "uikit/text_extent.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

namespace {

// Gives each test a new status line at the bottom of a shown frame, pushed down by the spacer. The
// frame owns the line, and the helpers read whatever line currently points to.
class ContainerStatusLine : public testing::Test {
protected:
    void SetUp() override
    {
        frame.reset(new wxFrame(nullptr, wxID_ANY, "Status line", wxPoint(40, 40), wxSize(640, 120)));
        auto* column = new wxBoxSizer(wxVERTICAL);
        line = new zvkQZRContainerStatusLine(frame.get());
        column->AddStretchSpacer();
        column->Add(line, 0, wxEXPAND);
        frame->SetSizer(column);
        frame->Show();
        // Field rectangles are measured by the tests, so a line that did not reach the screen
        // stops the test here.
        ASSERT_TRUE(WaitFor([this] { return line->IsShownOnScreen(); }));
        frame->Layout();
    }

    std::string field(int index) const { return line->GetStatusBar()->GetStatusText(index).utf8_string(); }
    int width(int index) const { return line->GetStatusBar()->GetStatusWidth(index); }
    // Asks the status bar for the field's place, so that the gauge and the button can be compared
    // with the field they should cover.
    wxRect fieldRect(int index) const
    {
        wxRect rect;
        EXPECT_TRUE(line->GetStatusBar()->GetFieldRect(index, rect));
        return rect;
    }
    // The width expected of a field that fits its text: the text in the default font plus 10
    // pixels.
    static int textField(const std::string& text) { return zvkGetTextWidth(text, zvkGetDefaultFont()) + 10; }

    ScopedWindow<wxFrame> frame;
    zvkQZRContainerStatusLine* line = nullptr;
};

} // namespace

TEST_F(ContainerStatusLine, CountsInTheSecondFieldAsWideAsTheirText)
{
    EXPECT_EQ(line->GetStatusBar()->GetName(), "statusBar");
    EXPECT_EQ(line->GetGauge()->GetName(), "gauge");
    EXPECT_EQ(line->GetCancelButton()->GetId(), 5101);
    EXPECT_EQ(field(1), "Total: 0");

    struct Case {
        int total;
        int selected;
        const char* text;
    };
    // The selected count appears only when it is not 0. The last case goes back to a shorter text,
    // so the field must shrink as well as grow.
    for (const Case& test : {Case{12, 0, "Total: 12"}, Case{12, 3, "Total: 12, Selected: 3"}, Case{0, 0, "Total: 0"}}) {
        line->SetCounts(test.total, test.selected);
        ASSERT_EQ(line->GetStatusBar()->GetFieldsCount(), 2);
        EXPECT_EQ(field(1), test.text);
        // A negative width is a share of the space left over, so the first field takes all that
        // the counts do not need.
        EXPECT_EQ(width(0), -1);
        EXPECT_EQ(width(1), textField(test.text)) << test.text;
    }
}

TEST_F(ContainerStatusLine, PointerReadOutInTheFirstField)
{
    struct Case {
        zvkContainerPointerReadOut readOut;
        const char* text;
    };
    // Positions and sector numbers count from 0 and are shown from 1: 9, 4 and sector 2 read as
    // (10, 5) and Sector #3. Sector -1 leaves that part out, and an empty name leaves out just the
    // name. A read-out whose flag is true empties the field, whatever its other values.
    const Case cases[] = {
        {{false, 0, 0, 37, -1, ""}, "Point (1, 1); Intensity: 37"},
        {{false, 9, 4, 250, 2, "heart"}, "Point (10, 5); Intensity: 250; Sector #3: heart"},
        {{false, 0, 0, 0, 0, ""}, "Point (1, 1); Intensity: 0; Sector #1"},
        {{true, 3, 3, 3, 3, "gone"}, ""},
    };
    for (const Case& test : cases) {
        // Old text is put in first, so the empty result shows that the field was really cleared.
        line->SetText("old");
        line->ShowPointer(test.readOut);
        EXPECT_EQ(field(0), test.text);
    }
    // Spaces and line ends around the text are dropped before it is shown.
    line->SetText("  Filtering  \n");
    EXPECT_EQ(field(0), "Filtering");
    line->ClearText();
    EXPECT_EQ(field(0), "");
}

TEST_F(ContainerStatusLine, ProgressLayoutsPlaceGaugeAndCancel)
{
    line->SetCounts(12, 3);
    struct Case {
        const char* text;
        bool cancel;
        std::vector<int> widths; // 0 stands for the text's or the button's width
    };
    // Negative widths share the space that is left, so -2 gets twice as much as -1. The order is
    // first field, text, gauge, Cancel, where a missing text or button has no field at all.
    const Case cases[] = {
        {"", false, {-2, -1}},
        {"Work", false, {-2, 0, -1}},
        {"", true, {-2, -1, 0}},
        {"Work", true, {-2, 0, -1, 0}},
    };
    for (const Case& test : cases) {
        line->StartProgress(4, test.cancel, test.text);
        EXPECT_TRUE(line->IsInProgress());
        const int fields = line->GetStatusBar()->GetFieldsCount();
        ASSERT_EQ(fields, static_cast<int>(test.widths.size())) << test.text << test.cancel;
        const std::string text = test.text;
        if (!text.empty()) {
            EXPECT_EQ(width(1), textField(text));
            EXPECT_EQ(field(1), text);
        }
        if (test.cancel) {
            EXPECT_EQ(width(fields - 1), line->GetCancelButton()->GetBestSize().GetWidth());
            EXPECT_TRUE(line->GetCancelButton()->IsShown());
            EXPECT_EQ(line->GetCancelButton()->GetRect(), fieldRect(fields - 1));
        } else {
            EXPECT_FALSE(line->GetCancelButton()->IsShown());
        }
        // The gauge is in the last field, or in the one before Cancel. With text and button there
        // are 4 fields, so the gauge is in field 2 and the button in field 3.
        const int gaugeField = test.cancel ? fields - 2 : fields - 1;
        EXPECT_EQ(width(gaugeField), -1);
        EXPECT_TRUE(line->GetGauge()->IsShown());
        // The gauge keeps 3 pixels off each edge of its field, while the button fills its own.
        EXPECT_EQ(line->GetGauge()->GetRect(), fieldRect(gaugeField).Deflate(3));
        EXPECT_EQ(line->GetGauge()->GetRange(), 4);

        // Counts changed meanwhile wait for the end.
        line->SetCounts(7, 0);
        // One step more than the range of 4: the fifth must leave the gauge at 4.
        for (int step = 1; step <= 5; ++step) {
            line->Step();
            EXPECT_EQ(line->GetGauge()->GetValue(), std::min(step, 4));
        }
        line->EndProgress();
        EXPECT_FALSE(line->IsInProgress());
        EXPECT_FALSE(line->GetGauge()->IsShown());
        EXPECT_FALSE(line->GetCancelButton()->IsShown());
        ASSERT_EQ(line->GetStatusBar()->GetFieldsCount(), 2);
        // Shows the counts set during the progress, not the 12 and 3 from before it.
        EXPECT_EQ(field(1), "Total: 7");
        // Puts back counts that differ from 7, so that the next round can see the change again.
        line->SetCounts(12, 3);
    }

    // The gauge follows a new size of the line.
    line->StartProgress(4, true, "");
    frame->SetSize(wxSize(900, 120));
    frame->Layout();
    // With a button and no text the fields are the first one, the gauge and Cancel, so the gauge
    // is field 1 here.
    EXPECT_EQ(line->GetGauge()->GetRect(), fieldRect(1).Deflate(3));
    EXPECT_EQ(line->GetCancelButton()->GetRect(), fieldRect(2));
    line->EndProgress();
}

TEST_F(ContainerStatusLine, LeavingALoopEarlyRestoresTheCounts)
{
    line->SetCounts(12, 0);
    // The progress object lives inside the lambda, so its end restores the line on either return.
    // With 5 items and a stop at 2 it leaves after two steps, without any call to EndProgress.
    const auto loop = [this](int items, int stopAt) {
        zvkStatusLineProgress progress(*line, items, "Filtering QZR-images in progress...");
        EXPECT_EQ(field(0), "Filtering QZR-images in progress...");
        for (int item = 0; item < items; ++item) {
            if (item == stopAt)
                return false;
            progress.Step();
        }
        return true;
    };
    EXPECT_FALSE(loop(5, 2));
    EXPECT_FALSE(line->IsInProgress());
    EXPECT_FALSE(line->GetGauge()->IsShown());
    EXPECT_EQ(field(0), "");
    EXPECT_EQ(field(1), "Total: 12");
    // No items at all: the body does not run and a stop at -1 is not reached, yet the counts must
    // still come back.
    EXPECT_TRUE(loop(0, -1));
    EXPECT_EQ(field(1), "Total: 12");
}

TEST_F(ContainerStatusLine, CancelFromTheButtonOrTheModalHook)
{
    {
        // Lives in its own block so that its answer is gone before the next recorder is made.
        ModalRecorder recorder(wxID_CANCEL);
        // Without the button nothing is asked.
        line->StartProgress(3, false, "Work");
        EXPECT_TRUE(recorder.requests.empty());
        EXPECT_FALSE(line->IsCancelled());
        line->EndProgress();

        // With a button the modal hook is asked once, as the progress starts, and an answer of
        // wxID_CANCEL counts as a pressed Cancel. EndProgress then clears the mark.
        line->StartProgress(3, true, "Work");
        ASSERT_EQ(recorder.requests.size(), 1u);
        EXPECT_EQ(recorder.requests[0].kind, "status line progress");
        EXPECT_EQ(recorder.requests[0].text, "Work");
        EXPECT_TRUE(line->IsCancelled());
        line->EndProgress();
        EXPECT_FALSE(line->IsCancelled());
    }
    // An answer of wxID_OK lets the progress run on, which leaves the cancelling to the button
    // event below.
    ModalRecorder recorder(wxID_OK);
    line->StartProgress(3, true, "");
    EXPECT_FALSE(line->IsCancelled());
    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    click.SetEventObject(line->GetCancelButton());
    line->GetCancelButton()->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(line->IsCancelled());
    // A new progress starts uncancelled.
    line->StartProgress(3, true, "");
    EXPECT_FALSE(line->IsCancelled());
    line->EndProgress();
}

// Pictures to look at: the line in the middle of a progress, in both languages.
TEST_F(ContainerStatusLine, ScreenshotsMidProgress)
{
    ModalRecorder recorder(wxID_OK);
    for (const int language : {0, 1}) {
        ASSERT_TRUE(zvkSetLanguage(language));
        // The line is rebuilt after each change of language. Deleting a window also takes it out
        // of its sizer, so the new one can simply be added, and the member must be updated for the
        // helpers.
        delete line;
        line = new zvkQZRContainerStatusLine(frame.get());
        frame->GetSizer()->Add(line, 0, wxEXPAND);
        // The frame holds just the line: a child drawn alone lacks its parent's background.
        frame->SetClientSize(640, line->GetBestSize().GetHeight());
        frame->Layout();
        line->SetCounts(12, 3);
        const std::string suffix = language == 0 ? "_en" : "_ru";
        EXPECT_TRUE(SaveShot(frame.get(), "container_status_line_counts" + suffix).IsOk());
        line->StartProgress(10, true, language == 0 ? "Loading" : "Загрузка");
        // This goes into the first field, while the text given to StartProgress has a field of its
        // own, so the picture shows both.
        line->SetText(zvkTranslate("tr_QZRContainer", "FilteringQZRImages"));
        // Six steps of 10 leave the gauge a little past the middle.
        for (int step = 0; step < 6; ++step)
            line->Step();
        Settle();
        EXPECT_TRUE(SaveShot(frame.get(), "container_status_line_progress" + suffix).IsOk());
        line->EndProgress();
    }
    // Later tests compare English texts, so the language is set back.
    zvkSetLanguage(0);
}
