#include "views/notebook_tabs_width.h"

#include <gtk/gtk.h>
#include <wx/notebook.h>

int zvkGetNotebookTabsWidth(wxNotebook& notebook)
{
    GtkWidget* widget = notebook.GetHandle();
    if (!widget || !GTK_IS_NOTEBOOK(widget))
        return 0;
    // A notebook that cannot scroll its tabs asks for room for all of them.
    GtkNotebook* tabs = GTK_NOTEBOOK(widget);
    const gboolean scrollable = gtk_notebook_get_scrollable(tabs);
    gtk_notebook_set_scrollable(tabs, FALSE);
    int width = 0;
    gtk_widget_get_preferred_width(widget, &width, nullptr);
    gtk_notebook_set_scrollable(tabs, scrollable);
    return width;
}
