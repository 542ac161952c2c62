/*
 * Frames the analysis panel with a row of buttons and keeps the window large enough for what the
 * panel holds. The constructor builds the controls and hands the image over to the panel; later
 * the image is read back from there, so saving and the window title follow what is on view. All
 * sizing goes through fitToContents, which runs when the window is shown and again when the file
 * list changes.
 */
#include "views/qzr_image_dialog.h"

#include "foundation/modal_hook.h"
#include "foundation/translated_string.h"
#include "imaging/qzr_image.h"
#include "uikit/application_services.h"
#include "uikit/buttons.h"
#include "uikit/dialog_placement.h"
#include "uikit/file_dialog_seam.h"
#include "uikit/message_boxes.h"
#include "uikit/text_scale.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"
#include "views/notebook_tabs_width.h"
#include "views/qzr_image_analysis_panel.h"
#include "views/viewer_dialog_keys.h"
#include "views/viewer_dialog_style.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

constexpr const char* dictionary = "tr_QZRImageDialog";
constexpr int border = 5;
// Scaled with the text size in fitToContents, unlike the initial size below, which is used as it
// stands.
const wxSize panelMinimum(740, 400);
const wxSize initialSize(750, 500);

std::string text(const char* key)
{
    return zvkTranslate(dictionary, key);
}

} // namespace

// The calibration event is accepted from a window of any id, since its handler looks at the
// panel's image and not at the event.
wxBEGIN_EVENT_TABLE(zvkQZRImageDialog, wxDialog)
    EVT_BUTTON(zvkIds.ImageDialogSaveSpectrum.GetId(), zvkQZRImageDialog::OnSaveSpectrum)
    EVT_COMMAND(wxID_ANY, zvkEVT_ANALYSIS_CALIBRATION_CHANGED, zvkQZRImageDialog::OnCalibrationChanged)
    EVT_INIT_DIALOG(zvkQZRImageDialog::OnInitDialog)
    EVT_CLOSE(zvkQZRImageDialog::OnClose)
    EVT_SIZE(zvkQZRImageDialog::OnSize)
wxEND_EVENT_TABLE()

zvkQZRImageDialog::zvkQZRImageDialog(wxWindow* parent, const std::string& title, const zvkQZRImage& image)
    : wxDialog(parent, wxID_ANY, zvkToWxString(title), wxDefaultPosition, wxDefaultSize, zvkViewerDialogStyle, "dialog")
{
    m_analysisPanel = new zvkQZRImageAnalysisPanel(this);
    m_okButton = zvkCreateButton(this, wxID_OK, text("BtnOk"));
    // Created in either mode, so that GetSaveSpectrumButton returns a real button; outside debug
    // mode it is hidden and left out of the row.
    m_saveSpectrumButton = zvkCreateButton(this, zvkIds.ImageDialogSaveSpectrum.GetId(), text("BtnSaveSpectrum"));

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    buttonRow->Add(m_okButton);
    if (zvkIsDebugMode()) {
        buttonRow->Add(border, border);
        buttonRow->Add(m_saveSpectrumButton);
    } else {
        m_saveSpectrumButton->Hide();
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_analysisPanel, 1, wxEXPAND);
    column->Add(buttonRow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, border);
    SetSizer(column);

    m_analysisPanel->SetImage(image);
    // The starting point for fitToContents, which takes the current size as the least one wanted.
    SetSize(initialSize);
    // The notebook measures its tabs only once it is on the screen, and a
    // window manager places a new window by its own rules until it shows:
    // fitted and centred again then.
    zvkPlaceWhenShown(*this, [this](wxDialog&) {
        fitToContents();
        CentreOnParent();
    });
    zvkBindViewerKeys(*this);
}

void zvkQZRImageDialog::SetFiles(const std::vector<std::string>& names)
{
    m_analysisPanel->SetFiles(names);
    fitToContents();
}

// Grows the window where its contents need it and does not shrink it. From 750 by 500 and a
// computed minimum of 820 by 480, the result is 820 by 500.
void zvkQZRImageDialog::fitToContents()
{
    // Read first, because SetSizeHints below also fits the window to its sizer and the present
    // size would be lost.
    const wxSize wanted = GetSize();
    // The pages' sizes as their contents need them now, not as first asked.
    m_analysisPanel->RefitImageWindow();
    // wxWidgets caches best sizes, so the pages' cached values are dropped before the notebook is
    // asked for its own.
    wxNotebook* notebook = m_analysisPanel->GetNotebook();
    for (std::size_t page = 0; page < notebook->GetPageCount(); ++page)
        notebook->GetPage(page)->InvalidateBestSize();
    // Wide enough for all the tabs and for the widest page, which larger
    // text can make the wider of the two.
    const int width = std::max(zvkGetNotebookTabsWidth(*notebook), notebook->GetBestSize().x);
    // The height is left open; the notebook's minimum width must be set before CalcMin so that it
    // enters the result.
    notebook->SetMinSize(wxSize(width, wxDefaultCoord));
    const wxSize contents = m_analysisPanel->GetSizer()->CalcMin();
    // Larger text gets a panel as much larger, so that the pages placed by
    // hand, the calibration's tables and plot, keep their room.
    const wxSize least = zvkScaleForText(panelMinimum);
    // The larger value wins in each direction separately: contents of 760 by 380 against a least
    // size of 740 by 400 give 760 by 400.
    GetSizer()->SetItemMinSize(m_analysisPanel, wxSize(std::max(least.x, contents.x), std::max(least.y, contents.y)));
    // Sets the dialog's minimum size from the sizer, which the next line reads back through
    // GetMinSize.
    GetSizer()->SetSizeHints(this);
    const wxSize size(std::max(wanted.x, GetMinSize().x), std::max(wanted.y, GetMinSize().y));
    // The fitted size also becomes the lower limit, so the user can enlarge the window but not
    // make it smaller than this.
    SetMinSize(size);
    SetSize(size);
    // Setting an unchanged size need not send a size event, so the new minimums are laid out
    // explicitly.
    Layout();
}

int zvkQZRImageDialog::ShowModal()
{
    // An answer from the hook means that the dialog is not shown at all. The return code is set
    // too, so that GetReturnCode agrees with the value returned.
    if (const auto answer = zvkAskModalHook({zvkImageDialogKind, zvkToStdString(GetTitle()), ""})) {
        SetReturnCode(answer->button);
        return answer->button;
    }
    return wxDialog::ShowModal();
}

void zvkQZRImageDialog::SaveSpectrum()
{
    const zvkQZRImage& image = m_analysisPanel->GetImage();
    // Without an image there is nothing to save, and the user is not asked for a file. A cancelled
    // choice ends just as quietly.
    if (image.IsEmpty())
        return;
    zvkFileDialogRequest request;
    request.parent = this;
    request.title = text("TitleSaveSpectrumDialog");
    request.style = zvkFD_SAVE | zvkFD_CENTRE_ON_OWNER | zvkFD_OVERWRITE_PROMPT;
    request.filters = {{text("TextFiles"), "*.txt"}};
    const zvkFileDialogResult chosen = zvkRunFileDialog(request);
    if (chosen.answer != wxID_OK || chosen.paths.empty())
        return;
    const std::string& path = chosen.paths.front();
    if (!image.GetCorrectedHistogram().SaveToTextFile(path)) {
        zvkMessageBox(this, zvkTranslatedString(dictionary, "FileWriteError").SetArg("FileName", path).GetText(),
                      zvkICON_ERROR);
    }
}

void zvkQZRImageDialog::OnSaveSpectrum(wxCommandEvent& /*event*/)
{
    SaveSpectrum();
}

void zvkQZRImageDialog::OnCalibrationChanged(wxCommandEvent& /*event*/)
{
    const std::string& path = m_analysisPanel->GetImage().GetFilePath();
    // An image without a file path leaves the title as it was.
    if (!path.empty())
        SetTitle(zvkToWxString(path));
}

void zvkQZRImageDialog::OnInitDialog(wxInitDialogEvent& event)
{
    // The base handler comes first, as it transfers the data to the controls. After that OK gets
    // default status and focus, so Enter closes the viewer.
    wxDialog::OnInitDialog(event);
    m_okButton->SetDefault();
    m_okButton->SetFocus();
}

void zvkQZRImageDialog::OnClose(wxCloseEvent& /*event*/)
{
    // The event is not skipped, so wxDialog's own close handling does not run after this.
    EndDialog(wxID_CANCEL);
}

void zvkQZRImageDialog::OnSize(wxSizeEvent& /*event*/)
{
    // The event is not skipped here either, so the handler has to lay out the sizer itself.
    Layout();
    Refresh(true);
}
