// How the advanced button paints itself into its back buffer.
#include "uikit/advanced_button.h"

#include "uikit/colour_functions.h"

#include <gtk/gtk.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/renderer.h>
#include <wx/toplevel.h>

#include <algorithm>

namespace {

// The theme's push button: its border, its border and padding together (the
// part of its frame that surrounds the content), and the radius of its
// corners. Read once, like the house fonts.
struct ThemeButtonFrame {
    // Only the left and top sides are kept. Deflate takes the same amount off the opposite sides,
    // so the drawing treats the theme's frame as symmetric.
    wxSize border;
    wxSize contentMargins;
    int cornerRadius = 0;
};

const ThemeButtonFrame& themeButtonFrame()
{
    // A style context needs only a widget path to match the theme's button rules, so no real
    // button has to be created. The values are copied into locals before the context and the path,
    // both owned here, are released.
    static const ThemeButtonFrame frame = [] {
        GtkWidgetPath* path = gtk_widget_path_new();
        gtk_widget_path_append_type(path, GTK_TYPE_BUTTON);
        gtk_widget_path_iter_set_object_name(path, -1, "button");
        GtkStyleContext* style = gtk_style_context_new();
        gtk_style_context_set_path(style, path);
        GtkBorder border{};
        GtkBorder padding{};
        int radius = 0;
        gtk_style_context_get_border(style, GTK_STATE_FLAG_NORMAL, &border);
        gtk_style_context_get_padding(style, GTK_STATE_FLAG_NORMAL, &padding);
        gtk_style_context_get(style, GTK_STATE_FLAG_NORMAL, GTK_STYLE_PROPERTY_BORDER_RADIUS, &radius, nullptr);
        g_object_unref(style);
        gtk_widget_path_unref(path);
        return ThemeButtonFrame{wxSize(border.left, border.top),
                                wxSize(border.left + padding.left, border.top + padding.top), radius};
    }();
    return frame;
}

// GTK hides focus rectangles until the keyboard is used in the window.
bool focusRectanglesShown(wxWindow* window)
{
    wxWindow* topLevel = wxGetTopLevelParent(window);
    GtkWidget* widget = topLevel ? topLevel->GetHandle() : nullptr;
    // With no top-level window, or a handle that is not a GTK window, there is no flag to ask and
    // the rectangle counts as shown.
    return !widget || !GTK_IS_WINDOW(widget) || gtk_window_get_focus_visible(GTK_WINDOW(widget));
}

bool usable(const wxBitmap& bitmap)
{
    return bitmap.IsOk();
}

} // namespace

wxColour zvkAdvancedButton::GetFaceColour() const
{
    return GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
}

void zvkAdvancedButton::DrawFocusRectangle(wxDC& dc, const wxRect& item)
{
    // The extra pixel keeps the focus rectangle just inside the frame instead of on top of it.
    const int inset = frameThickness() + 1;
    wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(item).Deflate(inset, inset));
}

// The buffer's pixels in the inner rectangle are ORed with the current
// brush's colour; the DC itself cannot do that.
void zvkAdvancedButton::ApplyDisabledOverlay(wxMemoryDC& buffer, const wxRect& item)
{
    const int f = frameThickness();
    const wxRect inner = wxRect(item).Deflate(f + m_margins.x, f + m_margins.y);
    // ORing can only raise channel values: a channel of 100 with a pattern of 192 gives 228, and
    // black changes nothing. The brush is whatever the earlier drawing left in the DC, so the
    // caller's drawing order decides the colour.
    const wxColour pattern = buffer.GetBrush().IsOk() ? buffer.GetBrush().GetColour() : *wxBLACK;
    const wxBitmap drawn = buffer.GetSelectedBitmap();
    // The bitmap is taken out of the DC before its pixels are read, because a bitmap should not be
    // converted while it is selected for drawing.
    buffer.SelectObject(wxNullBitmap);
    wxImage image = drawn.ConvertToImage();
    // The buffer may hold more pixels than the button's logical size.
    const double scale = drawn.GetScaleFactor();
    // Image pixels are physical while the item is logical: at a scale of 2, an inner x of 4 and
    // width of 50 become 8 and 100.
    const wxRect scaled(wxPoint(static_cast<int>(inner.x * scale), static_cast<int>(inner.y * scale)),
                        wxSize(static_cast<int>(inner.width * scale), static_cast<int>(inner.height * scale)));
    // Clipping to the image keeps the pixel loops in bounds; if the margins leave no area, the
    // loops do nothing.
    const wxRect area = scaled.Intersect(wxRect(image.GetSize()));
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x)
            image.SetRGB(x, y, image.GetRed(x, y) | pattern.Red(), image.GetGreen(x, y) | pattern.Green(),
                         image.GetBlue(x, y) | pattern.Blue());
    }
    // The same scale factor keeps logical coordinates valid for whatever is drawn next. From here
    // the DC holds this new bitmap, so a caller must take the result from the DC and not from the
    // bitmap it selected first.
    wxBitmap overlaid(image, wxBITMAP_SCREEN_DEPTH, scale);
    buffer.SelectObject(overlaid);
}

// The order of the tests is the priority: hover beats pressed or toggled, then focus, then
// disabled. A state without a valid bitmap falls through to the next test, and the normal bitmap
// returned at the end may itself be invalid, so the caller checks the result.
wxBitmap zvkAdvancedButton::chooseBitmap(bool selected, bool focused, bool disabled) const
{
    if ((m_style & zvkAdvancedButtonHoverMode) && m_state.IsHovered() && usable(m_hoverBitmap))
        return m_hoverBitmap;
    if ((m_state.IsDown() || selected) && usable(m_selectedBitmap))
        return m_selectedBitmap;
    if (focused && usable(m_focusBitmap))
        return m_focusBitmap;
    if (disabled && usable(m_disabledBitmap))
        return m_disabledBitmap;
    return m_normalBitmap;
}

void zvkAdvancedButton::DrawItem(wxMemoryDC& dc, const wxRect& item, bool selected, bool focused, bool disabled)
{
    const wxBitmap bitmap = chooseBitmap(selected, focused, disabled);
    const bool shown = usable(bitmap);
    const int bw = shown ? bitmap.GetWidth() : 0;
    const int bh = shown ? bitmap.GetHeight() : 0;
    const int f = frameThickness();
    const int mx = m_margins.x;
    const int my = m_margins.y;
    const int x = item.x;
    const int y = item.y;
    const int w = item.width;
    const int h = item.height;

    // The label starts with the whole area inside frame and margins; a shown bitmap then takes its
    // share.
    int labelWidth = w - 2 * f - 2 * mx;
    int labelHeight = h - 2 * (f + my);
    int labelX = x + f + mx;
    int labelY = y + f + my;
    int bitmapX = 0;
    int bitmapY = 0;
    if (shown) {
        // For a 100 pixel wide item at x 0, frame 3, margin 1 and a 16 pixel bitmap on the left,
        // the bitmap starts at 4 and the label at 21. Without a vertical bit the label width drops
        // from 92 to 75, so it ends at 96, clear of the right margin and frame.
        if (m_style & zvkAdvancedButtonBitmapLeft) {
            bitmapX = x + f + mx;
            labelX = x + f + 2 * mx + bw;
        } else if (m_style & zvkAdvancedButtonBitmapRight) {
            bitmapX = x + w - mx - f - bw;
        } else {
            bitmapX = x + (w - bw) / 2;
            labelHeight -= bh + my;
        }
        if (m_style & zvkAdvancedButtonBitmapAbove) {
            bitmapY = y + f + my;
            labelY = y + f + 2 * my + bh;
        } else if (m_style & zvkAdvancedButtonBitmapBelow) {
            bitmapY = y + h - my - f - bh;
        } else {
            bitmapY = y + (h - bh) / 2;
            labelWidth -= bw + mx;
        }
    }
    const bool pressedLook = selected || m_state.IsDown();
    // Only positions move, not sizes, so bitmap and label shift together by one pixel down and
    // right.
    if (pressedLook && !(m_style & zvkAdvancedButtonNoPressShift)) {
        ++bitmapX;
        ++bitmapY;
        ++labelX;
        ++labelY;
    }

    const wxColour parentBackground = GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
    // The outline takes the parent's colour even when an override of GetFaceColour gives the
    // inside another one.
    dc.SetPen(wxPen(parentBackground, 1));
    dc.SetBrush(wxBrush(GetFaceColour()));
    dc.DrawRectangle(item);

    if (!(m_style & zvkAdvancedButton3DFrame))
        drawFlatFrame(dc, item, pressedLook, disabled);
    else if (!(m_style & zvkAdvancedButtonHoverMode) || m_state.IsHovered() || pressedLook)
        drawThemedFrame(dc, item, pressedLook, focused, disabled);

    if (shown)
        dc.DrawBitmap(bitmap, bitmapX, bitmapY, true);

    const zvkRect labelRect(labelX, labelY, labelWidth, labelHeight);
    // The overlay must come before the label, since it changes every pixel in the inner rectangle
    // and would wash out the text too. The label keeps one colour for all states, so the disabled
    // colour is lent to it for this drawing and put back. The early return means a disabled button
    // gets no call to DrawFocusRectangle.
    if (disabled) {
        if (shown && !usable(m_disabledBitmap))
            ApplyDisabledOverlay(dc, item);
        const wxColour colour = m_label.GetColour();
        m_label.SetColour(m_disabledLabelColour);
        m_label.Draw(dc, labelRect);
        m_label.SetColour(colour);
        return;
    }
    m_label.Draw(dc, labelRect);
    if (focused && !(m_style & zvkAdvancedButtonNoFocus))
        DrawFocusRectangle(dc, item);
}

void zvkAdvancedButton::drawFlatFrame(wxDC& dc, const wxRect& rect, bool pressedLook, bool disabledLook)
{
    const bool hoverMode = m_style & zvkAdvancedButtonHoverMode;
    // At rest, a hover button with no border colour of its own shows just the face already filled
    // in by DrawItem.
    if (hoverMode && !m_state.IsHovered() && !pressedLook && !m_borderColour.IsOk() && m_borderWidth != 0)
        return;
    wxBrush fill(GetBackgroundColour());
    wxColour frame;
    if (disabledLook) {
        frame = m_disabledBorderColour;
    } else {
        frame = m_borderColour;
        // Hover colours also apply while the button is down, and each replaces the normal one only
        // if its owner has set it.
        if (hoverMode && (m_state.IsHovered() || m_state.IsDown())) {
            if (hoverBorderColour.IsOk())
                frame = hoverBorderColour;
            if (hoverBrush.IsOk())
                fill = hoverBrush;
        }
        if (!frame.IsOk())
            return;
        // The background picks the direction: (100, 100, 100) sums to 300 and counts as dark,
        // giving steps of +30 for the frame and +40 for the fill by default; (101, 100, 100) gives
        // -30 and -40. The pressed face colour, if its style bit is set, replaces the shifted
        // fill.
        if (threeDPress && pressedLook) {
            const bool dark = channelSum(GetBackgroundColour()) <= 300;
            frame = zvkShiftColour(frame, dark ? pressedPenStep : -pressedPenStep, false);
            fill = wxBrush(zvkShiftColour(fill.GetColour(), dark ? pressedBrushStep : -pressedBrushStep, false));
            if (m_style & zvkAdvancedButtonPressedFace)
                fill = wxBrush(m_pressedFaceColour);
        }
    }
    dc.SetPen(wxPen(frame, m_borderWidth));
    dc.SetBrush(fill);
    const int width = m_borderWidth;
    // A wide pen is centred on its path, so the path moves inwards. With width 3 in a 100 pixel
    // item the path runs from 1 to 98 and the stroke covers 0 to 99, with a corner radius of 6. At
    // width 0 the rectangle is one pixel larger on each side, so its outline falls outside the
    // item and just the fill shows.
    if (width >= 2)
        dc.DrawRoundedRectangle(rect.x + width / 2, rect.y + width / 2, rect.width - width + 1, rect.height - width + 1,
                                2 * width);
    else if (width == 1)
        dc.DrawRectangle(rect.x + 1, rect.y + 1, rect.width - 1, rect.height - 1);
    else
        dc.DrawRectangle(rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2);
}

// The parent's background under a partly transparent theme frame is already
// there: the whole item was filled with it first.
void zvkAdvancedButton::drawThemedFrame(wxDC& dc, const wxRect& item, bool pressedLook, bool focused, bool disabled)
{
    // One look is passed on, the first that applies: a disabled button that is toggled on is drawn
    // pressed. Holding the capture counts as hover, so the highlight stays while the pointer is
    // dragged off.
    int state = 0;
    if (pressedLook)
        state = wxCONTROL_PRESSED;
    else if (HasCapture() || m_state.IsHovered())
        state = wxCONTROL_CURRENT;
    else if (focused)
        state = wxCONTROL_ISDEFAULT;
    else if (disabled)
        state = wxCONTROL_DISABLED;
    wxRendererNative::Get().DrawPushButton(this, dc, item, state);

    const ThemeButtonFrame& frame = themeButtonFrame();
    // A colour the button only took over from its parent is no colour of its
    // own: the theme's face shows. Its own colour fills the face inside the
    // theme's border, so that the label, which may reach into the theme's
    // padding, stands on it whole.
    if (UseBgCol() && GetBackgroundColour() != GetFaceColour()) {
        // Without a pen the fill adds no outline of its own next to the theme's border.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(GetBackgroundColour()));
        // The corner radius shrinks with the inset so the curves stay parallel: radius 8 and
        // border 1 give 6. Small radii stop at 0, as a negative radius has another meaning to the
        // DC.
        dc.DrawRoundedRectangle(wxRect(item).Deflate(frame.border.x + 1, frame.border.y + 1),
                                std::max(frame.cornerRadius - frame.border.x - 1, 0));
    }
    if (focused && focusRectanglesShown(this))
        wxRendererNative::Get().DrawFocusRect(this, dc,
                                              wxRect(item).Deflate(frame.contentMargins.x, frame.contentMargins.y));
}
