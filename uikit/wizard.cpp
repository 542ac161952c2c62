// The wizard window itself: its parts and their layout, the title bar and
// its buttons, colours and borders, maximising, dragging, closing and the
// stored geometry. Pages and menus are in wizard_pages.cpp and
// wizard_events.cpp.
#include "uikit/wizard.h"

#include "foundation/translated_string.h"
#include "uikit/about_dialog.h"
#include "uikit/advanced_button.h"
#include "uikit/application_services.h"
#include "uikit/fonts.h"
#include "uikit/menu.h"
#include "uikit/menu_bar.h"
#include "uikit/panel.h"
#include "uikit/pictures.h"
#include "uikit/static_bitmap.h"
#include "uikit/static_text.h"
#include "uikit/text_scale.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/wizard_page.h"
#include "uikit/work_area.h"
#include "uikit/wx_rect.h"
#include "uikit/wx_string.h"

#include <wx/sizer.h>
#include <wx/statline.h>

namespace {

constexpr int standardBorder = 5;
// Hover pictures, no tab stop.
constexpr unsigned titleBarButtonStyle = zvkAdvancedButtonHoverMode | zvkAdvancedButtonNoFocus;
constexpr const char* dictionary = "tr_Wizard";

wxBitmap picture(const std::string& name)
{
    return zvkLoadBitmap(name, wxBITMAP_TYPE_PNG);
}

} // namespace

// Construction runs in a fixed order: the window first, because hasNativeFrame reads its style;
// then the outer panel and sizer that the three build methods fill from top to bottom; then the
// borders, which need the items of all three; and last the stored geometry, which resizes the
// finished window.
zvkWizard::zvkWizard(wxWindow* parent, const std::string& registryName, int registryScope, bool isDialog,
                     const wxSize& standardSize, int mode, long style)
    : m_isDialog(isDialog)
{
    // The size holds the controls at the standard text size; larger text
    // needs more room, as far as the screen has it.
    wxSize size = zvkScaleForText(standardSize);
    // Each dimension is capped on its own: a scaled size of 1200 x 700 on a work area of 1024 x
    // 768 becomes 1024 x 700. The capped size also serves as the minimum or fixed size below, so
    // neither can exceed the screen.
    size.DecTo(zvkGetWorkAreaSize());
    // Without this flag wxDialog replaces a null parent with the application's top window, which
    // would undo the nullptr passed to Create.
    if (!isDialog)
        style |= wxDIALOG_NO_PARENT;
    // The bits go before buildTitleBar sees the style, so a fixed window also gets no iconize or
    // maximize picture button.
    if (mode == zvkWizardFixedSize)
        style &= ~(wxRESIZE_BORDER | wxMINIMIZE_BOX | wxMAXIMIZE_BOX);
    // A window that draws its own title bar would otherwise get a second one
    // from the window manager.
    if (!(style & wxCAPTION))
        style |= wxBORDER_NONE;
    // The main window belongs to no other window: one that happened to be
    // the top window at start-up (the splash) would take it along when it
    // goes.
    Create(isDialog ? zvkGetDialogParent(parent) : nullptr, wxID_ANY, "", wxDefaultPosition, size, style, "dialog");
    // Gives Maximize(false) a rectangle to go back to even if the window was never maximised
    // before.
    m_normalRect = GetRect();

    // Must be loaded before buildTitleBar, which hands m_maximizeFaces to the new button.
    m_maximizeFaces = loadFaces("BTN_MAXIMIZE_WIZARD");
    m_restoreFaces = loadFaces("BTN_RESTORE_WIZARD");
    aboutLogo = picture("ABOUT_JQF_LOGO");

    m_outerPanel = new zvkPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel");
    m_outerPanel->forwardMouse = true;
    m_outerSizer = new wxBoxSizer(wxVERTICAL);
    m_outerPanel->SetSizer(m_outerSizer);
    buildTitleBar(style);
    buildMenuLine();
    buildBody();

    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    dialogSizer->Add(m_outerPanel, 1, wxEXPAND, 0);
    SetSizer(dialogSizer);

    // The construction-time borders; a later setter forgets them.
    m_contentBorder = standardBorder;
    m_titleBarItemBorder = standardBorder;
    m_buttonBarBorder = standardBorder;
    applyBorders();
    // Only the fields go back to 0; the sizer items keep their 5 pixels until a setter runs
    // applyBorders. SetContentBorder(8), for example, gives the menu line and page area 8, and the
    // logo, caption and button groups drop from 5 to 0.
    m_contentBorder = m_titleBarItemBorder = m_buttonBarBorder = 0;

    // Done in every mode, even one that restores nothing, because the destructor saves through the
    // path and entries set up here.
    loadWindowState(registryName, registryScope, size);
    if (mode == zvkWizardRestoreState) {
        restoreWindowState();
        SetMinSize(size);
    } else if (mode == zvkWizardFixedSize) {
        // Equal minimum and maximum sizes pin the window.
        SetMinSize(size);
        SetMaxSize(size);
    }
    Layout();
}

zvkWizard::~zvkWizard()
{
    // wxWidgets requires a window to give up the mouse before it is destroyed, and a drag may
    // still be holding it.
    if (HasCapture())
        ReleaseMouse();
    // The wxDialog part still exists in the destructor's body, so the rectangle can still be read
    // here.
    saveWindowState();
}

zvkWizard::ButtonFaces zvkWizard::loadFaces(const std::string& name)
{
    // The order follows the fields of ButtonFaces: normal, hover, disabled. The spelling DIZABLED
    // is part of the name looked up, so it can change only together with the stored picture's
    // name.
    return {picture(name), picture(name + "_ACTIVE"), picture(name + "_DIZABLED")};
}

bool zvkWizard::hasNativeFrame() const
{
    // Reads the style the window was created with, so the answer means nothing before Create.
    return HasFlag(wxCAPTION);
}

void zvkWizard::buildTitleBar(long style)
{
    m_titleBar = new zvkPanel(m_outerPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel");
    m_titleBar->forwardMouse = true;
    m_logo = new zvkStaticBitmap(m_titleBar, zvkFitNaturalSize);
    m_logo->Hide();
    m_caption = new zvkStaticText(m_titleBar, wxID_ANY, "", 17, wxDefaultSize, false);
    wxFont captionFont = zvkGetDefaultFont();
    captionFont.SetPointSize(12);
    captionFont.SetWeight(wxFONTWEIGHT_BOLD);
    m_caption->SetFont(captionFont, true, false);

    m_helpButton = createTitleBarButton(zvkIds.WizardHelp.GetId(), loadFaces("BTN_HELP_WIZARD"), "ToolTipBtnHelp");
    m_iconizeButton = createTitleBarButton(zvkIds.WizardIconize.GetId(), loadFaces("BTN_ICONIZE_WIZARD"),
                                           "ToolTipBtnIconize");
    // Uses the stored faces, not a fresh load, because updateMaximizeButton later swaps this
    // button between the two stored sets.
    m_maximizeButton = createTitleBarButton(zvkIds.WizardMaximize.GetId(), m_maximizeFaces, "ToolTipBtnMaximize");
    m_closeButton = createTitleBarButton(zvkIds.WizardClose.GetId(), loadFaces("BTN_CLOSE_WIZARD"), "ToolTipBtnClose");

    m_titleBarSizer = new wxBoxSizer(wxHORIZONTAL);
    m_titleBarSizer->Add(m_logo, 0, wxALL | wxALIGN_CENTER_VERTICAL, standardBorder);
    // This spacer and the one after the caption share the free width equally: with 200 pixels left
    // over, each takes 100. The caption is therefore centred between logo and buttons, not in the
    // window.
    m_titleBarSizer->Add(5, 5, 1);
    m_titleBarSizer->Add(m_caption, 0, wxALL | wxALIGN_CENTER_VERTICAL, standardBorder);
    m_titleBarSizer->Add(5, 5, 1);
    m_titleBarSizer->Add(m_helpButton, 0, wxALL | wxALIGN_CENTER_VERTICAL, standardBorder);
    m_titleBarSizer->Add(m_iconizeButton, 0, wxALL | wxALIGN_CENTER_VERTICAL, standardBorder);
    // No left or right border here: the neighbours bring 5 pixels each, and a border of its own
    // would double the gaps to 10.
    m_titleBarSizer->Add(m_maximizeButton, 0, wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL, standardBorder);
    m_titleBarSizer->Add(m_closeButton, 0, wxALL | wxALIGN_CENTER_VERTICAL, standardBorder);
    // With a native frame only the picture buttons go; the bar stays with its logo and caption.
    if (hasNativeFrame()) {
        for (zvkAdvancedButton* button : {m_helpButton, m_iconizeButton, m_maximizeButton, m_closeButton})
            button->Hide();
    } else {
        // The help button depends on the kind of window, the others on the style bits. A
        // fixed-size main window with wxCLOSE_BOX thus shows help and close only.
        m_helpButton->Show(!m_isDialog);
        m_iconizeButton->Show((style & wxMINIMIZE_BOX) != 0);
        m_maximizeButton->Show((style & wxMAXIMIZE_BOX) != 0);
        m_closeButton->Show((style & wxCLOSE_BOX) != 0);
        m_titleBarSizer->Add(5, 0, 0);
    }
    m_titleBar->SetSizer(m_titleBarSizer);
    // Colours the caption and all four buttons, so it has to come after their creation.
    SetTitleBarColour(*wxWHITE);
    m_outerSizer->Add(m_titleBar, 0, wxEXPAND | wxALL, 0);
}

zvkAdvancedButton* zvkWizard::createTitleBarButton(int id, const ButtonFaces& buttonFaces,
                                                   const std::string& toolTipKey)
{
    auto* button = new zvkAdvancedButton(m_titleBar, id, "", buttonFaces.normal, titleBarButtonStyle);
    button->SetDisabledThreshold(0, false);
    button->threeDPress = false;
    // The constructor took the normal face alone; this adds the hover and disabled ones.
    setButtonFaces(button, buttonFaces);
    button->SetBorderFromBackground(0);
    button->SetBitmapMargins(2, 2);
    button->SetToolTip(zvkToWxString(zvkTranslate(dictionary, toolTipKey)));
    return button;
}

// Replaces all three faces together, so that the maximize button, when it turns into the restore
// button, keeps no hover or disabled picture of its former role.
void zvkWizard::setButtonFaces(zvkAdvancedButton* button, const ButtonFaces& buttonFaces)
{
    button->SetBitmapLabel(buttonFaces.normal);
    button->SetBitmapCurrent(buttonFaces.hover);
    button->SetBitmapDisabled(buttonFaces.disabled);
}

void zvkWizard::buildMenuLine()
{
    m_pageTitle = new zvkStaticText(m_outerPanel, wxID_ANY, "", 0x40);
    wxFont titleFont = zvkGetBoldFont();
    titleFont.SetPointSize(10);
    m_pageTitle->SetFont(titleFont, true, false);
    m_pageTitle->SetTextMargins(10, 0, 0, 0);
    m_pageTitle->SetBackgroundColour(wxColour(255, 163, 0), false);
    m_pageTitle->SetForegroundColour(m_outerPanel->GetForegroundColour(), false);

    m_slash = new zvkStaticBitmap(m_outerPanel, zvkFitNaturalSize);
    m_slash->SetBitmap(picture("WIZARD_MENU_SLASH"));

    m_menuBar = new zvkMenuBar(m_outerPanel);
    m_menuBar->SetBackgroundColour(wxColour(250, 195, 97));
    // The page menu starts empty, and the action menu gets just its three groups; no command is
    // added here.
    auto* pageMenu = new zvkMenu(1);
    m_menuBar->AddMenu(zvkIds.WizardMenuPage.GetId(), zvkTranslate(dictionary, "MenuPage"), pageMenu);
    auto* actionMenu = new zvkMenu(1);
    actionMenu->AddGroup(zvkIds.WizardActionGroup1.GetId(), -1);
    actionMenu->AddGroup(zvkIds.WizardActionGroup2.GetId(), -1);
    actionMenu->AddGroup(zvkIds.WizardActionGroup3.GetId(), -1);
    m_menuBar->AddMenu(zvkIds.WizardMenuAction.GetId(), zvkTranslate(dictionary, "MenuAction"), actionMenu);

    m_backSlash = new zvkStaticBitmap(m_outerPanel, zvkFitNaturalSize);
    m_backSlash->SetBitmap(picture("WIZARD_MENU_BACK_SLASH"));

    m_menuLine = new wxBoxSizer(wxHORIZONTAL);
    // The title alone has a proportion, so it takes the width that the two pictures and the menu
    // bar leave.
    m_menuLine->Add(m_pageTitle, 1, wxEXPAND, 0);
    m_menuLine->Add(m_slash, 0, wxEXPAND, 0);
    m_menuLine->Add(m_menuBar, 0, wxEXPAND, 0);
    m_menuLine->Add(m_backSlash, 0, wxEXPAND, 0);
    m_outerSizer->Add(m_menuLine, 0, wxEXPAND | wxLEFT | wxRIGHT, 0);
}

void zvkWizard::buildBody()
{
    m_upperLine = new wxStaticLine(m_outerPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                                   "staticText");
    m_outerSizer->Add(m_upperLine, 0, wxEXPAND, 0);

    m_pageButtonColumn = new wxBoxSizer(wxVERTICAL);
    // A spacer without height that keeps the column at least 150 pixels wide, however narrow its
    // buttons are.
    m_pageButtonColumn->Add(150, 0, 0);
    m_pagePanel = new zvkPanel(m_outerPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_pagePanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_pageArea = new wxBoxSizer(wxHORIZONTAL);
    m_pageArea->Add(m_pageButtonColumn, 0, wxTOP, 10);
    m_pageArea->Add(m_pagePanel, 1, wxEXPAND, 0);
    // Hide looks the column up among the items of m_pageArea, so it must follow the Add. It
    // matches the initial false of m_pageButtonColumnShown.
    m_pageArea->Hide(m_pageButtonColumn);
    // The only item of the outer sizer with a proportion: when the window's height changes, the
    // pages take up the difference and the bars keep theirs.
    m_outerSizer->Add(m_pageArea, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 0);

    m_lowerLine = new wxStaticLine(m_outerPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                                   "staticText");
    m_outerSizer->Add(m_lowerLine, 0, wxEXPAND, 0);

    m_leftGroup = new wxBoxSizer(wxHORIZONTAL);
    m_rightGroup = new wxBoxSizer(wxHORIZONTAL);
    m_buttonBar = new wxBoxSizer(wxHORIZONTAL);
    // The width is 0 for now; the flags decide which edges get the border that applyBorders sets
    // later. The inner edge has none, since the stretch spacer parts the groups.
    m_buttonBar->Add(m_leftGroup, 0, wxEXPAND | wxTOP | wxBOTTOM | wxLEFT, 0);
    m_buttonBar->AddStretchSpacer();
    m_buttonBar->Add(m_rightGroup, 0, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 0);
    m_outerSizer->Add(m_buttonBar, 0, wxEXPAND, 0);
}

// ---- Appearance ----

bool zvkWizard::SetBackgroundColour(const wxColour& colour)
{
    // A call before the outer panel exists colours the dialog alone. Once it exists the other
    // parts are used unchecked, so nothing may call this until buildBody has made the page panel.
    // The title bar is coloured too, so a different colour for it must be set afterwards with
    // SetTitleBarColour.
    if (m_outerPanel) {
        m_outerPanel->SetBackgroundColour(colour);
        m_pagePanel->SetBackgroundColour(colour);
        m_titleBar->SetBackgroundColour(colour);
        m_caption->SetBackgroundColour(colour, true);
        for (zvkAdvancedButton* button : {m_helpButton, m_iconizeButton, m_maximizeButton, m_closeButton})
            button->SetBackgroundColour(colour);
    }
    return wxDialog::SetBackgroundColour(colour);
}

bool zvkWizard::SetForegroundColour(const wxColour& colour)
{
    if (m_outerPanel) {
        m_outerPanel->SetForegroundColour(colour);
        m_caption->SetForegroundColour(colour, true);
    }
    return wxDialog::SetForegroundColour(colour);
}

void zvkWizard::SetTitleBarColour(const wxColour& colour)
{
    m_titleBar->SetBackgroundColour(colour);
    m_caption->SetBackgroundColour(colour, true);
    for (zvkAdvancedButton* button : {m_helpButton, m_iconizeButton, m_maximizeButton, m_closeButton})
        button->SetBackgroundColour(colour);
}

void zvkWizard::SetTitle(const wxString& title)
{
    wxDialog::SetTitle(title);
    m_caption->SetText(zvkToStdString(title), true);
    // The caption's width changes with its text, so the spacers must be shared out again to keep
    // it centred.
    m_titleBar->Layout();
}

void zvkWizard::SetLogo(const wxBitmap& bitmap)
{
    m_logo->SetBitmap(bitmap);
    // Drops the cached best size; otherwise the sizer could go on using the size measured for the
    // previous picture.
    m_logo->InvalidateBestSize();
    m_logo->Show();
    m_titleBar->Layout();
    // A taller logo makes the title bar taller, which moves everything below it.
    m_outerPanel->Layout();
}

void zvkWizard::SetHelpButtonBitmaps(const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& disabled)
{
    setButtonFaces(m_helpButton, {normal, hover, disabled});
}

void zvkWizard::SetIconizeButtonBitmaps(const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& disabled)
{
    setButtonFaces(m_iconizeButton, {normal, hover, disabled});
}

void zvkWizard::SetCloseButtonBitmaps(const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& disabled)
{
    setButtonFaces(m_closeButton, {normal, hover, disabled});
}

void zvkWizard::SetMaximizeButtonBitmaps(const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& disabled)
{
    // Stored first, then shown only if it fits the present state: while the window is maximised,
    // new maximize faces wait until it is restored.
    m_maximizeFaces = {normal, hover, disabled};
    updateMaximizeButton();
}

void zvkWizard::SetRestoreButtonBitmaps(const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& disabled)
{
    m_restoreFaces = {normal, hover, disabled};
    updateMaximizeButton();
}

void zvkWizard::SetContentBorder(int pixels)
{
    m_contentBorder = pixels;
    applyBorders();
}

void zvkWizard::SetTitleBarItemBorder(int pixels)
{
    m_titleBarItemBorder = pixels;
    applyBorders();
}

void zvkWizard::SetTitleBarBorder(int pixels)
{
    m_titleBarBorder = pixels;
    applyBorders();
}

void zvkWizard::SetButtonBarBorder(int pixels)
{
    m_buttonBarBorder = pixels;
    applyBorders();
}

// Writes all four stored borders each time, whichever setter called. The picture buttons are not
// included and keep the borders from buildTitleBar. The outer panel is laid out last because the
// bars may have changed height.
void zvkWizard::applyBorders()
{
    zvkSetSizerItemBorder(m_titleBarSizer, m_logo, m_titleBarItemBorder);
    zvkSetSizerItemBorder(m_titleBarSizer, m_caption, m_titleBarItemBorder);
    zvkSetSizerItemBorder(m_outerSizer, m_titleBar, m_titleBarBorder);
    zvkSetSizerItemBorder(m_buttonBar, m_leftGroup, m_buttonBarBorder);
    zvkSetSizerItemBorder(m_buttonBar, m_rightGroup, m_buttonBarBorder);
    zvkSetSizerItemBorder(m_outerSizer, m_menuLine, m_contentBorder);
    zvkSetSizerItemBorder(m_outerSizer, m_pageArea, m_contentBorder);
    m_titleBar->Layout();
    m_buttonBar->Layout();
    m_outerPanel->Layout();
}

void zvkWizard::ShowSeparatorLines(bool show)
{
    m_upperLine->Show(show);
    m_lowerLine->Show(show);
    m_outerPanel->Layout();
}

void zvkWizard::ShowMenuLine(bool show)
{
    // Showing or hiding a sizer does the same to every item in it, so an item hidden singly
    // reappears when its line is shown.
    m_outerSizer->Show(m_menuLine, show, true);
    m_outerPanel->Layout();
}

void zvkWizard::ShowButtonBar(bool show)
{
    m_outerSizer->Show(m_buttonBar, show, true);
    m_outerPanel->Layout();
}

void zvkWizard::ShowPageButtonColumn(bool show)
{
    m_pageButtonColumnShown = show;
    m_pageArea->Show(m_pageButtonColumn, show, true);
    m_outerPanel->Layout();
}

// ---- Window state ----

bool zvkWizard::IsMaximized() const
{
    // Without a native frame, maximising is only a resize that wxDialog knows nothing of, so the
    // window's own flag is the answer.
    return m_maximized;
}

// With a native frame the work is left to wxDialog. Otherwise the window is resized by hand: from
// 800 x 600 at (100, 80) it remembers that rectangle, fills the work area, and Maximize(false)
// brings the rectangle back. A second Maximize(true) changes no geometry, so the remembered
// rectangle survives.
void zvkWizard::Maximize(bool maximize)
{
    if (hasNativeFrame()) {
        m_maximized = maximize;
        wxDialog::Maximize(maximize);
        return;
    }
    // An iconized window has no useful rectangle to remember, so it is brought back before GetRect
    // is called.
    if (IsIconized())
        Iconize(false);
    if (!maximize) {
        SetSize(m_normalRect, wxSIZE_AUTO);
    } else if (!m_maximized) {
        const wxRect workArea = zvkGetWorkAreaRect();
        // A window that already fills the work area keeps the earlier rectangle; otherwise
        // restoring would change nothing visible.
        if (GetRect() != workArea)
            m_normalRect = GetRect();
        SetSize(workArea);
    }
    // Set only now because the branch above tests the old value, and before updateMaximizeButton,
    // which chooses the faces by the new one.
    m_maximized = maximize;
    updateMaximizeButton();
}

void zvkWizard::updateMaximizeButton()
{
    // The picture button is hidden under a native frame, so its faces do not matter.
    if (hasNativeFrame())
        return;
    setButtonFaces(m_maximizeButton, m_maximized ? m_restoreFaces : m_maximizeFaces);
    m_maximizeButton->SetToolTip(
        zvkToWxString(zvkTranslate(dictionary, m_maximized ? "ToolTipBtnRestore" : "ToolTipBtnMaximize")));
}

bool zvkWizard::CloseWithCode(int code, bool canVeto)
{
    if (!CanClose(canVeto))
        return false;
    // A modal run has to be ended with EndModal so that ShowModal returns the code; hiding is for
    // the other case. A window made with isDialog still exists afterwards and is its owner's to
    // destroy.
    if (IsModal())
        EndModal(code);
    else
        Hide();
    if (!m_isDialog) {
        zvkSetApplicationExitCode(code);
        // Destroy on a top-level window defers the deletion to the event loop, so the method can
        // still return. The geometry is saved then, by the destructor.
        Destroy();
    }
    return true;
}

bool zvkWizard::Show(bool show)
{
    const bool changed = wxDialog::Show(show);
    // Tests the state, not whether it changed: a repeated Show(true) returns false yet calls
    // OnPageShown again, so that hook has to bear repeats.
    if (show && IsShown() && !IsModal() && m_currentPage)
        OnPageShown(m_currentPage);
    return changed;
}

void zvkWizard::ShowAboutDialog()
{
    // Reads the picture and colour at this moment, so owners can replace them until the dialog is
    // opened. It is created on the heap because Destroy deletes it.
    auto* dialog = new zvkAboutDialog(this, aboutLogo, aboutColour);
    dialog->ShowModal();
    zvkRedrawWindow(this, false);
    dialog->Hide();
    dialog->Destroy();
}

void zvkWizard::loadWindowState(const std::string& registryName, int registryScope, const wxSize& size)
{
    // An unnamed wizard reads the scope's own key.
    m_registryPath = registryName.empty() ? "" : "wizard_appearance\\" + registryName;
    m_windowState.Open("HKEY_CURRENT_USER", m_registryPath, registryScope, "Common");
    const wxRect workArea = zvkGetWorkAreaRect();
    // The default for a first start: an 800 x 600 window on a 1920 x 1040 work area at (0, 0) goes
    // to (560, 220). The size was capped to the work area, so the offsets are not negative.
    const zvkRect centred(workArea.x + (workArea.width - size.x) / 2, workArea.y + (workArea.height - size.y) / 2,
                          size.x, size.y);
    // The entry names here must match those in restoreWindowState and saveWindowState.
    m_windowState.AddRectangle("rectangle", centred, true, false);
    m_windowState.AddBool("is_maximized", false);
    m_windowState.Load();
}

void zvkWizard::restoreWindowState()
{
    // The rectangle comes before maximising so that Maximize can remember it as the one to go back
    // to. In the reverse order the window would shrink while still counting as maximised.
    SetSize(zvkToWxRect(m_windowState.GetRectangle("rectangle")), wxSIZE_AUTO);
    if (m_windowState.GetBool("is_maximized"))
        Maximize(true);
    updateMaximizeButton();
}

void zvkWizard::saveWindowState()
{
    m_windowState.SetBool("is_maximized", m_maximized);
    // A maximised or iconized rectangle is not worth keeping: the entry then stays as it was, and
    // the next start still has a normal size to return to.
    if (!m_maximized && !IsIconized())
        m_windowState.SetRectangle("rectangle", zvkFromWxRect(GetRect()));
    // An empty path means the scope's own key, which is read but must not be written.
    if (!m_registryPath.empty())
        m_windowState.Save();
}
