/*
 * Lays out a document's pages from the paper size alone and lets the toolkit draw them, so a
 * preview needs no printer. The constructor loads the settings and fixes the page size once;
 * rendering and the full-zoom size then rely on it. Printing goes through a separate printout and
 * a short-lived zvkPrinter, whose dialog data is copied back for the next run. A document enters
 * through ShowPreview, which hands itself over to the preview.
 */
#include "charts/print_preview.h"

#include "charts/document.h"
#include "charts/page_geometry.h"
#include "charts/printer.h"
#include "charts/show_print_preview.h"
#include "foundation/translated_string.h"
#include "uikit/message_boxes.h"
#include "uikit/wx_string.h"

#include <wx/frame.h>
#include <wx/utils.h>

void zvkPrintPreview::DeclareSettings(zvkRegFile& settings)
{
    settings.Open("HKEY_CURRENT_USER", "settings", 0, "Common");
}

zvkPrintPreview::zvkPrintPreview(zvkDocument* preview, zvkDocument* printing, const wxPrintDialogData* data)
    : wxPrintPreviewBase(preview, printing, const_cast<wxPrintDialogData*>(data)) // only copied
{
    DeclareSettings(m_settings);
    m_settings.AddString("save_path", "", "print_preview_frame");
    m_settings.AddInt("file_type", 0, true, 0, 1, "print_preview_frame");
    m_settings.Load();
    // The base constructor cannot reach this class's override, so the call belongs here. It sets
    // m_isOk, which zvkShowPrintPreview reads right after construction.
    DetermineScaling();
}

void zvkPrintPreview::DetermineScaling()
{
    // GTK has a printer DC only during a print run: the page is the print
    // data's paper at the screen's resolution.
    m_previewPrintout->SetPPIScreen(zvkPrintScreenDPI, zvkPrintScreenDPI);
    const zvkPaperSize paper = zvkGetPaperSize(m_printDialogData.GetPrintData());
    m_pageWidth = zvkMillimetresToPixels(paper.widthMm, zvkPrintScreenDPI);
    m_pageHeight = zvkMillimetresToPixels(paper.heightMm, zvkPrintScreenDPI);
    m_previewPrintout->SetPageSizeMM(paper.widthMm, paper.heightMm);
    m_previewPrintout->SetPageSizePixels(m_pageWidth, m_pageHeight);
    m_previewPrintout->SetPPIPrinter(zvkPrintScreenDPI, zvkPrintScreenDPI);
    m_previewPrintout->SetPaperRectPixels(wxRect(0, 0, m_pageWidth, m_pageHeight));
    // Both resolutions are the same constant, so the scale is 1 and GetFullZoomPageSize gives the
    // page's pixel size unchanged.
    m_previewScaleX = float(zvkPrintScreenDPI) / float(zvkPrintScreenDPI);
    m_previewScaleY = m_previewScaleX;
    m_isOk = m_pageWidth > 0 && m_pageHeight > 0;
}

wxSize zvkPrintPreview::GetFullZoomPageSize() const
{
    return wxSize(int(float(m_pageWidth) * m_previewScaleX), int(float(m_pageHeight) * m_previewScaleY));
}

bool zvkPrintPreview::RenderPage(int pageNum)
{
    wxBusyCursor busy;
    const bool rendered = wxPrintPreviewBase::RenderPage(pageNum);
    if (rendered && m_previewFrame) {
        const std::string status = m_maxPage != 0
            ? zvkTranslatedString("tr_Printing", "PageOf")
                  .SetArg("PageNumber", pageNum)
                  .SetArg("TotalPagesNumber", m_maxPage)
                  .GetText()
            : zvkTranslatedString("tr_Printing", "Page").SetArg("PageNumber", pageNum).GetText();
        m_previewFrame->SetStatusText(zvkToWxString(status));
    }
    return rendered;
}

bool zvkPrintPreview::Print(bool interactive)
{
    if (!m_printPrintout)
        return false;
    zvkPrinter printer(&m_printDialogData);
    const bool printed = printer.Print(m_previewFrame, m_printPrintout, interactive);
    // Copied back after a cancelled or failed run too, so the preview keeps whatever options the
    // printer ended with.
    m_printDialogData = printer.GetPrintDialogData();
    // The toolkit reports a failed print run only to its log, which the
    // program keeps off; a print that went nowhere must not pass in silence.
    if (!printed && wxPrinter::GetLastError() == wxPRINTER_ERROR)
        zvkMessageBox(m_previewFrame, zvkTranslate("tr_Printing", "PrintingError"), zvkICON_ERROR);
    return printed;
}

bool zvkDocument::ShowPreview(const wxPrintDialogData* data, wxWindow* parent)
{
    if (!data)
        return false;
    // The preview takes ownership of this document, which must therefore be on the heap. When null
    // comes back the document has already been deleted with the preview, so the failing path must
    // not touch a member.
    wxFrame* frame = zvkShowPrintPreview(parent, this, *data, "tr_Printing");
    if (!frame)
        return false;
    m_previewFrame = frame;
    return true;
}
