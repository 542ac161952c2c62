/*
 * Shows a capture's images in one gallery per tab and keeps all galleries on the same settings.
 * The constructor builds the tabs and remembers the paths; ShowModal then loads the images with
 * the window already visible, asks the modal hook and, without an answer from it, enters the modal
 * loop. Events from the settings row are passed on to the whole list of galleries. Both ways of
 * closing go through settleChanges, which may keep the viewer open, and a playing video locks the
 * tabs and the settings row until it stops.
 */
#include "shell/capture_images_dialog.h"

#include "container/gui/qzr_container.h"
#include "foundation/modal_hook.h"
#include "foundation/translated_string.h"
#include "imaging/gui/qzr_view_scheme_panel.h"
#include "shell/processing_defaults.h"
#include "shell/qzr_capture.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_container_page_settings.h"
#include "uikit/buttons.h"
#include "uikit/dialog_escape.h"
#include "uikit/dialog_placement.h"
#include "uikit/message_boxes.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/work_area.h"
#include "uikit/wx_string.h"
#include "views/qzr_video_window_controller.h"
#include "views/viewer_dialog_style.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

constexpr int border = 5;
// Ten fingers as two rows of five, as the program's gallery shows a capture.
constexpr int fingers = 10;
constexpr int fingersPerRow = 5;
// Room for ten images at a size that shows their glow.
const wxSize preferredSize(900, 600);

// The viewer keeps its gallery settings apart from those of the main
// window's gallery, which writes its own back at exit.
std::string viewerSetName(std::size_t position)
{
    // A position beyond the standard ids uses its number instead: with three ids, position 3 gives
    // "Viewer3".
    const zvkFileSetNames& standard = zvkQZRCaptureStorage::GetStandardFileSets();
    return "Viewer" + (position < standard.ids.size() ? standard.ids[position] : std::to_string(position));
}

} // namespace

// No image is loaded here. Each file set that is kept adds one page, one entry in m_containers and
// one in m_paths, so an index means the same set in all three; LoadImages and currentContainer
// rely on that.
zvkCaptureImagesDialog::zvkCaptureImagesDialog(wxWindow* parent, const zvkQZRCaptureStorage& storage,
                                               const std::string& captureName)
    : wxDialog(parent, wxID_ANY, zvkToWxString(storage.GetCaptureTitle(captureName)), wxDefaultPosition, wxDefaultSize,
               zvkViewerDialogStyle, "dialog")
{
    m_settings = new zvkQZRContainerSettingsRow(this, true);
    m_notebook = new wxNotebook(this, wxID_ANY);
    m_closeButton = zvkCreateButton(this, wxID_OK, zvkTranslate("tr_ILoadPage", "BtnClose"));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_settings, 0, wxEXPAND);
    column->Add(m_notebook, 1, wxEXPAND | wxALL, border);
    column->Add(m_closeButton, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, border);
    SetSizer(column);
    SetDefaultItem(m_closeButton);
    // Escape acts as a click on the close button, so it meets the same question about changed
    // images in OnClose.
    zvkClickOnEscape(*this, wxID_OK);
    Bind(wxEVT_CHAR_HOOK, &zvkCaptureImagesDialog::OnCharHook, this);
    Bind(wxEVT_BUTTON, &zvkCaptureImagesDialog::OnClose, this, wxID_OK);
    Bind(wxEVT_CLOSE_WINDOW, &zvkCaptureImagesDialog::OnCloseBox, this);
    Bind(wxEVT_BUTTON, &zvkCaptureImagesDialog::OnNoiseFilter, this, zvkIds.ContainerPageNoiseFilter.GetId());
    Bind(wxEVT_BUTTON, &zvkCaptureImagesDialog::OnCenteringMethod, this, zvkIds.ContainerPageCentering.GetId());
    Bind(wxEVT_BUTTON, &zvkCaptureImagesDialog::OnSectorEditor, this, zvkIds.ContainerPageSectorEditor.GetId());
    Bind(zvkEVT_VIEW_SCHEME_CHANGED, &zvkCaptureImagesDialog::OnViewSchemeChanged, this);
    Bind(zvkEVT_VIDEO_PLAY, &zvkCaptureImagesDialog::OnVideoPlay, this);
    Bind(zvkEVT_VIDEO_STOP, &zvkCaptureImagesDialog::OnVideoStop, this);
    m_notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &zvkCaptureImagesDialog::OnTabChanging, this);

    // The order of the limits decides which one wins. A parent of 600 by 700 cuts 900 by 600 to
    // 600 by 600, and the minimum raises that to 640 by 600. The work area comes last, so the
    // viewer fits the screen even if the settings row would like more.
    wxSize size = preferredSize;
    if (parent)
        size.DecTo(wxGetTopLevelParent(parent)->GetSize());
    size.IncTo(wxSize(640, 480));
    // Wide enough for the settings row with the text's size and language.
    size.IncTo(GetBestSize());
    size.DecTo(zvkGetWorkAreaSize());
    SetSize(size);
    SetMinSize(wxSize(400, 300));
    // A window manager may keep a size asked for before the viewer was on
    // the screen no better than its place: both are asked for again.
    zvkPlaceWhenShown(*this, [size](wxDialog& viewer) {
        viewer.SetSize(size);
        viewer.CentreOnParent();
    });

    const zvkQZRCapture capture = storage.GetCapture(captureName);
    const int fileSets = std::min(capture.GetFileSetCount(), static_cast<int>(zvkQZRCaptureStorage::MaxFileSets));
    for (int position = 0; position < fileSets; ++position) {
        const std::vector<std::string> paths = capture.GetFileSet(position);
        // A set without images gets no tab, so tab index and set position can differ: if set 0 is
        // empty, set 1 becomes tab 0 but keeps the settings name of position 1.
        if (paths.empty())
            continue;
        auto* tab = new wxPanel(m_notebook, wxID_ANY);
        auto* container = new zvkQZRContainer(tab, wxID_ANY, viewerSetName(static_cast<std::size_t>(position)), 0,
                                              zvkDefaultNoiseFilter, zvkDefaultViewScheme, zvkDefaultCenteringMethod);
        container->AddPreferredLayout(fingers, fingersPerRow);
        // The first gallery joins with a null pointer and the later ones with the first gallery.
        // This depends on the push_back further down: the list must still be empty while the first
        // one joins.
        m_settings->Join(*container, m_containers.empty() ? nullptr : m_containers.front());
        // The scheme on show in the settings row replaces the default passed to the constructor,
        // so a new gallery agrees with the row.
        container->ApplyViewScheme(m_settings->GetViewSchemePanel()->GetViewScheme());
        auto* tabSizer = new wxBoxSizer(wxVERTICAL);
        tabSizer->Add(container, 1, wxEXPAND);
        tab->SetSizer(tabSizer);
        m_notebook->AddPage(tab, zvkToWxString(capture.GetFileSetDisplayName(position)), m_containers.empty());
        m_containers.push_back(container);
        m_paths.push_back(paths);
    }
}

bool zvkCaptureImagesDialog::LoadImages()
{
    // A gallery lays its cells out for the room it has while it loads: the
    // viewer is on the screen and laid out first.
    Show();
    Layout();
    zvkYield();
    for (std::size_t set = 0; set < m_containers.size(); ++set) {
        // The page is brought to the front and pending events are handled before its files are
        // set, since a hidden page may not have its final size yet.
        m_notebook->SetSelection(set);
        zvkYield();
        // The first refusal ends the loading: later sets stay unloaded, and ShowModal hides the
        // viewer and returns wxID_CANCEL.
        if (!m_containers[set]->SetFiles(m_paths[set]))
            return false;
    }
    m_notebook->SetSelection(0);
    return true;
}

int zvkCaptureImagesDialog::ShowModal()
{
    if (!LoadImages()) {
        Hide();
        return wxID_CANCEL;
    }
    // Keys reach the viewer only through a window that has the focus: the
    // galleries' windows take none, so the close button holds it.
    m_closeButton->SetFocus();
    // LoadImages has already shown the window, so each early return has to hide it. The hook is
    // asked after the loading, so whoever answers it finds the galleries filled.
    if (const auto answer = zvkAskModalHook({zvkCaptureImagesDialogKind, zvkToStdString(GetTitle()), ""})) {
        Hide();
        SetReturnCode(answer->button);
        return answer->button;
    }
    return wxDialog::ShowModal();
}

zvkQZRContainer* zvkCaptureImagesDialog::currentContainer() const
{
    const int tab = m_notebook->GetSelection();
    // A notebook without pages reports wxNOT_FOUND, which is negative; it is tested before the
    // cast to an unsigned index.
    return tab == wxNOT_FOUND || static_cast<std::size_t>(tab) >= m_containers.size()
        ? nullptr
        : m_containers[static_cast<std::size_t>(tab)];
}

void zvkCaptureImagesDialog::OnCharHook(wxKeyEvent& event)
{
    // Escape closes the viewer (zvkClickOnEscape); the gallery takes the rest.
    if (event.GetKeyCode() == WXK_ESCAPE) {
        event.Skip();
        return;
    }
    // A key the gallery handles is not skipped, so it does not also reach the focused close
    // button.
    if (zvkQZRContainer* container = currentContainer(); container && container->HandleKey(event))
        return;
    event.Skip();
}

bool zvkCaptureImagesDialog::settleChanges()
{
    if (!zvkHasModifiedAttributes(m_containers))
        return true;
    const int answer = zvkMessageBoxYesNo(this, zvkTranslate("tr_ContainerPage", "MsgSaveChangedAttributes"),
                                          zvkICON_QUESTION);
    // Yes writes the changes and No leaves them unwritten, and both let the viewer close. Any
    // other answer gives false.
    if (answer == zvkID_YES)
        zvkSaveModifiedAttributes(m_containers);
    return answer == zvkID_YES || answer == zvkID_NO;
}

void zvkCaptureImagesDialog::OnClose(wxCommandEvent& event)
{
    // Skipping hands the click to wxDialog's own handler, which ends the modal loop with wxID_OK.
    // Without it the viewer stays open.
    if (settleChanges())
        event.Skip();
}

void zvkCaptureImagesDialog::OnCloseBox(wxCloseEvent& event)
{
    // A close that cannot be vetoed asks nothing and goes ahead, leaving changed images unwritten.
    if (event.CanVeto() && !settleChanges())
        event.Veto();
    else
        event.Skip();
}

// The settings row: every gallery follows it, as the container page's do.

void zvkCaptureImagesDialog::OnNoiseFilter(wxCommandEvent&)
{
    const zvkQZRContainer* container = currentContainer();
    if (!container)
        return;
    // The gallery on view supplies the starting values, but the result goes to all of them. A
    // cancelled dialog or unchanged parameters leave the galleries alone.
    const zvkQZRNoiseFilterParameters current = container->GetNoiseFilter();
    if (const auto noiseFilter = m_settings->AskNoiseFilter(current); noiseFilter && *noiseFilter != current)
        zvkApplyNoiseFilter(m_containers, *noiseFilter);
}

void zvkCaptureImagesDialog::OnCenteringMethod(wxCommandEvent&)
{
    if (m_containers.empty())
        return;
    if (const auto centering = m_settings->AskCenteringMethod(m_containers.front()->GetCenteringMethod()))
        zvkApplyCenteringMethod(m_containers, *centering);
}

void zvkCaptureImagesDialog::OnSectorEditor(wxCommandEvent&)
{
    // front() is undefined on an empty list, and a capture without images leaves it empty.
    if (m_containers.empty())
        return;
    if (const auto sectors = m_settings->AskSectorSet(m_containers.front()->GetSectorSet()))
        m_settings->ApplySectorSet(m_containers, *sectors);
}

void zvkCaptureImagesDialog::OnViewSchemeChanged(wxCommandEvent&)
{
    m_settings->ApplyViewScheme(m_containers);
}

void zvkCaptureImagesDialog::OnVideoPlay(wxCommandEvent&)
{
    // This flag and the disabled row hold until OnVideoStop; meanwhile OnTabChanging refuses to
    // leave the tab.
    m_idle = false;
    m_settings->EnableSettings(false);
}

void zvkCaptureImagesDialog::OnVideoStop(wxCommandEvent&)
{
    m_idle = true;
    m_settings->EnableSettings(true);
}

void zvkCaptureImagesDialog::OnTabChanging(wxBookCtrlEvent& event)
{
    if (!m_idle)
        event.Veto();
}
