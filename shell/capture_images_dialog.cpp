#include "shell/capture_images_dialog.h"

#include "container/gui/qzr_container.h"
#include "foundation/modal_hook.h"
#include "foundation/translated_string.h"
#include "shell/processing_defaults.h"
#include "shell/qzr_capture.h"
#include "shell/qzr_capture_storage.h"
#include "uikit/buttons.h"
#include "uikit/dialog_escape.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"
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
    const zvkFileSetNames& standard = zvkQZRCaptureStorage::GetStandardFileSets();
    return "Viewer" + (position < standard.ids.size() ? standard.ids[position] : std::to_string(position));
}

} // namespace

zvkCaptureImagesDialog::zvkCaptureImagesDialog(wxWindow* parent, const zvkQZRCaptureStorage& storage,
                                               const std::string& captureName)
    : wxDialog(parent, wxID_ANY, zvkToWxString(storage.GetCaptureTitle(captureName)), wxDefaultPosition, wxDefaultSize,
               zvkViewerDialogStyle, "dialog")
{
    m_notebook = new wxNotebook(this, wxID_ANY);
    m_closeButton = zvkCreateButton(this, wxID_OK, zvkTranslate("tr_ILoadPage", "BtnClose"));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_notebook, 1, wxEXPAND | wxALL, border);
    column->Add(m_closeButton, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, border);
    SetSizer(column);
    SetDefaultItem(m_closeButton);
    zvkClickOnEscape(*this, wxID_OK);
    Bind(wxEVT_CHAR_HOOK, &zvkCaptureImagesDialog::OnCharHook, this);

    wxSize size = preferredSize;
    if (parent)
        size.DecTo(wxGetTopLevelParent(parent)->GetSize());
    size.IncTo(wxSize(640, 480));
    SetSize(size);
    SetMinSize(wxSize(400, 300));
    CentreOnParent();

    const zvkQZRCapture capture = storage.GetCapture(captureName);
    const int fileSets = std::min(capture.GetFileSetCount(), static_cast<int>(zvkQZRCaptureStorage::MaxFileSets));
    for (int position = 0; position < fileSets; ++position) {
        const std::vector<std::string> paths = capture.GetFileSet(position);
        if (paths.empty())
            continue;
        auto* tab = new wxPanel(m_notebook, wxID_ANY);
        auto* container = new zvkQZRContainer(tab, wxID_ANY, viewerSetName(static_cast<std::size_t>(position)), 0,
                                              zvkDefaultNoiseFilter, zvkDefaultViewScheme, zvkDefaultCenteringMethod);
        container->AddPreferredLayout(fingers, fingersPerRow);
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
        m_notebook->SetSelection(set);
        zvkYield();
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
    if (const auto answer = zvkAskModalHook({zvkCaptureImagesDialogKind, zvkToStdString(GetTitle()), ""})) {
        Hide();
        SetReturnCode(answer->button);
        return answer->button;
    }
    return wxDialog::ShowModal();
}

void zvkCaptureImagesDialog::OnCharHook(wxKeyEvent& event)
{
    // Escape closes the viewer (zvkClickOnEscape); the gallery takes the rest.
    if (event.GetKeyCode() == WXK_ESCAPE) {
        event.Skip();
        return;
    }
    const int tab = m_notebook->GetSelection();
    if (tab != wxNOT_FOUND && static_cast<std::size_t>(tab) < m_containers.size() &&
        m_containers[static_cast<std::size_t>(tab)]->HandleKey(event))
        return;
    event.Skip();
}
