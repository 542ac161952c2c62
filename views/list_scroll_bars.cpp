#include "views/list_scroll_bars.h"

#include <gtk/gtk.h>
#include <wx/listctrl.h>

void zvkKeepListScrollBarsShown(wxListCtrl& list)
{
    // The list scrolls inside a scrolled window of its own.
    GtkWidget* widget = list.GetHandle();
    if (widget && GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
}

wxSize zvkGetListLeastSize(const wxListCtrl& list)
{
    GtkWidget* widget = list.GetHandle();
    if (!widget || !GTK_IS_SCROLLED_WINDOW(widget))
        return wxSize(0, 0);
    // Asked of the bars themselves: a hidden list asks for no room at all.
    GtkRequisition across;
    GtkRequisition down;
    gtk_widget_get_preferred_size(gtk_scrolled_window_get_hscrollbar(GTK_SCROLLED_WINDOW(widget)), &across, nullptr);
    gtk_widget_get_preferred_size(gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(widget)), &down, nullptr);
    // Each bar runs beside the other.
    return wxSize(across.width + down.width, down.height + across.height);
}
