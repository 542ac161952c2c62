#pragma once
// The toolkit's label: a panel showing one markup text box, so a label may
// hold several lines, wrapping, mixed fonts and colours. It paints through a
// back buffer, can let its parent show through, never takes the focus and
// hands every mouse event to its parent, so a label on a clickable panel
// does not swallow clicks.
#include "uikit/markup_text_box.h"
#include "uikit/panel.h"

#include <wx/bitmap.h>

#include <mutex>
#include <optional>
#include <string>

class zvkStaticText : public zvkPanel {
public:
    // The label takes the default font and the parent's colours. A size with
    // a side below 1 gives it the size of its text, wrapped at the given width
    // when that is positive.
    zvkStaticText(wxWindow* parent, wxWindowID id, const std::string& text, unsigned flags = 0,
                  const wxSize& size = wxDefaultSize, bool wordWrap = true, bool transparent = false);

    // The one-argument forms of the window change only the window's own
    // colours and font, not the text's.
    using zvkPanel::SetBackgroundColour;
    using zvkPanel::SetFont;
    using zvkPanel::SetForegroundColour;
    using zvkPanel::SetTransparent;

    // The redraw goes through a client DC: false when that DC is not usable;
    // otherwise the result of setting the window's own colour or font.
    virtual bool SetBackgroundColour(const wxColour& colour, bool redraw);
    virtual bool SetForegroundColour(const wxColour& colour, bool redraw);
    // With fit the label takes its best size, keeping its position.
    virtual bool SetFont(const wxFont& font, bool fit, bool redraw);
    virtual wxFont GetFont() const;
    virtual bool SetFontSize(int pointSize, bool fit, bool redraw);
    virtual int GetFontSize() const;
    // Always repaints at once; true.
    virtual bool SetText(const std::string& text, bool fit);
    virtual std::string GetText() const;
    // No repaint.
    virtual void SetBorder(bool on, const wxPen& pen);
    // The text's alignment flags (uikit/markup_layout.h); no repaint.
    void SetTextFlags(unsigned flags) { m_textBox.SetFlags(flags); }
    // Space kept free inside the label around its text; no repaint.
    void SetTextMargins(int left, int top, int right, int bottom);
    virtual void FitSize(const wxSize& size);
    // With a side below 1 both become the text's size for that width.
    virtual void FitSize(int width, int height);
    // The text box's extent as drawn in the label's paint buffer: a width of
    // 0 means the natural width, a positive one wraps there.
    virtual wxSize GetTextSize(int width, int height);

    // Pixels of exactly the window's background colour show the parent.
    void SetTransparent(bool on, bool redraw);
    // A copy, to measure the label's text elsewhere.
    zvkMarkupTextBox GetTextBox() const { return m_textBox; }

    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

    // The rectangle the best size is measured for: 0 wide means the natural,
    // unwrapped size. Owners write them directly.
    int bestWidthHint = 0;
    int bestHeightHint = 0;

protected:
    wxSize DoGetBestSize() const override;

    void Render(wxDC& dc);
    bool RenderAtOnce();

private:
    void fitToBestSize();
    bool isRenderedCurrent(const wxSize& size) const;
    void renderBuffer(const wxSize& size);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

    // Measuring moves the box's font-state stack, so even const queries
    // change it.
    mutable zvkMarkupTextBox m_textBox;
    std::recursive_mutex m_paintLock;
    bool m_transparent = false;
    // The latest rendering and what it was made from: repaints of an
    // unchanged label reuse it instead of laying the text out again.
    wxBitmap m_rendered;
    std::optional<zvkMarkupTextBox> m_renderedBox;
    wxColour m_renderedBackground;
    bool m_renderedTransparent = false;

    wxDECLARE_EVENT_TABLE();
};
