// The application base in a process of its own: a frame titled with the
// program's name behind the splash. It says "started" once its window shows
// and "activated" each time something brings that window forward.
#include "shell/application.h"

#include <wx/frame.h>

#include <cstdio>

namespace {

void say(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

class ReportingFrame : public wxFrame {
public:
    ReportingFrame() : wxFrame(nullptr, wxID_ANY, "Rostrix") { }
    void Raise() override
    {
        say("activated");
        wxFrame::Raise();
    }
};

} // namespace

// Outside the anonymous namespace: wxIMPLEMENT_APP defines a wxGetApp for it,
// which would be an unused internal function there.
class StartupTestApplication : public wxApplication {
public:
    StartupTestApplication() : wxApplication(false) { }

protected:
    bool OnInitApplication() override
    {
        auto* frame = new ReportingFrame;
        ShowSplash(wxBitmap(16, 16));
        SetTopWindow(frame);
        frame->Show();
        say("started");
        return true;
    }
};

// GTK and the libraries below it keep process-wide caches that they never
// free; the test suites' own main knows them the same way.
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

wxIMPLEMENT_APP(StartupTestApplication);
