/*
 * Gives the panel's event types and its read-out event class their single definitions, which every
 * file that binds or sends them links against.
 */
#include "views/qzr_image_panel_events.h"

wxDEFINE_EVENT(zvkEVT_QZR_IMAGE_MOUSE_MOVE, zvkQZRImageMouseMoveEvent);
wxDEFINE_EVENT(zvkEVT_QZR_IMAGE_CENTER_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_QZR_IMAGE_SECTORS_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_QZR_IMAGE_MODIFIED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_QZR_IMAGE_EDIT_MODE, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(zvkQZRImageMouseMoveEvent, wxCommandEvent);

zvkQZRImageMouseMoveEvent::zvkQZRImageMouseMoveEvent(int id) : wxCommandEvent(zvkEVT_QZR_IMAGE_MOUSE_MOVE, id)
{
}
