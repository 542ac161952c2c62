// The main of GUI suites: every test process keeps its registry in a
// temporary folder of its own, and every test in one of its own
// (test_isolation.h); the tests run inside a real wx application set up as the
// program sets itself up at start-up, with logging off. A failed wx assertion
// fails the running test instead of opening a box. Listing the tests needs no
// display.
#include "shell/program_services.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_isolation.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/log.h>

#include <cstdlib>
#include <iostream>

namespace {

class GuiTestApp : public wxApp {
public:
    // The base class would parse the command line, which holds test flags.
    bool OnInit() override
    {
        wxLog::EnableLogging(false);
        // Tests open and close frames of their own; the last one closing
        // must not end the application.
        SetExitOnFrameDelete(false);
        zvkInstallProgramServices();
        return true;
    }

    // The tests run from the event loop, as every handler of the program does.
    int OnRun() override
    {
        CallAfter([this] {
            m_result = RUN_ALL_TESTS();
            ExitMainLoop();
        });
        wxApp::OnRun();
        return m_result;
    }

private:
    int m_result = 1;
};

void failTestOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                      const wxString& message)
{
    const std::string text = "wx assertion \"" + condition.utf8_string() + "\" failed in " + function.utf8_string() +
        (message.empty() ? std::string() : ": " + message.utf8_string());
    if (testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE_AT(file.utf8_string().c_str(), line) << text;
    else
        std::cerr << file.utf8_string() << ":" << line << ": " << text << "\n";
}

} // namespace

// GTK and the libraries below it keep caches for the whole process (fonts,
// types, the session bus) that they never free. Their code has no frame
// pointers, so the unwinder stops inside them and they are known by library;
// a leak of the program's own code still shows its own frames first.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libgio-2.0.so\n"
           "leak:libgtk-3.so\n"
           "leak:libgdk-3.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libcairo.so\n"
           "leak:libharfbuzz.so\n";
}

int main(int argc, char** argv)
{
    TempDir registryDir;
    setenv("ROSTRIX_REGISTRY_DIR", registryDir.path().c_str(), 1);
    zvkPrepareProgramEnvironment();
    // The tests check windows and their pixels, which need neither the
    // accessibility bridge (it looks for a session bus) nor OpenGL (it loads
    // the software renderer); starting them cost a test process more than
    // most tests take.
    setenv("NO_AT_BRIDGE", "1", 1);
    setenv("GDK_GL", "disable", 1);
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    isolateEachTest();

    wxSetAssertHandler(failTestOnAssert);
    wxApp::SetInstance(new GuiTestApp);
    return wxEntry(argc, argv);
}
