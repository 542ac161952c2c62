/*
 * Holds a file dialog's settings and results, while the visible window lives only inside
 * runWindow. ShowModal offers a request to the hook and, without an answer, runs the window, which
 * hands its choice back through takeSelection. Both ways then meet the same overwrite question.
 * m_window links the two objects and is null outside runWindow, so the getters built on it answer
 * null or an empty string then.
 */
#include "container/gui/file_dialog_base.h"

#include "container/file_dialog_layout.h"
#include "container/gui/file_dialog_window.h"
#include "foundation/file_system.h"
#include "foundation/path_split.h"
#include "foundation/path_text.h"
#include "foundation/translated_string.h"
#include "uikit/message_boxes.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"

#include <wx/panel.h>

#include <filesystem>

namespace {

constexpr const char* dictionary = "tr_QZRFileDialog";
constexpr const char* previewOnValue = "is_preview_on";

} // namespace

// The wxDialog base is default-constructed and gets no native window, which is why title and shown
// state are kept in members. The preview value is registered before Load and read only after it.
zvkFileDialogBase::zvkFileDialogBase(wxWindow* parent, const std::string& caption, unsigned style,
                                     const wxPoint& position)
    : m_position(position),
      m_style(style),
      m_caption(caption),
      m_owner(zvkGetDialogParent(parent)),
      m_settings("HKEY_CURRENT_USER", "file_dialog", 0, "Common")
{
    m_settings.AddBool(previewOnValue, true);
    m_settings.Load();
    m_previewOn = m_settings.GetBool(previewOnValue);
}

zvkFileDialogBase::~zvkFileDialogBase()
{
    m_settings.Save();
}

void zvkFileDialogBase::SetStyle(unsigned value, unsigned mask)
{
    // Bits of value outside the mask are dropped: style 0110 with value 1001 and mask 0011 gives
    // 0101.
    m_style = (m_style & ~mask) | (value & mask);
}

void zvkFileDialogBase::SetTitle(const wxString& caption)
{
    m_caption = zvkToStdString(caption);
}

wxString zvkFileDialogBase::GetTitle() const
{
    return zvkToWxString(m_caption);
}

void zvkFileDialogBase::SetPath(const std::string& path)
{
    if (path.empty()) {
        m_initialName.clear();
        m_initialDirectory.clear();
        m_defaultExtension.clear();
        return;
    }
    std::string folder;
    zvkSplitPath(path, &folder, &m_initialName, &m_defaultExtension);
    // ShowModal joins folder and name without a separator of its own, so the folder must already
    // end with one.
    m_initialDirectory = zvkAddTrailingBackslash(folder);
}

void zvkFileDialogBase::SetDirectory(const std::string& folder)
{
    m_initialDirectory = zvkAddTrailingBackslash(folder);
}

void zvkFileDialogBase::AddFilter(const std::string& description, const std::string& pattern)
{
    m_filters.push_back(description + "|" + pattern);
}

void zvkFileDialogBase::SetFilterIndex(int index)
{
    // The cast turns a negative index into a huge number, so one comparison refuses both ends.
    // Filters have to be added before an index can be chosen.
    if (!m_filters.empty() && static_cast<unsigned>(index) < m_filters.size())
        m_filterIndex = index;
}

std::string zvkFileDialogBase::GetPath(std::size_t index) const
{
    return index < m_paths.size() ? m_paths[index] : std::string();
}

int zvkFileDialogBase::ShowModal()
{
    // A nested call is refused before the results are cleared, so it cannot disturb the call that
    // is still running.
    if (m_window != nullptr)
        return wxID_CANCEL;
    m_paths.clear();
    m_resultDirectory.clear();
    zvkFileDialogRequest request{m_owner, m_caption, m_style, {}, m_filterIndex, {}, m_initialDirectory};
    for (const std::string& filter : m_filters)
        request.filters.push_back(zvkSplitFilterEntry(filter));
    // "/data/", "report" and "txt" give "/data/report.txt". Without an initial name the request's
    // path stays empty and only the directory is passed.
    if (!m_initialName.empty())
        request.path = m_initialDirectory + m_initialName +
            (m_defaultExtension.empty() ? "" : "." + m_defaultExtension);
    int answer = wxID_CANCEL;
    if (const std::optional<zvkFileDialogResult> hooked = zvkAskFileDialogHook(request)) {
        answer = hooked->answer;
        // The filter index is taken over on Cancel too, just as Finish does for the real window;
        // paths and directory count only with OK.
        m_filterIndex = hooked->filterIndex;
        if (answer == wxID_OK) {
            m_paths = hooked->paths;
            m_resultDirectory = hooked->directory;
        }
    } else {
        answer = runWindow();
    }
    if (m_owner != nullptr)
        zvkRedrawWindow(m_owner, false);
    if (answer == wxID_OK)
        answer = confirmOverwrite();
    return answer;
}

int zvkFileDialogBase::runWindow()
{
    zvkFileDialogWindow window(*this, m_owner);
    m_window = &window;
    Show(true);
    const int answer = window.ShowModal();
    // Finish has to run before m_window is reset, so that a subclass taking down its preview can
    // still reach the preview's parent.
    window.Finish();
    Show(false);
    m_window = nullptr;
    return answer == wxID_OK ? wxID_OK : wxID_CANCEL;
}

void zvkFileDialogBase::takeSelection(const std::vector<std::string>& strings)
{
    // Accept passes either one full path, or the folder followed by the chosen names.
    zvkFileSelection selection = zvkSplitFileSelection(strings);
    m_paths = std::move(selection.paths);
    m_resultDirectory = std::move(selection.directory);
}

// An existing file is only confirmed here: the caller's save replaces it
// whole, so a failed save never loses it. Yes is refused where the folder
// cannot be written.
int zvkFileDialogBase::confirmOverwrite()
{
    // Asks only when both the save and the prompt bits are set. Looking at the first path is
    // enough for the window, which does not turn on multiple selection when saving.
    if ((m_style & zvkFD_OVERWRITE_PROMPT) == 0 || (m_style & zvkFD_SAVE) == 0 || m_paths.empty() ||
        !zvkFileExists(m_paths.front()))
        return wxID_OK;
    const std::string& path = m_paths.front();
    zvkTranslatedString question(dictionary, "FileAlreadyExistsOverwrite");
    question.SetArg("FileName", path);
    if (zvkMessageBoxYesNo(nullptr, question.ToString(), zvkICON_WARNING | zvkDEFAULT_NO) != zvkID_YES)
        return wxID_CANCEL;
    if (zvkIsWritable(std::filesystem::path(path).parent_path().string()))
        return wxID_OK;
    zvkTranslatedString error(dictionary, "ErrorOverwritingFile");
    error.SetArg("FileName", path);
    zvkMessageBox(nullptr, error.ToString(), zvkICON_ERROR);
    return wxID_CANCEL;
}

bool zvkFileDialogBase::Show(bool show)
{
    // Only the flag changes; runWindow sets it around the modal loop of the real window.
    m_shown = show;
    return true;
}

wxDialog* zvkFileDialogBase::GetOpenWindow() const
{
    return m_window;
}

wxWindow* zvkFileDialogBase::GetPreviewParent() const
{
    return m_window != nullptr ? m_window->GetPage() : nullptr;
}

std::string zvkFileDialogBase::GetSelectedPath() const
{
    return m_window != nullptr ? m_window->GetSelectedPath() : std::string();
}

void zvkFileDialogBase::CreatePreviewControls(const wxRect&, const wxRect&, const wxRect&, const wxRect&, const wxFont&)
{
}

bool zvkFileDialogBase::OnPreviewMessage(wxEvent&)
{
    // False makes the window skip the event, so the toolkit goes on handling it.
    return false;
}

void zvkFileDialogBase::setPreviewOn(bool on)
{
    // The member steers the open dialog, the setting is what the destructor saves; both must
    // change together.
    m_previewOn = on;
    m_settings.SetBool(previewOnValue, on);
}
