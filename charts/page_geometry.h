#pragma once
// The arithmetic of printed pages, without windows or device contexts: paper
// sizes, page geometry in logical units (one screen pixel at 96 per inch),
// the scale that maps a page onto a device, the preview's first zoom and the
// names of exported page files.
#include <string>

class wxPrintData;

// Millimetres per inch of the printing layer, kept as the program always had it.
inline constexpr float zvkPrintMillimetresPerInch = 25.1f;
// Logical units per inch: pages are recorded in screen pixels of this size
// whatever the display says.
inline constexpr int zvkPrintScreenDPI = 96;
inline constexpr int zvkPrintMarginMm = 10;

struct zvkPaperSize {
    int widthMm = 0;
    int heightMm = 0;
};

// The paper of the print data (its paper id, else its own size, else A4),
// turned into the print data's orientation.
zvkPaperSize zvkGetPaperSize(const wxPrintData& data);
// Width the smaller and height the larger for portrait, the other way for
// landscape.
zvkPaperSize zvkOrientPaper(int a, int b, bool landscape);

struct zvkPageGeometry {
    float userScaleX = 1;
    float userScaleY = 1;
    float luPerMmX = 0;
    float luPerMmY = 0;
    int contentWidthMm = 0;
    int contentHeightMm = 0;
    float pageWidthLU = 0;
    float pageHeightLU = 0;
    float contentWidthLU = 0;
    float contentHeightLU = 0;
    int marginLeftMm = zvkPrintMarginMm;
    int marginRightMm = zvkPrintMarginMm;
    int marginTopMm = zvkPrintMarginMm;
    int marginBottomMm = zvkPrintMarginMm;
    float marginLeftLU = 0;
    float marginRightLU = 0;
    float marginTopLU = 0;
    float marginBottomLU = 0;
};

// Sizes in logical units from the page in millimetres and the printer's and
// screen's resolutions; the user scales stay as they are.
void zvkComputePageGeometry(zvkPageGeometry& geometry, const zvkPaperSize& page, int printerDpiX, int printerDpiY,
                            int screenDpiX, int screenDpiY);

// The user scale that maps a page of pageWidthPx device pixels, laid out in
// logical units, onto a device of dcWidth pixels.
float zvkDeviceUserScale(int dcWidth, int printerDpi, int screenDpi, int pageWidthPx);

// The page size in device pixels at the screen's resolution: millimetres ×
// dots per inch / 25.1, truncated.
int zvkMillimetresToPixels(int millimetres, int dpi);

// The zoom in percent at which a page of pageWidth × pageHeight (at zoom 100)
// fits a canvas of canvasWidth × canvasHeight, less four borders each way:
// truncated, lowered to a multiple of 5, at least 10.
int zvkFitPreviewZoom(int canvasWidth, int canvasHeight, int pageWidth, int pageHeight);

// The file of page index (0-based) of an export to folder/name.extension:
// "_index" after the name when there is more than one page.
std::string zvkPageExportFileName(const std::string& folder, const std::string& name, const std::string& extension,
                                  int index, int pageCount);

// Whether a file name in the target folder belongs to an export as
// name.extension: it starts with the name and ends with "." and the
// extension, compared literally, in any case.
bool zvkIsPageExportFile(const std::string& fileName, const std::string& name, const std::string& extension);
