#pragma once
// The print preview of a printed document, with the texts of the
// printing window's own dictionary.
#include <string>

class wxFrame;
class wxPrintDialogData;
class wxPrintPreviewBase;
class wxWindow;
class zvkDocument;

// Previews the document, with a copy of it for printing, in a preview frame
// over the window's dialog parent, titled "TitlePreviewFrame" of the
// dictionary; printing happens from there. The preview owns both documents
// from here on. A preview that cannot be shown is deleted with them and
// "PrintingError" of the dictionary is shown over the window. The frame, or
// null.
wxFrame* zvkShowPrintPreview(wxWindow* window, zvkDocument* document, const wxPrintDialogData& data,
                             const std::string& dictionary);
// The same for a preview already made of the documents.
wxFrame* zvkShowPrintPreview(wxWindow* window, wxPrintPreviewBase* preview, const std::string& dictionary);
