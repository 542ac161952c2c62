// Pictures of the frame editor and its small dialogs in English and Russian,
// written to <build>/screenshots/ to be looked at.
#include "foundation/program_environment.h"
#include "platform/work_area.h"
#include "tests/foundation_gui/frame_editor_answers.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

bool IsOnScreen(wxWindow* window)
{
    return WaitFor([window] { return window->IsShownOnScreen() && window->GetClientSize().GetWidth() > 0; });
}

// A window just shown may not have painted yet: its picture is then blank
// (black). Takes it again until the dialog's grey face shows in the corner.
bool Shot(wxWindow* window, const std::string& name)
{
    return WaitFor([&] {
        const wxImage image = SaveShot(window, name);
        return image.IsOk() && image.GetRed(image.GetWidth() - 2, image.GetHeight() - 2) > 100;
    });
}

} // namespace

TEST(FrameEditorShots, EditorAndSlotDialogInEnglishAndRussian)
{
    setWorkAreaSizeForTesting(1024, 738);
    ModalRecorder translationErrors;
    for (const auto& [language, label] : {std::pair{0, "eng"}, std::pair{1, "rus"}}) {
        zvkInitProgram(language);
        const std::string suffix = label;
        zvkFrame frame = SampleFrame();
        ScopedWindow<zvkFrameDialog> editor(new zvkFrameDialog(nullptr, &frame));
        Select(*editor, 2);
        editor->Show();
        ASSERT_TRUE(IsOnScreen(editor.get()));
        EXPECT_TRUE(Shot(editor.get(), "frame_editor_" + suffix));

        ScopedWindow<zvkSlotDialog> slot(new zvkSlotDialog(editor.get(), "Scores", frame.GetValue("Scores"), "marks"));
        slot->Show();
        ASSERT_TRUE(IsOnScreen(slot.get()));
        EXPECT_TRUE(Shot(slot.get(), "slot_dialog_" + suffix));

        ScopedWindow<zvkGetNameAndLabelDialog> names(new zvkGetNameAndLabelDialog(editor.get(), "New Frame"));
        names->SetName("Card");
        names->SetLabel("id card");
        names->Show();
        ASSERT_TRUE(IsOnScreen(names.get()));
        EXPECT_TRUE(Shot(names.get(), "name_and_label_dialog_" + suffix));
        // Fitted to the fields' real height: the buttons are not cut off. A
        // loaded X server may still be applying the fitted size.
        EXPECT_TRUE(WaitFor([&] {
            return names->GetClientSize().GetHeight() >= names->GetSizer()->GetMinSize().GetHeight();
        })) << names->GetClientSize().GetHeight()
            << " < " << names->GetSizer()->GetMinSize().GetHeight();
    }
    EXPECT_TRUE(translationErrors.requests.empty());
}

// The focus starts where the user has to type first.
TEST(SlotDialogFocus, StartsInTheNameForANewSlotElseInTheValue)
{
    zvkInitProgram(0);
    for (const std::string name : {"", "Age"}) {
        ScopedWindow<zvkSlotDialog> dialog(new zvkSlotDialog(nullptr, name, zvkVariant(std::int32_t(4)), ""));
        dialog->Show();
        ASSERT_TRUE(IsOnScreen(dialog.get()));
        std::vector<wxTextCtrl*> fields;
        for (wxWindow* child : dialog->GetChildren()) {
            if (auto* field = dynamic_cast<wxTextCtrl*>(child))
                fields.push_back(field);
        }
        ASSERT_EQ(fields.size(), 3u);
        wxWindow* expected = name.empty() ? fields[0] : fields[2];
        EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == expected; })) << "name \"" << name << "\"";
    }
}
