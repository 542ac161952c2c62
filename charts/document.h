#pragma once
// A printable document: the page geometry, the header and footer settings
// and the ordered list of recorded pages. A client asks for a new page,
// draws inside its content rectangle, adds it, and finally shows the print
// preview, which owns the document from then on.
#include "charts/page_geometry.h"
#include "charts/page_record.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/prntbase.h>

#include <string>
#include <vector>

class wxFrame;
class wxPrintDialogData;
class wxWindow;
class zvkPage;
class zvkPrinter;

class zvkDocument : public wxPrintout {
public:
    // The page geometry comes from the print data's paper and orientation.
    zvkDocument(const wxPrintDialogData* data, const std::string& title);
    // The printing copy: its own fields, the same pages.
    zvkDocument(const zvkDocument& other);
    zvkDocument& operator=(const zvkDocument&) = delete;

    // A new document, or null after "PrintingError" over the parent.
    static zvkDocument* Create(const wxPrintDialogData* data, const std::string& title, wxWindow* parent);

    bool IsValid() const { return m_valid; }
    void SetTitle(const std::string& title) { m_title = title; }
    std::string GetDocumentTitle() const { return m_title; }
    const zvkPageGeometry& GetGeometry() const { return m_geometry; }

    void SetHeader(const std::string& text, unsigned alignment, const wxFont& font, const wxColour& colour, bool rule,
                   const wxPen& rulePen);
    void SetHeaderFont(const wxFont& font) { m_headerFont = font; }
    void SetFooter(const std::string& text, unsigned alignment, const wxFont& font, const wxColour& colour, bool rule,
                   const wxPen& rulePen);
    void SetHeaderRule(bool rule, const wxPen& pen);
    void SetFooterRule(bool rule, const wxPen& pen);

    // The caller owns the page until AddPage; pages carry no page number, so
    // the last argument changes nothing. Null when the document is not valid.
    zvkPage* NewPage(bool header, bool footer, bool pageNumber);
    // Always takes the page; the page count, or -1.
    int AddPage(zvkPage* page);
    int GetPageCount() const { return int(m_pages.size()); }
    // Page index 0 is page 1.
    const zvkPageRecord& GetPage(int index) const { return *m_pages[index]; }

    bool OnPrintPage(int page) override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    wxString GetTitle() const override;
    bool OnBeginDocument(int startPage, int endPage) override;
    void OnEndDocument() override;

    // The print preview of the document, which takes it over with the data.
    bool ShowPreview(const wxPrintDialogData* data, wxWindow* parent);
    wxFrame* GetPreviewFrame() const { return m_previewFrame; }
    // Writes every page to files named after the path; its extension says
    // the format (pdf or bmp, any case). Any other extension writes nothing
    // and says so.
    void SavePages(const std::string& path, wxWindow* parent);

    // The printer whose progress window follows this document's print run.
    void SetPrinter(zvkPrinter* printer) { m_printer = printer; }

private:
    void applyScales(wxDC& dc);

    bool m_valid = false;
    zvkPageGeometry m_geometry;
    std::string m_title;
    std::string m_headerText;
    std::string m_footerText;
    unsigned m_headerAlignment = 0;
    unsigned m_footerAlignment = 0;
    wxFont m_headerFont;
    wxFont m_footerFont;
    wxColour m_headerColour = *wxBLACK;
    wxColour m_footerColour = *wxBLACK;
    bool m_headerRule = false;
    bool m_footerRule = false;
    wxPen m_footerRulePen = *wxBLACK_PEN;
    wxPen m_headerRulePen = *wxBLACK_PEN;
    std::vector<zvkPageRecordPtr> m_pages;
    wxFont m_contentFont;
    wxPen m_contentPen = *wxBLACK_PEN;
    wxFrame* m_previewFrame = nullptr;
    zvkPrinter* m_printer = nullptr;
};

// A document with the program's name as a ruled header and the company's
// copyright as a ruled footer; null after "PrintingError".
zvkDocument* zvkCreateStandardDocument(const wxPrintDialogData* data, const std::string& title, wxWindow* parent);
