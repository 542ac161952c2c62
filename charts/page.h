#pragma once
// One page while its client draws it: a DC that records vector drawing in
// logical units (one screen pixel at 96 per inch), with the page's margins
// and its header and footer laid out around the content rectangle.
#include "foundation/geometry.h"
#include "uikit/markup_text_box.h"

#include <wx/dcgraph.h>
#include <wx/pen.h>

#include <string>

typedef struct _cairo_surface cairo_surface_t;

class zvkPage : public wxGCDC {
public:
    // Records a page of width × height logical units for the file, which
    // AddPage of the document fills.
    zvkPage(const std::string& fileName, int width, int height);
    ~zvkPage() override;
    zvkPage(const zvkPage&) = delete;
    zvkPage& operator=(const zvkPage&) = delete;

    void SetMargins(const zvkRect& printable);
    zvkRect GetContentRect() const;
    void SetHeader(const std::string& text, unsigned alignment, const wxFont& font, const wxColour& colour, bool rule,
                   const wxPen& rulePen);
    void SetFooter(const std::string& text, unsigned alignment, const wxFont& font, const wxColour& colour, bool rule,
                   const wxPen& rulePen);
    // Selects the font and pen and keeps them as the ones restored after the
    // header or footer is drawn.
    void SetDefaults(const wxFont& font, const wxPen& pen);

    // Lays out header and footer, drawing them when asked.
    void LayOut(bool draw);

    const std::string& GetFileName() const { return m_fileName; }
    int GetPageWidth() const { return m_width; }
    int GetPageHeight() const { return m_height; }
    int GetHeaderHeight() const { return m_headerHeight; }
    int GetFooterHeight() const { return m_footerHeight; }
    // The recording; it stays the page's, later drawing still goes into it.
    cairo_surface_t* GetRecording() const { return m_recording; }

private:
    void layOutHeader(bool draw);
    void layOutFooter(bool draw);
    static int ruleWidth(const wxPen& pen);

    cairo_surface_t* m_recording;
    int m_width;
    int m_height;
    int m_printableWidth = 0;
    int m_printableHeight = 0;
    int m_printableLeft = 0;
    int m_printableTop = 0;
    int m_headerHeight = 0;
    int m_footerHeight = 0;
    zvkMarkupTextBox m_headerBlock;
    zvkMarkupTextBox m_footerBlock;
    bool m_headerRule = false;
    bool m_footerRule = false;
    wxPen m_footerRulePen;
    wxPen m_headerRulePen;
    wxFont m_defaultFont;
    wxPen m_defaultPen;
    std::string m_fileName;
};
