/*
 * Turns a document, or a preview already made, into a visible frame. The first overload pairs the
 * document with a heap copy for printing and passes the preview to the second, which checks it
 * before building the frame.
 */
#include "charts/show_print_preview.h"

#include "charts/document.h"
#include "charts/preview_frame.h"
#include "charts/print_preview.h"
#include "foundation/translated_string.h"
#include "uikit/message_boxes.h"
#include "uikit/window_housekeeping.h"

wxFrame* zvkShowPrintPreview(wxWindow* window, zvkDocument* document, const wxPrintDialogData& data,
                             const std::string& dictionary)
{
    return zvkShowPrintPreview(window, new zvkPrintPreview(document, new zvkDocument(*document), &data), dictionary);
}

wxFrame* zvkShowPrintPreview(wxWindow* window, wxPrintPreviewBase* preview, const std::string& dictionary)
{
    if (!preview->IsOk()) {
        // No frame owns the preview yet, so it is deleted here.
        delete preview;
        zvkMessageBox(window, zvkTranslate(dictionary, "PrintingError"), zvkICON_ERROR);
        return nullptr;
    }
    auto* frame = new zvkPreviewFrame(preview, zvkGetDialogParent(window),
                                      zvkTranslate(dictionary, "TitlePreviewFrame"));
    frame->Centre(wxBOTH);
    // Must precede Show: wxPreviewFrame makes its canvas and control bar in this step.
    frame->Initialize();
    frame->Show();
    return frame;
}
