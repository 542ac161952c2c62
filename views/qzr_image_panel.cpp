/*
 * Shows an image with its overlays and translates between panel and image coordinates. Most
 * setters pass a value to m_image and call redraw, which marks the back buffer stale; the next
 * paint then rebuilds it through GetBackBuffer. paintNow shows the buffer as it is, which lets
 * ShowPointInfo draw temporary marks into it that last until the next rebuild. The centre's panel
 * position is kept in m_centreOnScreen and has to be renewed when image, centre or panel size
 * changes.
 */
#include "views/qzr_image_panel.h"

#include "charts/drawing_tools.h"
#include "foundation/translated_string.h"
#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/text_extent.h"
#include "uikit/tool_tip.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"
#include "views/image_point_info.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>

#include <algorithm>
#include <utility>

namespace {

const std::string dictionary = "tr_QZRImagePanel";

} // namespace

wxBEGIN_EVENT_TABLE(zvkQZRImagePanel, zvkPanel)
    EVT_LEFT_DOWN(zvkQZRImagePanel::OnLeftDown)
    EVT_LEFT_UP(zvkQZRImagePanel::OnLeftUp)
    EVT_RIGHT_DOWN(zvkQZRImagePanel::OnRightDown)
    EVT_RIGHT_UP(zvkQZRImagePanel::OnRightUp)
    EVT_MOTION(zvkQZRImagePanel::OnMotion)
    EVT_LEAVE_WINDOW(zvkQZRImagePanel::OnLeave)
    EVT_MOUSE_CAPTURE_LOST(zvkQZRImagePanel::OnCaptureLost)
    EVT_SIZE(zvkQZRImagePanel::OnSize)
    EVT_PAINT(zvkQZRImagePanel::OnPaint)
    EVT_ERASE_BACKGROUND(zvkQZRImagePanel::OnEraseBackground)
wxEND_EVENT_TABLE()

zvkQZRImagePanel::zvkQZRImagePanel(wxWindow* parent)
    : zvkPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel")
{
    Clear();
}

zvkQZRImagePanel::~zvkQZRImagePanel()
{
    // A window may not die holding the mouse, as it can in mid-gesture.
    releaseMouse();
    destroyToolTip();
}

// Renders into a new bitmap and optionally copies it to target. For a 640 by 480 image in a 320 by
// 240 panel, fit gives 320 by 240 and otherwise the result is 640 by 480. Without an image the
// panel's size is used for the notice. The result is a null bitmap when no area is left, so
// callers have to test IsOk.
wxBitmap zvkQZRImagePanel::Draw(wxDC* target, bool fit)
{
    int w = m_image.GetWidth();
    int h = m_image.GetHeight();
    if (fit || w <= 0 || h <= 0)
        GetClientSize(&w, &h);
    if (w <= 0 || h <= 0)
        return wxNullBitmap;

    wxBitmap bitmap(w, h, 24);
    wxMemoryDC dc(bitmap);
    if (m_image.IsEmpty()) {
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
        dc.SetBrush(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(0, 0, w, h);
        const wxFont font = zvkGetDefaultFont();
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        const std::string text = zvkTranslate(dictionary, "ImageIsNotLoaded");
        const wxSize extent = zvkGetTextExtent(text, font);
        // Half of the space left over goes on each side: a text 100 wide in a width of 300 starts
        // at 100.
        zvkDrawMultilineText(dc, (w - extent.x) / 2, (h - extent.y) / 2, extent.x, text, false);
    } else {
        m_image.DrawOverlays(dc, zvkRect(0, 0, w, h), m_image.GetAttributes().GetSectorSet(), m_highlightedSector,
                             false, true);
    }
    if (target)
        target->Blit(0, 0, w, h, &dc, 0, 0, wxCOPY, false);
    // The bitmap must be deselected before the caller can use it in another DC.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

void zvkQZRImagePanel::redraw()
{
    // Marked before painting, since the paint handler decides by this flag whether to rebuild the
    // picture.
    m_backBufferStale = true;
    paintNow();
}

// Rebuilds the picture when it is stale, missing or of another size than the panel. With no client
// area the result is invalid, and the next call tries again.
const wxBitmap& zvkQZRImagePanel::GetBackBuffer()
{
    if (m_backBufferStale || !m_backBuffer.IsOk() || m_backBuffer.GetSize() != GetClientSize()) {
        m_backBuffer = Draw(nullptr, true);
        m_backBufferStale = false;
    }
    return m_backBuffer;
}

// Repaints without marking the buffer stale, so marks drawn into it survive.
void zvkQZRImagePanel::paintNow()
{
    zvkRedrawWindow(this, true);
}

void zvkQZRImagePanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // The call also refreshes m_backBuffer, which the next line draws.
    if (GetBackBuffer().IsOk())
        dc.DrawBitmap(m_backBuffer, 0, 0, false);
}

void zvkQZRImagePanel::OnEraseBackground(wxEraseEvent&)
{
}

void zvkQZRImagePanel::OnSize(wxSizeEvent&)
{
    // Goes through applyImage and not just redraw, because the centre's position on the panel
    // depends on the client size.
    applyImage(true);
}

void zvkQZRImagePanel::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // A gesture cut short may have left its marks in the buffer; the rebuild removes them.
    redraw();
}

void zvkQZRImagePanel::Clear()
{
    m_image.Release();
    // The point (-1, -1) stands for no centre on the panel.
    m_centreOnScreen = wxPoint(-1, -1);
    redraw();
}

void zvkQZRImagePanel::SetImage(const zvkQZRImage& image, bool redrawNow)
{
    // Skips the copy when the caller passes the panel's own image back to have it applied again.
    if (&image != &m_image)
        m_image = image;
    applyImage(redrawNow);
}

void zvkQZRImagePanel::SetImage(zvkQZRImage&& image, bool redrawNow)
{
    m_image = std::move(image);
    applyImage(redrawNow);
}

// The common end of both SetImage overloads and of OnSize. It gives the image the panel's view
// scheme before anything is drawn.
void zvkQZRImagePanel::applyImage(bool redrawNow)
{
    if (m_image.IsEmpty()) {
        // An empty image is cleared and redrawn even when redrawNow is false.
        Clear();
        return;
    }
    const zvkQZRViewSchemeParameters scheme = viewScheme();
    m_image.SetViewScheme(scheme);
    placeCentreOnScreen();
    if (redrawNow)
        redraw();
}

void zvkQZRImagePanel::placeCentreOnScreen()
{
    m_centreOnScreen = wxPoint(-1, -1);
    // A coordinate of -1 in either direction means that the image has no centre, and the panel
    // position then stays at (-1, -1).
    if (m_image.GetCenterX() != -1 && m_image.GetCenterY() != -1)
        m_centreOnScreen = ImageToPanel(m_image.GetCenterX(), m_image.GetCenterY());
}

void zvkQZRImagePanel::SetAttributes(const zvkQZRAttributes& attributes)
{
    m_image.SetAttributes(attributes);
    // Without an image the picture is just the notice, which attributes do not change.
    if (!m_image.IsEmpty())
        redraw();
}

void zvkQZRImagePanel::SetNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter)
{
    m_image.SetNoiseFilter(noiseFilter);
    redraw();
}

void zvkQZRImagePanel::SetCenteringMethod(const zvkQZRCenteringMethodParameters& centeringMethod)
{
    m_image.SetCenteringMethod(centeringMethod);
    redraw();
}

void zvkQZRImagePanel::SetOrientation(double angle)
{
    m_image.SetOrientation(angle);
    redraw();
}

void zvkQZRImagePanel::SetSectorSet(const zvkQZRSectorSet& sectorSet)
{
    m_image.SetSectorSet(sectorSet);
    redraw();
}

void zvkQZRImagePanel::SetViewScheme(const zvkQZRViewSchemeParameters& scheme)
{
    m_image.SetViewScheme(scheme);
    redraw();
}

void zvkQZRImagePanel::SetEllipseSemiaxes(int a, int b)
{
    m_image.SetEllipseSemiaxes(a, b, false);
    redraw();
}

void zvkQZRImagePanel::SetCalibration(const zvkQZRCalibration& calibration)
{
    // Unlike the setters around it, this one does not redraw.
    m_image.SetCalibration(calibration);
}

void zvkQZRImagePanel::SetCenter(int x, int y)
{
    // When the image reports false, both the stored panel position and the picture stay as they
    // are.
    if (!m_image.SetCenter(x, y, false))
        return;
    placeCentreOnScreen();
    redraw();
}

const zvkQZRViewSchemeParameters* zvkQZRImagePanel::GetViewScheme() const
{
    return &viewScheme();
}

void zvkQZRImagePanel::SetEditable(bool editable, bool refresh)
{
    m_editable = editable;
    // Repaints the existing buffer without rebuilding it, and not at all while the panel is out of
    // sight.
    if (refresh && IsShownOnScreen())
        Refresh(true);
}

void zvkQZRImagePanel::ClearEditable()
{
    // Withdraws both permissions together and leaves repainting to the caller.
    m_editable = false;
    m_sectorEdgesEditable = false;
}

zvkImage zvkQZRImagePanel::GetScreenImage()
{
    // Drawn afresh at the image's own size, so neither the panel's scaling nor the marks of
    // ShowPointInfo get into it.
    const wxBitmap picture = Draw(nullptr, false);
    return picture.IsOk() ? zvkImage(picture) : zvkImage();
}

bool zvkQZRImagePanel::CopyToClipboard()
{
    return GetScreenImage().CopyToClipboard();
}

bool zvkQZRImagePanel::hasUsableClient() const
{
    const wxSize client = GetClientSize();
    return client.x > 0 && client.y > 0;
}

// Pairs the panel's length with the image's for one axis. It is read anew on each conversion, so a
// resize needs no update here.
zvkPanelExtent zvkQZRImagePanel::horizontalExtent() const
{
    return {GetClientSize().x, m_image.GetWidth()};
}

zvkPanelExtent zvkQZRImagePanel::verticalExtent() const
{
    return {GetClientSize().y, m_image.GetHeight()};
}

wxPoint zvkQZRImagePanel::PanelToImage(int x, int y) const
{
    return wxPoint(zvkPanelToImageAxis(x, horizontalExtent()), zvkPanelToImageAxis(y, verticalExtent()));
}

wxPoint zvkQZRImagePanel::ImageToPanel(int column, int row) const
{
    return wxPoint(zvkImageToPanelAxis(column, horizontalExtent()), zvkImageToPanelAxis(row, verticalExtent()));
}

// Moves the event to the panel position of the image pixel under it, by converting there and back.
// Positions that fall on the same pixel come out the same.
void zvkQZRImagePanel::SnapToPixel(wxMouseEvent& event) const
{
    const wxPoint pixel = PanelToImage(event.GetX(), event.GetY());
    event.SetPosition(ImageToPanel(pixel.x, pixel.y));
}

double zvkQZRImagePanel::AngleAt(int column, int row) const
{
    return zvkAngleAbout(column, row, m_image.GetCenterX(), m_image.GetCenterY());
}

void zvkQZRImagePanel::SendMouseMove(const wxMouseEvent& mouse, bool inGesture)
{
    zvkQZRImageMouseMoveEvent event(GetId());
    event.SetEventObject(this);
    const wxPoint pixel = PanelToImage(mouse.GetX(), mouse.GetY());
    // The upper bounds are exclusive: in an image 640 wide, column 639 is the last and 640 is
    // outside. During a gesture the event is still sent, but as one without a point.
    if (inGesture || pixel.x < 0 || pixel.x >= m_image.GetWidth() || pixel.y < 0 || pixel.y >= m_image.GetHeight()) {
        event.noPoint = true;
    } else {
        event.x = pixel.x;
        event.y = pixel.y;
        event.centreX = m_image.GetCenterX();
        event.centreY = m_image.GetCenterY();
        event.angle = AngleAt(pixel.x, pixel.y);
        event.distance = zvkRoundedDistance(pixel.x, pixel.y, event.centreX, event.centreY);
        const zvkQZRSectorSet& sectors = m_image.GetAttributes().GetSectorSet();
        // Sectors are counted from the scheme's own angle: a point at 100 in a scheme turned by 30
        // is looked up at 70. The result is checked against the sector count before it is used as
        // an index.
        const std::int32_t sector = sectors.FindSector(event.angle - m_image.GetAttributes().GetAngle());
        if (sector >= 0 && static_cast<std::uint32_t>(sector) < sectors.GetCount()) {
            event.sector = sector;
            event.sectorDescription = sectors.GetSector(static_cast<std::uint32_t>(sector)).description;
        }
        // Follows the view scheme's showNoise, as the reading in ShowPointInfo does.
        event.intensity = m_image.GetIntensity(pixel.x, pixel.y, !viewScheme().showNoise);
    }
    GetEventHandler()->ProcessEvent(event);
}

// Judges the background by the top left pixel of the back buffer, and cuts out that one pixel so
// that the whole bitmap need not be converted. Green serves when there is no buffer.
wxColour zvkQZRImagePanel::PickContrastColour() const
{
    if (!m_backBuffer.IsOk())
        return wxColour(0, 255, 0);
    const wxImage corner = m_backBuffer.GetSubBitmap(wxRect(0, 0, 1, 1)).ConvertToImage();
    return zvkContrastMarkColour(corner.GetRed(0, 0), corner.GetGreen(0, 0), corner.GetBlue(0, 0));
}

// Draws a line from the centre to the point and shows the point's values in the tool tip. Does
// nothing without a tool tip.
void zvkQZRImagePanel::ShowPointInfo(wxPoint position)
{
    if (!m_toolTip)
        return;
    const wxSize client = GetClientSize();
    // A drag can leave the panel, so the point is pulled back to its edge: in a width of 300, 350
    // becomes 299. std::clamp requires the client area to be at least one pixel each way.
    position.x = std::clamp(position.x, 0, client.x - 1);
    position.y = std::clamp(position.y, 0, client.y - 1);

    // Starts from a fresh picture, so the marks of the previous call are gone.
    m_backBuffer = Draw(nullptr, true);
    // Has to be false here, or the coming paint would rebuild the buffer and wipe out the marks.
    m_backBufferStale = false;
    if (m_backBuffer.IsOk()) {
        // The DC lives only in this block, so the bitmap is free again before paintNow draws it.
        wxMemoryDC dc(m_backBuffer);
        // Whole pixels of the one mark colour.
        const zvkAliasedDrawing aliased(dc);
        dc.SetPen(wxPen(PickContrastColour(), 1, wxPENSTYLE_SHORT_DASH));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawLine(m_centreOnScreen, position);
        for (const wxPoint& end : {m_centreOnScreen, position})
            dc.DrawEllipse(end.x - 3, end.y - 3, 6, 6);
    }
    paintNow();

    // Uses the clamped position, so the values belong to the end of the line that was drawn.
    const wxPoint pixel = PanelToImage(position.x, position.y);
    const wxPoint screen = ClientToScreen(position);
    const zvkQZRAttributes& attributes = m_image.GetAttributes();
    zvkPointInfoValues values;
    values.column = pixel.x;
    values.row = pixel.y;
    values.centreX = m_image.GetCenterX();
    values.centreY = m_image.GetCenterY();
    values.schemeAngle = attributes.GetAngle();
    values.semiaxisA = attributes.GetEllipseSemiaxes().a;
    values.semiaxisB = attributes.GetEllipseSemiaxes().b;
    values.pointAngle = AngleAt(pixel.x, pixel.y);
    values.distance = zvkRoundedDistance(pixel.x, pixel.y, values.centreX, values.centreY);
    values.intensity = m_image.GetIntensity(pixel.x, pixel.y, !viewScheme().showNoise);
    const zvkQZRSectorSet& sectors = attributes.GetSectorSet();
    const std::int32_t sector = sectors.FindSector(values.pointAngle - values.schemeAngle);
    if (sector >= 0 && static_cast<std::uint32_t>(sector) < sectors.GetCount()) {
        values.sector = sector;
        values.sectorDescription = sectors.GetSector(static_cast<std::uint32_t>(sector)).description;
    }

    // Each line is translated, filled with its arguments and given its suffix; a line break goes
    // before every line but the first, so none is left at the end.
    std::string text;
    for (const zvkPointInfoLine& line : zvkPointInfoLines(values)) {
        zvkTranslatedString translated(dictionary, line.key);
        for (const auto& [name, value] : line.arguments)
            translated.SetArg(name, value);
        if (!text.empty())
            text += "\n";
        text += translated.GetText();
        text += line.suffix;
    }
    m_toolTip->SetText(text);
    // Both the point and the centre are passed in screen coordinates, as the tool tip is placed on
    // the screen and not within the panel.
    m_toolTip->MoveNear(screen.x, screen.y, ClientToScreen(m_centreOnScreen).x, ClientToScreen(m_centreOnScreen).y);
    if (!m_toolTip->IsShown())
        m_toolTip->Show();
}
