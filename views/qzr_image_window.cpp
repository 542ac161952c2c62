/*
 * Passes image settings on to the panel that holds the image and keeps an optional strip of
 * view-scheme controls in step with them. A change made in the strip goes the other way, into the
 * panel, and then travels on as this window's own event. Printing fills a document with one page
 * and hands it to a preview; viewing opens a modal dialog on the current image. The strip may be
 * absent, so code that uses it tests its pointer first.
 */
#include "views/qzr_image_window.h"

#include "charts/document.h"
#include "charts/page.h"
#include "charts/print_settings.h"
#include "charts/show_print_preview.h"
#include "foundation/translated_string.h"
#include "imaging/gui/qzr_view_scheme_panel.h"
#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/markup_escape.h"
#include "uikit/markup_layout.h"
#include "uikit/markup_text_box.h"
#include "uikit/menu.h"
#include "uikit/text_extent.h"
#include "uikit/window_ids.h"
#include "views/data_window_owner.h"
#include "views/popup_menu.h"
#include "views/qzr_data_window_interior.h"
#include "views/qzr_image_dialog.h"
#include "views/qzr_image_window_page.h"
#include "views/sectors_button_visibility.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/sizer.h>

#include <utility>

namespace {

constexpr const char* dictionary = "tr_QZRImageWindow";
constexpr unsigned stripOptions = zvkViewSchemeHideSectors | zvkViewSchemeHideCaptureMode | zvkViewSchemeHideListView;
constexpr int stripGap = 2;

} // namespace

wxBEGIN_EVENT_TABLE(zvkQZRImageWindow, zvkQZRDataWindow)
    EVT_COMMAND(wxID_ANY, zvkEVT_VIEW_SCHEME_CHANGED, zvkQZRImageWindow::OnViewSchemeChanged)
    EVT_COMMAND(wxID_ANY, zvkEVT_POPUP_MENU_OPENING, zvkQZRImageWindow::OnPopupOpening)
    EVT_MENU(zvkIds.PopupPrintImage.GetId(), zvkQZRImageWindow::OnPrintImage)
    EVT_MENU(zvkIds.PopupViewImage.GetId(), zvkQZRImageWindow::OnView)
wxEND_EVENT_TABLE()

zvkQZRImageWindow::zvkQZRImageWindow(wxWindow* parent, int style, const std::string& title, wxWindowID id,
                                     const wxPoint& position, const wxSize& size)
    : zvkQZRDataWindow(parent, style, title, id, position, size)
{
    // The strip is a child of the interior, so wxWidgets deletes it along with its parent; nothing
    // here has to.
    if (!(style & zvkDW_NO_VIEW_SCHEME_PANEL)) {
        m_viewSchemePanel = new zvkQZRViewSchemePanel(GetInterior(), wxID_ANY, stripOptions);
        GetExtrasSizer()->Add(m_viewSchemePanel, 0, wxEXPAND | wxTOP, stripGap);
    }
    UpdateLayout();
}

void zvkQZRImageWindow::syncViewSchemePanel(const zvkQZRViewSchemeParameters& viewScheme,
                                            const zvkQZRSectorSet& sectorSet)
{
    if (!m_viewSchemePanel)
        return;
    m_viewSchemePanel->SetViewScheme(viewScheme);
    syncSectorsButton(sectorSet);
}

// Besides the sector set, the helper gets the sizer that holds the strip, because showing or
// hiding a button can change the room the strip needs.
void zvkQZRImageWindow::syncSectorsButton(const zvkQZRSectorSet& sectorSet)
{
    if (m_viewSchemePanel)
        zvkShowSectorsButtonFor(*m_viewSchemePanel, sectorSet, *GetExtrasSizer());
}

void zvkQZRImageWindow::SetAttributes(const zvkQZRAttributes& attributes)
{
    GetImagePanel()->SetAttributes(attributes);
    // The panel takes the attributes first, because the sector set is read back from its image:
    // the button follows what the image now holds, not what was passed in.
    syncViewSchemePanel(attributes.GetViewScheme(), GetImage().GetAttributes().GetSectorSet());
}

void zvkQZRImageWindow::SetNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter)
{
    GetImagePanel()->SetNoiseFilter(noiseFilter);
}

void zvkQZRImageWindow::SetCentering(const zvkQZRCenteringMethodParameters& centering)
{
    GetImagePanel()->SetCenteringMethod(centering);
}

void zvkQZRImageWindow::SetCalibration(const zvkQZRCalibration& calibration)
{
    GetImagePanel()->SetCalibration(calibration);
}

void zvkQZRImageWindow::SetCenter(int x, int y)
{
    GetImagePanel()->SetCenter(x, y);
}

// Reaches further than the ellipse: the panel resets the image's geometry and tells its parent if
// the centre, the angle or the semiaxes changed.
void zvkQZRImageWindow::ResetEllipse()
{
    GetImagePanel()->ResetGeometry();
}

void zvkQZRImageWindow::Rotate180()
{
    GetImagePanel()->Rotate180();
}

void zvkQZRImageWindow::SetEllipseSemiaxes(int a, int b)
{
    GetImagePanel()->SetEllipseSemiaxes(a, b);
}

// The ellipse has no angle of its own here. It shares the image's orientation, so the sectors turn
// with it.
void zvkQZRImageWindow::SetEllipseAngle(double angle)
{
    GetImagePanel()->SetOrientation(angle);
}

void zvkQZRImageWindow::SetViewScheme(const zvkQZRViewSchemeParameters& viewScheme)
{
    if (m_viewSchemePanel)
        m_viewSchemePanel->SetViewScheme(viewScheme);
    GetImagePanel()->SetViewScheme(viewScheme);
}

void zvkQZRImageWindow::SetSectorSet(const zvkQZRSectorSet& sectorSet)
{
    GetImagePanel()->SetSectorSet(sectorSet);
    // Read from the image after the call above, as in SetAttributes, so the order of the two lines
    // matters.
    syncSectorsButton(GetImage().GetAttributes().GetSectorSet());
}

// Reads into a separate image, so when the file cannot be loaded the picture on show stays
// untouched and only false is returned.
bool zvkQZRImageWindow::Load()
{
    zvkQZRImage image;
    // Carries the current settings over, since the new image replaces the old one whole and would
    // otherwise start with its defaults.
    image.SetAttributes(GetImage().GetAttributes());
    if (!image.LoadFromFile(GetFilePath()))
        return false;
    GetImagePanel()->SetImage(std::move(image), true);
    return true;
}

void zvkQZRImageWindow::SetImage(const zvkQZRImage& image)
{
    syncViewSchemePanel(image.GetAttributes().GetViewScheme(), image.GetAttributes().GetSectorSet());
    GetImagePanel()->SetImage(image, true);
    UpdateLayout();
    // Only an empty image turns the flag on; a picture handed in directly is marked as not coming
    // from the file.
    SetImageFromFile(image.IsEmpty());
}

// Stops the editing instead of disabling the window, so the panel still reports the pixel under
// the pointer. The result is true whether or not anything changed.
bool zvkQZRImageWindow::Enable(bool enable)
{
    GetImagePanel()->SetEditable(enable, false);
    if (m_viewSchemePanel)
        m_viewSchemePanel->Enable(enable);
    return true;
}

void zvkQZRImageWindow::OnViewSchemeChanged(wxCommandEvent& event)
{
    if (!m_viewSchemePanel)
        return;
    // Goes through SetViewScheme, so the strip and the panel end up with the same scheme.
    SetViewScheme(m_viewSchemePanel->GetViewScheme());
    // Relabelled before it travels on, so that parents see this window as the source and not the
    // strip inside it. Without Skip the event would end here.
    event.SetId(GetId());
    event.SetEventObject(this);
    event.Skip();
}

void zvkQZRImageWindow::OnPopupOpening(wxCommandEvent& event)
{
    // The sender puts the menu in the event's client data, which carries no type, so the cast
    // relies on that agreement. Without a menu or an image nothing is added.
    auto* menu = static_cast<zvkMenu*>(event.GetClientData());
    if (!menu || !HasImage())
        return;
    menu->Append(zvkIds.PopupPrintImage.GetId(), zvkTranslate(dictionary, "PopupPrintImage"), zvkPopupGroup3);
    menu->Append(zvkIds.PopupViewImage.GetId(), zvkTranslate(dictionary, "PopupView"), zvkPopupGroup4);
}

zvkDocument* zvkQZRImageWindow::CreateDocument(wxPrintDialogData& data)
{
    // Changes the caller's data, not a copy: OnPrintImage later gives the same data to the
    // preview, which therefore comes out in landscape too.
    data.GetPrintData().SetOrientation(wxLANDSCAPE);
    return zvkCreateStandardDocument(&data, GetFilePath(), nullptr);
}

void zvkQZRImageWindow::PrintPage(zvkDocument& document)
{
    document.SetTitle(GetTitle());
    zvkPage* page = document.NewPage(true, true, true);
    // Without a page the document stays empty, which OnPrintImage detects by the page count.
    if (!page)
        return;
    const std::string path = GetFilePath();
    const wxFont font = zvkGetStandardFont();
    const zvkQZRImage& image = GetImage();
    // The caption's height is measured with the font that draws it below; with two different fonts
    // the text might not fit its area.
    const zvkImageWindowPageLayout layout = zvkLayOutImageWindowPage(page->GetContentRect(), zvkGetBorderSize(),
                                                                     zvkGetTextHeight(path, font), image.GetWidth(),
                                                                     image.GetHeight());

    image.DrawOverlays(*page, layout.pictureArea, image.GetAttributes().GetSectorSet(), -1, true, false);
    // A path may hold '~', which would start a markup code.
    zvkMarkupTextBox caption(zvkMarkupEscape(path), zvkMarkupAlignCentre, font, *wxBLACK, false, *wxBLACK_PEN,
                             wxNullBrush, true);
    caption.Draw(*page, layout.caption);
    document.AddPage(page);
}

wxFrame* zvkQZRImageWindow::ShowPreview(const wxPrintDialogData& data, zvkDocument* document)
{
    return zvkShowPrintPreview(this, document, data, dictionary);
}

void zvkQZRImageWindow::OnPrintImage(wxCommandEvent&)
{
    // A local copy, so the switch to landscape does not reach the stored print settings.
    wxPrintDialogData data(zvkPrintSettings::GetPrintData());
    zvkDocument* document = CreateDocument(data);
    if (!document)
        return;
    PrintPage(*document);
    // A document with pages goes to the preview and is not touched here again. An empty one is
    // never handed over, so it has to be deleted here.
    if (document->GetPageCount() > 0)
        ShowPreview(data, document);
    else
        delete document;
}

void zvkQZRImageWindow::OnView(wxCommandEvent& /*event*/)
{
    if (!HasImage())
        return;
    // Lives on the stack for the length of ShowModal, so it needs no Destroy call.
    zvkQZRImageDialog dialog(wxTheApp->GetTopWindow(), GetFilePath(), GetImage());
    // The viewer steps through the files of the container.
    if (zvkQZRDataWindowOwner* owner = GetOwnerContainer()) {
        // Without an owner container the list is never set, and the dialog has just the path and
        // image it was built with.
        std::vector<std::string> names;
        owner->GetFileNames(names, true);
        dialog.SetFiles(names);
    }
    dialog.ShowModal();
}
