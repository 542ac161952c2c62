#pragma once
// What the image panel reports: the read-out of the pixel under the pointer
// (through the panel's own handler, travelling up to its parents) and the
// notifications of finished edits (given to the parent's handler). Their id
// is the panel's window id, their object the panel.
#include <wx/event.h>

#include <string>

class zvkQZRImageMouseMoveEvent : public wxCommandEvent {
public:
    // Every number 0, no sector, no description, a point.
    explicit zvkQZRImageMouseMoveEvent(int id = -1);

    wxEvent* Clone() const override { return new zvkQZRImageMouseMoveEvent(*this); }

    int x = 0;       // image column, 0-based
    int y = 0;       // image row, 0-based
    int centreX = 0; // -1 when the image has no centre
    int centreY = 0;
    double angle = 0.0;    // radians about the centre, 0 up, clockwise
    double distance = 0.0; // image pixels, rounded
    int intensity = 0;
    int sector = -1;
    std::string sectorDescription;
    // The pointer is outside the picture or a gesture is in progress.
    bool noPoint = false;

private:
    wxDECLARE_DYNAMIC_CLASS(zvkQZRImageMouseMoveEvent);
};

wxDECLARE_EVENT(zvkEVT_QZR_IMAGE_MOUSE_MOVE, zvkQZRImageMouseMoveEvent);
wxDECLARE_EVENT(zvkEVT_QZR_IMAGE_CENTER_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(zvkEVT_QZR_IMAGE_SECTORS_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(zvkEVT_QZR_IMAGE_MODIFIED, wxCommandEvent);
// A left press in the view scheme's capture mode.
wxDECLARE_EVENT(zvkEVT_QZR_IMAGE_EDIT_MODE, wxCommandEvent);
