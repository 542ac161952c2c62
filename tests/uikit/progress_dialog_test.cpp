/*
 * Drives a progress dialog through its public calls and reads the outcome from the real controls
 * inside its window. Helpers collect those controls in the order they were created, and a clock
 * kept by the test replaces the dialog's own, so the timing tests never sleep. Whether the event
 * loop ran is seen through a callback queued with CallAfter. Tests with simulated keys or clicks
 * first wait until the target is on the screen, because such input goes to whatever window is
 * there at that moment.
 */
#include "uikit/progress_dialog.h"

#include "platform/work_area.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "uikit/headband.h"
#include "uikit/static_text.h"
#include "uikit/window_ids.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/uiaction.h>

#include <chrono>
#include <functional>
#include <vector>

namespace {

// Looks at the direct children of the dialog's first child, the panel that holds the controls.
// They come in creation order, so front(), back() and an index pick a control by when it was
// added. The dialog must still have its window: after Close() GetWindow() returns null.
template <class Window>
std::vector<Window*> controls(const zvkProgressDialog& progress)
{
    std::vector<Window*> found;
    wxWindow* panel = progress.GetWindow()->GetChildren().front();
    for (wxWindow* child : panel->GetChildren())
        if (auto* window = dynamic_cast<Window*>(child))
            found.push_back(window);
    return found;
}

// Searches by window id, so it works whatever the label is. The result is null when the dialog has
// no such button.
wxButton* cancelButton(const zvkProgressDialog& progress)
{
    return dynamic_cast<wxButton*>(progress.GetWindow()->FindWindow(zvkIds.ProgressCancel.GetId()));
}

// The width every managed text is laid out at.
std::vector<int> layoutWidths(const zvkProgressDialog& progress)
{
    std::vector<int> widths;
    for (const zvkStaticText* text : controls<zvkStaticText>(progress))
        widths.push_back(text->bestWidthHint);
    return widths;
}

// The gauge is drawn, and the event loop run, at most this often.
constexpr std::chrono::milliseconds drawingInterval(100);

// The progress dialog's clock, kept by the test.
class TestClock {
public:
    TestClock()
    {
        // The callback holds a pointer to this object. The destructor therefore has to take it out
        // again, and copying is deleted so that no second object removes a clock that is still in
        // use.
        zvkProgressDialog::SetClockForTesting([this] { return m_now; });
    }
    ~TestClock() { zvkProgressDialog::SetClockForTesting({}); }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void Advance(std::chrono::steady_clock::duration by) { m_now += by; }

private:
    // Starts an hour past the zero time point, so that a reading never equals a
    // default-constructed time_point.
    std::chrono::steady_clock::time_point m_now = std::chrono::steady_clock::time_point() + std::chrono::hours(1);
};

} // namespace

TEST(ProgressDialog, YieldsOnlyWithACancelButton)
{
    // Declared before the dialog and so destroyed after it: the dialog sees the same clock for its
    // whole life.
    TestClock clock;
    bool ran = false;
    // The queued call is run by the event loop and by nothing else here, so the flag tells whether
    // an update yielded.
    wxTheApp->CallAfter([&] { ran = true; });

    // Each update comes after the drawing interval, so that only the lack of
    // a Cancel button keeps it from yielding.
    zvkProgressDialog progress(nullptr, 0, 0);
    progress.AddPleaseWait(1);
    progress.AddGauge(10, "Files", 0);
    progress.Show(false);
    for (const auto& update :
         std::initializer_list<std::function<void()>>{[&] { progress.SetGauge(0, 3); },
                                                      [&] { progress.SetGaugeRange(0, 20); },
                                                      [&] { progress.SetLastGauge(4); },
                                                      [&] { progress.SetLastText("Still working", 0); },
                                                      [&] { progress.AddText("Another line", true, 0); }}) {
        clock.Advance(drawingInterval);
        update();
    }
    EXPECT_FALSE(ran) << "an update without Cancel let the event loop run";

    // The clock has not moved since the last update, yet adding the button is expected to run the
    // queued call at once.
    progress.AddCancelButton("");
    EXPECT_TRUE(ran);
    ran = false;
    wxTheApp->CallAfter([&] { ran = true; });
    clock.Advance(drawingInterval);
    progress.SetLastGauge(5);
    EXPECT_TRUE(ran);
}

TEST(ProgressDialog, GaugeUpdatesYieldAtMostOncePerDrawingInterval)
{
    TestClock clock;
    zvkProgressDialog progress(nullptr, 0, 0);
    progress.AddGauge(100, "Files", 0);
    progress.AddCancelButton("");
    progress.Show(false);
    // Made before the callback is queued and with the clock still at its start, so the interval
    // below counts from this moment.
    progress.SetLastGauge(1);

    bool ran = false;
    wxTheApp->CallAfter([&] { ran = true; });
    // 99 ms pass here and 1 ms more below. The sum is exactly the interval of 100 ms, so the limit
    // itself already counts as passed.
    clock.Advance(drawingInterval - std::chrono::milliseconds(1));
    progress.SetLastGauge(2);
    EXPECT_FALSE(ran) << "yielded within the interval";
    clock.Advance(std::chrono::milliseconds(1));
    progress.SetLastGauge(3);
    EXPECT_TRUE(ran) << "did not yield once the interval had passed";
}

TEST(ProgressDialog, GaugesStayWithinTheirRanges)
{
    zvkProgressDialog empty(nullptr, 0, 0);
    empty.SetLastGauge(3); // nothing to set
    empty.SetGauge(0, 3);
    EXPECT_TRUE(controls<wxGauge>(empty).empty());

    zvkProgressDialog progress(nullptr, 0, 0);
    // AddGauge returns the index of the new gauge, counted from 0, and later calls use that index.
    // A label of blanks is treated like no label.
    EXPECT_EQ(progress.AddGauge(5, "  ", 0), 0);
    EXPECT_EQ(progress.AddGauge(0, "Frames", 0), 1);
    const std::vector<wxGauge*> gauges = controls<wxGauge>(progress);
    ASSERT_EQ(gauges.size(), 2u);
    EXPECT_EQ(controls<zvkStaticText>(progress).size(), 1u) << "a blank label makes no text";

    // A value above the range is cut down to it: 9 of 5 becomes 5, and the range does not grow.
    progress.SetGauge(0, 9);
    EXPECT_EQ(gauges[0]->GetValue(), 5);
    EXPECT_EQ(gauges[0]->GetRange(), 5);
    // Range 0 shows an empty gauge of ten steps until a range is set.
    EXPECT_EQ(gauges[1]->GetRange(), 10);
    // The last gauge is number 1. Its range is still unset, so 4 is ignored although it would fit
    // into the ten steps shown.
    progress.SetLastGauge(4);
    EXPECT_EQ(gauges[1]->GetValue(), 0);
    progress.SetGaugeRange(1, 3);
    EXPECT_EQ(gauges[1]->GetRange(), 3);
    progress.SetLastGauge(2);
    EXPECT_EQ(gauges[1]->GetValue(), 2);
    // A new range starts the gauge afresh: the value goes from 2 back to 0 even though 2 fits into
    // 8.
    progress.SetGaugeRange(1, 8);
    EXPECT_EQ(gauges[1]->GetValue(), 0);
    // Indices 2, -1 and 5 name no gauge. Such calls are ignored, and both gauges keep their
    // values.
    progress.SetGauge(2, 1);
    progress.SetGauge(-1, 1);
    progress.SetGaugeRange(5, 1);
    EXPECT_EQ(gauges[0]->GetValue(), 5);
    EXPECT_EQ(gauges[1]->GetValue(), 0);
}

TEST(ProgressDialog, TextsShareTheWidthOfTheWidestWithinBounds)
{
    // Fixes the work area, because the dialog's greatest width is half of it: 1024 / 2 = 512.
    setWorkAreaSizeForTesting(1024, 768);
    zvkProgressDialog progress(nullptr, 0, 0);
    const std::string medium = "A line wider than the dialog's base width and narrower than its upper bound";
    progress.AddText(medium, true, 0);
    wxDialog* dialog = progress.GetWindow();
    wxWindow* panel = dialog->GetChildren().front();
    // What the dialog's width holds besides the text: the borders of the dialog and of the panel,
    // and 20 pixels more. Subtracting it turns a bound on the dialog into a bound on the text.
    const int extra = (dialog->GetSize() - dialog->GetClientSize()).x + (panel->GetSize() - panel->GetClientSize()).x +
        20;
    const int lowerBound = 300 - extra;
    const int upperBound = 1024 / 2 - extra;
    zvkStaticText* mediumText = controls<zvkStaticText>(progress).front();
    const int mediumWidth = mediumText->GetTextSize(0, 0).x;
    // The width of the line depends on the font. Outside the two bounds it would be clamped, and
    // the comparisons below would no longer show that the widest text decides.
    ASSERT_GT(mediumWidth, lowerBound);
    ASSERT_LT(mediumWidth, upperBound);
    EXPECT_EQ(layoutWidths(progress), std::vector<int>{mediumWidth});

    // A short line and a label take the widest other text's width.
    progress.AddText("Short", true, 0);
    progress.AddGauge(10, "Label", 0);
    EXPECT_EQ(layoutWidths(progress), std::vector<int>(3, mediumWidth));

    // A long line wraps at the upper bound, and every text follows.
    const int oneLine = mediumText->GetSize().y;
    progress.AddText(medium + ", and then some more words, so that it has to wrap at least once", true, 0);
    EXPECT_EQ(layoutWidths(progress), std::vector<int>(4, upperBound));
    EXPECT_GT(controls<zvkStaticText>(progress).back()->GetSize().y, oneLine);
    EXPECT_EQ(dialog->GetSize().x, 1024 / 2);

    // Replaces the long line, which was the last one added. The shared width is worked out again
    // from the remaining texts, so all four shrink back to the medium line's width.
    progress.SetLastText("Short again", 0);
    EXPECT_EQ(layoutWidths(progress), std::vector<int>(4, mediumWidth));
    EXPECT_EQ(controls<zvkStaticText>(progress).back()->GetText(), "Short again");

    // No text is narrower than the lower bound.
    zvkProgressDialog narrow(nullptr, 400, 0);
    narrow.AddText("x", true, 0);
    // The second constructor argument raises the least width of the dialog from 300 to 400, and
    // even a single letter is laid out at that width less the borders.
    EXPECT_EQ(layoutWidths(narrow), std::vector<int>{400 - extra});
}

TEST(ProgressDialog, EscapeAndCancelSetTheFlagAndDisableTheButton)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Owner"));
    frame->Show();
    zvkProgressDialog progress(frame.get(), 0, 0);
    progress.AddPleaseWait(1);
    progress.AddCancelButton("");
    wxButton* button = cancelButton(progress);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLabel(), "Cancel");
    progress.AddCancelButton("Stop"); // only one
    EXPECT_EQ(controls<wxButton>(progress).size(), 1u);
    progress.Show(false);
    ASSERT_TRUE(WaitFor([&] { return button->IsShownOnScreen(); }));

    // Simulated keys go to the focused window, so the test goes on only once the button really has
    // the focus.
    button->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == button; }));
    EXPECT_FALSE(progress.IsCancelled());
    wxUIActionSimulator simulator;
    simulator.Char(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return progress.IsCancelled(); }));
    // A second Escape must neither clear the flag nor close the window. Settle() lets the key
    // arrive before the state is checked, as there is no change to wait for.
    simulator.Char(WXK_ESCAPE);
    Settle();
    EXPECT_TRUE(progress.IsCancelled());
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_TRUE(progress.GetWindow()->IsShown()) << "Escape does not close the dialog";

    zvkProgressDialog clicked(frame.get(), 0, 0);
    clicked.AddCancelButton("Stop");
    EXPECT_EQ(cancelButton(clicked)->GetLabel(), "Stop");
    clicked.Show(false);
    wxButton* stop = cancelButton(clicked);
    ASSERT_TRUE(WaitFor([&] { return stop->IsShownOnScreen(); }));
    // Half the button's size added to its corner gives its centre, in the screen coordinates that
    // MouseMove takes.
    simulator.MouseMove(stop->GetScreenRect().GetPosition() + stop->GetSize() / 2);
    simulator.MouseClick();
    EXPECT_TRUE(WaitFor([&] { return clicked.IsCancelled(); }));
    EXPECT_FALSE(stop->IsEnabled());
}

TEST(ProgressDialog, TheModalHookCancelsAtShow)
{
    struct Case {
        int answer;
        bool withCancel;
        bool cancelled;
    };
    // The recorder answers the request that Show() makes. Answer 5101 cancels when there is a
    // Cancel button, 5100 leaves the dialog running, and 5101 without the button has no effect.
    for (const Case c : {Case{5101, true, true}, Case{5100, true, false}, Case{5101, false, false}}) {
        ModalRecorder recorder(c.answer);
        zvkProgressDialog progress(nullptr, 0, 0);
        progress.AddText("Removing files...", true, 1);
        progress.AddGauge(4, "Not a line", 0);
        progress.AddPleaseWait(1);
        if (c.withCancel)
            progress.AddCancelButton("");
        progress.Show(true);
        ASSERT_EQ(recorder.requests.size(), 1u);
        EXPECT_EQ(recorder.requests[0].kind, "progress dialog");
        // The added text and the please-wait line are joined by a newline in the order they were
        // added. The gauge's label is left out, although the dialog shows it as a text too.
        EXPECT_EQ(recorder.requests[0].text, "Removing files...\nPlease wait...");
        EXPECT_EQ(progress.IsCancelled(), c.cancelled) << c.answer;
        EXPECT_TRUE(progress.GetWindow()->IsShown());
        if (c.withCancel) {
            EXPECT_EQ(cancelButton(progress)->IsEnabled(), !c.cancelled);
        }
    }
}

TEST(ProgressDialog, OtherWindowsAreDisabledUntilClose)
{
    ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Owner"));
    frame->Show();
    {
        zvkProgressDialog progress(frame.get(), 0, 0);
        progress.AddPleaseWait(1);
        progress.AddGauge(3, "Files", 0);
        progress.AddCancelButton("");
        EXPECT_EQ(progress.GetWindow()->GetParent(), frame.get());
        EXPECT_FALSE(progress.GetWindow()->IsShown());
        // The owner is disabled from here until Close(), while the dialog itself has to stay
        // enabled to take a click on Cancel.
        progress.Show(true);
        EXPECT_FALSE(frame->IsEnabled());
        EXPECT_TRUE(progress.GetWindow()->IsEnabled());
        progress.Close();
        EXPECT_TRUE(frame->IsEnabled());
        EXPECT_EQ(progress.GetWindow(), nullptr);
        // Closing twice is allowed: the second call finds no window and does nothing.
        progress.Close();
        // Once the window is gone for good, nothing is left to change.
        Settle();
        progress.SetLastGauge(1);
        progress.SetGaugeRange(0, 1);
        progress.SetLastText("Late", 0);
        progress.AddCancelButton("");
        // With the window gone there is nothing to add to, and -1 stands in for the index.
        EXPECT_EQ(progress.AddText("Late", true, 0), -1);
        EXPECT_EQ(progress.AddGauge(1, "Late", 0), -1);
    }
    {
        // This dialog is never closed explicitly. The end of the block destroys it, and that has
        // to enable the owner again.
        zvkProgressDialog progress(frame.get(), 0, 0);
        progress.Show(true);
        EXPECT_FALSE(frame->IsEnabled());
    }
    EXPECT_TRUE(frame->IsEnabled()) << "the destructor closes the dialog";
}

TEST(ProgressDialog, AnOpenSplashIsClosedAndTheDialogShown)
{
    auto* splash = new zvkHeadband(wxBitmap(40, 20, 24));
    splash->Show(0);
    // Makes sure the splash is the current one beforehand; otherwise the null after Show() would
    // prove nothing.
    ASSERT_EQ(zvkHeadband::GetCurrent(), splash);

    zvkProgressDialog progress(nullptr, 0, 0);
    progress.AddPleaseWait(1);
    progress.AddCancelButton("");
    progress.Show(true);
    EXPECT_EQ(zvkHeadband::GetCurrent(), nullptr);
    EXPECT_TRUE(progress.GetWindow()->IsShown());
    // Closing the splash must not leave the dialog disabled, nor count as a cancel.
    EXPECT_TRUE(progress.GetWindow()->IsEnabled());
    EXPECT_FALSE(progress.IsCancelled());
}

TEST(ProgressDialog, Screenshot)
{
    zvkProgressDialog progress(nullptr, 0, 0);
    progress.AddText("Saving the images of the subject to the chosen folder", true, 1);
    progress.AddPleaseWait(1);
    progress.AddGauge(10, "Videos", 0);
    progress.AddGauge(100, "Frames of the current video", 0);
    progress.AddCancelButton("");
    // Fills the gauges in part, 4 of 10 and 75 of 100, so that the picture shows both bars and
    // empty space.
    progress.SetGauge(0, 4);
    progress.SetGauge(1, 75);
    progress.Show(false);
    const wxImage shot = SaveShot(progress.GetWindow(), "progress_dialog");
    ASSERT_TRUE(shot.IsOk());
    EXPECT_EQ(shot.GetSize(), progress.GetWindow()->GetSize());
}
