// The image panel's mouse gestures: centre drag, rotation of the sector
// scheme, sector-edge drag, ellipse resize and the point information.
#include "foundation/translated_string.h"
#include "uikit/tool_tip.h"
#include "uikit/work_area.h"
#include "views/image_panel_cursors.h"
#include "views/qzr_image_panel.h"

#include <algorithm>
#include <cmath>

namespace {

const std::string dictionary = "tr_QZRImagePanel";

} // namespace

// Keeps a handler from running inside another one (a tooltip being created
// or shown can process events); the flag goes on every way out.
class zvkQZRImagePanel::BusyScope {
public:
    // Entry is judged from the flag before it is set, so a scope opened inside another finds it
    // already true and counts as not entered.
    explicit BusyScope(bool& busy) : m_busy(busy), m_entered(!busy) { m_busy = true; }
    ~BusyScope()
    {
        // Only the outermost scope clears the flag. If a refused inner handler cleared it too, the
        // next event would get in while the outer handler is still running.
        if (m_entered)
            m_busy = false;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    // False inside another handler: return at once.
    bool Entered() const { return m_entered; }

private:
    bool& m_busy;
    bool m_entered;
};

bool zvkQZRImagePanel::showsEditableOverlays() const
{
    return viewScheme().showSectors || viewScheme().showEllipse;
}

void zvkQZRImagePanel::ensureToolTip()
{
    if (!m_toolTip)
        m_toolTip = new zvkToolTip(nullptr, "");
}

void zvkQZRImagePanel::destroyToolTip()
{
    // Hidden first because Destroy may put the deletion off until later, and the read-out should
    // vanish at once. The pointer is then nulled, since other methods take a non-null one for a
    // live tooltip.
    if (!m_toolTip)
        return;
    m_toolTip->Hide();
    m_toolTip->Destroy();
    m_toolTip = nullptr;
}

void zvkQZRImagePanel::showToolTipNearCorner(const std::string& text)
{
    if (!m_toolTip)
        return;
    m_toolTip->SetText(text);
    // Just inside the bottom left corner: a client 300 high gives (2, 297), which is then turned
    // into screen coordinates.
    const wxPoint corner = ClientToScreen(wxPoint(2, GetClientSize().y - 3));
    m_toolTip->MoveNear(corner.x, corner.y, 0, zvkGetWorkAreaSize().y);
    m_toolTip->Show();
}

void zvkQZRImagePanel::captureMouse()
{
    // wxWidgets stacks captures and asserts on a release without one, so both helpers ask
    // HasCapture first and may be called in any state.
    if (!HasCapture())
        CaptureMouse();
}

void zvkQZRImagePanel::releaseMouse()
{
    if (HasCapture())
        ReleaseMouse();
}

// Runs the parent's handler before returning, so the parent may call back into the panel from
// here. Callers should have their own state settled first.
void zvkQZRImagePanel::notifyParent(wxEventType type)
{
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    if (GetParent())
        GetParent()->GetEventHandler()->ProcessEvent(event);
}

void zvkQZRImagePanel::Rotate180()
{
    changeGeometry(&zvkQZRImage::Rotate180);
}

void zvkQZRImagePanel::ResetGeometry()
{
    changeGeometry(&zvkQZRImage::ResetGeometry);
}

void zvkQZRImagePanel::changeGeometry(void (zvkQZRImage::*change)())
{
    // Copies, not references: a reference would follow the change below and compare equal to
    // itself.
    const zvkQZREllipseSemiaxes semiaxes = m_image.GetAttributes().GetEllipseSemiaxes();
    const zvkPoint centre = m_image.GetAttributes().GetCentre();
    const double angle = m_image.GetAttributes().GetAngle();
    (m_image.*change)();
    // The ellipse resize measures from this screen position, so it has to follow any move of the
    // centre in the image.
    placeCentreOnScreen();
    redraw();
    const bool semiaxesChanged = !(m_image.GetAttributes().GetEllipseSemiaxes() == semiaxes);
    const bool centreChanged = !(m_image.GetAttributes().GetCentre() == centre);
    const bool angleChanged = m_image.GetAttributes().GetAngle() != angle;
    // The specific events go out before the general one. A turn about an unmoved centre sends the
    // sectors event and then the modified event; changed semiaxes alone send only the modified
    // event.
    if (centreChanged)
        notifyParent(zvkEVT_QZR_IMAGE_CENTER_CHANGED);
    if (angleChanged)
        notifyParent(zvkEVT_QZR_IMAGE_SECTORS_CHANGED);
    if (semiaxesChanged || centreChanged || angleChanged)
        notifyParent(zvkEVT_QZR_IMAGE_MODIFIED);
}

// Picks the gesture by where the press falls and whether Ctrl is down. OnMotion then carries it on
// and OnLeftUp ends it, both going by the flags set here.
void zvkQZRImagePanel::OnLeftDown(wxMouseEvent& event)
{
    const BusyScope busy(m_busy);
    if (!busy.Entered() || !hasUsableClient())
        return;
    // Tested before m_editable, so in capture mode the parent hears of a press even when the panel
    // takes no edits.
    if (viewScheme().isCaptureMode) {
        notifyParent(zvkEVT_QZR_IMAGE_EDIT_MODE);
        return;
    }
    if (!m_editable || !showsEditableOverlays())
        return;
    SnapToPixel(event);
    // One gesture at a time: a left press during point information or another left gesture is
    // ignored.
    if (m_image.IsEmpty() || m_pointInfo || m_leftGesture)
        return;

    const wxPoint position = event.GetPosition();
    const wxPoint pixel = PanelToImage(position.x, position.y);
    // Measured in image pixels, not client pixels, so the grip around the centre grows and shrinks
    // on screen with the stretched picture.
    const double d = zvkDistance(pixel.x, pixel.y, m_image.GetCenterX(), m_image.GetCenterY());
    // A centre drag has no flag of its own: it is m_leftGesture with neither m_rotating nor
    // m_ellipseResize. The press itself already moves the centre to the pixel under the pointer.
    if (d < zvkCentreGripRadius) {
        ensureToolTip();
        m_leftGesture = true;
        captureMouse();
        SetCursor(zvkGetImagePanelCursor(zvkImagePanelCursor::HandPoint));
        MoveCentre(position.x, position.y);
        return;
    }
    // Showing sectors is not enough: with an empty set and no ellipse there is nothing to turn or
    // resize.
    const bool hasSectors = viewScheme().showSectors && m_image.GetAttributes().GetSectorSet().GetCount() > 0;
    if (!viewScheme().showEllipse && !hasSectors)
        return;
    ensureToolTip();
    m_leftGesture = true;
    captureMouse();
    if (event.ControlDown()) {
        SetCursor(zvkGetImagePanelCursor(zvkImagePanelCursor::EllipseChange));
        m_ellipseResize = true;
        m_pressPoint = position;
        const zvkQZREllipseSemiaxes& semiaxes = m_image.GetAttributes().GetEllipseSemiaxes();
        m_semiaxesAtPress = {semiaxes.a, semiaxes.b};
    } else {
        SetCursor(zvkGetImagePanelCursor(zvkImagePanelCursor::Rotation));
        m_rotating = true;
        BeginRotation(position.x, position.y);
    }
}

// Freezes the pointer angle, orientation and sectors of the press, from which RotateTo works out
// each later position.
void zvkQZRImagePanel::BeginRotation(int x, int y)
{
    const wxPoint pixel = PanelToImage(x, y);
    m_angleAtPress = AngleAt(pixel.x, pixel.y);
    m_orientationAtPress = m_image.GetAttributes().GetAngle();
    m_sectorsAtPress = m_image.GetAttributes().GetSectorSet();
    m_startEdge = false;
    m_endEdge = false;
    // The highlight dates from an earlier mouse event and the set may have shrunk since, so the
    // index is checked. The cast is sound only after the test for a negative index.
    if (m_highlightedSector >= 0 && static_cast<std::uint32_t>(m_highlightedSector) < m_sectorsAtPress.GetCount()) {
        const zvkQZRSector& sector = m_sectorsAtPress.GetSector(static_cast<std::uint32_t>(m_highlightedSector));
        m_endEdge = zvkTakesEndEdge(m_angleAtPress, sector.start, sector.end);
        m_startEdge = !m_endEdge;
    }
}

// Without editing only the read-out is sent. Otherwise the position is snapped first, so that
// read-out, highlight and gesture all work from the same pixel.
void zvkQZRImagePanel::OnMotion(wxMouseEvent& event)
{
    const BusyScope busy(m_busy);
    if (!busy.Entered() || !hasUsableClient())
        return;
    const bool inGesture = m_leftGesture || m_pointInfo;
    if (!m_editable || !showsEditableOverlays()) {
        SendMouseMove(event, inGesture);
        return;
    }
    SnapToPixel(event);
    if (m_image.IsEmpty())
        return;
    // A tooltip belongs to a running gesture, so one still present outside a gesture is dropped.
    if (m_toolTip && !inGesture)
        destroyToolTip();
    SendMouseMove(event, inGesture);
    UpdateSectorHighlight(event);
    if (m_leftGesture && event.Dragging()) {
        if (m_rotating)
            RotateTo(event.GetX(), event.GetY());
        else if (m_ellipseResize)
            ResizeEllipse(event.GetX(), event.GetY());
        else
            MoveCentre(event.GetX(), event.GetY());
    }
}

void zvkQZRImagePanel::UpdateSectorHighlight(const wxMouseEvent& event)
{
    // The highlight stays fixed during a rotation; otherwise the pointer crossing into a neighbour
    // would switch the drag to another sector.
    if (m_rotating)
        return;
    int index = -1;
    if (event.ShiftDown()) {
        const wxPoint pixel = PanelToImage(event.GetX(), event.GetY());
        // Sector angles are kept relative to the orientation, so it is taken off first: a pointer
        // at 1.5 radians with an orientation of 0.5 looks up 1.0.
        index = m_image.GetAttributes().GetSectorSet().FindSector(AngleAt(pixel.x, pixel.y) -
                                                                  m_image.GetAttributes().GetAngle());
    }
    // Motion events come in quick succession, so the picture is drawn again only when the
    // highlight really changes.
    if (index == m_highlightedSector)
        return;
    m_highlightedSector = index;
    redraw();
}

void zvkQZRImagePanel::MoveCentre(int x, int y)
{
    const wxSize client = GetClientSize();
    // With the mouse captured the pointer may leave the client, so the position is held to its
    // edge: in a client 400 wide, 450 becomes 399. The client must be at least one pixel each way,
    // or the bounds would cross.
    x = std::clamp(x, 0, client.x - 1);
    y = std::clamp(y, 0, client.y - 1);
    const wxPoint pixel = PanelToImage(x, y);
    // On false the screen centre, the picture and the tooltip all stay as they were.
    if (!m_image.SetCenter(pixel.x, pixel.y, true))
        return;
    m_centreOnScreen = wxPoint(x, y);
    redraw();
    if (m_toolTip) {
        // Users count pixels from 1, so pixel (0, 0) reads as 1, 1.
        showToolTipNearCorner(zvkTranslatedString(dictionary, "CenterPosition")
                                  .SetArg("x", pixel.x + 1)
                                  .SetArg("y", pixel.y + 1)
                                  .GetText());
    }
}

// The turn is taken from the press, not from the last motion, so errors do not add up over a long
// drag and returning to the press angle undoes it.
void zvkQZRImagePanel::RotateTo(int x, int y)
{
    const wxPoint pixel = PanelToImage(x, y);
    const zvkWholeDegreeTurn turn = zvkTurnBetween(m_angleAtPress, AngleAt(pixel.x, pixel.y));
    if (m_highlightedSector < 0) {
        m_image.SetSectorSet(m_sectorsAtPress);
        m_image.SetOrientation(m_orientationAtPress + turn.radians);
        redraw();
        if (m_toolTip)
            showToolTipNearCorner(
                zvkTranslatedString(dictionary, "RotationAngle").SetArg("Angle", turn.degrees).GetText());
        return;
    }
    // The set may have been replaced during the drag: an index it no longer
    // holds moves nothing.
    const auto index = static_cast<std::uint32_t>(m_highlightedSector);
    // The same index is used in both the set from the press and the current one, so it has to be
    // valid in each.
    if (!m_sectorEdgesEditable || index >= m_sectorsAtPress.GetCount() ||
        index >= m_image.GetAttributes().GetSectorSet().GetCount())
        return;
    const zvkQZRSector& atPress = m_sectorsAtPress.GetSector(index);
    // The edge's angle at the press plus the turn: an edge at 1.0 radians and a turn of 0.5 give
    // 1.5 before normalising.
    const double base = m_startEdge ? atPress.start : m_endEdge ? atPress.end : 0.0;
    const double angle = zvkNormalizeAngle(base + turn.radians);
    // Only the dragged edge is replaced, in a copy that goes back through SetSectorSet; the other
    // edge and the other sectors keep their current values.
    zvkQZRSectorSet sectors = m_image.GetAttributes().GetSectorSet();
    if (m_startEdge)
        sectors[index].start = angle;
    else if (m_endEdge)
        sectors[index].end = angle;
    m_image.SetSectorSet(sectors);
    redraw();
    if (m_toolTip) {
        // Read back from the image, so the tooltip shows what it holds after taking the set.
        const zvkQZRSector& now = m_image.GetAttributes().GetSectorSet().GetSector(index);
        showToolTipNearCorner(zvkTranslatedString(dictionary, "SectorInfo")
                                  .SetArg("StartAngle", zvkWholeDegrees(now.start))
                                  .SetArg("EndAngle", zvkWholeDegrees(now.end))
                                  .SetArg("SectorSize", zvkWholeDegrees(now.GetWidth()))
                                  .GetText());
    }
}

void zvkQZRImagePanel::ResizeEllipse(int x, int y)
{
    // -1 means that no press has been recorded, so there is nothing to measure from.
    if (m_semiaxesAtPress.a == -1 || m_semiaxesAtPress.b == -1)
        return;
    zvkEllipseResize resize;
    resize.orientation = m_image.GetAttributes().GetAngle();
    // The centre, the press point and the pointer are all client positions here, so their
    // distances can be compared.
    resize.centreX = m_centreOnScreen.x;
    resize.centreY = m_centreOnScreen.y;
    resize.pressX = m_pressPoint.x;
    resize.pressY = m_pressPoint.y;
    resize.semiaxisAAtPress = m_semiaxesAtPress.a;
    resize.semiaxisBAtPress = m_semiaxesAtPress.b;
    resize.semiaxisA = m_image.GetAttributes().GetEllipseSemiaxes().a;
    resize.semiaxisB = m_image.GetAttributes().GetEllipseSemiaxes().b;
    resize.horizontal = horizontalExtent();
    resize.vertical = verticalExtent();
    const zvkSemiaxes semiaxes = zvkResizedSemiaxes(resize, x, y);
    m_image.SetEllipseSemiaxes(semiaxes.a, semiaxes.b, true);
    redraw();
}

void zvkQZRImagePanel::OnLeftUp(wxMouseEvent& event)
{
    const BusyScope busy(m_busy);
    if (!busy.Entered())
        return;
    // Done before the early returns, so a gesture cursor does not outlast the button even when the
    // rest is skipped.
    SetCursor(wxNullCursor);
    if (!hasUsableClient() || !m_editable || viewScheme().isCaptureMode || !showsEditableOverlays())
        return;
    SnapToPixel(event);
    if (m_image.IsEmpty() || m_pointInfo)
        return;
    destroyToolTip();

    // Worked out before the flags are cleared below. A release with no gesture and no highlight
    // leaves both false, and the parent hears nothing.
    const bool sectorsEvent = m_ellipseResize || m_rotating || m_highlightedSector >= 0;
    const bool centreEvent = !sectorsEvent && m_leftGesture;

    m_sectorsAtPress = zvkQZRSectorSet();
    m_rotating = false;
    m_ellipseResize = false;
    m_pressPoint = wxPoint(-1, -1);
    m_semiaxesAtPress = {-1, -1};
    if (m_highlightedSector >= 0) {
        m_highlightedSector = -1;
        m_startEdge = false;
        m_endEdge = false;
        redraw();
    }
    // The gesture is over and the mouse released before the parent is told, because its handlers
    // run inside the calls below and may use the panel.
    m_leftGesture = false;
    releaseMouse();

    if (sectorsEvent)
        notifyParent(zvkEVT_QZR_IMAGE_SECTORS_CHANGED);
    if (centreEvent)
        notifyParent(zvkEVT_QZR_IMAGE_CENTER_CHANGED);
    if (sectorsEvent || centreEvent)
        notifyParent(zvkEVT_QZR_IMAGE_MODIFIED);
}

// Unlike the left gestures, this needs no visible sectors or ellipse. Shift is left out, as it
// selects a sector.
void zvkQZRImagePanel::OnRightDown(wxMouseEvent& event)
{
    const BusyScope busy(m_busy);
    if (!busy.Entered() || !hasUsableClient() || !m_editable)
        return;
    SnapToPixel(event);
    if (m_image.IsEmpty() || m_pointInfo || m_leftGesture || event.ShiftDown())
        return;
    ensureToolTip();
    m_pointInfo = true;
    captureMouse();
    ShowPointInfo(event.GetPosition());
}

void zvkQZRImagePanel::OnRightUp(wxMouseEvent& event)
{
    const BusyScope busy(m_busy);
    if (!busy.Entered())
        return;
    SetCursor(wxNullCursor);
    if (!hasUsableClient() || !m_editable)
        return;
    SnapToPixel(event);
    if (m_image.IsEmpty() || m_leftGesture)
        return;
    destroyToolTip();
    m_pointInfo = false;
    releaseMouse();
    // The point's marks are part of the back buffer, so it is drawn anew to remove them.
    redraw();
}

void zvkQZRImagePanel::OnLeave(wxMouseEvent& event)
{
    const BusyScope busy(m_busy);
    if (!busy.Entered() || !hasUsableClient())
        return;
    // During a gesture the mouse is captured and the drag goes on outside the window, so its
    // tooltip stays.
    if (m_toolTip && !m_leftGesture && !m_pointInfo)
        destroyToolTip();
    // No point, so that every read-out of the pointer blanks.
    zvkQZRImageMouseMoveEvent cleared(GetId());
    cleared.noPoint = true;
    cleared.SetEventObject(this);
    GetEventHandler()->ProcessEvent(cleared);
    // Without Shift, UpdateSectorHighlight ends up with no sector whatever the position, so the
    // highlight goes out unless a rotation is running.
    event.SetShiftDown(false);
    UpdateSectorHighlight(event);
}
