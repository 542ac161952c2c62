// What the wizard does with its events: title-bar and bottom-bar buttons,
// page buttons, the page and action menus, keys, closing, sizing and the
// caption's mouse.
#include "uikit/wizard.h"

#include "foundation/translated_string.h"
#include "uikit/advanced_button.h"
#include "uikit/application_services.h"
#include "uikit/menu.h"
#include "uikit/menu_bar.h"
#include "uikit/static_bitmap.h"
#include "uikit/window_edges.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/wizard_page.h"
#include "uikit/work_area.h"
#include "uikit/wx_string.h"

#include <wx/cursor.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

constexpr int pageButtonsFirst = zvkIds.WizardPageButtons.GetId();
// Both ends count, so the table below sends 100 ids to OnPageButton.
constexpr int pageButtonsLast = pageButtonsFirst + 99;
// How far from its border the pointer grabs an edge of the window: the
// width of the frame of window colour around the title bar and the pages.
constexpr int edgeBand = 5;

} // namespace

// wxWidgets tries the entries of one event type from the top, so the ids the wizard handles itself
// stand before the wxID_ANY entries. In the other order OnAnyCommand and OnMenuCommand would take
// Next or OK first and hand them to the page.
wxBEGIN_EVENT_TABLE(zvkWizard, wxDialog)
    EVT_BUTTON(zvkIds.WizardHelp.GetId(), zvkWizard::OnHelp)
    EVT_BUTTON(zvkIds.WizardIconize.GetId(), zvkWizard::OnIconize)
    EVT_BUTTON(zvkIds.WizardMaximize.GetId(), zvkWizard::OnMaximizeButton)
    EVT_BUTTON(zvkIds.WizardClose.GetId(), zvkWizard::OnCloseButton)
    EVT_COMMAND_RANGE(pageButtonsFirst, pageButtonsLast, wxEVT_BUTTON, zvkWizard::OnPageButton)
    EVT_BUTTON(zvkIds.WizardOk.GetId(), zvkWizard::OnOk)
    EVT_BUTTON(zvkIds.WizardCancel.GetId(), zvkWizard::OnCloseButton)
    EVT_BUTTON(zvkIds.WizardNext.GetId(), zvkWizard::OnNext)
    EVT_BUTTON(zvkIds.WizardBack.GetId(), zvkWizard::OnBack)
    EVT_MENU(zvkIds.WizardNext.GetId(), zvkWizard::OnNext)
    EVT_MENU(zvkIds.WizardBack.GetId(), zvkWizard::OnBack)
    EVT_BUTTON(wxID_ANY, zvkWizard::OnAnyCommand)
    EVT_CHECKBOX(wxID_ANY, zvkWizard::OnAnyCommand)
    EVT_COMMAND(wxID_ANY, zvkEVT_MENU_OPENING, zvkWizard::OnMenuOpening)
    EVT_MENU(zvkIds.WizardExitProgram.GetId(), zvkWizard::OnExitProgram)
    EVT_MENU(wxID_ANY, zvkWizard::OnMenuCommand)
    EVT_MAXIMIZE(zvkWizard::OnNativeMaximize)
    EVT_CLOSE(zvkWizard::OnClose)
    EVT_CHAR_HOOK(zvkWizard::OnCharHook)
    EVT_SYS_COLOUR_CHANGED(zvkWizard::OnSysColourChanged)
    EVT_SIZE(zvkWizard::OnSize)
    EVT_LEFT_DCLICK(zvkWizard::OnLeftDoubleClick)
    EVT_LEFT_DOWN(zvkWizard::OnLeftDown)
    EVT_LEFT_UP(zvkWizard::OnLeftUp)
    EVT_MOTION(zvkWizard::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(zvkWizard::OnCaptureLost)
wxEND_EVENT_TABLE()

void zvkWizard::OnHelp(wxCommandEvent&)
{
    zvkShowApplicationHelp();
}

void zvkWizard::OnIconize(wxCommandEvent&)
{
    Iconize(true);
}

void zvkWizard::OnMaximizeButton(wxCommandEvent&)
{
    Maximize(!IsMaximized());
}

// Serves the title bar's close button and Cancel alike. The second argument stands where OnClose
// passes CanVeto(): true means that this close may be refused.
void zvkWizard::OnCloseButton(wxCommandEvent&)
{
    CloseWithCode(wxID_CANCEL, true);
}

void zvkWizard::OnOk(wxCommandEvent&)
{
    CloseWithCode(wxID_OK, true);
}

void zvkWizard::OnNext(wxCommandEvent&)
{
    GoNext();
}

void zvkWizard::OnBack(wxCommandEvent&)
{
    GoBack();
}

// The page is found by the button that sent the event, not by its id, because AddPage numbers ids
// by count. After pages A and B, with C then put in front, the ids in list order are first+2,
// first, first+1, while m_pageButtons and m_pages still agree index by index.
void zvkWizard::OnPageButton(wxCommandEvent& event)
{
    const auto found = std::find(m_pageButtons.begin(), m_pageButtons.end(), event.GetEventObject());
    if (found == m_pageButtons.end())
        return;
    zvkWizardPage* page = m_pages[static_cast<size_t>(found - m_pageButtons.begin())];
    if (page != m_currentPage)
        ShowPage(page);
    // A click toggles the button itself: only the current page's stays down,
    // also when its own button was clicked or the page change was refused.
    markCurrentPageButton();
}

// The page sits below the wizard in the window tree, so an event free to propagate would climb
// back to the wizard and be passed down again without end. Without a current page the event ends
// here.
void zvkWizard::passToCurrentPage(wxEvent& event)
{
    if (!m_currentPage)
        return;
    event.StopPropagation();
    m_currentPage->GetEventHandler()->ProcessEvent(event);
}

void zvkWizard::OnAnyCommand(wxCommandEvent& event)
{
    passToCurrentPage(event);
}

// The event's integer is the id of the opening menu. The wizard adds its own items before it
// passes the event on, so the page's handler finds them already in place.
void zvkWizard::OnMenuOpening(wxCommandEvent& event)
{
    zvkMenu* menu = m_menuBar->FindMenu(event.GetInt());
    if (!menu)
        return;
    if (event.GetInt() == zvkIds.WizardMenuPage.GetId())
        fillPageMenu();
    else if (event.GetInt() == zvkIds.WizardMenuAction.GetId())
        fillActionMenu();
    passToCurrentPage(event);
}

// Next and Back appear when both the current page and the neighbour agree; at either end of the
// list the neighbour is nullptr, which CanShowPage refuses. A disabled page gets no item, while an
// enabled one that cannot be shown now gets a greyed item.
void zvkWizard::fillPageMenu()
{
    zvkMenu* menu = m_menuBar->FindMenu(zvkIds.WizardMenuPage.GetId());
    const bool showDisabled = m_currentPage && (m_currentPage->flags & zvkWizardPageShowDisabledNavigation);
    const auto addNavigation = [&](int id, const char* key, bool allowed) {
        if (allowed)
            menu->Append(id, zvkTranslate("tr_Wizard", key), -1);
        else if (showDisabled)
            menu->Append(id, zvkTranslate("tr_Wizard", key), -1)->Enable(false);
    };
    addNavigation(zvkIds.WizardNext.GetId(), "MenuPageNext",
                  CanGoNext(m_currentPage) && CanShowPage(GetNeighbourPage(+1)));
    addNavigation(zvkIds.WizardBack.GetId(), "MenuPageBack",
                  CanGoBack(m_currentPage) && CanShowPage(GetNeighbourPage(-1)));
    menu->AppendSeparator(-1);
    for (zvkWizardPage* page : m_pages) {
        if (!page->enabled)
            continue;
        wxMenuItem* item = menu->AppendCheckItem(wxID_ANY, zvkToWxString(page->GetTitle()));
        item->Enable(CanShowPage(page));
        item->Check(page == m_currentPage);
    }
}

void zvkWizard::fillActionMenu()
{
    zvkMenu* menu = m_menuBar->FindMenu(zvkIds.WizardMenuAction.GetId());
    menu->Append(zvkIds.WizardExitProgram.GetId(), zvkTranslate("tr_Wizard", "MenuActionExitProgram"),
                 zvkIds.WizardActionGroup3.GetId());
}

void zvkWizard::OnExitProgram(wxCommandEvent&)
{
    CloseWithCode(1, true);
}

void zvkWizard::OnMenuCommand(wxCommandEvent& event)
{
    auto* menu = dynamic_cast<zvkMenu*>(static_cast<wxObject*>(event.GetEventObject()));
    if (!menu || m_menuBar->GetMenuId(menu) != zvkIds.WizardMenuPage.GetId())
        passToCurrentPage(event);
    const wxMenuItem* item = menu ? menu->FindItem(event.GetId()) : nullptr;
    if (!item)
        return;
    // A page item names its page by its title: the first enabled page of
    // that title is shown.
    const std::string label = zvkToStdString(item->GetItemLabel());
    for (zvkWizardPage* page : m_pages) {
        if (page->enabled && page->GetTitle() == label) {
            ShowPage(page);
            return;
        }
    }
}

void zvkWizard::OnNativeMaximize(wxMaximizeEvent&)
{
    Maximize(true);
}

void zvkWizard::OnClose(wxCloseEvent& event)
{
    // A refused close is vetoed only where the event allows it; when it does not, CloseWithCode is
    // told so through the same flag.
    if (!CloseWithCode(wxID_CANCEL, event.CanVeto()) && event.CanVeto())
        event.Veto();
}

// The order sets who gets a key first: F1 never reaches the page, but the page can claim Escape
// before it closes the wizard. Skipping the rest lets normal key handling go on.
void zvkWizard::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_F1) {
        zvkShowApplicationHelp();
        return;
    }
    if (m_currentPage && m_currentPage->OnCharHook(event))
        return;
    if (event.GetKeyCode() == WXK_ESCAPE) {
        CloseWithCode(wxID_CANCEL, true);
        return;
    }
    event.Skip();
}

void zvkWizard::OnSysColourChanged(wxSysColourChangedEvent&)
{
    // The wizard keeps its colours.
}

// A size event can come before the outer panel exists, hence the early return. Without a native
// frame the maximized state is read off the geometry: with a work area of 1920x1040 at (0,0), that
// exact rectangle counts as maximized, and the same size at (1,0) does not.
void zvkWizard::OnSize(wxSizeEvent&)
{
    Layout();
    if (!m_outerPanel)
        return;
    if (!hasNativeFrame()) {
        m_maximized = GetRect() == zvkGetWorkAreaRect();
        updateMaximizeButton();
    }
    zvkRedrawWindow(this, false);
}

// The outer panel and the title bar hand their mouse events to the wizard.

void zvkWizard::OnLeftDoubleClick(wxMouseEvent&)
{
    if (wxFindWindowAtPoint(wxGetMousePosition()) == m_logo)
        ShowAboutDialog();
    else if (HasFlag(wxRESIZE_BORDER))
        Maximize(!IsMaximized());
}

// The event's position is relative to the window that sent it, so it goes through screen
// coordinates to become relative to the wizard. With the wizard at (200,100) and the title bar 5
// pixels in and down, a press at (0,10) on the title bar becomes (5,15).
int zvkWizard::edgesAt(const wxMouseEvent& event) const
{
    if (hasNativeFrame() || !HasFlag(wxRESIZE_BORDER) || m_maximized)
        return zvkEdgeNone;
    // The outer panel and the title bar pass their events on as they got them.
    const auto* origin = dynamic_cast<const wxWindow*>(event.GetEventObject());
    const wxPoint screen = origin ? origin->ClientToScreen(event.GetPosition()) : wxGetMousePosition();
    return zvkFindWindowEdges(GetSize(), screen - GetScreenPosition(), edgeBand);
}

// The capture keeps motion and release events coming when the pointer leaves the window. A press
// on an edge starts a resize, elsewhere a move: with the window at (200,100) and the pointer at
// (260,110) the offset is (60,10), so a pointer at (300,150) puts the window at (240,140).
void zvkWizard::OnLeftDown(wxMouseEvent& event)
{
    if (!HasCapture())
        CaptureMouse();
    m_resizeEdges = edgesAt(event);
    if (m_resizeEdges != zvkEdgeNone) {
        m_resizeStart = GetRect();
        m_resizePointer = wxGetMousePosition();
        return;
    }
    m_dragOffset = wxGetMousePosition() - GetPosition();
    m_dragging = true;
}

// A resize works from the rectangle and pointer saved at the press, not from the previous step, so
// nothing adds up between events. With no button action under way, the edge cursor is set on the
// window that sent the event, since that is the one under the pointer.
void zvkWizard::OnMotion(wxMouseEvent& event)
{
    if (m_resizeEdges != zvkEdgeNone) {
        SetSize(zvkDragWindowEdges(m_resizeStart, m_resizeEdges, wxGetMousePosition() - m_resizePointer, GetMinSize(),
                                   GetMaxSize()));
        return;
    }
    if (!m_dragging) {
        if (auto* origin = dynamic_cast<wxWindow*>(event.GetEventObject()))
            origin->SetCursor(wxCursor(zvkEdgeCursor(edgesAt(event))));
        return;
    }
    if (m_maximized)
        return;
    Move(wxGetMousePosition() - m_dragOffset);
}

void zvkWizard::OnLeftUp(wxMouseEvent&)
{
    if (HasCapture())
        ReleaseMouse();
    m_dragging = false;
    m_resizeEdges = zvkEdgeNone;
}

void zvkWizard::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone here, so there is no ReleaseMouse as in OnLeftUp; only the drag
    // state is reset.
    m_dragging = false;
    m_resizeEdges = zvkEdgeNone;
}
