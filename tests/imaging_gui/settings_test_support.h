#pragma once
// A frame that records every change event of the settings panels that
// reaches it, and the user's ways of working their controls.
#include "imaging/gui/qzr_centering_method_panel.h"
#include "imaging/gui/qzr_noise_filter_panel.h"
#include "imaging/gui/qzr_view_scheme_panel.h"

#include "tests/support/gui_test.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include <vector>

struct RecordedEvent {
    wxEventType type;
    int id;
    wxObject* object;
};

class RecordingFrame : public wxFrame {
public:
    RecordingFrame() : wxFrame(nullptr, wxID_ANY, "Settings", wxPoint(50, 50), wxSize(500, 400))
    {
        Bind(zvkEVT_NOISE_FILTER_CHANGED, &RecordingFrame::record, this);
        Bind(zvkEVT_CENTERING_METHOD_CHANGED, &RecordingFrame::record, this);
        Bind(zvkEVT_VIEW_SCHEME_CHANGED, &RecordingFrame::record, this);
    }

    std::vector<RecordedEvent> events;

private:
    void record(wxCommandEvent& event)
    {
        events.push_back({event.GetEventType(), event.GetId(), event.GetEventObject()});
    }
};

// As a click on the box does: the state flips and the box reports it.
inline void clickCheckBox(wxCheckBox* box)
{
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(box->GetValue() ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

// As the user's choice of an item does.
inline void chooseItem(wxChoice* choice, int item)
{
    choice->SetSelection(item);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(item);
    choice->GetEventHandler()->ProcessEvent(event);
}

// A real left click in the middle of a shown window.
inline void clickWithMouse(wxWindow* window)
{
    wxUIActionSimulator simulator;
    const wxRect rect = window->GetScreenRect();
    MovePointer(simulator, wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    simulator.MouseClick();
}

// Shows the frame and waits until the window is on the screen.
inline bool showOnScreen(wxFrame* frame, wxWindow* window)
{
    frame->Show();
    frame->Raise();
    return WaitFor([window] { return window->IsShownOnScreen() && window->GetScreenPosition().x >= 50; });
}
