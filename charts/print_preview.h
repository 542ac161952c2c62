#pragma once
// The print preview of a document with its printing copy: the page geometry
// without a printer, printing, the page status text, and saving the pages
// to files. It owns both documents.
#include "foundation/reg_file.h"

#include <wx/prntbase.h>

class zvkDocument;

class zvkPrintPreview : public wxPrintPreviewBase {
public:
    zvkPrintPreview(zvkDocument* preview, zvkDocument* printing, const wxPrintDialogData* data);

    bool Print(bool interactive) override;
    void DetermineScaling() override;
    bool RenderPage(int pageNum) override;

    // The page's size in pixels at zoom 100.
    wxSize GetFullZoomPageSize() const;
    // Asks for a file and writes the printing copy's pages there.
    void SaveToFiles(wxWindow* parent);

    // The registry key of the preview's settings.
    static void DeclareSettings(zvkRegFile& settings);

private:
    zvkRegFile m_settings;
};
