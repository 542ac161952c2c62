/*
 * Gives tests of the subject and capture lists a laid-out window, subjects made from short
 * descriptions, and helpers that read rows or give points in them. SetUp() installs a modal hook
 * that sends requests for the subject data dialog to fillDialog and gives all others the fixed
 * answer. Both kinds are kept in requests, from which dialogsOpened() and boxTexts() pick their
 * own. add() writes a file, loads it and hands the storage to the main window, so the test and the
 * window share one object.
 */
#pragma once
// The subject page shown in the subject programs' main window, which keeps
// its pages, menu line and button bar, with subjects written by the test and
// every modal request answered by a script.
#include "foundation/modal_hook.h"
#include "shell/list_client_data.h"
#include "shell/qzr_capture_storage.h"
#include "shell/subject_data_dialog.h"
#include "shell/subjects_panel.h"
#include "tests/shell_gui/recording_wizard.h"
#include "uikit/advanced_button.h"
#include "uikit/message_dialog.h"

#include <wx/listctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A subject as the test writes it.
struct TestSubject {
    // Also names the file, so two subjects with the same name in one test would write to the same
    // path.
    std::string name;
    int sex = 0;
    std::string comment;
    // The position gives the slot: the first entry becomes Capture1.
    std::vector<zvkFrame> captures;
};

class SubjectPanelTest : public RecordingWizardTest {
protected:
    void SetUp() override
    {
        RecordingWizardTest::SetUp();
        zvkSetModalHook([this](const zvkModalRequest& request) {
            requests.push_back(request);
            if (request.kind == zvkSubjectDataDialogKind) {
                // The dialog already exists when its request arrives, so it is looked up among the
                // open windows and filled before the modal call returns. With no dialog or no
                // fillDialog the reply is cancel.
                zvkSubjectDataDialog* dialog = openDialog();
                return zvkModalAnswer{dialog && fillDialog ? fillDialog(*dialog) : wxID_CANCEL, {}};
            }
            return zvkModalAnswer{answer, {}};
        });
        window->Show();
        // Both pointers belong to the main window and are set only here, so they cannot be used
        // before SetUp() has run.
        page = window->subjectPage;
        panel = page->GetSubjectsPanel();
        // Sizes settle only as events are handled after Show(). The point helpers depend on them,
        // so the test stops here if the panel does not grow.
        ASSERT_TRUE(WaitFor([this] { return panel->GetSize().y > 300; }));
    }

    // A capture listing the images, dated 26 February 2008.
    static zvkFrame capture(const std::vector<std::string>& images = {"1R.bmp"})
    {
        return captureFrame(images, "20080226T125756");
    }

    // Written into the test's folder and added to the main window's list.
    std::shared_ptr<zvkQZRCaptureStorage> add(const TestSubject& wanted)
    {
        zvkFrame subject("Frame");
        subject.SetString("Name", wanted.name);
        subject.SetLong("Sex", wanted.sex);
        subject.SetString("Comment", wanted.comment);
        for (std::size_t i = 0; i < wanted.captures.size(); ++i) {
            std::string slot = "Captures>Capture";
            slot += std::to_string(i + 1);
            subject.SetFrame(slot, wanted.captures[i]);
        }
        const std::string path = writeSubjectFile(m_files / (wanted.name + ".yeb"), subject);
        auto storage = std::make_shared<zvkQZRCaptureStorage>(path, -1);
        EXPECT_TRUE(storage->Load());
        window->GetStorageArray().Add(storage);
        return storage;
    }
    // Every capture is the same, with one image and one date; 0 gives a subject without captures,
    // and a negative count must not be passed.
    std::shared_ptr<zvkQZRCaptureStorage> add(const std::string& name, int captures = 1)
    {
        return add(TestSubject{name, 0, "", std::vector<zvkFrame>(static_cast<std::size_t>(captures), capture())});
    }

    wxListView& subjects() const { return *panel->GetSubjectList(); }
    wxListView& captures() const { return *panel->GetCaptureList(); }

    static std::vector<std::string> column(const wxListView& list, int index)
    {
        std::vector<std::string> texts;
        for (long row = 0; row < list.GetItemCount(); ++row)
            texts.push_back(list.GetItemText(row, index).utf8_string());
        return texts;
    }
    static int image(const wxListView& list, long row)
    {
        wxListItem item;
        item.SetId(row);
        item.SetMask(wxLIST_MASK_IMAGE);
        list.GetItem(item);
        return item.GetImage();
    }
    static bool allowedMark(const wxListView& list, long row)
    {
        // The row must exist and carry data of this type, as the pointer is used without a check.
        return reinterpret_cast<const zvkCaptureStorageClientData*>(list.GetItemData(row))->allowed;
    }

    // Points of a row in the list's inner window: on its mark, and on the
    // text of its second column.
    static wxPoint markOf(wxListView& list, long row)
    {
        wxRect rect;
        list.GetItemRect(row, rect);
        // The rectangle is relative to the list, but mouse events go to its inner window, so that
        // window's position is taken off. A row at x 0, y 40 and height 20 with the inner window
        // at (0, 24) gives (8, 26).
        return wxPoint(rect.x + 8, rect.y + rect.height / 2) - zvkSubjectsPanel::RowArea(&list)->GetPosition();
    }
    static wxPoint textOf(wxListView& list, long row)
    {
        wxRect rect;
        list.GetItemRect(row, rect);
        // Counts from the width of the first column and not from the row's rectangle, so the list
        // must not be scrolled sideways.
        return wxPoint(list.GetColumnWidth(0) + 10, rect.y + rect.height / 2) -
            zvkSubjectsPanel::RowArea(&list)->GetPosition();
    }
    static wxPoint belowRows(wxListView& list)
    {
        // Lies below the rows only while they leave the bottom of the list free.
        return wxPoint(60, list.GetClientSize().y - 5) - zvkSubjectsPanel::RowArea(&list)->GetPosition();
    }

    bool nextEnabled() const
    {
        for (const zvkWizard::BarButton& entry : window->GetRightButtons())
            if (entry.button->GetId() == zvkIds.WizardNext.GetId())
                return entry.button->IsEnabled();
        // A bar without a Next button counts as not enabled.
        return false;
    }
    bool editButtonEnabled(int id) const { return panel->FindWindow(id)->IsEnabled(); }

    int dialogsOpened() const
    {
        int count = 0;
        for (const zvkModalRequest& request : requests)
            count += request.kind == zvkSubjectDataDialogKind ? 1 : 0;
        return count;
    }
    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        for (const zvkModalRequest& request : requests)
            if (request.kind != zvkSubjectDataDialogKind)
                texts.push_back(request.text);
        return texts;
    }

    static zvkSubjectDataDialog* openDialog()
    {
        // A destroyed top-level window stays in this list until wxWidgets really deletes it, so an
        // earlier dialog on its way out has to be passed over.
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<zvkSubjectDataDialog*>(top); dialog && !dialog->IsBeingDeleted())
                return dialog;
        return nullptr;
    }

    // Fills the subject data dialog and gives the button that ends it.
    std::function<int(zvkSubjectDataDialog&)> fillDialog;
    // The answer of every other box.
    int answer = zvkID_YES;
    std::vector<zvkModalRequest> requests;
    zvkSubjectPanelPage* page = nullptr;
    zvkSubjectsPanel* panel = nullptr;
};
