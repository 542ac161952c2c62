/*
 * Checks that the line style dialog keeps its pen, marker kind, controls and sample plot in step,
 * whether a change comes from the user or from a setter. DialogFixture plays the user by sending
 * wx events straight to the handlers, and runs modal sessions by queuing the user's actions before
 * the dialog blocks. ColourAnswer stands in for the colour chooser through the program-wide modal
 * hook. Several tests give the dialog values its controls cannot express, such as width 3 or
 * marker kind 9, and check that OK leaves them unchanged. The language is shared by the whole
 * program, so the tests that switch it set it back to 0.
 */
#include "charts/plot.h"
#include "charts/plot_dialog.h"
#include "charts/plot_window.h"
#include "foundation/language.h"
#include "foundation/modal_hook.h"
#include "foundation/translated_string.h"
#include "tests/charts/canvas.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "uikit/owner_drawn_button.h"
#include "uikit/panel.h"
#include "uikit/window_ids.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/statbox.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A parent frame and the dialog on it; the dialog dies with the frame.
struct DialogFixture {
    // Members are initialised in the order of their declaration, so the frame exists by the time
    // the dialog takes it as its parent.
    explicit DialogFixture(const std::string& curveName = "Mean isoline")
        : frame(new wxFrame(nullptr, wxID_ANY, "Owner", wxPoint(0, 0), wxSize(200, 100))),
          dialog(new zvkPlotDialog(frame.get(), curveName))
    {
    }

    // Gives null when the id belongs to no control or to one of another class. The tests use the
    // result unchecked, so the id must be that of a wxChoice in the dialog.
    wxChoice* choice(const zvkWindowID& id) const { return dynamic_cast<wxChoice*>(dialog->FindWindow(id.GetId())); }
    wxCheckBox* pointsCheck() const
    {
        return dynamic_cast<wxCheckBox*>(dialog->FindWindow(zvkIds.CurvePoints.GetId()));
    }

    // What the user's choice sends.
    void choose(const zvkWindowID& id, int item) const
    {
        wxChoice* control = choice(id);
        // SetSelection changes the control without sending an event, so the event has to be built
        // by hand or the dialog would not learn of the choice.
        control->SetSelection(item);
        wxCommandEvent event(wxEVT_CHOICE, id.GetId());
        event.SetEventObject(control);
        // The event carries the item as well, since a handler may read it there instead of asking
        // the control.
        event.SetInt(item);
        control->GetEventHandler()->ProcessEvent(event);
    }
    void tickPoints(bool on) const
    {
        // As with the choices, SetValue sends no event of its own.
        pointsCheck()->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, zvkIds.CurvePoints.GetId());
        event.SetEventObject(pointsCheck());
        event.SetInt(on);
        pointsCheck()->GetEventHandler()->ProcessEvent(event);
    }
    void click(int id) const
    {
        // The event goes to the dialog by id and not through a button. That is why a test can also
        // send an id for which no button exists.
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(dialog);
        dialog->GetEventHandler()->ProcessEvent(event);
    }

    // Shows the dialog modally and does what the user would while it is up.
    int showModal(const std::function<void()>& whileShown) const
    {
        // ShowModal does not return until the dialog ends, so the actions are queued first and run
        // inside its event loop. They must close the dialog, or the test would hang here.
        dialog->CallAfter(whileShown);
        return dialog->ShowModal();
    }

    // Collects the positions of the pressed buttons, which equal the marker kinds. The result is a
    // list so that a test also notices two buttons pressed at once or none.
    std::vector<int> pressedMarkers() const
    {
        std::vector<int> pressed;
        for (std::size_t i = 0; i < dialog->GetMarkerButtons().size(); ++i) {
            if (dialog->GetMarkerButtons()[i]->IsPressed())
                pressed.push_back(static_cast<int>(i));
        }
        return pressed;
    }

    ScopedWindow<wxFrame> frame;
    zvkPlotDialog* dialog;
};

// Answers the colour chooser; every request is kept.
class ColourAnswer {
public:
    // Installs the hook for the life of the object. The hook keeps a pointer to this object, so
    // copying is ruled out: a copy would collect no requests, and its destructor would take the
    // hook away from the first.
    ColourAnswer(int button, const std::string& colour)
    {
        zvkSetModalHook([this, button, colour](const zvkModalRequest& request) {
            requests.push_back(request);
            return zvkModalAnswer{button, colour};
        });
    }
    // An empty hook removes this one, so later dialogs do not call into a dead object.
    ~ColourAnswer() { zvkSetModalHook({}); }
    ColourAnswer(const ColourAnswer&) = delete;
    ColourAnswer& operator=(const ColourAnswer&) = delete;

    std::vector<zvkModalRequest> requests;
};

// The match is exact, and one pixel is enough. A shade of the colour does not count.
bool hasColour(const wxImage& image, const wxColour& colour)
{
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (pixelAt(image, x, y) == colour)
                return true;
        }
    }
    return false;
}

// Draws the button into an image of its client size, so its look can be checked without showing
// the dialog.
wxImage renderButton(zvkButton& button)
{
    const wxSize size = button.GetClientSize();
    return drawOnCanvas(size.x, size.y, [&](wxDC& dc) { button.Render(dc); });
}

} // namespace

TEST(PlotDialog, TitledWithTheCurveName)
{
    DialogFixture named("Mean isoline");
    EXPECT_EQ(named.dialog->GetTitle().utf8_string(), "Line style for the curve: Mean isoline");
    DialogFixture unnamed("");
    EXPECT_EQ(unnamed.dialog->GetTitle().utf8_string(), "Line style");
}

TEST(PlotDialog, EveryTextInEnglishAndRussian)
{
    // Lists the keys by dictionary. A key that is not listed here is not checked.
    const std::vector<std::pair<std::string, std::vector<std::string>>> dictionaries = {
        {"tr_PlotWindow", {"DrawingPlots"}},
        {"tr_PlotDialog",
         {"TitleWithPlotName", "TitleWithoutPlotName", "ExamplePlotTitle", "LblLineWidth", "LblLineType",
          "LineWidthNormal", "LineWidthBold", "LineTypeSolid", "LineTypeDashed", "BtnChangeColour",
          "CheckPointsVisible", "LblPointMarkersBox", "BtnOk", "BtnCancel"}},
    };
    // Collects modal requests raised while the texts are looked up. The loop at the end turns each
    // one into a failure that shows its text.
    ModalRecorder recorder;
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(zvkSetLanguage(language));
        for (const auto& [dictionary, keys] : dictionaries) {
            for (const std::string& key : keys) {
                zvkTranslatedString text(dictionary, key);
                // This is the one text here with a parameter, and it is filled in before the text
                // is read.
                if (key == "TitleWithPlotName")
                    text.SetArg("PlotName", "x");
                EXPECT_FALSE(text.GetText().empty()) << dictionary << " " << key;
            }
        }
    }
    // Built while language 1 is set, so the title shows that a new dialog picks up the current
    // language.
    DialogFixture russian("");
    EXPECT_EQ(russian.dialog->GetTitle().utf8_string(), "Стиль линии");
    zvkSetLanguage(0);
    for (const zvkModalRequest& request : recorder.requests)
        ADD_FAILURE() << request.kind << ": " << request.text;
}

TEST(PlotDialog, StartsBlackSolidNormalWithCirclesAndASine)
{
    DialogFixture fixture;
    zvkPlotDialog& dialog = *fixture.dialog;
    EXPECT_EQ(dialog.GetPen().GetColour(), *wxBLACK);
    EXPECT_EQ(dialog.GetPen().GetWidth(), 1);
    EXPECT_EQ(dialog.GetPen().GetStyle(), wxPENSTYLE_SOLID);
    EXPECT_EQ(fixture.choice(zvkIds.CurveWidth)->GetSelection(), 0);
    EXPECT_EQ(fixture.choice(zvkIds.CurveType)->GetSelection(), 0);
    EXPECT_TRUE(fixture.pointsCheck()->GetValue());
    // One pressed button at position 0 is the circle.
    EXPECT_EQ(fixture.pressedMarkers(), std::vector<int>{0});

    zvkPlotWindow* sample = dialog.GetSamplePlot();
    ASSERT_EQ(sample->GetCurveCount(), 1u);
    EXPECT_EQ(sample->GetCurve(0)->GetCount(), 21);
    EXPECT_TRUE(sample->GetCurve(0)->markersShown);
    EXPECT_EQ(sample->GetXAxisMark(), 2);
    EXPECT_EQ(sample->GetYAxisMark(), 2);
    EXPECT_FALSE(sample->IsLegendShown());
    EXPECT_EQ(sample->GetBackgroundColour(), wxColour(255, 255, 230));
    EXPECT_EQ(sample->GetPlotBackground(), *wxWHITE);
}

TEST(PlotDialog, WidthThreeShowsBoldAndSurvivesOk)
{
    DialogFixture fixture;
    // Width 3 is neither of the widths the choice can set, 1 and 2, but it is shown as bold. If OK
    // took the width from the control, the pen would come back with 2, so this guards a curve's
    // own width against a dialog that was merely opened and confirmed.
    fixture.dialog->SetPen(wxPen(*wxRED, 3, wxPENSTYLE_SOLID));
    EXPECT_EQ(fixture.choice(zvkIds.CurveWidth)->GetSelection(), 1);
    EXPECT_EQ(fixture.showModal([&] { fixture.click(wxID_OK); }), wxID_OK);
    EXPECT_EQ(fixture.dialog->GetPen().GetWidth(), 3);

    // Choosing bold does replace the width, although the control already stood on that item: 3
    // becomes 2. Normal then gives 1, and the sample curve follows.
    fixture.choose(zvkIds.CurveWidth, 1);
    EXPECT_EQ(fixture.dialog->GetPen().GetWidth(), 2);
    fixture.choose(zvkIds.CurveWidth, 0);
    EXPECT_EQ(fixture.dialog->GetPen().GetWidth(), 1);
    EXPECT_EQ(fixture.dialog->GetSamplePlot()->GetCurve(0)->GetPen().GetWidth(), 1);

    // Width 0 matches neither item, so the choice is left without a selection.
    fixture.dialog->SetPen(wxPen(*wxRED, 0, wxPENSTYLE_SOLID));
    EXPECT_EQ(fixture.choice(zvkIds.CurveWidth)->GetSelection(), wxNOT_FOUND);
}

TEST(PlotDialog, LongDashShowsDashedAndSurvivesOk)
{
    DialogFixture fixture;
    // The same rule for the line type: a long dash is shown as dashed, but the control itself can
    // set just solid or dotted. OK must leave the long dash as it was.
    fixture.dialog->SetPen(wxPen(*wxBLUE, 1, wxPENSTYLE_LONG_DASH));
    EXPECT_EQ(fixture.choice(zvkIds.CurveType)->GetSelection(), 1);
    wxWindow* ok = fixture.dialog->FindWindow(wxID_OK);
    // The default item is checked inside the queued actions, while the dialog is running modally.
    const int result = fixture.showModal([&] {
        // Return presses OK.
        EXPECT_EQ(fixture.dialog->GetDefaultItem(), ok);
        fixture.click(wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(fixture.dialog->GetPen().GetStyle(), wxPENSTYLE_LONG_DASH);

    fixture.choose(zvkIds.CurveType, 0);
    EXPECT_EQ(fixture.dialog->GetPen().GetStyle(), wxPENSTYLE_SOLID);
    // Dashed is the dotted style.
    fixture.choose(zvkIds.CurveType, 1);
    EXPECT_EQ(fixture.dialog->GetPen().GetStyle(), wxPENSTYLE_DOT);
    EXPECT_EQ(fixture.dialog->GetSamplePlot()->GetCurve(0)->GetPen().GetStyle(), wxPENSTYLE_DOT);
}

TEST(PlotDialog, UntickingPointsDisablesTheMarkersAndKeepsTheKind)
{
    DialogFixture fixture;
    zvkPlotDialog& dialog = *fixture.dialog;
    // The marker buttons have consecutive ids from CurveMarkers on, so adding 4 presses the button
    // of kind 4.
    fixture.click(zvkIds.CurveMarkers.GetId() + 4);
    ASSERT_EQ(dialog.markerKind, 4);

    fixture.tickPoints(false);
    EXPECT_FALSE(dialog.pointsVisible);
    EXPECT_FALSE(dialog.GetMarkersBox()->IsEnabled());
    for (zvkButton* button : dialog.GetMarkerButtons())
        EXPECT_FALSE(button->IsEnabled());
    EXPECT_FALSE(dialog.GetSamplePlot()->GetCurve(0)->markersShown);
    // Confirming with the markers disabled must not reset the kind, so that ticking the box later
    // brings back the same marker.
    EXPECT_EQ(fixture.showModal([&] { fixture.click(wxID_OK); }), wxID_OK);
    EXPECT_EQ(dialog.markerKind, 4);
    EXPECT_EQ(fixture.pressedMarkers(), std::vector<int>{4});

    // This time the change comes through the setter and not from the user, so the check box has to
    // follow as well.
    dialog.SetPointsVisible(true);
    EXPECT_TRUE(fixture.pointsCheck()->GetValue());
    EXPECT_TRUE(dialog.GetMarkersBox()->IsEnabled());
    for (zvkButton* button : dialog.GetMarkerButtons())
        EXPECT_TRUE(button->IsEnabled());
    EXPECT_TRUE(dialog.GetSamplePlot()->GetCurve(0)->markersShown);
}

TEST(PlotDialog, EscapeCancelAndTheCloseBoxGiveCancel)
{
    // Each way of leaving gets a fresh dialog below, since a closed one cannot tell the ways
    // apart.
    const std::vector<std::pair<const char*, std::function<void(DialogFixture&)>>> ways = {
        {"Escape",
         [](DialogFixture& fixture) {
             // wx offers a key to the dialog as wxEVT_CHAR_HOOK before the focused control gets
             // it. The key code is set through the public field.
             wxKeyEvent key(wxEVT_CHAR_HOOK);
             key.m_keyCode = WXK_ESCAPE;
             key.SetEventObject(fixture.dialog);
             fixture.dialog->GetEventHandler()->ProcessEvent(key);
         }},
        {"Cancel", [](DialogFixture& fixture) { fixture.click(wxID_CANCEL); }},
        {"close box", [](DialogFixture& fixture) { fixture.dialog->Close(); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        DialogFixture fixture;
        fixture.dialog->SetPen(wxPen(*wxRED, 2, wxPENSTYLE_SOLID));
        // The queued call holds its own copy of the action. The fixture can be held by reference
        // because ShowModal returns before it is destroyed.
        EXPECT_EQ(fixture.showModal([&fixture, close = way] { close(fixture); }), wxID_CANCEL);
        EXPECT_FALSE(fixture.dialog->IsShown());
    }
}

TEST(PlotDialog, OtherKeysGoOn)
{
    DialogFixture fixture;
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = 'A';
    key.SetEventObject(fixture.dialog);
    // ProcessEvent gives false when no handler has kept the event. A handler that swallowed other
    // keys would stop typing from reaching the controls.
    EXPECT_FALSE(fixture.dialog->GetEventHandler()->ProcessEvent(key));
    // The return code is still 0, so the key has not ended the dialog.
    EXPECT_EQ(fixture.dialog->GetReturnCode(), 0);
}

TEST(PlotDialog, ChosenColourReachesPenSampleAndMarkers)
{
    // The same colour as the chooser's answer "#C81E1E": C8 is 200 and 1E is 30.
    const wxColour chosen(200, 30, 30);
    DialogFixture fixture;
    zvkPlotDialog& dialog = *fixture.dialog;
    {
        // The block removes this hook before the loop below installs its own.
        ColourAnswer answer(wxID_OK, "#C81E1E");
        fixture.click(zvkIds.CurveColour.GetId());
        ASSERT_EQ(answer.requests.size(), 1u);
        EXPECT_EQ(answer.requests[0].kind, "colour dialog");
        // The request carries the colour the chooser starts from, black at first. In the later
        // rounds it must be the colour chosen here.
        EXPECT_EQ(answer.requests[0].text, "#000000");
    }
    EXPECT_EQ(dialog.GetPen().GetColour(), chosen);
    EXPECT_EQ(dialog.GetColourSample()->GetBackgroundColour(), chosen);
    EXPECT_EQ(dialog.GetSamplePlot()->GetCurve(0)->GetPen().GetColour(), chosen);
    // The ball is shaded from the colour instead of filled with it.
    for (int kind = 0; kind < 8; ++kind)
        EXPECT_TRUE(hasColour(renderButton(*dialog.GetMarkerButtons()[kind]), chosen)) << kind;
    const wxImage ball = renderButton(*dialog.GetMarkerButtons()[8]);
    EXPECT_FALSE(hasColour(ball, *wxBLACK));
    // The chosen colour has equal green and blue (30 and 30) and a larger red (200). The shading
    // must keep that relation even though the exact colour need not occur.
    EXPECT_EQ(pixelAt(ball, 10, 10).Green(), pixelAt(ball, 10, 10).Blue());
    EXPECT_GT(pixelAt(ball, 10, 10).Red(), pixelAt(ball, 10, 10).Green());

    // Cancelled, or an answer that is no colour: nothing changes.
    for (const auto& [button, text] : {std::pair<int, std::string>{wxID_CANCEL, "#0000FF"}, {wxID_OK, "no colour"}}) {
        ColourAnswer answer(button, text);
        fixture.click(zvkIds.CurveColour.GetId());
        ASSERT_EQ(answer.requests.size(), 1u);
        EXPECT_EQ(answer.requests[0].text, "#C81E1E");
        EXPECT_EQ(dialog.GetPen().GetColour(), chosen);
    }
}

TEST(PlotDialog, MarkerKindsAndButtons)
{
    DialogFixture fixture;
    zvkPlotDialog& dialog = *fixture.dialog;
    fixture.click(zvkIds.CurveMarkers.GetId() + 2);
    EXPECT_EQ(dialog.markerKind, 2);
    EXPECT_EQ(fixture.pressedMarkers(), std::vector<int>{2});
    EXPECT_EQ(dialog.GetSamplePlot()->GetCurve(0)->markerKind, 2);

    // The tenth id of the block has no button.
    fixture.click(zvkIds.CurveMarkers.GetId() + 9);
    // The stray id must leave both the kind and the pressed button as they were, so the handler
    // may not simply take the distance from the first id as the kind.
    EXPECT_EQ(dialog.markerKind, 2);
    EXPECT_EQ(fixture.pressedMarkers(), std::vector<int>{2});

    // A curve may carry kind 9, drawn as a circle: kept, no button pressed.
    dialog.SetMarkerKind(9);
    EXPECT_TRUE(fixture.pressedMarkers().empty());
    EXPECT_EQ(dialog.GetSamplePlot()->GetCurve(0)->markerKind, 9);
    // With no button pressed there is nothing to read the kind from, so OK must keep the stored
    // value.
    EXPECT_EQ(fixture.showModal([&] { fixture.click(wxID_OK); }), wxID_OK);
    EXPECT_EQ(dialog.markerKind, 9);
    // A negative kind is accepted as well and leaves every button up.
    dialog.SetMarkerKind(-1);
    EXPECT_TRUE(fixture.pressedMarkers().empty());
}

TEST(PlotDialog, Screenshots)
{
    for (const auto& [language, name] : {std::pair<int, const char*>{0, "plot_dialog"}, {1, "plot_dialog_russian"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(zvkSetLanguage(language));
        // Built after the language is set, because the dialog takes its texts from the language in
        // force.
        DialogFixture fixture;
        zvkPlotDialog& dialog = *fixture.dialog;
        dialog.SetPen(wxPen(wxColour(30, 60, 200), 2, wxPENSTYLE_SOLID));
        dialog.SetMarkerKind(1);
        dialog.Show();
        // A shot taken too early would catch a dialog not yet laid out, so the test waits until
        // the sample plot is more than 100 pixels wide.
        ASSERT_TRUE(
            WaitFor([&] { return dialog.IsShownOnScreen() && dialog.GetSamplePlot()->GetClientSize().x > 100; }));
        const wxImage shot = SaveShot(&dialog, name);
        ASSERT_TRUE(shot.IsOk());
        // The first colour is the background around the sample plot, the second the pen set above.
        // Finding both shows that the sample was really painted.
        EXPECT_TRUE(hasColour(shot, wxColour(255, 255, 230)));
        EXPECT_TRUE(hasColour(shot, wxColour(30, 60, 200)));
        dialog.Hide();
    }
    zvkSetLanguage(0);
}
