#pragma once
// The program's application class with a start-up that only counts, run
// beside the test suite's own application object, plus the private runtime
// and data folders each test needs.
#include "shell/meridane_application.h"
#include "tests/support/temp_dir.h"

#include <wx/app.h>

#include <cstdlib>
#include <memory>

class TestApplication : public QZRMeridaneApplication {
public:
    int startCount = 0;

protected:
    bool OnInitApplication() override
    {
        ++startCount;
        return true;
    }
};

// Making and deleting an application object sets the process's instance;
// the suite's own application stays the one that runs.
struct TestApplicationDeleter {
    void operator()(TestApplication* application) const
    {
        wxAppConsole* running = wxApp::GetInstance();
        delete application;
        wxApp::SetInstance(running);
    }
};

inline std::unique_ptr<TestApplication, TestApplicationDeleter> makeTestApplication()
{
    wxAppConsole* running = wxApp::GetInstance();
    std::unique_ptr<TestApplication, TestApplicationDeleter> application(new TestApplication);
    wxApp::SetInstance(running);
    return application;
}

// Lock files, sockets and the manual's home go to folders of the test.
class PrivateFolders {
public:
    PrivateFolders()
    {
        setenv("XDG_RUNTIME_DIR", m_runtime.path().c_str(), 1);
        setenv("XDG_DATA_HOME", m_data.path().c_str(), 1);
    }
    const TempDir& data() const { return m_data; }

private:
    TempDir m_runtime;
    TempDir m_data;
};
