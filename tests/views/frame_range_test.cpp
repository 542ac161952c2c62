// The frame range panel (frames 0-based inside, 1-based on the screen, the
// fields' limits, the range's guard, the caption and group box, enabling,
// the change event) and its dialog in a real modal loop, with screenshots in
// English and Russian.
#include "views/frame_range_dialog.h"
#include "views/frame_range_panel.h"

#include "foundation/language.h"
#include "foundation/translated_string.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/static_text.h"
#include "uikit/window_ids.h"

#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string textOf(zvkULongTextCtrl* field)
{
    return field->wxTextCtrl::GetValue().utf8_string();
}

struct RecordedEvent {
    int id;
    wxObject* object;
};

// A shown frame holding one panel of the given style; it records the range
// events that reach it.
struct PanelFixture {
    explicit PanelFixture(int style) : frame(new wxFrame(nullptr, wxID_ANY, "Range", wxPoint(0, 0), wxSize(420, 160)))
    {
        auto* background = new zvkPanel(frame.get());
        panel = new zvkQZRFrameRangePanel(background, 4321, style);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(panel, 0, wxEXPAND | wxALL, 5);
        background->SetSizer(column);
        // Wide enough for the longest labels: a squeezed spin button has no
        // room for its arrows.
        wxSize client(420, 160);
        client.IncTo(column->GetMinSize());
        frame->SetClientSize(client);
        frame->Bind(zvkEVT_FRAME_RANGE_CHANGED, [this](wxCommandEvent& event) {
            events.push_back({event.GetId(), event.GetEventObject()});
        });
    }

    bool Show()
    {
        frame->Show();
        if (!WaitFor([&] { return panel->IsShownOnScreen(); }))
            return false;
        // The pointer inside gives the frame the keyboard without a window
        // manager.
        wxUIActionSimulator().MouseMove(frame->GetScreenPosition() + wxPoint(300, 120));
        return true;
    }

    static bool Focus(wxWindow* window)
    {
        window->SetFocus();
        return WaitFor([&] { return wxWindow::FindFocus() == window; });
    }

    // The user types the text over the field's, then leaves for the other.
    void Type(zvkULongTextCtrl* field, const std::string& text, wxWindow* other)
    {
        ASSERT_TRUE(Focus(field));
        field->SelectAll();
        wxUIActionSimulator().Text(text.c_str());
        ASSERT_TRUE(WaitFor([&] { return textOf(field) == text; })) << textOf(field);
        ASSERT_TRUE(Focus(other));
    }

    ScopedWindow<wxFrame> frame;
    zvkQZRFrameRangePanel* panel = nullptr;
    std::vector<RecordedEvent> events;
};

} // namespace

TEST(FrameRangePanel, FramesAreShownOneBasedWithinTheRange)
{
    PanelFixture fixture(0);
    zvkQZRFrameRangePanel& panel = *fixture.panel;
    // A new panel: frames 1..10000 on the screen, both at the first.
    EXPECT_EQ(textOf(panel.GetFromField()), "1");
    EXPECT_EQ(textOf(panel.GetToField()), "1");
    EXPECT_EQ(panel.GetFromFrame(), 0u);
    EXPECT_EQ(panel.GetFromField()->GetId(), zvkIds.FrameRangeFrom.GetId());
    EXPECT_EQ(panel.GetToField()->GetId(), zvkIds.FrameRangeTo.GetId());

    const std::uint32_t n = 50;
    panel.SetRange(0, n - 1);
    panel.SetFromFrame(0);
    panel.SetToFrame(n - 1);
    EXPECT_EQ(textOf(panel.GetFromField()), "1");
    EXPECT_EQ(textOf(panel.GetToField()), "50");
    EXPECT_EQ(panel.GetFromFrame(), 0u);
    EXPECT_EQ(panel.GetToFrame(), n - 1);

    // Outside the range the nearest end is shown; the panel keeps no order.
    const std::vector<std::pair<std::uint32_t, std::string>> cases = {{7, "8"},
                                                                      {49, "50"},
                                                                      {50, "50"},
                                                                      {4000000000u, "50"},
                                                                      {4294967295u, "1"}};
    for (const auto& [frame, shown] : cases) {
        panel.SetToFrame(frame);
        EXPECT_EQ(textOf(panel.GetToField()), shown) << frame;
    }
    panel.SetFromFrame(30);
    panel.SetToFrame(3);
    EXPECT_EQ(panel.GetFromFrame(), 30u);
    EXPECT_EQ(panel.GetToFrame(), 3u);

    // An emptied field reads as its default, the first frame shown.
    panel.GetFromField()->ChangeValue("");
    EXPECT_EQ(panel.GetFromFrame(), 0u);
    // A range that starts later.
    panel.SetRange(10, 19);
    panel.SetFromFrame(0);
    EXPECT_EQ(textOf(panel.GetFromField()), "11");
    EXPECT_EQ(panel.GetFromFrame(), 10u);
}

// A reversed range, or a last frame of 4294967295 (a frame count of 0 minus
// 1, whose + 1 would wrap to 0), leaves the range in force.
TEST(FrameRangePanel, ImpossibleRangesChangeNothing)
{
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> impossible = {{5, 3},
                                                                             {0, 4294967295u},
                                                                             {7, 4294967295u},
                                                                             {1, 0}};
    for (const auto& [first, last] : impossible) {
        PanelFixture fixture(0);
        zvkQZRFrameRangePanel& panel = *fixture.panel;
        panel.SetRange(4, 9);
        panel.SetRange(first, last);
        panel.SetFromFrame(0);
        panel.SetToFrame(100);
        EXPECT_EQ(textOf(panel.GetFromField()), "5") << first << ".." << last;
        EXPECT_EQ(textOf(panel.GetToField()), "10") << first << ".." << last;
    }
    // One frame is a range.
    PanelFixture fixture(0);
    fixture.panel->SetRange(0, 0);
    fixture.panel->SetToFrame(5);
    EXPECT_EQ(textOf(fixture.panel->GetToField()), "1");
    // The widest range there is.
    fixture.panel->SetRange(0, 4294967294u);
    fixture.panel->SetToFrame(4294967294u);
    EXPECT_EQ(textOf(fixture.panel->GetToField()), "4294967295");
}

// Typed text is normalised when the focus leaves the field: below the range
// the first frame, above it the last. Every change of a field is one range
// event with the panel's id and the panel.
TEST(FrameRangePanel, TypedFramesAreLimitedWhenTheFocusLeaves)
{
    PanelFixture fixture(0);
    ASSERT_TRUE(fixture.Show());
    zvkQZRFrameRangePanel& panel = *fixture.panel;
    panel.SetRange(0, 49);

    fixture.Type(panel.GetFromField(), "0", panel.GetToField());
    EXPECT_TRUE(WaitFor([&] { return textOf(panel.GetFromField()) == "1"; })) << textOf(panel.GetFromField());
    fixture.Type(panel.GetToField(), "75", panel.GetFromField());
    EXPECT_TRUE(WaitFor([&] { return textOf(panel.GetToField()) == "50"; })) << textOf(panel.GetToField());
    EXPECT_EQ(panel.GetToFrame(), 49u);
    fixture.Type(panel.GetFromField(), "12", panel.GetToField());
    EXPECT_EQ(panel.GetFromFrame(), 11u);

    ASSERT_EQ(fixture.events.size(), 3u);
    for (const RecordedEvent& event : fixture.events) {
        EXPECT_EQ(event.id, 4321);
        EXPECT_EQ(event.object, &panel);
    }
    // Leaving a field unchanged is no change.
    ASSERT_TRUE(PanelFixture::Focus(panel.GetFromField()));
    ASSERT_TRUE(PanelFixture::Focus(panel.GetToField()));
    EXPECT_EQ(fixture.events.size(), 3u);

    // A step of a spin button is a change too.
    panel.GetToField()->Decrement();
    EXPECT_EQ(textOf(panel.GetToField()), "49");
    EXPECT_EQ(fixture.events.size(), 4u);
}

TEST(FrameRangePanel, StyleGivesCaptionAndGroupBox)
{
    struct Case {
        int style;
        bool groupBox;
        bool caption;
    };
    for (const Case& c :
         {Case{0, false, false}, Case{0x1, true, false}, Case{0x2, false, true}, Case{0x3, true, true}}) {
        PanelFixture fixture(c.style);
        zvkQZRFrameRangePanel& panel = *fixture.panel;
        EXPECT_EQ(panel.GetGroupBox() != nullptr, c.groupBox) << c.style;
        EXPECT_EQ(panel.GetCaption() != nullptr, c.caption) << c.style;
        if (c.groupBox) {
            EXPECT_EQ(panel.GetGroupBox()->GetLabel(), "Effective range of frames");
            EXPECT_EQ(panel.GetGroupBox()->GetName(), "groupBox");
        }
        EXPECT_EQ(panel.GetLabel().utf8_string(), c.caption ? "Effective range of frames" : "") << c.style;
        panel.SetLabel("Frames to print");
        EXPECT_EQ(panel.GetLabel().utf8_string(), c.caption ? "Frames to print" : "") << c.style;
        if (c.caption) {
            EXPECT_EQ(panel.GetCaption()->GetName(), "staticText");
            EXPECT_EQ(panel.GetCaption()->GetText(), "Frames to print");
        }
        // The labels in front of the fields, and the caption before both.
        ASSERT_TRUE(fixture.Show());
        EXPECT_LT(panel.GetFromField()->GetScreenPosition().x, panel.GetToField()->GetScreenPosition().x);
        if (c.caption) {
            EXPECT_LT(panel.GetCaption()->GetScreenPosition().x, panel.GetFromField()->GetScreenPosition().x);
        }
    }
}

// Disabling reaches the fields with their labels and spin buttons, the box
// and the caption; the panel itself stays enabled.
TEST(FrameRangePanel, EnableReachesEveryPart)
{
    PanelFixture fixture(0x3);
    zvkQZRFrameRangePanel& panel = *fixture.panel;
    for (const bool enable : {false, true}) {
        EXPECT_TRUE(panel.Enable(enable));
        EXPECT_TRUE(panel.IsThisEnabled());
        for (wxWindow* child : panel.GetChildren())
            EXPECT_EQ(child->IsThisEnabled(), enable) << child->GetName() << " " << enable;
    }
    // Labels, two spin buttons, two fields, the box and the caption.
    EXPECT_EQ(panel.GetChildren().size(), 8u);
}

TEST(FrameRangePanel, FocusGoesToTheFromField)
{
    PanelFixture fixture(0);
    ASSERT_TRUE(fixture.Show());
    fixture.panel->GetToField()->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == fixture.panel->GetToField(); }));
    fixture.panel->SetFocus();
    EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == fixture.panel->GetFromField(); }));
}

TEST(FrameRangeDialog, LaidOutAroundThePanel)
{
    ScopedWindow<wxFrame> owner(new wxFrame(nullptr, wxID_ANY, "Owner", wxPoint(100, 100), wxSize(600, 500)));
    zvkQZRFrameRangeDialog dialog(owner.get());
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Effective range of frames");
    EXPECT_EQ(dialog.GetName(), "dialog");
    // 300 wide unless the row of fields needs more.
    const int width = dialog.GetClientSize().x;
    EXPECT_EQ(width, std::max(300, dialog.GetSizer()->GetMinSize().x));
    zvkQZRFrameRangePanel* panel = dialog.GetPanel();
    EXPECT_EQ(panel->GetStyle(), 0);
    auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
    auto* cancel = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(ok->GetLabel(), "OK");
    EXPECT_EQ(cancel->GetLabel(), "Cancel");
    // The buttons at the right below the panel, Cancel last.
    EXPECT_GT(ok->GetPosition().y, panel->GetRect().GetBottom());
    EXPECT_EQ(cancel->GetRect().GetRight(), width - 1 - 5);
    EXPECT_LE(panel->GetRect().GetRight(), width - 5);
    EXPECT_LT(ok->GetRect().GetRight(), cancel->GetPosition().x);
}

// In a real modal loop: OK is the default button and the "from" field has
// the focus; Escape and the close box give 5101, OK 5100 with the range
// typed.
TEST(FrameRangeDialog, ModalLoopEndsByKeyCloseBoxOrButton)
{
    struct Case {
        const char* what;
        std::function<void(zvkQZRFrameRangeDialog&)> act;
        int expected;
    };
    const auto click = [](zvkQZRFrameRangeDialog& dialog, int id) {
        wxUIActionSimulator simulator;
        const wxRect rect = dialog.FindWindow(id)->GetScreenRect();
        MovePointer(simulator, wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
        simulator.MouseClick();
    };
    const Case cases[] = {
        {"Escape", [](zvkQZRFrameRangeDialog&) { wxUIActionSimulator().Char(WXK_ESCAPE); }, wxID_CANCEL},
        {"close box", [](zvkQZRFrameRangeDialog& dialog) { dialog.Close(); }, wxID_CANCEL},
        {"Cancel", [&](zvkQZRFrameRangeDialog& dialog) { click(dialog, wxID_CANCEL); }, wxID_CANCEL},
        {"OK", [&](zvkQZRFrameRangeDialog& dialog) { click(dialog, wxID_OK); }, wxID_OK},
        {"Return", [](zvkQZRFrameRangeDialog&) { wxUIActionSimulator().Char(WXK_RETURN); }, wxID_OK},
    };
    ScopedWindow<wxFrame> owner(new wxFrame(nullptr, wxID_ANY, "Owner", wxPoint(100, 100), wxSize(600, 500)));
    owner->Show();
    for (const Case& c : cases) {
        zvkQZRFrameRangeDialog dialog(owner.get());
        zvkQZRFrameRangePanel* panel = dialog.GetPanel();
        panel->SetRange(0, 99);
        panel->SetToFrame(99);
        bool acted = false;
        dialog.CallAfter([&] {
            EXPECT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
            EXPECT_EQ(dialog.GetDefaultItem(), dialog.FindWindow(wxID_OK));
            EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == panel->GetFromField(); })) << c.what;
            wxUIActionSimulator().MouseMove(dialog.GetScreenPosition() + wxPoint(20, 20));
            panel->GetFromField()->SelectAll();
            wxUIActionSimulator().Text("25");
            EXPECT_TRUE(WaitFor([&] { return textOf(panel->GetFromField()) == "25"; })) << c.what;
            c.act(dialog);
            acted = true;
        });
        EXPECT_EQ(dialog.ShowModal(), c.expected) << c.what;
        EXPECT_TRUE(acted) << c.what;
        EXPECT_FALSE(dialog.IsShown()) << c.what;
        EXPECT_EQ(panel->GetFromFrame(), 24u) << c.what;
        EXPECT_EQ(panel->GetToFrame(), 99u) << c.what;
    }
}

TEST(FrameRangeDialog, ModalHookAnswersWithoutShowing)
{
    ModalRecorder recorder(wxID_CANCEL);
    zvkQZRFrameRangeDialog dialog(nullptr);
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.requests[0].kind, zvkFrameRangeDialogKind);
    EXPECT_EQ(recorder.requests[0].caption, "Effective range of frames");
    EXPECT_FALSE(dialog.IsShown());
}

TEST(FrameRangeDialog, TextsInEnglishAndRussian)
{
    const std::vector<std::pair<const char*, const char*>> english = {{"LblFrameRange", "Effective range of frames"},
                                                                      {"LblFromFrame", "from:"},
                                                                      {"LblToFrame", "to:"},
                                                                      {"BtnOk", "OK"},
                                                                      {"BtnCancel", "Cancel"}};
    ASSERT_TRUE(zvkSetLanguage(0));
    for (const auto& [key, text] : english) {
        EXPECT_EQ(zvkTranslate("tr_QZRFrameRange", key), text);
        ASSERT_TRUE(zvkSetLanguage(1));
        const std::string russian = zvkTranslate("tr_QZRFrameRange", key);
        EXPECT_FALSE(russian.empty()) << key;
        EXPECT_NE(russian, text) << key;
        zvkSetLanguage(0);
    }
}

// Pictures to look at: the dialog, and the panel with its caption and group
// box, in both languages.
TEST(FrameRangeDialog, Screenshots)
{
    for (const int language : {0, 1}) {
        ASSERT_TRUE(zvkSetLanguage(language));
        const std::string suffix = language == 0 ? "_en" : "_ru";
        zvkQZRFrameRangeDialog dialog(nullptr);
        dialog.GetPanel()->SetRange(0, 1999);
        dialog.GetPanel()->SetFromFrame(9);
        dialog.GetPanel()->SetToFrame(1999);
        dialog.Show();
        ASSERT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }));
        Settle();
        EXPECT_TRUE(SaveShot(&dialog, "frame_range_dialog" + suffix).IsOk());
        dialog.Hide();

        PanelFixture fixture(0x3);
        ASSERT_TRUE(fixture.Show());
        fixture.frame->SetClientSize(fixture.panel->GetBestSize() + wxSize(10, 10));
        Settle();
        EXPECT_TRUE(SaveShot(fixture.frame.get(), "frame_range_panel_boxed" + suffix).IsOk());
    }
    zvkSetLanguage(0);
}
