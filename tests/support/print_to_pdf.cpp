/*
 * Sends a print through GTK's own dialog into a PDF file and measures the ink on the result.
 * PrintToPdfData prepares dialog data naming GTK's file printer, and PressPrintInPrintDialog
 * starts a polling timer before it runs the blocking print, so the timer callback can answer the
 * dialog from inside its loop. The callback and the waiting function share one Press on the stack.
 * MeasurePrintedPage then works from the finished file alone, turning it into a picture and
 * scanning the pixels.
 */
#include "tests/support/print_to_pdf.h"

#include "tests/support/temp_dir.h"

#include <glib.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/gtk/print.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

constexpr const char* filePrinter = "Print to File";
// A point is 1/72 inch and an inch 25.4 mm, so a page 595 pixels wide at 72 dpi measures about
// 209.9 mm.
constexpr double millimetresPerPoint = 25.4 / 72;

struct Press {
    std::function<void()> onPressed;
    bool pressed = false;
};

// Presses Print once the dialog has the file printer selected; it chooses it
// from the settings when its printer list has come.
gboolean pressPrint(gpointer data)
{
    auto& press = *static_cast<Press*>(data);
    GList* windows = gtk_window_list_toplevels();
    for (GList* entry = windows; entry != nullptr; entry = entry->next) {
        if (!GTK_IS_PRINT_UNIX_DIALOG(entry->data) || !gtk_widget_get_visible(GTK_WIDGET(entry->data)))
            continue;
        GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(GTK_PRINT_UNIX_DIALOG(entry->data));
        if (printer != nullptr && std::string(gtk_printer_get_name(printer)) == filePrinter) {
            gtk_dialog_response(GTK_DIALOG(entry->data), GTK_RESPONSE_OK);
            // Tells PressPrintInPrintDialog that the source is already gone, as returning
            // G_SOURCE_REMOVE below destroys it.
            press.pressed = true;
            if (press.onPressed)
                press.onPressed();
            break;
        }
    }
    // Frees only the list cells; the windows belong to GTK.
    g_list_free(windows);
    return press.pressed ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

} // namespace

wxPrintDialogData PrintToPdfData(const std::string& path, wxPrintOrientation orientation)
{
    g_object_set(gtk_settings_get_default(), "gtk-print-backends", "file", nullptr);
    wxPrintDialogData data;
    wxPrintData& print = data.GetPrintData();
    print.SetPaperId(wxPAPER_A4);
    print.SetOrientation(orientation);
    print.SetPrinterName(filePrinter);
    GtkPrintSettings* settings = static_cast<wxGtkPrintNativeData*>(print.GetNativeData())->GetPrintConfig();
    // g_filename_to_uri accepts only an absolute path, and its result has to be freed by the
    // caller.
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    g_free(uri);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    return data;
}

bool PressPrintInPrintDialog(const std::function<bool()>& print, const std::function<void()>& onPressed)
{
    Press press{onPressed};
    // The dialog runs its own loop; a GLib source runs inside it.
    const guint source = g_timeout_add(20, pressPrint, &press);
    const bool printed = print();
    // If no dialog was answered the timer still runs and points at the local press, so it must go
    // before this function returns.
    if (!press.pressed)
        g_source_remove(source);
    return printed;
}

std::optional<PrintedPage> MeasurePrintedPage(const std::string& pdfPath)
{
    TempDir folder;
    const std::string stem = (folder.path() / "page").string();
    // At 72 dpi a pixel is a point; -singlefile keeps the page number out of the name, so the
    // picture is exactly stem.png.
    const std::string command = "pdftoppm -r 72 -png -singlefile -f 1 -l 1 '" + pdfPath + "' '" + stem + "'";
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    wxImage image;
    if (!image.LoadFile(stem + ".png", wxBITMAP_TYPE_PNG))
        return std::nullopt;
    // The box starts inside out, so the first ink pixel sets all four sides. Right and bottom are
    // exclusive: a lone pixel at x = 10 gives left 10 and right 11.
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            // Anti-aliasing leaves faint grey beside lines: only ink counts.
            if (image.GetRed(x, y) > 160 && image.GetGreen(x, y) > 160 && image.GetBlue(x, y) > 160)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right < 0)
        return std::nullopt;
    return PrintedPage{image.GetWidth() * millimetresPerPoint,
                       image.GetHeight() * millimetresPerPoint,
                       left * millimetresPerPoint,
                       top * millimetresPerPoint,
                       right * millimetresPerPoint,
                       bottom * millimetresPerPoint};
}
