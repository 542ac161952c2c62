/*
 * Gives GUI tests a load page to drive, built anew for each test, and a way to script the modal
 * requests it raises. SetUp starts the program before it builds the wizard and the page, and
 * TearDown undoes this in reverse. In between, a test turns a SubjectSpec into a file, loads it
 * through the page and reads the result back from the list. The ModalScript is not part of the
 * fixture: a test class that needs one holds it itself and may swap its answer at any time.
 */
#pragma once
// A load page in a plain wizard with its own storage array, subject files
// in a private folder and every modal request answered by a script.
#include "foundation/modal_hook.h"
#include "foundation/program_environment.h"
#include "shell/load_page.h"
#include "shell/qzr_capture_storage_array.h"
#include "tests/shell/subject_files.h"
#include "tests/shell_gui/test_application.h"
#include "tests/support/gui_test.h"
#include "tests/support/temp_dir.h"
#include "uikit/wizard.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Answers each modal request with the script's answer (Yes when it has none)
// and records it.
class ModalScript {
public:
    ModalScript()
    {
        zvkSetModalHook([this](const zvkModalRequest& request) {
            // Recorded before it is answered, so a request raised while answering comes after the
            // one that caused it.
            requests.push_back(request);
            return answer ? answer(request) : zvkModalAnswer{52, {}};
        });
    }
    // The hook holds this, so it has to be cleared before the object is gone.
    ~ModalScript() { zvkSetModalHook({}); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (const zvkModalRequest& request : requests)
            result.push_back(request.text);
        return result;
    }

    std::function<zvkModalAnswer(const zvkModalRequest&)> answer;
    std::vector<zvkModalRequest> requests;
};

// The personal data of a test subject.
struct SubjectSpec {
    std::string name;
    int sex = -1; // -1: no Sex slot
    std::string category;
    std::string comment;
    // Per capture: how many of its images are listed (0: none).
    std::vector<int> captureImages;
};

class LoadPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        zvkInitProgram(0);
        makePage();
    }

    void TearDown() override
    {
        wizard.reset();
        zvkShutdownProgram();
    }

    void makePage()
    {
        // The old wizard is destroyed before the new one is created, so a test may call this again
        // for a fresh page on the same array.
        wizard.reset();
        wizard.reset(new zvkWizard(nullptr, "", 0, true, wxSize(1000, 700), 0,
                                   wxRESIZE_BORDER | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX));
        page = new zvkLoadPage(wizard.get(), wxID_ANY, "Load");
        wizard->AddPage(page, true);
        wizard->ShowPage(page);
        page->SetStorageArray(&array);
        wizard->Show();
        // Waits for the layout too, not just for the window to show, so that tests meet a page of
        // its real width.
        ASSERT_TRUE(WaitFor([this] { return wizard->IsShownOnScreen() && page->GetSize().x > 500; }));
    }

    std::string writeSubject(const std::filesystem::path& path, const SubjectSpec& spec)
    {
        zvkFrame subject("Frame");
        subject.SetString("Name", spec.name);
        if (spec.sex >= 0)
            subject.SetLong("Sex", spec.sex);
        subject.SetString("Comment", spec.comment);
        if (!spec.category.empty())
            subject.SetString("AdditionalData>Category", spec.category);
        // Captures count from 1: {2, 0} gives Capture1 with ../0R.bmp and ../1R.bmp, and Capture2
        // with no images.
        for (std::size_t i = 0; i < spec.captureImages.size(); ++i) {
            std::vector<std::string> names;
            for (int image = 0; image < spec.captureImages[i]; ++image)
                names.push_back("../" + std::to_string(image) + "R.bmp");
            subject.SetFrame("Captures>Capture" + std::to_string(i + 1), captureFrame(names, "20080226T125756"));
        }
        std::filesystem::create_directories(path.parent_path());
        return writeSubjectFile(path, subject);
    }

    // Writes and loads a subject named after its file.
    std::string load(const std::string& fileName, SubjectSpec spec = {})
    {
        if (spec.name.empty())
            spec.name = fileName;
        const std::string path = writeSubject(folder / fileName, spec);
        EXPECT_TRUE(page->LoadSubjectFile(path)) << path;
        return path;
    }

    wxListView& list() const { return *page->GetSubjectList(); }

    std::vector<std::string> column(int index) const
    {
        std::vector<std::string> texts;
        for (long row = 0; row < list().GetItemCount(); ++row)
            texts.push_back(list().GetItemText(row, index).utf8_string());
        return texts;
    }

    int headerImage(int index) const
    {
        wxListItem item;
        // The mask tells GetColumn which part of the item to fill in.
        item.SetMask(wxLIST_MASK_IMAGE);
        list().GetColumn(index, item);
        return item.GetImage();
    }

    std::string selectedPath() const
    {
        const zvkYEBFileListClientData* row = page->GetSubjectList()->GetRow(list().GetFirstSelected());
        // Without a row the result is an empty string, so a test can compare it directly.
        return row ? row->filePath : std::string();
    }

    PrivateFolders folders;
    TempDir folder;
    // Declared before the wizard and so destroyed after it, because the page keeps the array's
    // address.
    zvkQZRCaptureStorageArray array{-1};
    ScopedWindow<zvkWizard> wizard;
    zvkLoadPage* page = nullptr;
};
