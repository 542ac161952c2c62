#include "uikit/compact_style.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace {

constexpr const char* compactClass = "zvk-compact";

// Only the widgets under a window that carries the class are touched; the
// theme keeps its colours, borders and everything else. A push button placed
// straight in such a window (a picture button beside fields) shrinks to its
// picture; a spin button to its two arrows, as high as the field beside it.
constexpr const char* compactRules = R"css(
.zvk-compact entry { min-height: 0; padding: 3px 4px; }
.zvk-compact combobox button { min-height: 0; padding-top: 3px; padding-bottom: 3px; }
.zvk-compact > button { min-height: 0; min-width: 0; padding: 1px 2px; }
.zvk-compact notebook > header > tabs > tab { min-height: 0; padding-top: 3px; padding-bottom: 3px; }
.zvk-compact spinbutton { min-height: 0; }
.zvk-compact spinbutton entry { min-width: 0; min-height: 0; padding: 0; }
.zvk-compact spinbutton button { min-height: 0; min-width: 0; padding: 0 1px; }
)css";

void installRulesOnce()
{
    static const bool installed = [] {
        GtkCssProvider* provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(provider, compactRules, -1, nullptr);
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        g_object_unref(provider);
        return true;
    }();
    (void)installed;
}

} // namespace

void zvkUseCompactStyle(wxWindow* window)
{
    GtkWidget* widget = window ? window->GetHandle() : nullptr;
    if (!widget)
        return;
    installRulesOnce();
    gtk_style_context_add_class(gtk_widget_get_style_context(widget), compactClass);
}
