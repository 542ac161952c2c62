#pragma once
// The container page shown in the subject programs' main window, which keeps
// its pages, menu line and button bar, with subjects and QZR stills written
// by the test and every modal request answered by a script.
#include "container/gui/qzr_container.h"
#include "imaging/qzr_sector_set.h"
#include "shell/capture_processor.h"
#include "shell/capture_processor_kinds.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_container_page.h"
#include "tests/shell_gui/recording_wizard.h"
#include "tests/support/file_bytes.h"
#include "tools/synthetic_stills/still_attributes.h"
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"
#include "uikit/advanced_button.h"
#include "uikit/choice_ctrl.h"
#include "uikit/wx_string.h"

#include <wx/notebook.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

inline const std::vector<std::string> fingerFiles = {"1R.bmp", "2R.bmp", "3R.bmp", "4R.bmp", "5R.bmp",
                                                     "1L.bmp", "2L.bmp", "3L.bmp", "4L.bmp", "5L.bmp"};

// One capture of a test subject: its file sets' image paths, in order.
using TestCapture = std::vector<std::vector<std::string>>;

class ContainerPageTest : public RecordingWizardTest {
protected:
    void SetUp() override
    {
        RecordingWizardTest::SetUp();
        prepare();
    }
    void prepare()
    {
        // As the application does at start-up.
        zvkQZRSectorSet::InitBuiltinSchemes();
        zvkSetModalHook([this](const zvkModalRequest& request) {
            requests.push_back(request);
            return zvkModalAnswer{answer ? answer(request) : wxID_OK, {}};
        });
        // A processor whose flags live in the capture's program node.
        auto processor = std::make_shared<zvkSpecialDiagramProcessor>();
        processor->SetName(zvkGetDiagramProcessorName());
        window->GetStorageArray().AddProcessor(processor);
        // As a program's main window does once it has its pages.
        window->SetStorageArrayOnPages();
        window->Show();
        page = window->GetContainerPage();
        for (const wxEventType type : {zvkEVT_FILESET_IMAGES_ADDED, zvkEVT_FILESET_IMAGES_REPLACED,
                                       zvkEVT_CAPTURE_IMAGES, zvkEVT_PROCESS_CAPTURE, zvkEVT_CALIBRATE})
            window->Bind(wxEventTypeTag<wxCommandEvent>(type), [this](wxCommandEvent& event) {
                events.push_back(event.GetEventType());
                event.Skip();
            });
    }
    void TearDown() override
    {
        RecordingWizardTest::TearDown();
        zvkSetModalHook({});
    }

    // Small stills with the capture program's attributes, calibration
    // included unless told otherwise, in a folder of the test's own.
    std::vector<std::string> stills(const std::string& folder, const std::vector<std::string>& names = fingerFiles,
                                    bool calibrated = true)
    {
        StillAttributes attributes = StandardAttributes();
        if (!calibrated)
            attributes.calibration.reset();
        const std::vector<std::uint8_t> bytes = StillFileBytes(GenerateStill(StandardStill(64, 48)), attributes);
        std::filesystem::create_directories(m_files / folder);
        std::vector<std::string> paths;
        for (const std::string& name : names) {
            const std::filesystem::path path = m_files / folder / name;
            writeFileBytes(path, std::string(bytes.begin(), bytes.end()));
            paths.push_back(path.string());
        }
        return paths;
    }

    // Written into the test's folder and added to the main window's list.
    std::shared_ptr<zvkQZRCaptureStorage> add(const std::string& name, const std::vector<TestCapture>& captures)
    {
        zvkFrame subject("Frame");
        subject.SetString("Name", name);
        for (std::size_t i = 0; i < captures.size(); ++i) {
            zvkFrame capture("Capture");
            capture.SetString("CaptureDateTime", "20080226T125756");
            // The processing program's node, where its flags live.
            capture.SetFrame(zvkGetDiagramProcessorName(), zvkFrame(zvkGetDiagramProcessorName()));
            const std::vector<std::string> ids = {"WithoutFilter", "WithFilter", "Extra"};
            for (std::size_t set = 0; set < captures[i].size(); ++set) {
                const std::vector<std::string>& paths = captures[i][set];
                zvkVariant names;
                names.SetStringArray(static_cast<std::uint32_t>(paths.size()), "");
                for (std::size_t p = 0; p < paths.size(); ++p)
                    names.SetArrayString(static_cast<std::int64_t>(p), paths[p]);
                std::string slot = "FileSets>";
                slot += ids[set];
                slot += ">Filenames";
                capture.SetValue(slot, names);
            }
            std::string slot = "Captures>Capture";
            slot += std::to_string(i + 1);
            subject.SetFrame(slot, capture);
        }
        const std::string path = writeSubjectFile(m_files / (name + ".yeb"), subject);
        auto storage = std::make_shared<zvkQZRCaptureStorage>(path, -1);
        EXPECT_TRUE(storage->Load());
        window->GetStorageArray().Add(storage);
        return storage;
    }

    bool showPage()
    {
        window->ShowPage(page);
        return window->GetCurrentPage() == page;
    }

    std::vector<std::string> choiceTexts() const
    {
        std::vector<std::string> texts;
        for (const wxString& text : page->GetCaptureChoice()->GetStrings())
            texts.push_back(zvkToStdString(text));
        return texts;
    }
    std::vector<std::string> tabLabels() const
    {
        std::vector<std::string> labels;
        for (std::size_t tab = 0; tab < page->GetNotebook()->GetPageCount(); ++tab)
            labels.push_back(zvkToStdString(page->GetNotebook()->GetPageText(tab)));
        return labels;
    }
    static std::vector<std::string> labelsOf(const std::vector<zvkWizard::BarButton>& bar)
    {
        std::vector<std::string> labels;
        for (const zvkWizard::BarButton& entry : bar)
            labels.push_back(entry.button->GetLabelMarkup());
        return labels;
    }
    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        for (const zvkModalRequest& request : requests)
            if (request.kind != "progress dialog")
                texts.push_back(request.text);
        return texts;
    }

    // The answer of every modal request; OK when empty.
    std::function<int(const zvkModalRequest&)> answer;
    std::vector<zvkModalRequest> requests;
    std::vector<wxEventType> events;
    zvkQZRContainerPage* page = nullptr;
};
