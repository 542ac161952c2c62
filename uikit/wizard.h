#pragma once
// The toolkit's main window: a dialog that draws its own title bar (logo,
// caption and picture buttons), shows one page at a time under a line with
// the page's title and a small menu bar, keeps a bar of command buttons at
// the bottom and remembers its geometry in the registry. No window manager
// is assumed: maximising fills the work area, the caption drags the window
// and its edges resize it; a window manager is asked for no frame of its own.
#include "foundation/reg_file.h"
#include "uikit/event_generator.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dialog.h>

#include <string>
#include <vector>

class wxBoxSizer;
class wxStaticLine;
class zvkAdvancedButton;
class zvkMenuBar;
class zvkPanel;
class zvkStaticBitmap;
class zvkStaticText;
class zvkWizardPage;

// Construction modes: a window of fixed size, or one that restores its
// stored geometry and keeps at least the given size. Any other mode does
// neither.
inline constexpr int zvkWizardFixedSize = 0;
inline constexpr int zvkWizardRestoreState = 1;

class zvkWizard : public wxDialog, public zvkEventGenerator {
public:
    // The parent's top-level window (else the application's top window)
    // becomes the parent. Without isDialog the window is the application's
    // main window: it has no parent, shows the help button and ends the
    // program when it closes. The geometry is kept under
    // "wizard_appearance\<registryName>" of the scope; an empty name reads
    // the scope's own key and never writes. With wxCAPTION in the style the
    // window keeps the native frame and shows no picture buttons; without
    // it the window has no native frame at all.
    zvkWizard(wxWindow* parent, const std::string& registryName, int registryScope, bool isDialog, const wxSize& size,
              int mode, long style);
    ~zvkWizard() override;

    // ---- Appearance ----

    // Outer panel, page panel, title bar, caption and title-bar buttons.
    bool SetBackgroundColour(const wxColour& colour) override;
    // Outer panel and caption.
    bool SetForegroundColour(const wxColour& colour) override;
    void SetTitleBarColour(const wxColour& colour);
    // The native title and the caption of the title bar.
    void SetTitle(const wxString& title) override;
    // Shows the logo at the left of the title bar.
    void SetLogo(const wxBitmap& bitmap);
    void SetHelpButtonBitmaps(const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& disabled);
    void SetIconizeButtonBitmaps(const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& disabled);
    void SetCloseButtonBitmaps(const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& disabled);
    // The two faces of the maximize/restore button.
    void SetMaximizeButtonBitmaps(const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& disabled);
    void SetRestoreButtonBitmaps(const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& disabled);
    // Each stores its border and applies all four; one never set is 0 from
    // then on. Content: menu line and page area; title-bar items: logo and
    // caption; title bar; button bar: both button groups.
    void SetContentBorder(int pixels);
    void SetTitleBarItemBorder(int pixels);
    void SetTitleBarBorder(int pixels);
    void SetButtonBarBorder(int pixels);
    void ShowSeparatorLines(bool show);
    void ShowMenuLine(bool show);
    void ShowButtonBar(bool show);
    // The column of page buttons left of the pages; hidden at first.
    void ShowPageButtonColumn(bool show);

    // ---- Window state ----

    bool IsMaximized() const override;
    // Fills the work area, or goes back to the rectangle from before the
    // first maximise.
    void Maximize(bool maximize = true) override;
    // Asks CanClose; ends the modal run with the code or hides the window;
    // the main window also hands the code to the application and goes.
    // False, doing nothing, when CanClose refuses.
    bool CloseWithCode(int code, bool canVeto);
    // Showing a window that is not modal tells the current page it is shown.
    bool Show(bool show = true) override;
    // The About dialog with the about logo and colour, modally.
    void ShowAboutDialog();

    // ---- Pages ----

    // False when the page is already there. The first page added stays
    // visible; later ones are hidden until shown.
    bool AddPage(zvkWizardPage* page, bool append);
    // Destroys the page's button, not the page; false when absent.
    bool RemovePage(zvkWizardPage* page);
    bool ContainsPage(const zvkWizardPage* page) const;
    // The next page of the list, enabled or not; null for the last or absent.
    zvkWizardPage* GetPageAfter(const zvkWizardPage* page) const;
    // Makes the page current when the page, the wizard and the page being
    // left allow it.
    bool ShowPage(zvkWizardPage* page);
    // The nearest enabled page in the direction's sign from the current one;
    // null past either end.
    zvkWizardPage* GetNeighbourPage(int direction) const;
    bool GoToNeighbourPage(int direction);
    // Builds the bottom bar anew for the current page (its buttons, Back and
    // Next); the current page, or null doing nothing.
    zvkWizardPage* UpdateButtons();
    zvkAdvancedButton* AddLeftButton(int id, const std::string& label, const wxBitmap& bitmap, unsigned style);
    zvkAdvancedButton* AddRightButton(int id, const std::string& label, const wxBitmap& bitmap, unsigned style);
    // The first button with the id in each group.
    void EnableButton(int id, bool enable);
    void SetPageTitle(zvkWizardPage* page, const std::string& title);
    void SetPagesBackgroundColour(const wxColour& colour);
    void SetPagesForegroundColour(const wxColour& colour);
    wxColour GetPageBackgroundColour() const { return m_pageBackgroundColour; }
    wxColour GetPageForegroundColour() const { return m_pageForegroundColour; }

    zvkWizardPage* GetCurrentPage() const { return m_currentPage; }
    const std::vector<zvkWizardPage*>& GetPages() const { return m_pages; }
    const std::vector<zvkAdvancedButton*>& GetPageButtons() const { return m_pageButtons; }
    // A bottom-bar button; allowed is false for a Back or Next shown disabled.
    struct BarButton {
        zvkAdvancedButton* button;
        bool allowed;
    };
    const std::vector<BarButton>& GetLeftButtons() const { return m_leftButtons; }
    const std::vector<BarButton>& GetRightButtons() const { return m_rightButtons; }

    zvkPanel* GetPagePanel() const { return m_pagePanel; }
    zvkPanel* GetTitleBar() const { return m_titleBar; }
    zvkStaticBitmap* GetLogo() const { return m_logo; }
    zvkStaticText* GetCaption() const { return m_caption; }
    zvkStaticText* GetPageTitleText() const { return m_pageTitle; }
    zvkMenuBar* GetPanelMenuBar() const { return m_menuBar; }

    // ---- Hooks of derived windows ----

    virtual bool CanClose(bool canVeto);
    virtual bool GoNext();
    virtual bool GoBack();
    // These ask the page; false for no page.
    virtual bool CanShowPage(zvkWizardPage* page);
    virtual bool CanGoNext(zvkWizardPage* page);
    virtual bool CanGoBack(zvkWizardPage* page);
    virtual bool CanSelectPage(zvkWizardPage* page);
    virtual void OnPageEnter(zvkWizardPage* page);
    virtual void OnPageShown(zvkWizardPage* page);
    virtual void OnPageLeave(zvkWizardPage* page);
    // True for no page.
    virtual bool CanLeavePage(zvkWizardPage* page);

    // Owners write these directly: the About dialog's picture and its
    // background, the Back and Next pictures (without them the labels carry
    // arrows) and the colours of new page buttons.
    wxBitmap aboutLogo;
    wxColour aboutColour{13, 0, 76};
    wxBitmap backBitmap;
    wxBitmap nextBitmap;
    wxColour pageButtonFaceColour;
    wxColour pageButtonBorderColour;

private:
    struct ButtonFaces {
        wxBitmap normal;
        wxBitmap hover;
        wxBitmap disabled;
    };

    // The three faces stored under a name: name, name_ACTIVE, name_DIZABLED.
    static ButtonFaces loadFaces(const std::string& name);
    bool hasNativeFrame() const;
    void buildTitleBar(long style);
    void buildMenuLine();
    void buildBody();
    zvkAdvancedButton* createTitleBarButton(int id, const ButtonFaces& faces, const std::string& toolTipKey);
    void setButtonFaces(zvkAdvancedButton* button, const ButtonFaces& faces);
    void updateMaximizeButton();
    void applyBorders();
    void loadWindowState(const std::string& registryName, int registryScope, const wxSize& size);
    void restoreWindowState();
    void saveWindowState();

    int pageIndex(const zvkWizardPage* page) const;
    zvkAdvancedButton* addBarButton(std::vector<BarButton>& buttons, wxBoxSizer* group, int id,
                                    const std::string& label, const wxBitmap& bitmap, unsigned style);
    void addNavigationButton(int id, bool allowed, const std::string& label, const wxBitmap& bitmap, unsigned style);
    void clearButtonBar();
    void markCurrentPageButton();
    void focusLastRightButton();
    void passToCurrentPage(wxEvent& event);
    void fillPageMenu();
    void fillActionMenu();

    void OnHelp(wxCommandEvent& event);
    void OnIconize(wxCommandEvent& event);
    void OnMaximizeButton(wxCommandEvent& event);
    void OnCloseButton(wxCommandEvent& event);
    void OnPageButton(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);
    void OnBack(wxCommandEvent& event);
    void OnAnyCommand(wxCommandEvent& event);
    void OnMenuOpening(wxCommandEvent& event);
    void OnExitProgram(wxCommandEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnNativeMaximize(wxMaximizeEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    // The edges of the window under the pointer that a drag would move: none
    // for a window that is not resizable, is maximised or has the native
    // frame.
    int edgesAt(const wxMouseEvent& event) const;

    bool m_isDialog;
    bool m_maximized = false;
    wxRect m_normalRect;
    bool m_dragging = false;
    wxPoint m_dragOffset;
    // The edges being dragged, the rectangle and the pointer when it began.
    int m_resizeEdges = 0;
    wxRect m_resizeStart;
    wxPoint m_resizePointer;
    int m_contentBorder = 0;
    int m_titleBarItemBorder = 0;
    int m_titleBarBorder = 0;
    int m_buttonBarBorder = 0;
    ButtonFaces m_maximizeFaces;
    ButtonFaces m_restoreFaces;
    std::string m_registryPath;
    zvkRegFile m_windowState;

    zvkPanel* m_outerPanel = nullptr;
    zvkPanel* m_titleBar = nullptr;
    zvkStaticBitmap* m_logo = nullptr;
    zvkStaticText* m_caption = nullptr;
    zvkAdvancedButton* m_helpButton = nullptr;
    zvkAdvancedButton* m_iconizeButton = nullptr;
    zvkAdvancedButton* m_maximizeButton = nullptr;
    zvkAdvancedButton* m_closeButton = nullptr;
    zvkStaticText* m_pageTitle = nullptr;
    zvkStaticBitmap* m_slash = nullptr;
    zvkMenuBar* m_menuBar = nullptr;
    zvkStaticBitmap* m_backSlash = nullptr;
    wxStaticLine* m_upperLine = nullptr;
    wxStaticLine* m_lowerLine = nullptr;
    zvkPanel* m_pagePanel = nullptr;
    wxBoxSizer* m_outerSizer = nullptr;
    wxBoxSizer* m_titleBarSizer = nullptr;
    wxBoxSizer* m_menuLine = nullptr;
    wxBoxSizer* m_pageArea = nullptr;
    wxBoxSizer* m_pageButtonColumn = nullptr;
    // A sizer counts as shown while any item in it is, so the column's own
    // state is kept here.
    bool m_pageButtonColumnShown = false;
    wxBoxSizer* m_buttonBar = nullptr;
    wxBoxSizer* m_leftGroup = nullptr;
    wxBoxSizer* m_rightGroup = nullptr;

    std::vector<zvkWizardPage*> m_pages;
    int m_currentIndex = 0;
    zvkWizardPage* m_currentPage = nullptr;
    std::vector<zvkAdvancedButton*> m_pageButtons;
    std::vector<BarButton> m_leftButtons;
    std::vector<BarButton> m_rightButtons;
    wxColour m_pageBackgroundColour;
    wxColour m_pageForegroundColour;

    wxDECLARE_EVENT_TABLE();
};
