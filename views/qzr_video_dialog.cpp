/*
 * Puts a video window and a noise-filter panel side by side above a centred OK button, and passes
 * each filter change from the panel to the window. The constructor hands over the attributes,
 * loads the file and builds the layout; once the dialog is on the screen it is fitted and centred
 * again. ShowModal lets the modal hook answer first.
 */
#include "views/qzr_video_dialog.h"

#include "foundation/modal_hook.h"
#include "foundation/translated_string.h"
#include "imaging/gui/qzr_noise_filter_panel.h"
#include "uikit/buttons.h"
#include "uikit/dialog_placement.h"
#include "uikit/wx_string.h"
#include "views/qzr_video_window.h"
#include "views/viewer_dialog_keys.h"
#include "views/viewer_dialog_style.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace {

constexpr int border = 5;

} // namespace

wxBEGIN_EVENT_TABLE(zvkQZRVideoDialog, wxDialog)
    EVT_COMMAND(wxID_ANY, zvkEVT_NOISE_FILTER_CHANGED, zvkQZRVideoDialog::OnNoiseFilterChanged)
    EVT_INIT_DIALOG(zvkQZRVideoDialog::OnInitDialog)
    EVT_CLOSE(zvkQZRVideoDialog::OnClose)
wxEND_EVENT_TABLE()

zvkQZRVideoDialog::zvkQZRVideoDialog(wxWindow* parent, const std::string& path, const zvkQZRAttributes& attributes)
    : wxDialog(parent, wxID_ANY, zvkToWxString(path), wxDefaultPosition, wxDefaultSize, zvkViewerDialogStyle, "dialog")
{
    m_videoWindow = new zvkQZRVideoWindow(this, zvkViewerDataWindowStyle, std::string(), wxID_ANY);
    m_noiseFilterPanel = new zvkQZRNoiseFilterPanel(this, wxID_ANY, true);
    m_noiseFilterPanel->SetParameters(attributes.GetNoiseFilter());
    m_okButton = zvkCreateButton(this, wxID_OK, zvkTranslate("tr_QZRVideoDialog", "BtnOk"));

    // The attributes go in before the file is loaded; set afterwards, they would replace the
    // settings that loading takes from the file's trailer.
    m_videoWindow->SetAttributes(attributes);
    m_videoWindow->LoadFile(path);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    wxSizerItem* videoItem = row->Add(m_videoWindow, 1, wxEXPAND | wxRIGHT, border);
    const wxSize minimum = m_videoWindow->GetMinSize();
    // A minimum with either side left at the default of -1 is not fully specified, and the best
    // size is used instead.
    videoItem->SetMinSize(minimum.IsFullySpecified() ? minimum : m_videoWindow->GetBestSize());
    row->Add(m_noiseFilterPanel, 0, wxALIGN_CENTER_VERTICAL);
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    // Equal stretching spacers on both sides of the button keep it in the middle at any width.
    buttonRow->Add(border, border, 1);
    buttonRow->Add(m_okButton);
    buttonRow->Add(border, border, 1);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 1, wxEXPAND | wxALL, border);
    column->Add(buttonRow, 0, wxEXPAND | wxALL, border);
    SetSizer(column);

    // Text fields take their real height only once they are on the screen:
    // fitted and centred again then.
    zvkPlaceWhenShown(*this, [this](wxDialog&) {
        fitToContents();
        CentreOnScreen();
    });
    zvkBindViewerKeys(*this);
}

void zvkQZRVideoDialog::fitToContents()
{
    // The previous minimum is dropped first, as it could keep Fit from making the dialog smaller
    // than last time.
    SetMinSize(wxDefaultSize);
    Fit();
    m_initialSize = GetSize();
    SetMinSize(m_initialSize);
}

int zvkQZRVideoDialog::ShowModal()
{
    if (const auto answer = zvkAskModalHook({zvkVideoDialogKind, zvkToStdString(GetTitle()), ""})) {
        SetReturnCode(answer->button);
        return answer->button;
    }
    return wxDialog::ShowModal();
}

void zvkQZRVideoDialog::OnNoiseFilterChanged(wxCommandEvent& /*event*/)
{
    // The video window reads the current frame again with the new filter, so the change shows
    // without playing on.
    m_videoWindow->SetNoiseFilter(m_noiseFilterPanel->GetParameters());
}

void zvkQZRVideoDialog::OnInitDialog(wxInitDialogEvent& event)
{
    // The base handler fills the controls first; the default button and the focus are set after
    // it.
    wxDialog::OnInitDialog(event);
    m_okButton->SetDefault();
    m_okButton->SetFocus();
}

void zvkQZRVideoDialog::OnClose(wxCloseEvent& /*event*/)
{
    EndDialog(wxID_CANCEL);
}
