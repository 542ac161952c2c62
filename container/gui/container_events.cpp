/*
 * Defines the container's event types once, so that senders and handlers share the same ids.
 */
#include "container/gui/container_events.h"

wxDEFINE_EVENT(zvkEVT_CONTAINER_FILES_ADDED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_CONTAINER_CLEARED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_CONTAINER_LOADED, wxCommandEvent);
wxDEFINE_EVENT(zvkEVT_CONTAINER_ITEMS_REMOVED, wxCommandEvent);
