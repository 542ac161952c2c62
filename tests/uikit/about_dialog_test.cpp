/*
 * Opens the real about dialog and checks its texts, the choice of interface language, and its
 * placement and drawing. The fixture initialises the program with language 0 before each test and
 * shuts it down afterwards; tests needing another language initialise it again before opening.
 * Choices and keys are sent as events straight to the windows, and their effect is read from the
 * widgets, from the stored settings and from the message boxes a ModalRecorder catches. The
 * recorder must exist before the step that may raise a box, or the box would wait for a user.
 */
#include "uikit/about_dialog.h"

#include "foundation/language.h"
#include "foundation/program_environment.h"
#include "foundation/program_information.h"
#include "foundation/reg_file.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "uikit/about_sections.h"
#include "uikit/advanced_button.h"
#include "uikit/markup_text_box.h"
#include "uikit/message_dialog.h"
#include "uikit/pictures.h"
#include "uikit/static_text.h"
#include "uikit/window_ids.h"

#include <boost/version.hpp>
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/version.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Menu ids run on from this one by language index: index 0 is English, 1 Russian, 11 Romanian.
const int firstLanguageId = zvkIds.AboutLanguages.GetId();

class AboutDialogTest : public testing::Test {
protected:
    void SetUp() override { zvkInitProgram(0); }
    void TearDown() override { zvkShutdownProgram(); }

    void open()
    {
        dialog.reset(
            new zvkAboutDialog(nullptr, zvkLoadBitmap("ABOUT_JQF_LOGO", wxBITMAP_TYPE_PNG), wxColour(13, 0, 76)));
        dialog->Show();
        WaitFor([this] { return dialog->IsShownOnScreen(); });
    }

    // Stands in for picking an item of the language menu, without opening a popup that would block
    // until it is closed.
    void choose(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(dialog->GetLanguageSection());
        dialog->GetLanguageSection()->ProcessWindowEvent(command);
    }

    void pressEscape()
    {
        // Top-level windows get keys as wxEVT_CHAR_HOOK before the focused control does, so no
        // child needs the focus here.
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = WXK_ESCAPE;
        event.SetEventObject(dialog.get());
        dialog->ProcessWindowEvent(event);
    }

    void pressOk() { dialog->GetOkButton()->Click(); }

    // Reads through a new zvkRegFile, so the answer is what was saved and not what the dialog
    // remembers.
    static std::string storedLanguage()
    {
        zvkRegFile file("HKEY_CURRENT_USER", "", 1, "Common");
        file.AddString("language", "");
        file.Load();
        return file.GetString("language");
    }

    ScopedWindow<zvkAboutDialog> dialog;
};

TEST_F(AboutDialogTest, InformationIsFourCentredLines)
{
    open();
    const zvkProgramInformation& info = zvkGetProgramInformation();
    const std::string text = dialog->GetInformationText()->GetText();
    EXPECT_EQ(text,
              "~BP(16)~" + info.GetName() + "~#~~P(12)~\nVersion: " + info.GetVersionText() +
                  "\nBuild date and time: " + info.GetBuildDateText() + "\nCopyright © " + info.GetShortCompanyName() +
                  "~#~");
    EXPECT_EQ(dialog->GetInformationText()->GetTextBox().GetFlags(), 0x04u);
    EXPECT_EQ(dialog->GetTitle(), "Information about program");
}

TEST_F(AboutDialogTest, LibrariesAreThoseOfThisBuild)
{
    open();
    // BOOST_VERSION packs major * 100000 + minor * 100 + patch: 203405 would read 2.34.5.
    const std::string expected = " wxWidgets " + std::to_string(wxMAJOR_VERSION) + "." +
        std::to_string(wxMINOR_VERSION) + "." + std::to_string(wxRELEASE_NUMBER) + ", Boost " +
        std::to_string(BOOST_VERSION / 100000) + "." + std::to_string(BOOST_VERSION / 100 % 1000) + "." +
        std::to_string(BOOST_VERSION % 100);
    // The section is looked for among the dialog's grandchildren. Without this flag the test would
    // pass when none is there, since the loops would check nothing.
    bool found = false;
    for (wxWindow* panel : dialog->GetChildren()) {
        for (wxWindow* child : panel->GetChildren()) {
            if (auto* libraries = dynamic_cast<zvkLibrariesUsageSection*>(child)) {
                found = true;
                EXPECT_EQ(libraries->GetLibraryList(), expected);
                EXPECT_EQ(libraries->GetText()->GetText(),
                          "This program developed using following libraries:\n" + expected);
            }
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(AboutDialogTest, OpeningRecordsTheLanguageInUse)
{
    // Replaces the language 0 of SetUp. Nothing is chosen afterwards, so the stored "Rus" can only
    // come from opening the dialog.
    zvkInitProgram(1);
    open();
    EXPECT_EQ(storedLanguage(), "Rus");
    EXPECT_EQ(dialog->GetLanguageSection()->GetSelectedLanguage(), 1);
}

TEST_F(AboutDialogTest, SameLanguageAndOkSaysNothing)
{
    // Present to show that no box comes up: its request list must stay empty. What counts is the
    // language selected on closing, not that the choice changed on the way.
    ModalRecorder recorder(zvkID_OK);
    open();
    choose(firstLanguageId + 1);
    choose(firstLanguageId); // back to English, the language in use
    pressOk();
    EXPECT_TRUE(recorder.requests.empty());
    EXPECT_EQ(storedLanguage(), "Eng");
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(AboutDialogTest, AnotherLanguageAndEscapeStoresItAndAsksForARestart)
{
    ModalRecorder recorder(zvkID_OK);
    open();
    choose(firstLanguageId + 1);
    EXPECT_EQ(dialog->GetLanguageSection()->GetText()->GetText(), "User's interface language: Russian");
    pressEscape();
    // The new language is stored at once, yet the message below still gives English as current,
    // because the running program keeps its language until it restarts.
    EXPECT_EQ(storedLanguage(), "Rus");
    // An assertion that stops the test, since the lines below index the first request.
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.requests[0].kind, zvkMessageBoxKind);
    EXPECT_EQ(recorder.requests[0].text,
              "User's interface language has changed.\nPlease, restart program in order\nto apply this change.\n\n"
              "Current language: English\nSelected language: Russian");
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(AboutDialogTest, EveryLanguageOfTheTableHasItsId)
{
    ModalRecorder recorder; // Swedish has no name in the dictionary
    open();
    choose(firstLanguageId + 10);
    EXPECT_EQ(dialog->GetLanguageSection()->GetSelectedLanguage(), 10);
    // The table has twelve languages, so index 11 is the last and the id 12 places after the first
    // lies just outside the block.
    choose(firstLanguageId + 11);
    EXPECT_EQ(dialog->GetLanguageSection()->GetSelectedLanguage(), 11);
    EXPECT_EQ(dialog->GetLanguageSection()->GetText()->GetText(), "User's interface language: Romanian");
    // The id after the block selects nothing.
    choose(firstLanguageId + 12);
    EXPECT_EQ(dialog->GetLanguageSection()->GetSelectedLanguage(), 11);
}

TEST_F(AboutDialogTest, LanguageMenuListsTheAvailableLanguages)
{
    ModalRecorder recorder;
    // Index 3 is French. Switching it off leaves 11 of the 12 languages for the menu.
    zvkSetLanguageAvailable(3, false);
    open();
    choose(firstLanguageId + 2);
    std::unique_ptr<wxMenu> menu(dialog->GetLanguageSection()->CreateLanguageMenu());
    ASSERT_EQ(menu->GetMenuItemCount(), 11u);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetId(), firstLanguageId);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabel(), "English");
    // Ids follow the language index, not the menu position: with French gone, position 3 holds
    // index 4.
    EXPECT_EQ(menu->FindItemByPosition(3)->GetId(), firstLanguageId + 4); // French is off
    // Checks every item, so a second tick beside the selected language would fail too.
    for (wxMenuItem* item : menu->GetMenuItems())
        EXPECT_EQ(item->IsChecked(), item->GetId() == firstLanguageId + 2) << item->GetId();
}

TEST_F(AboutDialogTest, OneAvailableLanguageHidesChange)
{
    // Starts at 1 to leave only English, with nothing to change to.
    for (int index = 1; index < zvkGetLanguageCount(); ++index)
        zvkSetLanguageAvailable(index, false);
    open();
    EXPECT_FALSE(dialog->GetLanguageSection()->GetChangeButton()->IsShown());
    // Builds a new dialog after the second language is switched on, so the button's visibility is
    // again that of a freshly opened dialog.
    dialog.reset();
    zvkSetLanguageAvailable(1, true);
    open();
    EXPECT_TRUE(dialog->GetLanguageSection()->GetChangeButton()->IsShown());
}

// It asks the window manager for no frame, whose size the toolkit could only
// guess, and opens centred on its parent, wherever that is.
TEST_F(AboutDialogTest, OpensWholeAndCentredOnItsParent)
{
    ScopedWindow<wxFrame> parent(new wxFrame(nullptr, wxID_ANY, "Parent", wxPoint(40, 60), wxSize(900, 650)));
    parent->Show();
    // The parent must be on screen before its centre is read below, or the comparison could use a
    // position it does not keep.
    ASSERT_TRUE(WaitFor([&] { return parent->IsShownOnScreen(); }));
    dialog.reset(
        new zvkAboutDialog(parent.get(), zvkLoadBitmap("ABOUT_JQF_LOGO", wxBITMAP_TYPE_PNG), wxColour(13, 0, 76)));
    EXPECT_TRUE(dialog->HasFlag(wxBORDER_NONE));
    dialog->Show();
    const wxPoint parentCentre = parent->GetScreenRect().GetPosition() + parent->GetSize() / 2;
    EXPECT_TRUE(WaitFor([&] {
        const wxRect rect = dialog->GetScreenRect();
        const wxPoint centre = rect.GetPosition() + rect.GetSize() / 2;
        // One pixel of tolerance covers the halving of odd sizes: 651 / 2 gives 325.
        return dialog->IsShownOnScreen() && std::abs(centre.x - parentCentre.x) <= 1 &&
            std::abs(centre.y - parentCentre.y) <= 1;
    }));
    // The client area has the size the contents ask for, so nothing is cut off.
    EXPECT_EQ(dialog->GetClientSize(), dialog->GetBestSize());
    // The dialog is a child of the local parent but is held by the fixture, which outlives it; it
    // has to go first, as wxWidgets destroys children with their parent.
    dialog.reset();
}

// Without the window manager's frame, its own frame in the logo's colour
// runs round it, the white panel inside.
TEST_F(AboutDialogTest, ScreenshotsShowTheFrameRoundTheStripAndThePanel)
{
    for (const int language : {0, 1}) {
        zvkInitProgram(language);
        open();
        const wxImage shot = SaveShot(dialog.get(), language == 0 ? "about_dialog" : "about_dialog_rus");
        ASSERT_TRUE(shot.IsOk());
        const auto colourAt = [&shot](int x, int y) {
            return wxColour(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y));
        };
        // The same colour open() passes to the dialog.
        const wxColour logo(13, 0, 76);
        const int right = shot.GetWidth() - 1;
        const int bottom = shot.GetHeight() - 1;
        // The logo strip at the left, white at the right.
        EXPECT_EQ(colourAt(3, 3), logo);
        // Three pixels in from the edges is already inside the frame.
        EXPECT_EQ(colourAt(right - 3, 3), *wxWHITE);
        EXPECT_EQ(colourAt(right - 3, bottom - 3), *wxWHITE);
        // The points lie on the outermost pixel or the one next to it, so at the right and bottom
        // the frame must be at least two pixels wide. The left side cannot tell, as the strip
        // there has the same colour.
        for (const wxPoint& edge : {wxPoint(right, 3), wxPoint(right - 1, bottom / 2), wxPoint(right - 3, 0),
                                    wxPoint(right - 3, bottom), wxPoint(right / 2, bottom - 1)})
            EXPECT_EQ(colourAt(edge.x, edge.y), logo) << edge.x << "," << edge.y;
        dialog.reset();
        zvkShutdownProgram();
    }
    // TearDown shuts the program down once more, so it must be initialised again after the loop's
    // own shutdown.
    zvkInitProgram(0);
}

} // namespace
