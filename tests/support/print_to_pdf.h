#pragma once
// Printing through GTK's print dialog to a PDF file, as a user does with the
// "Print to File" printer, and measuring what the printed page shows.
#include <wx/cmndata.h>
#include <wx/gdicmn.h>

#include <functional>
#include <optional>
#include <string>

// Print data on A4 in the orientation whose printer is GTK's "Print to File",
// writing a PDF file at the path. The test machine has no print server: only
// GTK's file printer is looked for.
wxPrintDialogData PrintToPdfData(const std::string& path, wxPrintOrientation orientation);

// Runs a print that opens GTK's print dialog on such data and presses its
// Print button once the dialog shows the file printer, then calls onPressed
// (if any); what print returned.
bool PressPrintInPrintDialog(const std::function<bool()>& print, const std::function<void()>& onPressed = {});

// The first page of a PDF file drawn at 72 dots per inch (one pixel a point):
// its size and the box of what is not white, in millimetres.
struct PrintedPage {
    double widthMm = 0;
    double heightMm = 0;
    double leftMm = 0;
    double topMm = 0;
    double rightMm = 0;
    double bottomMm = 0;
};
std::optional<PrintedPage> MeasurePrintedPage(const std::string& pdfPath);
