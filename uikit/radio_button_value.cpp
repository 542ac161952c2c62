#include "uikit/radio_button_value.h"

#include <gtk/gtk.h>
#include <wx/radiobut.h>

void zvkSetRadioButtonValue(wxRadioButton* button, bool checked)
{
    if (checked || !button->GetValue()) {
        button->SetValue(checked);
        return;
    }
    // A short-lived, never shown member of the button's group takes the check
    // away from it; the group then has none checked until the user picks one.
    GtkWidget* partner = gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(button->GetHandle()));
    g_object_ref_sink(partner);
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(partner), TRUE);
    gtk_widget_destroy(partner);
    g_object_unref(partner);
}
