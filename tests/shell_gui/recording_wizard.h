#pragma once
// The subject programs' main window with its messages recorded instead of
// sent and its conversations made without another program, a page that
// counts the arrays it is given; plus the program's start-up and small
// subject files for it.
#include "foundation/frame.h"
#include "foundation/gui/ipc_event.h"
#include "shell/qzr_capture_storage_wizard_page.h"
#include "shell/qzr_wizard.h"
#include "shell/subject_panel_page.h"
#include "tests/shell/subject_files.h"
#include "tests/shell_gui/test_application.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CountingPage : public zvkQZRCaptureStorageWizardPage {
public:
    explicit CountingPage(zvkWizard* wizard) : zvkQZRCaptureStorageWizardPage(wizard, wxID_ANY, "Subjects", 0) { }
    void SetStorageArray(zvkQZRCaptureStorageArray* array) override
    {
        ++arraysGiven;
        zvkQZRCaptureStorageWizardPage::SetStorageArray(array);
    }
    int arraysGiven = 0;
};

class RecordingWizard : public zvkQZRWizard {
public:
    struct Sent {
        std::string to; // "" for the own endpoint, else the client map's name
        std::string item;
        std::string text;
        bool operator==(const Sent&) const = default;
    };

    RecordingWizard()
        : zvkQZRWizard(nullptr, "Orvelt", false, {}, {}, {}, wxBitmap(8, 8)), subjectPage(GetSubjectPage())
    {
    }

    std::vector<Sent> sent;
    std::vector<std::string> opened;
    bool reachable = true;
    zvkSubjectPanelPage* subjectPage;

protected:
    bool SendThrough(zvkIPC& endpoint, const std::string& item, const std::string& text) override
    {
        std::string to;
        for (const auto& [name, client] : GetClients())
            if (client.get() == &endpoint)
                to = name;
        sent.push_back({to, item, text});
        return true;
    }
    std::shared_ptr<zvkIPC> OpenClientEndpoint(const std::string& programName) override
    {
        opened.push_back(programName);
        return reachable ? std::make_shared<zvkIPC>(-1) : nullptr;
    }
};

class RecordingWizardTest : public ::testing::Test {
protected:
    void SetUp() override { open({}); }
    void TearDown() override { close(); }

    // The program started with the options, and its window.
    void open(const std::vector<std::string>& options)
    {
        close();
        std::vector<std::string> arguments = {"/opt/tamzo/rostrix"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        m_application = makeTestApplication();
        ASSERT_TRUE(m_application->Start(arguments));
        m_window.reset(new RecordingWizard);
        window = m_window.get();
    }
    void close()
    {
        m_window.reset();
        window = nullptr;
        if (m_application)
            m_application->OnExit();
        m_application.reset();
    }

    // A subject file named after the subject, registered in the window.
    std::string registerSubject(const std::string& name)
    {
        const std::string path = writeSubject(name);
        window->LoadSubjectByMessage(path);
        return path;
    }
    std::string writeSubject(const std::string& name)
    {
        zvkFrame subject("Frame");
        subject.SetString("Name", name);
        return writeSubjectFile(m_files / (name + ".yeb"), subject);
    }

    // A message as an endpoint hands it out: from the own endpoint, or from
    // the client map's conversation with the program.
    void deliver(const std::string& from, const std::string& item, const std::string& text, long serial = 1)
    {
        zvkIPC* endpoint = from.empty() ? &window->GetMessageEndpoint() : window->GetClients().at(from).get();
        zvkIPCMessageEvent event(zvkEVT_IPC_MESSAGE, from.empty() ? endpoint->GetGeneratorId() : -1, item, text);
        event.SetEventObject(endpoint);
        event.SetExtraLong(serial);
        window->GetEventHandler()->ProcessEvent(event);
    }
    void deliverEnd(wxObject* endpoint, const std::string& name, long serial)
    {
        wxCommandEvent event(zvkEVT_IPC_DISCONNECT, -1);
        event.SetEventObject(endpoint);
        event.SetExtraLong(serial);
        event.SetString(wxString::FromUTF8(name));
        window->GetEventHandler()->ProcessEvent(event);
    }

    ModalRecorder m_boxes{wxID_OK};
    PrivateFolders m_folders;
    TempDir m_files;
    RecordingWizard* window = nullptr;

private:
    std::unique_ptr<TestApplication, TestApplicationDeleter> m_application;
    ScopedWindow<RecordingWizard> m_window;
};
