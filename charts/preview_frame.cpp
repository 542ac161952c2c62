/*
 * Shows a print preview in a frame with its own row of buttons and remembers how the frame was
 * placed. The constructor loads the settings and restores the placement; Initialize then has the
 * toolkit create canvas and control bar, applies the placement again and fits the zoom to the
 * canvas. Saving from the bar goes to the preview object. Closing hands the print dialog's data on
 * before the toolkit's own close handling, and the destructor writes the settings back.
 */
#include "charts/preview_frame.h"

#include "charts/page_geometry.h"
#include "charts/print_preview.h"
#include "charts/print_settings.h"
#include "foundation/translated_string.h"
#include "uikit/buttons.h"
#include "uikit/fonts.h"
#include "uikit/pictures.h"
#include "uikit/window_housekeeping.h"
#include "uikit/work_area.h"
#include "uikit/wx_rect.h"
#include "uikit/wx_string.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

constexpr const char* settingsDir = "print_preview_frame";
constexpr long frameStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER |
    wxFRAME_FLOAT_ON_PARENT;

wxString text(const char* key)
{
    return zvkToWxString(zvkTranslate("tr_Printing", key));
}

} // namespace

zvkPreviewControlBar::zvkPreviewControlBar(wxPrintPreviewBase* preview, long buttons, wxWindow* parent)
    : wxPreviewControlBar(preview, buttons, parent, wxPoint(0, 0), wxSize(400, 40), 0, "panel")
{
    Bind(wxEVT_BUTTON, &zvkPreviewControlBar::OnSave, this, zvkID_PREVIEW_SAVE);
}

void zvkPreviewControlBar::CreateButtons()
{
    wxPreviewControlBar::CreateButtons();
    // FindWindow gives null for a button that was not asked for, such as Print when there is no
    // printout for printing, so each one is tested before use.
    wxWindow* print = FindWindow(wxID_PREVIEW_PRINT);
    wxWindow* first = FindWindow(wxID_PREVIEW_FIRST);
    wxWindow* previous = FindWindow(wxID_PREVIEW_PREVIOUS);
    wxWindow* next = FindWindow(wxID_PREVIEW_NEXT);
    wxWindow* last = FindWindow(wxID_PREVIEW_LAST);
    m_closeButton->SetLabel(text("Close"));
    if (print)
        print->SetLabel(text("Print"));
    if (next)
        next->SetToolTip(text("ShowNextPage"));
    if (previous)
        previous->SetToolTip(text("ShowPrevPage"));
    if (first)
        first->SetToolTip(text("ShowFirstPage"));
    if (last)
        last->SetToolTip(text("ShowLastPage"));

    // Our order: Close, Print, first, previous, next, last, Save, zoom. The
    // toolkit's page entry and zoom steps are not the program's: hidden.
    SetSizer(nullptr);
    const wxWindowList children = GetChildren();
    for (wxWindow* child : children)
        child->Hide();
    const int gap = 5;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // The order of this list is the order on the bar; null entries are passed over.
    for (wxWindow* window : {static_cast<wxWindow*>(m_closeButton), print, first, previous, next, last})
        if (window) {
            sizer->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxALL, gap);
            window->Show();
        }

    const std::string saveLabel = zvkTranslate("tr_Printing", "Save");
    auto* save = new wxButton(this, zvkID_PREVIEW_SAVE, zvkToWxString(saveLabel));
    wxSize saveSize = zvkGetButtonSize(saveLabel, zvkGetDefaultFont());
    // The theme's font and padding may need more than the default font.
    saveSize.x = std::max(saveSize.x, save->GetBestSize().x);
    // Takes the height of the toolkit's own buttons, so the row looks even.
    if (last)
        saveSize.y = last->GetSize().y;
    // This also makes the size the button's minimum, which the sizer then respects.
    save->SetInitialSize(saveSize);
    sizer->Add(save, 0, wxALIGN_CENTER | wxALL, gap);
    if (m_zoomControl) {
        m_zoomControl->SetToolTip(text("Scale"));
        sizer->Add(m_zoomControl, 0, wxALIGN_CENTER | wxALL, gap);
        m_zoomControl->Show();
    }
    SetSizer(sizer);
    // As high as the buttons with the text's size need.
    SetMinSize(wxSize(-1, sizer->GetMinSize().y));
    Layout();
}

void zvkPreviewControlBar::OnSave(wxCommandEvent&)
{
    // A preview of another class cannot save to files, and the button then does nothing.
    if (auto* preview = dynamic_cast<zvkPrintPreview*>(GetPrintPreview()))
        preview->SaveToFiles(this);
}

// The style argument is ignored: the frame always gets frameStyle.
zvkPreviewFrame::zvkPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const std::string& title,
                                 const wxPoint& position, const wxSize& size, long, const wxString& name)
    : wxPreviewFrame(preview, parent, zvkToWxString(title), position, size, frameStyle, name)
{
    // The settings are declared before Load, the preview's own among them, since the placement
    // below and Initialize read from the same object.
    zvkPrintPreview::DeclareSettings(m_settings);
    m_settings.AddBool("is_maximized", true, settingsDir);
    m_settings.AddRectangle("win_size_pos", zvkRect(0, 0, 600, 500), true, false, settingsDir);
    m_settings.AddInt("zoom", 35, true, 10, 200, settingsDir);
    m_settings.Load();

    const wxBitmap icon = zvkLoadBitmap("PRINT_PREVIEW_ICON", wxBITMAP_TYPE_PNG);
    if (icon.IsOk()) {
        wxIcon frameIcon;
        frameIcon.CopyFromBitmap(icon);
        SetIcon(frameIcon);
    }
    SetMinSize(wxSize(600, 500));
    if (m_settings.GetBool("is_maximized", settingsDir)) {
        Maximize();
    } else {
        const zvkRect rect = m_settings.GetRectangle("win_size_pos", settingsDir);
        SetSize(rect.size.x, rect.size.y);
        Move(rect.position.x, rect.position.y);
    }
    Bind(wxEVT_ICONIZE, &zvkPreviewFrame::OnIconize, this);
    Bind(wxEVT_SIZE, &zvkPreviewFrame::OnSize, this);
    Bind(wxEVT_CLOSE_WINDOW, &zvkPreviewFrame::OnCloseWindow, this);
}

zvkPreviewFrame::~zvkPreviewFrame()
{
    const bool maximized = IsMaximized();
    m_settings.SetBool("is_maximized", maximized, settingsDir);
    // The rectangle of a maximized frame is not stored, so the last normal size and place survive
    // for later.
    if (!maximized) {
        m_settings.SetRectangle("win_size_pos", zvkFromWxRect(GetRect()), settingsDir);
    }
    // The bar is made during Initialize, so a frame that was not initialized has no zoom to store.
    if (m_controlBar)
        m_settings.SetInt("zoom", m_controlBar->GetZoomControl(), settingsDir);
    m_settings.Save();
}

// The base class call creates the canvas and, through CreateControlBar, the buttons, so whatever
// touches them has to follow it.
void zvkPreviewFrame::Initialize()
{
    const wxRect placed = m_settings.GetBool("is_maximized", settingsDir)
        ? zvkGetWorkAreaRect()
        : zvkToWxRect(m_settings.GetRectangle("win_size_pos", settingsDir));
    SetSize(placed);
    wxPreviewFrame::Initialize();
    // The toolkit sizes the frame again on its first initialisation, to
    // the canvas's first size; the pages scroll in whatever room it has.
    m_previewCanvas->SetMinSize(wxDefaultSize);
    SetSize(placed);
    if (GetStatusBar())
        GetStatusBar()->Show();
    Layout();
    // Comes after Layout because it measures the canvas, which has its final size only then.
    fitZoom();
}

void zvkPreviewFrame::fitZoom()
{
    auto* preview = dynamic_cast<zvkPrintPreview*>(m_printPreview);
    if (!preview || !m_previewCanvas || !m_controlBar)
        return;
    const wxSize canvas = m_previewCanvas->GetSize();
    const wxSize page = preview->GetFullZoomPageSize();
    const int zoom = zvkFitPreviewZoom(canvas.x, canvas.y, page.x, page.y);
    // Setting the control only changes the figure it shows; the preview has to be told separately.
    m_controlBar->SetZoomControl(zoom);
    preview->SetZoom(zoom);
}

// Runs from the base class's Initialize. The buttons are created by a separate call once the bar
// is fully constructed, so that the overriding CreateButtons is the one that runs.
void zvkPreviewFrame::CreateControlBar()
{
    long buttons = wxPREVIEW_PREVIOUS | wxPREVIEW_NEXT | wxPREVIEW_ZOOM | wxPREVIEW_FIRST | wxPREVIEW_LAST |
        wxPREVIEW_GOTO;
    if (m_printPreview->GetPrintoutForPrinting())
        buttons |= wxPREVIEW_PRINT;
    m_controlBar = new zvkPreviewControlBar(m_printPreview, buttons, this);
    m_controlBar->CreateButtons();
}

// Minimizing closes the preview: a close event that cannot be vetoed is made up and handled
// directly. Restoring is passed on to the toolkit.
void zvkPreviewFrame::OnIconize(wxIconizeEvent& event)
{
    if (!event.IsIconized()) {
        event.Skip();
        return;
    }
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, GetId());
    close.SetEventObject(this);
    close.SetCanVeto(false);
    OnCloseWindow(close);
}

void zvkPreviewFrame::OnSize(wxSizeEvent& event)
{
    // Initialize resizes the frame before the canvas exists, so this can be null.
    if (m_previewCanvas)
        zvkRedrawWindow(m_previewCanvas, false);
    // Without this the frame would not lay out its children for the new size.
    event.Skip();
}

void zvkPreviewFrame::OnCloseWindow(wxCloseEvent& event)
{
    if (m_printPreview) {
        Hide();
        zvkYield();
        // Has to happen before the base class handler, which deletes the preview and with it the
        // data read here.
        zvkPrintSettings::SetPrintDialogData(m_printPreview->GetPrintDialogData());
    }
    wxPreviewFrame::OnCloseWindow(event);
}
