/*
 * Runs a print job with the program's own progress window in place of the toolkit's contents.
 * Print settles whether to show the print dialog, lends itself to the document, lets wxPrinter do
 * the run and then closes the window. The abort flag, the last error and the window pointer are
 * statics of the toolkit, so they are shared by all printers and must be reset or cleared around
 * each run.
 */
#include "charts/printer.h"

#include "charts/document.h"
#include "foundation/modal_hook.h"
#include "foundation/program_information.h"
#include "foundation/translated_string.h"
#include "uikit/buttons.h"
#include "uikit/fonts.h"
#include "uikit/wx_string.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int gap = 10;

} // namespace

// The toolkit only copies the data.
zvkPrinter::zvkPrinter(const wxPrintDialogData* data) : wxPrinter(const_cast<wxPrintDialogData*>(data))
{
}

zvkPaperSize zvkPrinter::QueryPrinter(wxPrintout& printout)
{
    // Same paper and resolution as zvkPrintPreview::DetermineScaling, so a document laid out here
    // matches its preview.
    const zvkPaperSize paper = zvkGetPaperSize(GetPrintDialogData().GetPrintData());
    printout.SetPPIScreen(zvkPrintScreenDPI, zvkPrintScreenDPI);
    printout.SetPPIPrinter(zvkPrintScreenDPI, zvkPrintScreenDPI);
    printout.SetPageSizeMM(paper.widthMm, paper.heightMm);
    printout.SetPageSizePixels(zvkMillimetresToPixels(paper.widthMm, zvkPrintScreenDPI),
                               zvkMillimetresToPixels(paper.heightMm, zvkPrintScreenDPI));
    return paper;
}

bool zvkPrinter::Print(wxWindow* parent, wxPrintout* printout, bool prompt)
{
    if (prompt) {
        const auto answer = zvkAskModalHook({"print dialog", zvkToStdString(printout ? printout->GetTitle() : ""), ""});
        if (answer) {
            if (answer->button == wxID_CANCEL) {
                // Recorded as a cancel, so that zvkPrintPreview::Print does not report it as a
                // printing error.
                sm_lastError = wxPRINTER_CANCELLED;
                return false;
            }
            prompt = false;
        }
    }
    m_parent = parent;
    // Null for a null printout or one of another class; such a printout is still passed on, but
    // gets no printer.
    auto* document = dynamic_cast<zvkDocument*>(printout);
    if (document)
        document->SetPrinter(this);
    // An abort left over from an earlier run would otherwise stop this one.
    sm_abortIt = false;
    const bool printed = wxPrinter::Print(parent, printout, prompt);
    if (document)
        document->SetPrinter(nullptr);
    // The document's pointer was cleared first because the printer may be a local object, as in
    // zvkPrintPreview::Print, and would dangle afterwards.
    CloseAbortWindow();
    return printed;
}

wxPrintAbortDialog* zvkPrinter::CreateAbortWindow(wxWindow* parent, wxPrintout* printout)
{
    auto* dialog = new wxPrintAbortDialog(parent, printout ? printout->GetTitle() : wxString(), wxPoint(0, 0),
                                          wxSize(400, 400), wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU, "dialog");
    // The toolkit's own contents give way to the program's.
    dialog->SetSizer(nullptr);
    dialog->DestroyChildren();
    dialog->SetTitle(zvkToWxString(zvkGetProgramInformation().GetName()));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(gap);
    sizer->Add(new wxStaticText(dialog, wxID_ANY, zvkToWxString(zvkTranslate("tr_Printing", "PrintProgress"))), 0,
               wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, gap);
    sizer->AddSpacer(gap);
    sizer->Add(new wxStaticText(dialog, wxID_ANY, zvkToWxString(zvkTranslate("tr_Printing", "PleaseWait"))), 0,
               wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, gap);
    sizer->AddSpacer(gap);
    const std::string caption = zvkTranslate("tr_Printing", "Cancel");
    // The wxID_CANCEL id ties the new button to the toolkit dialog's own cancel handler, which
    // sets the abort flag.
    sizer->Add(new wxButton(dialog, wxID_CANCEL, zvkToWxString(caption), wxDefaultPosition,
                            zvkGetButtonSize(caption, zvkGetDefaultFont())),
               0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, gap);
    sizer->AddSpacer(gap);
    dialog->SetSizerAndFit(sizer);
    dialog->SetClientSize(200, dialog->GetClientSize().y);
    dialog->CentreOnParent();
    return dialog;
}

void zvkPrinter::ShowAbortWindow(wxPrintout* printout)
{
    // The static pointer holds one window, so an earlier one must go before it is overwritten.
    CloseAbortWindow();
    wxPrintAbortDialog* dialog = CreateAbortWindow(m_parent, printout);
    sm_abortWindow = dialog;
    dialog->Show();
    // Paints at once, without waiting for the event loop, which the print run may keep busy.
    dialog->Update();
}

void zvkPrinter::CloseAbortWindow()
{
    if (!sm_abortWindow)
        return;
    sm_abortWindow->Destroy();
    sm_abortWindow = nullptr;
}
