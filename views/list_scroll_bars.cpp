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
