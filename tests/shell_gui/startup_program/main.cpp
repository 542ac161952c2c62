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
    ReportingFrame() : wxFrame(nullptr, wxID_ANY, "Rostrix") {}
    void Raise() override
    {
        say("activated");
        wxFrame::Raise();
    }
};

class StartupTestApplication : public wxApplication {
public:
    StartupTestApplication() : wxApplication(false) {}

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

} // namespace

wxIMPLEMENT_APP(StartupTestApplication);
