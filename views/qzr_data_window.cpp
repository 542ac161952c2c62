/*
 * Frames an image panel in nested windows: the window holds an interior, the interior stacks a
 * placeholder, a row for extras and a caption row, and the placeholder holds the image panel. A
 * change of title, number or size leads to a new layout and then to FitTitle, which cuts the title
 * to the width its label has just received. Selection and highlight are flags that UpdateColours
 * turns into colours before an event reports the change, whether they come from the mouse, the
 * menu or a caller. Opening the file itself is left to the subclass's Load and Unload, which
 * LoadFile calls in order.
 */
#include "views/qzr_data_window.h"

#include "foundation/translated_string.h"
#include "foundation/trim.h"
#include "uikit/fonts.h"
#include "uikit/markup_escape.h"
#include "uikit/markup_layout.h"
#include "uikit/menu.h"
#include "uikit/paint_buffer.h"
#include "uikit/static_text.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"
#include "views/data_window_colours.h"
#include "views/popup_menu.h"
#include "views/qzr_data_window_interior.h"
#include "views/title_fitting.h"

#include <wx/sizer.h>

#include <algorithm>

namespace {

constexpr long windowStyle = wxCLIP_CHILDREN | wxTAB_TRAVERSAL;
constexpr int fitCentred = zvkFitCentreHorizontal | zvkFitCentreVertical;
// The minimum of 60 x 45 has the same 4:3 shape as the 320 x 240 that UpdateLayout assumes without
// an image.
constexpr int minimumWidth = 60;
constexpr int minimumHeight = 45;
constexpr int labelMargin = 2;

zvkStaticText* makeLabel(wxWindow* parent, const wxColour& background, const wxColour& text)
{
    auto* label = new zvkStaticText(parent, wxID_ANY, "", zvkMarkupAlignCentre | zvkMarkupAlignMiddle);
    label->SetFont(zvkGetBoldFont(), false, false);
    label->SetBackgroundColour(background, false);
    label->SetForegroundColour(text, false);
    label->SetBorder(true, wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    label->SetTextMargins(labelMargin, labelMargin, labelMargin, labelMargin);
    label->FitSize(wxDefaultSize);
    // Stands in until SetNumber or FitTitle writes the real text; the constructor hides both
    // labels in their sizer.
    label->SetText("Dummy", false);
    return label;
}

} // namespace

// Command events climb from child to parent, so the image panel's notifications are caught here
// under any id and handed on by OnImageEdit.
wxBEGIN_EVENT_TABLE(zvkQZRDataWindow, zvkFittingPanel)
    EVT_LEFT_UP(zvkQZRDataWindow::OnLeftUp)
    EVT_RIGHT_UP(zvkQZRDataWindow::OnRightUp)
    EVT_LEFT_DCLICK(zvkQZRDataWindow::OnLeftDClick)
    EVT_RIGHT_DCLICK(zvkQZRDataWindow::OnRightDClick)
    EVT_COMMAND(wxID_ANY, zvkEVT_QZR_IMAGE_SECTORS_CHANGED, zvkQZRDataWindow::OnImageEdit)
    EVT_COMMAND(wxID_ANY, zvkEVT_QZR_IMAGE_CENTER_CHANGED, zvkQZRDataWindow::OnImageEdit)
    EVT_COMMAND(wxID_ANY, zvkEVT_QZR_IMAGE_MODIFIED, zvkQZRDataWindow::OnImageEdit)
    EVT_COMMAND(wxID_ANY, zvkEVT_QZR_IMAGE_EDIT_MODE, zvkQZRDataWindow::OnImageEdit)
    EVT_COMMAND(wxID_ANY, zvkEVT_POPUP_MENU_OPENING, zvkQZRDataWindow::OnPopupOpening)
    EVT_MENU(zvkIds.PopupEditSectors.GetId(), zvkQZRDataWindow::OnEditSectors)
    EVT_MENU(zvkIds.PopupSelect.GetId(), zvkQZRDataWindow::OnSelect)
    EVT_MENU(zvkIds.PopupUnselect.GetId(), zvkQZRDataWindow::OnUnselect)
    EVT_MENU(zvkIds.PopupCopyToClipboard.GetId(), zvkQZRDataWindow::OnCopyToClipboard)
    EVT_SIZE(zvkQZRDataWindow::OnSize)
    EVT_MOVE(zvkQZRDataWindow::OnMove)
wxEND_EVENT_TABLE()

zvkQZRDataWindow::zvkQZRDataWindow(wxWindow* parent, int style, const std::string& title, wxWindowID id,
                                   const wxPoint& position, const wxSize& size)
    : zvkFittingPanel(parent, fitCentred, id, position, size, windowStyle, "zvkQZRDataWindow"), m_style(style)
{
    const wxColour background = GetBackgroundColour();
    m_interior = new zvkQZRDataWindowInterior(this);
    m_interior->SetBackgroundColour(background);
    m_interior->SetForegroundColour(background);

    m_placeholder = new zvkFittingPanel(m_interior, fitCentred, wxID_ANY, wxDefaultPosition, wxDefaultSize, windowStyle,
                                        "placeholder");
    m_placeholder->SetBackgroundColour(background);
    m_placeholder->SetForegroundColour(background);

    m_imagePanel = new zvkQZRImagePanel(m_placeholder);
    m_imagePanel->SetBackgroundColour(background);
    m_imagePanel->SetSectorEdgesEditable((style & zvkDW_EDIT_SECTOR_EDGES) != 0);
    m_imagePanel->SetEditable(true, false);

    m_numberLabel = makeLabel(m_interior, *wxWHITE, *wxBLACK);
    m_titleLabel = makeLabel(m_interior, zvkGetDarkerColour(background), *wxWHITE);

    m_labelsSizer = new wxBoxSizer(wxHORIZONTAL);
    m_labelsSizer->Add(m_numberLabel, 0, wxRIGHT, labelMargin);
    m_labelsSizer->Add(m_titleLabel, 1);
    // Visibility has two levels: each label is shown or hidden in this row, and showCaption shows
    // or hides the row as a whole.
    m_labelsSizer->Show(m_numberLabel, false);
    m_labelsSizer->Show(m_titleLabel, false);
    m_extrasSizer = new wxBoxSizer(wxVERTICAL);

    auto* main = new wxBoxSizer(wxVERTICAL);
    // The borders start at 0 and get their width from UpdateBorders once there is a caption.
    main->Add(m_placeholder, 1, wxEXPAND | wxLEFT | wxTOP | wxRIGHT, 0);
    main->Add(m_extrasSizer, 0, wxEXPAND | wxLEFT | wxRIGHT, 0);
    main->Add(m_labelsSizer, 0, wxEXPAND | wxALL, 0);
    main->SetItemMinSize(m_placeholder, minimumWidth, minimumHeight);
    main->Show(m_extrasSizer, false);
    main->Show(m_labelsSizer, false);
    m_interior->SetSizer(main);

    m_placeholder->SetChild(m_imagePanel);
    m_placeholder->Fit();
    // Comes last, because a title leads through showCaption to code that needs the labels and the
    // sizers. During construction this class's own SetLabel runs, even if a subclass overrides it.
    // An empty title equals the initial one and returns at once.
    SetLabel(zvkToWxString(title));
}

const zvkQZRViewSchemeParameters* zvkQZRDataWindow::GetViewScheme() const
{
    return m_imagePanel->GetViewScheme();
}

bool zvkQZRDataWindow::LoadFile(const std::string& path)
{
    m_imagePanel->Clear();
    // Unload runs while m_filePath still names the old file; only then is the new path stored for
    // Load.
    Unload();
    m_filePath = path;
    m_imageFromFile = true;
    const bool loaded = Load();
    // Set again so that the flag is true here whatever Load did to it, also when loading failed.
    m_imageFromFile = true;
    UpdateLayout();
    return loaded;
}

bool zvkQZRDataWindow::HasImage() const
{
    return !m_imagePanel->GetImage().IsEmpty();
}

// The handlers run before this returns, so callers change their state first and a handler already
// sees the new one.
void zvkQZRDataWindow::sendEvent(wxEventType type)
{
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void zvkQZRDataWindow::SetSelected(bool selected)
{
    m_selected = selected;
    UpdateColours();
    sendEvent(selected ? zvkEVT_DATA_WINDOW_SELECTED : zvkEVT_DATA_WINDOW_UNSELECTED);
}

void zvkQZRDataWindow::SetHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    UpdateColours();
    sendEvent(highlighted ? zvkEVT_DATA_WINDOW_HIGHLIGHTED : zvkEVT_DATA_WINDOW_UNHIGHLIGHTED);
}

void zvkQZRDataWindow::UpdateColours()
{
    const zvkDataWindowColours colours = zvkGetDataWindowColours(GetBackgroundColour(), m_highlighted, m_selected);
    // The background is set only when it differs. The frame's colour is passed on as the
    // interior's foreground colour.
    if (m_interior->GetBackgroundColour() != colours.interiorBackground)
        m_interior->SetBackgroundColour(colours.interiorBackground);
    m_interior->SetForegroundColour(colours.frame);
    m_titleLabel->SetBackgroundColour(colours.titleBackground, false);
    m_titleLabel->SetForegroundColour(colours.titleText, false);
    m_numberLabel->SetBackgroundColour(colours.numberBackground, false);
    m_numberLabel->SetForegroundColour(colours.numberText, false);
    // Redrawing comes last, after the interior and both labels have their new colours.
    zvkRedrawWindow(this, true);
}

bool zvkQZRDataWindow::SetBackgroundColour(const wxColour& colour)
{
    const bool changed = zvkFittingPanel::SetBackgroundColour(colour);
    // The interior is null until the constructor makes it. It first takes the plain colour;
    // UpdateColours then derives the one for the selected or highlighted state from the window's
    // new background.
    if (m_interior) {
        m_interior->SetBackgroundColour(colour);
        UpdateColours();
    }
    return changed;
}

// With a title or a number there are 2 pixels around each part; without either the margin is 0.
int zvkQZRDataWindow::captionMargin() const
{
    return hasCaption() ? labelMargin : 0;
}

// The order matters: the row is shown and laid out first so that the title label has its width,
// then the borders are set, and FitTitle measures against the result.
void zvkQZRDataWindow::showCaption()
{
    m_interior->GetSizer()->Show(m_labelsSizer, hasCaption());
    m_interior->Layout();
    UpdateBorders();
    FitTitle();
}

void zvkQZRDataWindow::SetNumber(unsigned number)
{
    m_number = number;
    m_numberLabel->SetText(std::to_string(number), true);
    // Number 0 is written too but stays hidden; the caption row remains as long as there is a
    // title.
    m_labelsSizer->Show(m_numberLabel, number != 0);
    showCaption();
}

void zvkQZRDataWindow::SetLabel(const wxString& title)
{
    const std::string trimmed = zvkTrim(zvkToStdString(title));
    if (trimmed == m_title)
        return;
    // Only stored here; the label's text is written by FitTitle at the end of showCaption.
    m_title = trimmed;
    m_labelsSizer->Show(m_titleLabel, !m_title.empty());
    showCaption();
}

// Gives the whole trimmed title, even where the label shows a shortened one.
wxString zvkQZRDataWindow::GetLabel() const
{
    return zvkToWxString(m_title);
}

void zvkQZRDataWindow::SetToolTip(const std::string& text)
{
    const wxString tip = zvkToWxString(text);
    zvkFittingPanel::SetToolTip(tip);
    m_numberLabel->SetToolTip(tip);
    m_titleLabel->SetToolTip(tip);
}

void zvkQZRDataWindow::UpdateLayout()
{
    const zvkQZRImage& image = m_imagePanel->GetImage();
    int w = image.GetWidth();
    int h = image.GetHeight();
    if (w == 0 || h == 0) {
        w = 320;
        h = 240;
    }
    // Window and placeholder get the same ratio and minimum.
    for (zvkFittingPanel* panel : {static_cast<zvkFittingPanel*>(this), m_placeholder}) {
        panel->minWidth = minimumWidth;
        panel->minHeight = minimumHeight;
        panel->SetAspectRatio(w, h);
    }
    const int m = captionMargin();
    wxSize extras(0, 0);
    wxSizer* main = m_interior->GetSizer();
    if (!m_extrasSizer->IsEmpty()) {
        // The extras row appears only once a subclass has put something into it.
        extras = m_extrasSizer->GetMinSize();
        main->Show(m_extrasSizer, true);
    }
    const int caption = hasCaption() ? m_labelsSizer->GetMinSize().y + m : 0;
    // The extras' width bounds the whole window's minimum width.
    secondMinWidth = extras.x;
    // The bottom margin makes room for all that lies under the image. With a margin of 2, extras
    // 30 high and a label row of 18, caption is 20 and the bottom margin 30 + 20 + 2 = 52.
    SetInnerMargins(m, m, m, extras.y + caption + m);
    Relayout();
}

void zvkQZRDataWindow::UpdateBorders()
{
    const int m = captionMargin();
    wxSizer* main = m_interior->GetSizer();
    zvkSetSizerItemBorder(main, m_placeholder, m);
    zvkSetSizerItemBorder(main, m_extrasSizer, m);
    zvkSetSizerItemBorder(main, m_labelsSizer, m);
    // Must equal the margins passed to SetOuterMargins, because PlaceContent centres the interior
    // with this copy.
    m_outerMargin = m;
    SetOuterMargins(m, m, m, m);
    Relayout();
}

// The position passed in is ignored and worked out anew, since the size may grow here. A call
// before the interior exists does nothing.
void zvkQZRDataWindow::PlaceContent(int, int, int width, int height)
{
    if (!m_interior)
        return;
    // The interior is centred in the room the outer margins leave, at least
    // as large as the window's minimum and as wide as the extras under the
    // image need: a tall image must not squeeze them.
    width = std::max({width, minWidth, secondMinWidth + 2 * captionMargin()});
    height = std::max(height, minHeight);
    const wxSize client = GetClientSize();
    // For a client width of 200, a margin of 2 and a width of 150, x is 2 + 46 / 2 = 25. An
    // interior wider than the room gets a negative offset and overhangs both sides equally.
    const int x = m_outerMargin + (client.x - 2 * m_outerMargin - width) / 2;
    const int y = m_outerMargin + (client.y - 2 * m_outerMargin - height) / 2;
    m_interior->SetSize(x, y, width, height, wxSIZE_AUTO);
    m_interior->Layout();
    // The title label may have changed its width with the interior.
    FitTitle();
}

// The position is relative to the parent's client area, so that area starts at (0, 0). A partly
// visible window counts as inside, a window without a size as outside.
bool zvkQZRDataWindow::isOutsideParent() const
{
    const wxWindow* parent = GetParent();
    return parent && !wxRect(GetPosition(), GetSize()).Intersects(wxRect(parent->GetClientSize()));
}

void zvkQZRDataWindow::FitTitle()
{
    // Layouts and resizes ask again and again for the same fit. A window
    // made out of sight is fitted once it is moved in, at its real size.
    const int labelWidth = m_titleLabel->GetSize().x;
    if (m_title.empty() || (m_title == m_titleFittedFor && labelWidth == m_titleFittedWidth) || isOutsideParent())
        return;
    // Recorded before the label's text changes, so a layout set off by the new text would find the
    // same pair and stop.
    m_titleFittedFor = m_title;
    m_titleFittedWidth = labelWidth;
    // Measured as the label draws it: the window's own DC lays text out
    // narrower than the label's paint buffer on a scaled display, and a
    // title that seemed to fit wrapped onto a second row.
    zvkPaintBufferDC dc(*m_titleLabel);
    // A copy of the label's box, so trying out texts leaves the label alone.
    zvkMarkupTextBox box = m_titleLabel->GetTextBox();
    const auto measure = [&dc, &box](const std::string& text) {
        // The title is plain text, and escaping keeps a character such as "<" from being read as
        // markup. The same escaping is used for the final text, so what is measured is what is
        // drawn.
        box.SetText(zvkMarkupEscape(text));
        return box.GetExtent(dc, zvkRect(0, 0, 0, 0)).x;
    };
    m_shownTitle = zvkFitTitle(m_title, labelWidth, measure);
    m_titleLabel->SetText(zvkMarkupEscape(m_shownTitle), false);
}

void zvkQZRDataWindow::MoveMouseToCentre()
{
    if (!IsShownOnScreen())
        return;
    const wxRect r = GetChildRect(GetSize());
    const int x = r.x + r.width / 2;
    int y = r.y + r.height / 2;
    // The label's position is relative to the interior, so the interior's offset is added: 2 + 180
    // + 18 / 2 = 191 for a label 18 high at 180.
    if (!m_title.empty())
        y = r.y + (m_titleLabel->GetPosition().y + m_titleLabel->GetSize().y / 2);
    WarpPointer(x, y);
}

// Builds the menu from the entries that apply, lets others add theirs, runs it and reports its
// closing. The menu is held by the local pointer until the method ends.
void zvkQZRDataWindow::ShowPopupMenu(int x, int y)
{
    SetHighlighted(true);
    const std::shared_ptr<zvkMenu> menu = zvkCreatePopupMenu();
    const bool hasImage = HasImage();
    if (hasImage)
        menu->Append(zvkIds.PopupCopyToClipboard.GetId(), zvkTranslate("tr_QZRDataWindow", "PopupCopyToClipboard"),
                     zvkPopupGroupCopy);
    if (m_style & zvkDW_SELECTABLE) {
        if (m_selected)
            menu->Append(zvkIds.PopupUnselect.GetId(), zvkTranslate("tr_QZRDataWindow", "PopupUnselect"),
                         zvkPopupGroupSelection);
        else
            menu->Append(zvkIds.PopupSelect.GetId(), zvkTranslate("tr_QZRDataWindow", "PopupSelect"),
                         zvkPopupGroupSelection);
    }
    if ((m_style & zvkDW_SECTOR_EDITOR) && (m_style & zvkDW_EDIT_SECTOR_EDGES) && hasImage)
        menu->Append(zvkIds.PopupEditSectors.GetId(), zvkTranslate("tr_QZRDataWindow", "PopupEditSectors"),
                     zvkPopupGroupSectors);

    // The owner adds its commands first, then the subclass.
    for (wxWindow* target : {GetParent(), static_cast<wxWindow*>(this)}) {
        if (!target)
            continue;
        // The event carries a plain pointer to the menu, which handlers may fill but must not
        // keep, as the menu goes when this method returns.
        wxCommandEvent opening(zvkEVT_POPUP_MENU_OPENING, GetId());
        opening.SetEventObject(this);
        opening.SetClientData(menu.get());
        target->GetEventHandler()->ProcessEvent(opening);
    }

    if (x == -1 && y == -1) {
        x = GetSize().x / 2;
        y = GetSize().y / 2;
    }
    // Done after all additions, since only then is it known which groups have entries.
    menu->TidySeparators();
    // Returns once the menu has closed, so a command chosen from it can still ask for
    // DestroyAfterPopup and be honoured below.
    PopupMenuAt(menu.get(), wxPoint(x, y));
    sendEvent(zvkEVT_POPUP_MENU_CLOSED);
    // Has to stay the last step: destroying a child window deletes it at once, and no member may
    // be touched afterwards.
    if (m_destroyAfterPopup)
        Destroy();
}

void zvkQZRDataWindow::PopupMenuAt(zvkMenu* menu, const wxPoint& position)
{
    PopupMenu(menu, position);
}

void zvkQZRDataWindow::OnLeftUp(wxMouseEvent& event)
{
    // Any left click highlights; with Ctrl held it also toggles the selection.
    SetHighlighted(true);
    if (event.ControlDown())
        SetSelected(!m_selected);
}

void zvkQZRDataWindow::OnRightUp(wxMouseEvent& event)
{
    ShowPopupMenu(event.GetX(), event.GetY());
}

void zvkQZRDataWindow::OnLeftDClick(wxMouseEvent&)
{
    SetHighlighted(true);
    sendEvent(zvkEVT_DATA_WINDOW_CLICKED);
}

void zvkQZRDataWindow::OnRightDClick(wxMouseEvent&)
{
    SetHighlighted(true);
    sendEvent(zvkEVT_DATA_WINDOW_DCLICKED);
}

void zvkQZRDataWindow::OnImageEdit(wxCommandEvent& event)
{
    // The event is rewritten in place, so listeners above see this window as its source. Skip lets
    // it climb on; without it the notification would end here.
    event.SetId(GetId());
    event.SetEventObject(this);
    event.Skip();
}

// Left empty for subclasses to catch the event themselves. As it does not call Skip, the event
// sent to this window stops here and does not reach the owner a second time.
void zvkQZRDataWindow::OnPopupOpening(wxCommandEvent&)
{
}

// The menu commands use the same setter as Ctrl and click, so the colours and the event follow in
// the same way.
void zvkQZRDataWindow::OnSelect(wxCommandEvent&)
{
    SetSelected(true);
}

void zvkQZRDataWindow::OnUnselect(wxCommandEvent&)
{
    SetSelected(false);
}

void zvkQZRDataWindow::OnCopyToClipboard(wxCommandEvent&)
{
    m_imagePanel->CopyToClipboard();
}

void zvkQZRDataWindow::OnMove(wxMoveEvent& event)
{
    event.Skip();
    // FitTitle skips a window lying outside its parent, so the move that brings it into view has
    // to ask again.
    FitTitle();
}

void zvkQZRDataWindow::OnSize(wxSizeEvent&)
{
    // Relayout first, so that FitTitle sees the label's new width; if the title was already fitted
    // to it, the second call returns at once.
    Relayout();
    FitTitle();
    zvkRedrawWindow(this, false);
}
