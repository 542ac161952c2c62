#pragma once
// The printer: prints a document through the toolkit's print run with a
// progress window of the program's own, and answers a document's question
// for the page it is laid out for.
#include "charts/page_geometry.h"

#include <wx/print.h>

class wxPrintDialogData;
class wxPrintout;

class zvkPrinter : public wxPrinter {
public:
    // Null data means the toolkit's defaults.
    explicit zvkPrinter(const wxPrintDialogData* data);

    // The paper of the print data (A4 when it names none) in its orientation,
    // given to the printout with the screen's 96 dots per inch as both
    // resolutions. GTK has no printer DC outside a print run to ask instead.
    zvkPaperSize QueryPrinter(wxPrintout& printout);

    // Asks the modal hook first (kind "print dialog"): 5101 cancels, any other
    // answer prints without the print dialog.
    bool Print(wxWindow* parent, wxPrintout* printout, bool prompt = true) override;
    wxPrintAbortDialog* CreateAbortWindow(wxWindow* parent, wxPrintout* printout) override;

    // The progress window lives from the start to the end of the print run.
    void ShowAbortWindow(wxPrintout* printout);
    void CloseAbortWindow();

private:
    wxWindow* m_parent = nullptr;
};
