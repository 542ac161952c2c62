/*
 * Works out paper sizes, page measures and preview scales in functions that keep no state, and
 * builds and recognises the names of exported page files. Sizes start as whole millimetres from
 * zvkGetPaperSize, and zvkComputePageGeometry turns them into logical units. zvkIsPageExportFile
 * has to match the names that zvkPageExportFileName builds, so the two must change together.
 */
#include "charts/page_geometry.h"

#include "foundation/geometry.h"
#include "foundation/path_text.h"
#include "platform/case_fold.h"

#include <wx/cmndata.h>
#include <wx/paper.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int a4WidthMm = 210;
constexpr int a4HeightMm = 297;

} // namespace

zvkPaperSize zvkOrientPaper(int a, int b, bool landscape)
{
    // Sorting makes the order of the arguments irrelevant: 297 and 210 in portrait give 210 x 297.
    const int smaller = std::min(a, b);
    const int larger = std::max(a, b);
    return landscape ? zvkPaperSize{larger, smaller} : zvkPaperSize{smaller, larger};
}

zvkPaperSize zvkGetPaperSize(const wxPrintData& data)
{
    wxSize mm(a4WidthMm, a4HeightMm);
    // Null when no paper id is set, when the paper database does not exist or when it lacks the
    // id; the print data's own size is tried next.
    const wxPrintPaperType* paper = data.GetPaperId() != wxPAPER_NONE && wxThePrintPaperDatabase
        ? wxThePrintPaperDatabase->FindPaperType(data.GetPaperId())
        : nullptr;
    if (paper)
        mm = paper->GetSizeMM();
    else if (data.GetPaperSize().x > 0 && data.GetPaperSize().y > 0)
        mm = data.GetPaperSize();
    return zvkOrientPaper(mm.x, mm.y, data.GetOrientation() == wxLANDSCAPE);
}

// The margins in millimetres are read from g and must be set before the call; the resolutions must
// not be 0. The printer's resolution cancels out: luPerMmX is screenDpiX / 25.1 apart from
// rounding, about 3.82 at 96. A page 210 mm wide with margins of 10 has 190 mm of content and is
// about 803 units wide.
void zvkComputePageGeometry(zvkPageGeometry& g, const zvkPaperSize& page, int printerDpiX, int printerDpiY,
                            int screenDpiX, int screenDpiY)
{
    const float sx = float(printerDpiX) / float(screenDpiX);
    const float sy = float(printerDpiY) / float(screenDpiY);
    g.luPerMmX = float(printerDpiX) / (sx * zvkPrintMillimetresPerInch);
    g.luPerMmY = float(printerDpiY) / (sy * zvkPrintMillimetresPerInch);
    g.contentWidthMm = page.widthMm - g.marginLeftMm - g.marginRightMm;
    g.contentHeightMm = page.heightMm - g.marginTopMm - g.marginBottomMm;
    g.pageWidthLU = float(page.widthMm) * g.luPerMmX;
    g.pageHeightLU = float(page.heightMm) * g.luPerMmY;
    g.contentWidthLU = float(g.contentWidthMm) * g.luPerMmX;
    g.contentHeightLU = float(g.contentHeightMm) * g.luPerMmY;
    g.marginLeftLU = float(g.marginLeftMm) * g.luPerMmX;
    g.marginRightLU = float(g.marginRightMm) * g.luPerMmX;
    g.marginTopLU = float(g.marginTopMm) * g.luPerMmY;
    g.marginBottomLU = float(g.marginBottomMm) * g.luPerMmY;
}

float zvkDeviceUserScale(int dcWidth, int printerDpi, int screenDpi, int pageWidthPx)
{
    if (pageWidthPx <= 0 || screenDpi <= 0)
        return 1;
    // At 600 and 96 dpi s is 6.25; a device as wide as the page gets that scale, one half as wide
    // gets 3.125.
    const float s = float(printerDpi) / float(screenDpi);
    return float(dcWidth) * s / float(pageWidthPx);
}

int zvkMillimetresToPixels(int millimetres, int dpi)
{
    // 210 mm at 96 dpi is 803.19, cut to 803.
    return int(float(millimetres) * float(dpi) / zvkPrintMillimetresPerInch);
}

int zvkFitPreviewZoom(int canvasWidth, int canvasHeight, int pageWidth, int pageHeight)
{
    constexpr int border = 5;
    if (pageWidth <= 0)
        return 10;
    const zvkRect available(0, 0, canvasWidth - 4 * border, canvasHeight - 4 * border);
    const zvkRect fitted = available.FitAspect(pageWidth, pageHeight);
    // A fitted width of 600 for a page 803 wide gives 74, which the next line lowers to 70.
    int zoom = fitted.size.x * 100 / pageWidth;
    zoom -= zoom % 5;
    return zoom < 10 ? 10 : zoom;
}

std::string zvkPageExportFileName(const std::string& folder, const std::string& name, const std::string& extension,
                                  int index, int pageCount)
{
    std::string fileName = zvkAddTrailingBackslash(folder) + name;
    if (pageCount > 1) {
        // Room for the underscore, a 32-bit int with its sign and the closing zero.
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%d", index);
        fileName += suffix;
    }
    return fileName + "." + extension;
}

bool zvkIsPageExportFile(const std::string& fileName, const std::string& name, const std::string& extension)
{
    const std::string file = foldCase(fileName);
    const std::string prefix = foldCase(name);
    std::string suffix(1, '.');
    suffix += foldCase(extension);
    // The size test comes first: it keeps name and extension from overlapping and the subtraction
    // from wrapping below zero. For "plan" and "pdf", "Plan_0.PDF" matches, and so does
    // "planner.pdf", as the middle is not compared.
    return file.size() >= prefix.size() + suffix.size() && file.compare(0, prefix.size(), prefix) == 0 &&
        file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0;
}
