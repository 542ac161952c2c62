/*
 * Collects recorded pages and replays them on whatever DC the print framework supplies. The
 * constructor fixes the page geometry from the paper, NewPage makes a page from that geometry and
 * the current header and footer, and AddPage lays it out, closes its recording and keeps the
 * record. OnPrintPage later scales the DC and replays one record. Copies of the document share the
 * records through shared pointers, so pages aren't drawn again for printing.
 */
#include "charts/document.h"

#include "charts/page.h"
#include "charts/printer.h"
#include "foundation/program_information.h"
#include "foundation/translated_string.h"
#include "uikit/fonts.h"
#include "uikit/message_boxes.h"
#include "uikit/wx_string.h"

#include <cairo.h>
#include <wx/cmndata.h>
#include <wx/dcprint.h>

#include <cstdlib>
#include <unistd.h>

namespace {

// A new empty file in the temporary folder; empty when none can be made, and
// the page then lives in memory only.
std::string makePageFile()
{
    // A TMPDIR that is unset or empty falls back to /tmp.
    const char* folder = std::getenv("TMPDIR");
    std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/zvk_emf_XXXXXX";
    // mkstemp creates the file and writes its real name over the X's, so the pattern must be
    // writable and is the result afterwards.
    const int handle = mkstemp(pattern.data());
    if (handle == -1)
        return {};
    // Only the name is passed on; the file stays, and closing the handle keeps each new page from
    // using up a descriptor.
    close(handle);
    return pattern;
}

// The print surface starts at the paper's corner. GTK's printer DC moves its
// origin there by the page setup's left and top margins, which in landscape
// are not the ones GTK moved it by: an unrotated page goes back to the corner.
void placeAtPaperCorner(wxDC& dc)
{
    auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    if (!cr)
        return;
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // Non-zero cross terms mean that the page is rotated; its origin is then part of the rotation
    // and must stay.
    if (matrix.xy != 0 || matrix.yx != 0)
        return;
    // Clears only the shift; the scale in the matrix is kept.
    matrix.x0 = 0;
    matrix.y0 = 0;
    cairo_set_matrix(cr, &matrix);
}

} // namespace

zvkDocument::zvkDocument(const wxPrintDialogData* data, const std::string& title)
    : wxPrintout(zvkToWxString(title)), m_title(title), m_contentFont(zvkGetStandardFont())
{
    m_valid = true;
    zvkPrinter printer(data);
    const zvkPaperSize paper = printer.QueryPrinter(*this);
    // The layout uses the screen's resolution throughout; applyScales makes up for the real device
    // when a page is drawn.
    zvkComputePageGeometry(m_geometry, paper, zvkPrintScreenDPI, zvkPrintScreenDPI, zvkPrintScreenDPI,
                           zvkPrintScreenDPI);
}

// The base class is built afresh and not copied. m_printer isn't copied either: it stays null, so
// a copy shows no progress window until SetPrinter is called on it.
zvkDocument::zvkDocument(const zvkDocument& other)
    : wxPrintout("Printout"),
      m_valid(other.m_valid),
      m_geometry(other.m_geometry),
      m_title(other.m_title),
      m_headerText(other.m_headerText),
      m_footerText(other.m_footerText),
      m_headerAlignment(other.m_headerAlignment),
      m_footerAlignment(other.m_footerAlignment),
      m_headerFont(other.m_headerFont),
      m_footerFont(other.m_footerFont),
      m_headerColour(other.m_headerColour),
      m_footerColour(other.m_footerColour),
      m_headerRule(other.m_headerRule),
      m_footerRule(other.m_footerRule),
      m_footerRulePen(other.m_footerRulePen),
      m_headerRulePen(other.m_headerRulePen),
      m_pages(other.m_pages),
      m_contentFont(other.m_contentFont),
      m_contentPen(other.m_contentPen),
      m_previewFrame(other.m_previewFrame)
{
    // The base class holds these resolutions and page sizes itself, so they have to be carried
    // over by hand; applyScales reads them from the copy.
    int x = 0, y = 0;
    other.GetPPIScreen(&x, &y);
    SetPPIScreen(x, y);
    other.GetPPIPrinter(&x, &y);
    SetPPIPrinter(x, y);
    other.GetPageSizePixels(&x, &y);
    SetPageSizePixels(x, y);
    other.GetPageSizeMM(&x, &y);
    SetPageSizeMM(x, y);
}

// The caller owns the returned document.
zvkDocument* zvkDocument::Create(const wxPrintDialogData* data, const std::string& title, wxWindow* parent)
{
    auto* document = new zvkDocument(data, title);
    if (document->IsValid())
        return document;
    delete document;
    zvkMessageBox(parent, zvkTranslate("tr_Printing", "PrintingError"), zvkICON_ERROR);
    return nullptr;
}

void zvkDocument::SetHeader(const std::string& text, unsigned alignment, const wxFont& font, const wxColour& colour,
                            bool rule, const wxPen& rulePen)
{
    if (!m_valid)
        return;
    // NewPage hands these settings to each page as it makes it, so set them before asking for the
    // page.
    m_headerText = text;
    m_headerAlignment = alignment;
    m_headerFont = font;
    m_headerColour = colour;
    SetHeaderRule(rule, rulePen);
}

void zvkDocument::SetFooter(const std::string& text, unsigned alignment, const wxFont& font, const wxColour& colour,
                            bool rule, const wxPen& rulePen)
{
    if (!m_valid)
        return;
    m_footerText = text;
    m_footerAlignment = alignment;
    m_footerFont = font;
    m_footerColour = colour;
    SetFooterRule(rule, rulePen);
}

void zvkDocument::SetHeaderRule(bool rule, const wxPen& pen)
{
    m_headerRule = rule;
    m_headerRulePen = pen;
}

void zvkDocument::SetFooterRule(bool rule, const wxPen& pen)
{
    m_footerRule = rule;
    m_footerRulePen = pen;
}

zvkPage* zvkDocument::NewPage(bool header, bool footer, bool)
{
    if (!m_valid)
        return nullptr;
    // Each page gets a temporary file of its own. Sizes are cut to whole logical units.
    auto* page = new zvkPage(makePageFile(), int(m_geometry.pageWidthLU), int(m_geometry.pageHeightLU));
    page->SetMargins(zvkRect(int(m_geometry.marginLeftLU), int(m_geometry.marginTopLU), int(m_geometry.contentWidthLU),
                             int(m_geometry.contentHeightLU)));
    page->SetDefaults(m_contentFont, m_contentPen);
    if (header)
        page->SetHeader(m_headerText, m_headerAlignment, m_headerFont, m_headerColour, m_headerRule, m_headerRulePen);
    if (footer)
        page->SetFooter(m_footerText, m_footerAlignment, m_footerFont, m_footerColour, m_footerRule, m_footerRulePen);
    return page;
}

// The page is deleted on success and on failure alike, so the caller's pointer is dead after the
// call.
int zvkDocument::AddPage(zvkPage* page)
{
    if (!page)
        return -1;
    if (!m_valid || !page->IsOk() || !page->GetGraphicsContext()) {
        delete page;
        return -1;
    }
    // Layout needs the graphics context, so it must come before the context is dropped.
    page->LayOut(true);
    // Ends the recording: the context lets go of the surface.
    page->SetGraphicsContext(nullptr);
    // Takes the recording, size and file name out of the page before it is deleted.
    m_pages.push_back(std::make_shared<zvkPageRecord>(page->GetRecording(), page->GetPageWidth(), page->GetPageHeight(),
                                                      page->GetFileName()));
    delete page;
    // The new count is also the 1-based number of the page just added.
    return GetPageCount();
}

// Runs for every page, since the scales depend on the DC handed in: a preview and a printer differ
// in size and resolution. The results overwrite the previous ones in m_geometry.
void zvkDocument::applyScales(wxDC& dc)
{
    int width = 0, height = 0, pageWidthPx = 0, pageHeightPx = 0, dpiX = 0, dpiY = 0;
    dc.GetSize(&width, &height);
    GetPageSizePixels(&pageWidthPx, &pageHeightPx);
    GetPPIPrinter(&dpiX, &dpiY);
    // The printout keeps the screen's resolution that the document was laid
    // out with: a printer draws at its own.
    if (const auto* printer = dynamic_cast<const wxPrinterDC*>(&dc))
        dpiX = dpiY = printer->GetResolution();
    m_geometry.userScaleX = zvkDeviceUserScale(width, dpiX, zvkPrintScreenDPI, pageWidthPx);
    m_geometry.userScaleY = zvkDeviceUserScale(height, dpiY, zvkPrintScreenDPI, pageHeightPx);
    dc.SetUserScale(m_geometry.userScaleX, m_geometry.userScaleY);
}

bool zvkDocument::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    // Page numbers start at 1, so page 1 is m_pages[0]; zero, negative and too large numbers are
    // refused before the DC is touched.
    if (page <= 0 || page > GetPageCount() || !dc)
        return false;
    applyScales(*dc);
    // Only a printer's DC has its origin moved; a preview's DC keeps its own.
    if (dynamic_cast<wxPrinterDC*>(dc))
        placeAtPaperCorner(*dc);
    dc->SetFont(m_contentFont);
    zvkReplayPage(*m_pages[page - 1], *dc, 1);
    return true;
}

bool zvkDocument::HasPage(int page)
{
    return page <= GetPageCount();
}

// An empty document reports pages 1 to 0.
void zvkDocument::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    *minPage = 1;
    *maxPage = GetPageCount();
    *pageFrom = 1;
    *pageTo = GetPageCount();
}

// Returns the document's own title, so a later SetTitle takes effect although the base class keeps
// the title it was built with.
wxString zvkDocument::GetTitle() const
{
    return zvkToWxString(m_title);
}

bool zvkDocument::OnBeginDocument(int startPage, int endPage)
{
    // The base class starts the print job. If that fails, no abort window is opened, and returning
    // false stops the run.
    if (!wxPrintout::OnBeginDocument(startPage, endPage))
        return false;
    if (m_printer)
        m_printer->ShowAbortWindow(this);
    return true;
}

void zvkDocument::OnEndDocument()
{
    // Closes the abort window first, then lets the base class end the job.
    if (m_printer)
        m_printer->CloseAbortWindow();
    wxPrintout::OnEndDocument();
}

zvkDocument* zvkCreateStandardDocument(const wxPrintDialogData* data, const std::string& title, wxWindow* parent)
{
    zvkDocument* document = zvkDocument::Create(data, title, parent);
    if (!document)
        return nullptr;
    wxFont font = zvkGetStandardFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    const zvkProgramInformation& program = zvkGetProgramInformation();
    // The footer goes first, in the standard size: SetFooter stores its own copy of the font, so
    // raising the size to 14 afterwards affects only the header.
    document->SetFooter("\u00A9 " + program.GetShortCompanyName(), 2, font, *wxBLACK, true, *wxBLACK_PEN);
    font.SetPointSize(14);
    document->SetHeader(program.GetName(), 1, font, *wxBLACK, true, *wxBLACK_PEN);
    return document;
}
