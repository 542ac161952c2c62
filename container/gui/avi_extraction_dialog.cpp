/*
 * Lets the user list videos, choose between all their frames and a range, and start the
 * extraction. The constructor loads the kept settings into the controls and the destructor reads
 * them back, so the controls are the only place the choice lives in between. Extract turns them
 * into a selection and hands it to zvkExtractFrames, which reports through ProgressWindow and puts
 * its questions through ErrorQuestions. ShowModal offers the dialog to the modal hook before it
 * shows anything.
 */
#include "container/gui/avi_extraction_dialog.h"

#include "container/gui/file_list_panel.h"
#include "container/gui/frame_extraction.h"
#include "container/gui/save_failure_question.h"
#include "foundation/modal_hook.h"
#include "foundation/translated_string.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/colour_functions.h"
#include "uikit/dialog_escape.h"
#include "uikit/fonts.h"
#include "uikit/markup_escape.h"
#include "uikit/message_dialog.h"
#include "uikit/progress_dialog.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"
#include "views/frame_range_panel.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr const char* dictionary = zvkFrameExtractionDictionary;
constexpr int frameSettingMaximum = 1000;

std::string text(const char* key)
{
    return zvkTranslate(dictionary, key);
}

// The value's own range then keeps it within 0..1000.
int settingValue(std::uint32_t frame)
{
    // Limited before the cast, because a frame above the int range would turn negative: 3000000000
    // becomes 2147483647 here, not -1294967296.
    return static_cast<int>(std::min<std::uint32_t>(frame, std::numeric_limits<int>::max()));
}

// Totals are counted in 64 bits but a gauge takes an unsigned. A plain cast would wrap, so that
// 4294967296 frames would give a range of 0; the limit keeps the gauge at its largest value
// instead.
unsigned gaugeValue(std::uint64_t value)
{
    return static_cast<unsigned>(std::min<std::uint64_t>(value, std::numeric_limits<unsigned>::max()));
}

// The progress window of a run: the total in the first gauge, the current
// video in the second.
class ProgressWindow : public zvkFrameExtractionProgress {
public:
    // The window itself is made in Begin, so a run that never gets that far shows nothing.
    explicit ProgressWindow(wxWindow* parent) : m_parent(parent) { }

    void Begin(std::uint64_t totalFrames) override
    {
        m_window = std::make_unique<zvkProgressDialog>(m_parent, 0, 0);
        m_window->AddText(text("ExtractionInProgress"), false, 0);
        m_window->AddPleaseWait(0);
        // Gauges are addressed by the order in which they are added: this one is 0, the next one
        // is 1.
        m_window->AddGauge(gaugeValue(totalFrames), std::string(), 0);
        // The range of 100 only holds until BeginVideo sets the video's own number of frames.
        m_window->AddGauge(100, std::string(), 0);
        m_window->AddCancelButton(std::string());
        m_window->Show(true);
    }
    // Without a window, before Begin and after End, the answer is no. BeginVideo and SetDone make
    // no such check and must be called between the two.
    bool IsCancelled() override { return m_window && m_window->IsCancelled(); }
    void BeginVideo(std::uint64_t frames) override { m_window->SetGaugeRange(1, gaugeValue(frames)); }
    void SetDone(std::uint64_t done, std::uint64_t doneInVideo) override
    {
        m_window->SetGauge(0, gaugeValue(done));
        m_window->SetGauge(1, gaugeValue(doneInVideo));
    }
    void End() override { m_window.reset(); }

private:
    wxWindow* m_parent;
    std::unique_ptr<zvkProgressDialog> m_window;
};

// The two questions as error messages over the dialog.
class ErrorQuestions : public zvkFrameExtractionDecider {
public:
    explicit ErrorQuestions(wxWindow* parent) : m_parent(parent) { }

    int AskFolderFailed(const std::string& folder) override
    {
        // The message is read as markup, so the folder is escaped first; a "&" or "<" in its name
        // would otherwise be taken as part of the markup.
        zvkMessageDialog dialog(m_parent,
                                zvkTranslatedString(dictionary, "ErrorCreatingFolderForExtractedFrames")
                                    .SetArg("Folder", zvkMarkupEscape(folder))
                                    .GetText(),
                                zvkICON_ERROR, std::string());
        dialog.AddSkipButton(true);
        dialog.AddSkipToAllButton(false);
        dialog.AddAbortButton(false);
        return dialog.ShowModal();
    }

    int AskFrameFailed(const std::string& path, const std::string& causeKey) override
    {
        return zvkAskAboutSaveFailure(m_parent, dictionary, "ErrorExtractionFrames", path, causeKey);
    }

private:
    wxWindow* m_parent;
};

} // namespace

// The order matters: settings are declared, then loaded, then used to fill the controls, and
// layOut comes once all the controls exist. The controls are children of the dialog, which deletes
// them, so the members are plain pointers.
zvkAVIExtractionDialog::zvkAVIExtractionDialog(wxWindow* parent)
    : wxDialog(zvkGetDialogParent(parent), wxID_ANY, zvkToWxString(text("Title")), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "dialog"),
      m_settings("HKEY_CURRENT_USER", "AVIExtractionDialog", 0, "Common")
{
    m_settings.AddInt("start_frame", 0, true, 0, frameSettingMaximum);
    m_settings.AddInt("end_frame", 0, true, 0, frameSettingMaximum);
    m_settings.AddBool("extract_all_frames", true);
    m_settings.Load();
    // A kept range that runs backwards shrinks to its end: start 50 with end 20 becomes 20 to 20.
    if (m_settings.GetInt("end_frame") < m_settings.GetInt("start_frame"))
        m_settings.SetInt("start_frame", m_settings.GetInt("end_frame"));
    const bool allFrames = m_settings.GetBool("extract_all_frames");

    m_fileList = new zvkFileListPanel(this);
    m_fileList->SetListHeight(200);
    m_fileList->AddFileType(text("AVIFiles"), "*.avi");

    // wxRB_GROUP opens the group and the next radio button joins it by being created right after
    // without the flag, which makes the two exclude each other.
    m_allFrames = new wxRadioButton(this, zvkIds.AVIExtractionAllFrames.GetId(),
                                    zvkToWxString(text("LblExtractAllFrames")), wxDefaultPosition, wxDefaultSize,
                                    wxRB_GROUP);
    m_selectedFrames = new wxRadioButton(this, zvkIds.AVIExtractionSelectedFrames.GetId(),
                                         zvkToWxString(text("LblExtractSelectively")));
    m_allFrames->SetFont(zvkGetDefaultFont());
    m_selectedFrames->SetFont(zvkGetDefaultFont());
    (allFrames ? m_allFrames : m_selectedFrames)->SetValue(true);

    m_range = new zvkQZRFrameRangePanel(this, zvkIds.AVIExtractionFrameRange.GetId(), 0);
    m_range->SetFromFrame(static_cast<std::uint32_t>(m_settings.GetInt("start_frame")));
    m_range->SetToFrame(static_cast<std::uint32_t>(m_settings.GetInt("end_frame")));
    // Setting a radio button from code sends no event, so onMode does not run for the loaded mode
    // and the range is enabled or disabled here.
    m_range->Enable(!allFrames);

    m_extractButton = zvkCreateAdvancedButton(this, wxID_OK, text("BtnOk"), wxNullBitmap, 0);
    m_cancelButton = zvkCreateAdvancedButton(this, wxID_CANCEL, text("BtnCancel"), wxNullBitmap, 0);

    layOut();

    Bind(wxEVT_INIT_DIALOG, &zvkAVIExtractionDialog::onInitDialog, this);
    Bind(wxEVT_CHAR_HOOK, &zvkAVIExtractionDialog::onCharHook, this);
    // Bound handlers run before the ones wxDialog has for these ids. As onExtract does not skip
    // the event, the toolkit does not close the dialog by itself and it can stay open after an
    // extraction that was broken off.
    Bind(wxEVT_BUTTON, &zvkAVIExtractionDialog::onExtract, this, wxID_OK);
    Bind(wxEVT_BUTTON, &zvkAVIExtractionDialog::onCancel, this, wxID_CANCEL);
    Bind(wxEVT_RADIOBUTTON, &zvkAVIExtractionDialog::onMode, this, zvkIds.AVIExtractionAllFrames.GetId());
    Bind(wxEVT_RADIOBUTTON, &zvkAVIExtractionDialog::onMode, this, zvkIds.AVIExtractionSelectedFrames.GetId());
    Bind(wxEVT_CLOSE_WINDOW, &zvkAVIExtractionDialog::onClose, this);
    zvkClickOnEscape(*this, wxID_CANCEL);
}

// The child controls are still alive here, since the base class destroys them after this body. The
// values are written however the dialog was closed, Cancel included, and the range also when all
// frames are chosen.
zvkAVIExtractionDialog::~zvkAVIExtractionDialog()
{
    m_settings.SetBool("extract_all_frames", m_allFrames->GetValue());
    m_settings.SetInt("start_frame", settingValue(m_range->GetFromFrame()));
    m_settings.SetInt("end_frame", settingValue(m_range->GetToFrame()));
    m_settings.Save();
}

void zvkAVIExtractionDialog::layOut()
{
    const int b = zvkGetBorderSize();
    auto* modeRow = new wxBoxSizer(wxHORIZONTAL);
    modeRow->AddStretchSpacer();
    modeRow->Add(m_allFrames, 0, wxALIGN_CENTER_VERTICAL);
    modeRow->AddSpacer(b);
    modeRow->Add(m_selectedFrames, 0, wxALIGN_CENTER_VERTICAL);
    modeRow->AddSpacer(b);
    modeRow->Add(m_range, 0, wxALIGN_CENTER_VERTICAL);
    modeRow->AddStretchSpacer();

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    buttonRow->AddStretchSpacer();
    buttonRow->Add(m_extractButton, 0, wxRIGHT, b);
    buttonRow->Add(m_cancelButton);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_fileList, 1, wxEXPAND);
    column->Add(modeRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, b);
    column->AddSpacer(b);
    column->Add(buttonRow, 0, wxEXPAND | wxALL, b);
    // Fitted before it is centred, because centring needs the final size.
    SetSizerAndFit(column);
    CentreOnScreen();
}

bool zvkAVIExtractionDialog::AddFile(const std::string& path)
{
    return m_fileList->AddFile(path);
}

// The hook's text joins the paths with line breaks between them and none at the end: two files
// give "a.avi", a break, "b.avi", and an empty list gives an empty text.
int zvkAVIExtractionDialog::ShowModal()
{
    std::string files;
    for (const std::string& path : m_fileList->GetFiles()) {
        if (!files.empty())
            files += '\n';
        files += path;
    }
    if (const auto answer = zvkAskModalHook({zvkAVIExtractionDialogKind, zvkToStdString(GetTitle()), files})) {
        // Stored as well as returned, so that GetReturnCode agrees with the result as it would
        // after a real modal run.
        SetReturnCode(answer->button);
        return answer->button;
    }
    return wxDialog::ShowModal();
}

// The dialog stays open meanwhile as the parent of the progress window and the questions. Both
// helpers are locals, so the progress window goes away with them even if End was not called.
bool zvkAVIExtractionDialog::Extract()
{
    zvkFrameSelection selection;
    selection.allFrames = m_allFrames->GetValue();
    selection.first = m_range->GetFromFrame();
    selection.last = m_range->GetToFrame();
    ProgressWindow progress(this);
    ErrorQuestions questions(this);
    return zvkExtractFrames(m_fileList->GetFiles(), selection, progress, questions);
}

void zvkAVIExtractionDialog::onInitDialog(wxInitDialogEvent& event)
{
    // This handler takes the place of the base class's, so the base is called by hand. The focus
    // is set after it, so that its initialisation cannot move the focus again.
    wxDialog::OnInitDialog(event);
    SetDefaultItem(m_extractButton);
    m_extractButton->SetFocus();
}

// The toolkit sends this event before the focused control sees the key, so the list gets its keys
// wherever the focus is.
void zvkAVIExtractionDialog::onCharHook(wxKeyEvent& event)
{
    // Escape is Cancel's (zvkClickOnEscape); the list takes every other key.
    if (event.GetKeyCode() == WXK_ESCAPE)
        event.Skip();
    else
        m_fileList->OnKey(event);
}

void zvkAVIExtractionDialog::onExtract(wxCommandEvent& /*event*/)
{
    // With nothing to extract the button acts as Cancel. After a run that returns false the dialog
    // remains, with its list and range, for another try.
    if (m_fileList->GetFiles().empty()) {
        EndDialog(wxID_CANCEL);
        return;
    }
    if (Extract())
        EndDialog(wxID_OK);
}

void zvkAVIExtractionDialog::onCancel(wxCommandEvent& /*event*/)
{
    EndDialog(wxID_CANCEL);
}

void zvkAVIExtractionDialog::onMode(wxCommandEvent& /*event*/)
{
    m_range->Enable(m_selectedFrames->GetValue());
}

// The event is not skipped, so closing from the title bar ends the modal run without destroying
// the dialog; that is left to its opener.
void zvkAVIExtractionDialog::onClose(wxCloseEvent& /*event*/)
{
    EndDialog(wxID_CANCEL);
}
