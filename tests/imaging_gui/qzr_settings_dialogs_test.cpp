// The noise-filter and centering dialogs in a real modal loop, the noise
// filter's events passed on to the dialog's parent, the modal hook, and
// screenshots of both dialogs and the view-scheme strip in English and
// Russian.
#include "imaging/gui/qzr_centering_method_dialog.h"
#include "imaging/gui/qzr_noise_filter_dialog.h"

#include "foundation/language.h"
#include "foundation/translated_string.h"
#include "uikit/choice_ctrl.h"

#include "tests/imaging_gui/settings_test_support.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/sizer.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Selects which of the two dialogs the modal-loop test builds, so that one table of cases runs
// against both through their common base, zvkQZRSettingsDialog.
enum class DialogKind { NoiseFilter, CenteringMethod };

// The caller owns the result and destroys it through the base class. With a parent given, the
// dialog must be destroyed before that parent, because a wxWidgets window deletes its remaining
// children itself. Whatever is not NoiseFilter yields the centering dialog, so a new kind needs a
// branch of its own.
std::unique_ptr<zvkQZRSettingsDialog> makeDialog(DialogKind kind, wxWindow* parent)
{
    if (kind == DialogKind::NoiseFilter)
        return std::make_unique<zvkQZRNoiseFilterDialog>(parent);
    return std::make_unique<zvkQZRCenteringMethodDialog>(parent);
}

// Every shown window lies inside its parent's client area, and no two
// shown siblings overlap, down the whole tree.
void expectNothingCutOrOverlapping(wxWindow* window, const std::string& where)
{
    // Hidden children keep stale or unset rectangles, and a top-level child is placed in screen
    // coordinates, so neither can be measured against this client area.
    std::vector<wxWindow*> shown;
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsShown() && !child->IsTopLevel())
            shown.push_back(child);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const wxRect rect = shown[i]->GetRect();
        // Child rectangles count from the parent's client origin, so the client size alone forms
        // the frame. In a client 100 wide, a child at x = 90 may be 10 wide but not 11.
        EXPECT_TRUE(wxRect(window->GetClientSize()).Contains(rect))
            << where << ": " << shown[i]->GetName() << " " << shown[i]->GetLabel() << " at " << rect.x << "," << rect.y
            << " " << rect.width << "x" << rect.height << " in " << window->GetClientSize().x << "x"
            << window->GetClientSize().y;
        // A group box surrounds its siblings.
        if (shown[i]->GetName() == "groupBox")
            continue;
        // Starting at i + 1 compares each pair once. A group box is exempt on both sides: the
        // continue above drops it as the first of a pair, and the name test below drops it as the
        // second. Rectangles that merely touch do not intersect.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[j]->GetName() != "groupBox") {
                EXPECT_FALSE(rect.Intersects(shown[j]->GetRect()))
                    << where << ": " << shown[i]->GetName() << " and " << shown[j]->GetName();
            }
        }
        expectNothingCutOrOverlapping(shown[i], where);
    }
}

} // namespace

// Escape, the close box and Cancel end the loop as Cancel; Return (OK is
// the default button) and OK as OK.
TEST(SettingsDialogs, ModalLoopEndsByKeyCloseBoxOrButton)
{
    // The key cases ignore the dialog they are given, since the simulator types into whatever
    // window holds the focus; the other cases act on the dialog itself.
    struct Case {
        const char* what;
        std::function<void(zvkQZRSettingsDialog&)> act;
        int expected;
    };
    const Case cases[] = {
        {"Escape", [](zvkQZRSettingsDialog&) { wxUIActionSimulator().Char(WXK_ESCAPE); }, wxID_CANCEL},
        {"close box", [](zvkQZRSettingsDialog& dialog) { dialog.Close(); }, wxID_CANCEL},
        {"Return", [](zvkQZRSettingsDialog&) { wxUIActionSimulator().Char(WXK_RETURN); }, wxID_OK},
        {"OK", [](zvkQZRSettingsDialog& dialog) { clickWithMouse(dialog.GetOkButton()); }, wxID_OK},
        {"Cancel", [](zvkQZRSettingsDialog& dialog) { clickWithMouse(dialog.GetCancelButton()); }, wxID_CANCEL},
    };
    // Declared outside the loops so that it outlives every dialog made with it as parent.
    ScopedWindow<RecordingFrame> parent(new RecordingFrame);
    for (const DialogKind kind : {DialogKind::NoiseFilter, DialogKind::CenteringMethod}) {
        for (const Case& c : cases) {
            std::unique_ptr<zvkQZRSettingsDialog> dialog = makeDialog(kind, parent.get());
            // Shows that the queued action ran. Without it, a ShowModal that returned the expected
            // code on its own would pass.
            bool acted = false;
            // Queued before ShowModal blocks and run by the modal loop, so the action meets a
            // dialog that is already modal. The locals captured by reference are still alive then,
            // because ShowModal returns only afterwards.
            dialog->CallAfter([&] {
                // EXPECT rather than ASSERT throughout this lambda: an ASSERT would leave it
                // before the action, and nothing would then end the modal loop.
                EXPECT_TRUE(WaitFor([&] { return dialog->IsShownOnScreen(); }));
                EXPECT_EQ(dialog->GetDefaultItem(), dialog->GetOkButton());
                dialog->GetOkButton()->SetFocus();
                // Focus may arrive only after further events, and a key sent too early would go to
                // another window.
                EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == dialog->GetOkButton(); }));
                c.act(*dialog);
                acted = true;
            });
            EXPECT_EQ(dialog->ShowModal(), c.expected) << c.what;
            EXPECT_TRUE(acted) << c.what;
        }
    }
}

TEST(SettingsDialogs, TitlesNamesAndButtons)
{
    zvkQZRNoiseFilterDialog noise(nullptr);
    zvkQZRCenteringMethodDialog centering(nullptr);
    EXPECT_EQ(noise.GetTitle().utf8_string(), "Noise filter parameters");
    EXPECT_EQ(centering.GetTitle().utf8_string(), "Center of the glow");
    // The element type is spelled out because the two addresses have different pointer types, from
    // which no common list type can be deduced.
    for (zvkQZRSettingsDialog* dialog : std::initializer_list<zvkQZRSettingsDialog*>{&noise, &centering}) {
        EXPECT_EQ(dialog->GetName(), "dialog");
        EXPECT_EQ(dialog->GetOkButton()->GetId(), wxID_OK);
        EXPECT_EQ(dialog->GetOkButton()->GetLabel(), "OK");
        EXPECT_EQ(dialog->GetCancelButton()->GetId(), wxID_CANCEL);
        EXPECT_EQ(dialog->GetCancelButton()->GetLabel(), "Cancel");
        // Cancel sits right of OK at the bottom.
        EXPECT_GT(dialog->GetCancelButton()->GetPosition().x, dialog->GetOkButton()->GetPosition().x);
    }
    // In this dialog the button exists but is hidden, hence IsShown, whereas the group boxes are
    // not created at all, hence the comparison with null.
    EXPECT_FALSE(centering.GetPanel()->GetSetCenterButton()->IsShown());
    EXPECT_EQ(centering.GetPanel()->GetGroupBox(), nullptr);
    EXPECT_EQ(noise.GetPanel()->GetGroupBox(), nullptr);
}

TEST(SettingsDialogs, RecordsGoInAndComeOut)
{
    zvkQZRNoiseFilterDialog noise(nullptr);
    zvkQZRNoiseFilterParameters filter;
    // The record is compared as a whole after its trip through the controls, so switching to the
    // absolute level must not disturb the other values.
    filter.useRelativeNoiseLevel = false;
    filter.absoluteNoiseLevel = 44;
    filter.workRadius = 120;
    noise.SetParameters(filter);
    EXPECT_EQ(noise.GetParameters(), filter);

    zvkQZRCenteringMethodDialog centering(nullptr);
    centering.SetParameters({4, 200, 100});
    EXPECT_EQ(centering.GetParameters(), zvkQZRCenteringMethodParameters(4, 200, 100));
}

// The panel's change reaches the dialog's parent once, as the dialog's.
TEST(SettingsDialogs, NoiseFilterDialogPassesTheChangeOnAsItsOwn)
{
    ScopedWindow<RecordingFrame> parent(new RecordingFrame);
    // Made with new and never deleted here: the parent frame destroys it along with its other
    // children.
    auto* dialog = new zvkQZRNoiseFilterDialog(parent.get());
    clickCheckBox(dialog->GetPanel()->GetCorrectionCheckBox());
    chooseItem(dialog->GetPanel()->GetBaseLevelChoice(), 3);
    // Two changes must give exactly two events. By default a wxDialog stops command events from
    // climbing to its parent, so the dialog has to send its own, and a panel event slipping
    // through as well would raise the count.
    ASSERT_EQ(parent->events.size(), 2u);
    for (const RecordedEvent& event : parent->events) {
        EXPECT_EQ(event.type, zvkEVT_NOISE_FILTER_CHANGED);
        EXPECT_EQ(event.object, dialog);
        EXPECT_EQ(event.id, dialog->GetId());
    }
    // Were the two ids equal, the id check in the loop could not tell the dialog's event from the
    // panel's.
    EXPECT_NE(dialog->GetId(), dialog->GetPanel()->GetId());

    // Without a parent the change goes nowhere.
    zvkQZRNoiseFilterDialog orphan(nullptr);
    clickCheckBox(orphan.GetPanel()->GetCorrectionCheckBox());
    EXPECT_EQ(parent->events.size(), 2u);
}

TEST(SettingsDialogs, ModalHookAnswersInsteadOfTheDialog)
{
    // Running both answers rules out a ShowModal that returns one fixed code.
    for (const int answer : {wxID_OK, wxID_CANCEL}) {
        // Has to exist before ShowModal is called: it supplies the answer, and no code here would
        // close a dialog that really opened. A new one for each answer starts with an empty
        // request list, so index 0 is the noise filter and index 1 the centering dialog.
        ModalRecorder recorder(answer);
        zvkQZRNoiseFilterDialog noise(nullptr);
        zvkQZRCenteringMethodDialog centering(nullptr);
        EXPECT_EQ(noise.ShowModal(), answer);
        EXPECT_EQ(centering.ShowModal(), answer);
        ASSERT_EQ(recorder.requests.size(), 2u);
        EXPECT_EQ(recorder.requests[0].kind, zvkNoiseFilterDialogKind);
        EXPECT_EQ(recorder.requests[0].caption, "Noise filter parameters");
        EXPECT_EQ(recorder.requests[1].kind, zvkCenteringMethodDialogKind);
        EXPECT_FALSE(noise.IsShown());
    }
}

TEST(SettingsDialogs, TextsInEnglishAndRussian)
{
    // Records any modal request made while languages are switched and texts looked up; the last
    // check expects none.
    ModalRecorder recorder;
    const std::vector<std::pair<const char*, std::vector<const char*>>> dictionaries = {
        {"tr_QZRNoiseFilter",
         {"LblAbsoluteNoiseLevel", "LblRelativeNoiseLevel", "LblBaseLevelType", "LblMinimalFragmentArea",
          "LblWorkRadius", "LblMakeIntensityCorrection", "LblNoiseFilter", "BtnOk", "BtnCancel"}},
        {"tr_QZRCenteringMethod", {"BtnSetCenter", "LblCenteringMethod", "BtnOk", "BtnCancel"}},
        {"tr_QZRViewScheme",
         {"LblViewScheme", "TooltipBtnShowSectors", "TooltipBtnShowEllipse", "TooltipBtnShowNoise",
          "TooltipBtnCaptureMode", "TooltipBtnListView"}},
    };
    // The English texts in one flat list across the dictionaries. BtnSetCenter, for example,
    // follows the nine noise-filter keys and so has index 9.
    std::vector<std::string> english;
    // English has to come first, because the second pass compares against the list that the first
    // one fills. The index restarts with each language and follows the same order of keys.
    for (const int language : {0, 1}) {
        ASSERT_TRUE(zvkSetLanguage(language));
        std::size_t index = 0;
        for (const auto& [dictionary, keys] : dictionaries) {
            for (const char* key : keys) {
                const std::string text = zvkTranslate(dictionary, key);
                EXPECT_FALSE(text.empty()) << dictionary << " " << key;
                if (language == 0) {
                    english.push_back(text);
                } else {
                    // Equal texts would mean that the key has no translation of its own, so even
                    // the OK button must read differently in Russian.
                    EXPECT_NE(text, english[index]) << dictionary << " " << key;
                }
                ++index;
            }
        }
    }
    EXPECT_EQ(zvkTranslate("tr_QZRNoiseFilter", "LblRelativeNoiseLevel"), "Отн. уровень шума (%):");
    // The language is shared by the whole process, and other tests compare English captions.
    zvkSetLanguage(0);
    EXPECT_TRUE(recorder.requests.empty());
}

// Pictures to look at, in both languages: nothing may be cut or overlap.
TEST(SettingsDialogs, Screenshots)
{
    for (const int language : {0, 1}) {
        ASSERT_TRUE(zvkSetLanguage(language));
        const std::string suffix = language == 0 ? "_en" : "_ru";

        // Dialogs and panels are created anew after each switch, so no control made under the
        // other language gets into the pictures.
        zvkQZRNoiseFilterDialog noise(nullptr);
        zvkQZRNoiseFilterParameters filter;
        filter.relativeNoiseLevel = 300;
        noise.SetParameters(filter);
        zvkQZRCenteringMethodDialog centering(nullptr);
        centering.SetParameters({4, 159, 119});
        for (auto [dialog, name] : {std::pair<wxDialog*, std::string>{&noise, "noise_filter_dialog"},
                                    {&centering, "centering_method_dialog"}}) {
            dialog->Show();
            // A structured binding cannot be captured directly in C++17, so the pointer is copied
            // into a capture of its own.
            ASSERT_TRUE(WaitFor([shown = dialog] { return shown->IsShownOnScreen(); }));
            // Lets pending layout and painting finish, since both the picture and the rectangles
            // are read next.
            Settle();
            EXPECT_TRUE(SaveShot(dialog, name + suffix).IsOk());
            expectNothingCutOrOverlapping(dialog, name + suffix);
            dialog->Hide();
        }

        ScopedWindow<wxFrame> frame(new wxFrame(nullptr, wxID_ANY, "Strips", wxPoint(50, 50), wxSize(520, 420)));
        auto* panel = new zvkPanel(frame.get());
        auto* column = new wxBoxSizer(wxVERTICAL);
        // The two strips differ in their options: 0x01 comes with a group box, while 0x52 hides
        // the sectors and list-view buttons, among others.
        auto* grouped = new zvkQZRViewSchemePanel(panel, wxID_ANY, 0x01);
        auto* plain = new zvkQZRViewSchemePanel(panel, wxID_ANY, 0x52);
        auto* noisePanel = new zvkQZRNoiseFilterPanel(panel, wxID_ANY, true);
        auto* centeringPanel = new zvkQZRCenteringMethodPanel(panel, wxID_ANY, true, true);
        for (wxWindow* window : std::initializer_list<wxWindow*>{grouped, plain, noisePanel, centeringPanel})
            column->Add(window, 0, wxALL, 5);
        panel->SetSizer(column);
        frame->Show();
        ASSERT_TRUE(WaitFor([&] { return centeringPanel->IsShownOnScreen(); }));
        // Sized to the panels as GTK measures them once shown.
        frame->SetClientSize(column->GetMinSize());
        // Lays the column out at once instead of waiting for a size event, which would not come if
        // the size stayed the same.
        panel->Layout();
        Settle();
        EXPECT_TRUE(SaveShot(grouped, "view_scheme_strip_01" + suffix).IsOk());
        EXPECT_TRUE(SaveShot(plain, "view_scheme_strip_52" + suffix).IsOk());
        EXPECT_TRUE(SaveShot(frame.get(), "settings_panels" + suffix).IsOk());
        // Starts at the frame, so the panel's own fit inside the client area is checked along with
        // the controls.
        expectNothingCutOrOverlapping(frame.get(), "panels" + suffix);
    }
    zvkSetLanguage(0);
}
