/*
 * Shows the dialog around the toolkit's generic file control and reports to its owner, a
 * zvkFileDialogBase. The constructor creates the control, layOut places the buttons and, with the
 * template style, lets the owner add its preview; after that the event handlers do the work. The
 * control is told to list every file, and removeUnmatchedFiles then deletes the rows that do not
 * fit the current pattern. Accept stores the choice in the owner before it ends the modal loop,
 * and Finish has to be called after the loop while the window still exists.
 */
#include "container/gui/file_dialog_window.h"

#include "container/gui/create_folder_dialog.h"
#include "container/gui/file_dialog_base.h"
#include "container/gui/file_dialog_ids.h"
#include "foundation/file_system.h"
#include "foundation/translated_string.h"
#include "uikit/file_dialog_seam.h"
#include "uikit/work_area.h"
#include "uikit/wx_rect.h"
#include "uikit/wx_string.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filectrl.h>
#include <wx/generic/filectrlg.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/stockitem.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>

namespace {

constexpr const char* dictionary = "tr_QZRFileDialog";

wxString text(const char* key)
{
    return zvkToWxString(zvkTranslate(dictionary, key));
}

// Looks at direct children only and returns the first of the wanted type, or null, so callers must
// allow for a missing control.
template <class Control>
Control* findChild(wxWindow* parent)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (auto* control = dynamic_cast<Control*>(child))
            return control;
    }
    return nullptr;
}

std::string withoutTrailingSlash(std::string folder)
{
    // The size test keeps the root: "/data//" becomes "/data", but "/" stays "/".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

} // namespace

zvkFileDialogWindow::zvkFileDialogWindow(zvkFileDialogBase& owner, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, zvkToWxString(owner.m_caption)), m_owner(owner)
{
    m_page = new wxPanel(this);
    wxString wildcard;
    for (const std::string& filter : owner.m_filters) {
        const auto [description, pattern] = zvkSplitFilterEntry(filter);
        m_patterns.push_back(pattern);
        // Two filters become "Images|*|Texts|*". The real patterns go into m_patterns in the same
        // order, so the control's filter index serves for both.
        wildcard += (wildcard.empty() ? "" : "|") + zvkToWxString(description) + "|*";
    }
    // With no filters m_patterns is empty as well, so removeUnmatchedFiles finds no pattern and
    // leaves the list whole.
    if (wildcard.empty())
        wildcard = "*";
    const bool save = hasStyle(zvkFD_SAVE);
    long style = wxFC_NOSHOWHIDDEN | (save ? wxFC_SAVE : wxFC_OPEN);
    // The toolkit does not allow wxFC_MULTIPLE together with wxFC_SAVE, so the multiple style is
    // ignored when saving.
    if (hasStyle(zvkFD_MULTIPLE) && !save)
        style |= wxFC_MULTIPLE;
    std::string folder = withoutTrailingSlash(owner.m_initialDirectory);
    // An initial folder that is unset or no longer exists is replaced by the working directory.
    if (folder.empty() || !zvkIsDirectory(folder))
        folder = zvkToStdString(wxGetCwd());
    m_files = new wxGenericFileCtrl(m_page, wxID_ANY, zvkToWxString(folder), zvkToWxString(owner.m_initialName),
                                    wildcard, style);
    if (!owner.m_filters.empty())
        m_files->SetFilterIndex(owner.m_filterIndex);
    layOut();

    m_files->Bind(wxEVT_FILECTRL_FOLDERCHANGED, [this](wxFileCtrlEvent&) { onFolderChanged(); });
    m_files->Bind(wxEVT_FILECTRL_FILTERCHANGED, [this](wxFileCtrlEvent&) { removeUnmatchedFiles(); });
    m_files->Bind(wxEVT_FILECTRL_SELECTIONCHANGED, [this](wxFileCtrlEvent&) { onSelectionChanged(); });
    m_files->Bind(wxEVT_FILECTRL_FILEACTIVATED, [this](wxFileCtrlEvent&) { Accept(); });
    // Bound to the page because command events climb from the buttons to their parent first. They
    // are caught here before wxDialog's own button handling could close the window.
    m_page->Bind(wxEVT_BUTTON, &zvkFileDialogWindow::onCommand, this);
    m_page->Bind(wxEVT_CHECKBOX, &zvkFileDialogWindow::onCommand, this);
    m_page->Bind(wxEVT_SLIDER, &zvkFileDialogWindow::onCommand, this);
    m_page->Bind(wxEVT_SCROLL_THUMBTRACK, [this](wxScrollEvent& event) { onScroll(event); });
    m_page->Bind(wxEVT_SCROLL_CHANGED, [this](wxScrollEvent& event) { onScroll(event); });
    // As in the system's own dialog, what the user types goes to the name box
    // from the start; the toolkit would give the keyboard to the file list.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            CallAfter([this] {
                if (auto* nameBox = findChild<wxTextCtrl>(m_files))
                    nameBox->SetFocus();
            });
    });
    // The first folder was listed before the handlers were bound, so its filtering, m_folder and
    // the buttons' state are settled by this call. It must follow layOut, which makes those
    // buttons.
    onFolderChanged();
}

bool zvkFileDialogWindow::hasStyle(unsigned bit) const
{
    return (m_owner.m_style & bit) != 0;
}

void zvkFileDialogWindow::layOut()
{
    // In dialog units the file control gets 280 by 164 of the 395 by 280; the rest is room for
    // buttons and preview.
    const wxSize full = ConvertDialogToPixels(wxSize(395, 280));
    const wxRect placeholder(ConvertDialogToPixels(wxSize(280, 164)));
    m_page->SetSize(full);
    m_files->SetSize(placeholder);
    // Has to run before the children's rectangles are read below, which would otherwise still
    // belong to the old size.
    m_files->Layout();
    // The folder line above the list stands where the system's toolbar would.
    const auto rectOf = [this](wxWindow* child) {
        // A child's position is relative to the file control; adding the control's own position
        // gives page coordinates. A missing child gives an empty rectangle.
        return child != nullptr ? wxRect(m_files->GetPosition() + child->GetPosition(), child->GetSize()) : wxRect();
    };
    auto* folderLine = findChild<wxStaticText>(m_files);
    auto* nameBox = findChild<wxTextCtrl>(m_files);
    auto* typeBox = findChild<wxChoice>(m_files);
    const zvkFileDialogFrame frame{zvkFromWxRect(wxRect(full)), zvkFromWxRect(placeholder),
                                   zvkFromWxRect(rectOf(folderLine)), zvkFromWxRect(rectOf(nameBox)),
                                   zvkFromWxRect(rectOf(typeBox))};
    const zvkFileDialogLayout layout = zvkLayOutFileDialog(frame);
    for (wxWindow* box : {static_cast<wxWindow*>(nameBox), static_cast<wxWindow*>(typeBox)}) {
        // The width runs from the box's left edge on the page to boxRight: an edge at 90 and a
        // boxRight of 400 give 310 pixels.
        if (box != nullptr)
            box->SetSize(box->GetPosition().x, wxDefaultCoord, layout.boxRight - rectOf(box).x, wxDefaultCoord);
    }
    const bool templateStyle = hasStyle(zvkFD_TEMPLATE);
    if (templateStyle && hasStyle(zvkFD_FIXED_NAME) && nameBox != nullptr)
        nameBox->SetEditable(false);
    // With both the open and the save bit set the button reads Open.
    const bool saveLabel = hasStyle(zvkFD_SAVE) && !hasStyle(zvkFD_OPEN);
    // Without the template both buttons keep the toolkit's own texts.
    const wxString okText = templateStyle ? text(saveLabel ? "BtnSave" : "BtnOpen")
                                          : wxGetStockLabel(saveLabel ? wxID_SAVE : wxID_OPEN);
    const wxString cancelText = templateStyle ? text("BtnCancel") : wxGetStockLabel(wxID_CANCEL);
    m_ok = new wxButton(m_page, wxID_OK, okText, zvkToWxRect(layout.ok).GetPosition(),
                        zvkToWxRect(layout.ok).GetSize());
    m_cancel = new wxButton(m_page, wxID_CANCEL, cancelText, zvkToWxRect(layout.cancel).GetPosition(),
                            zvkToWxRect(layout.cancel).GetSize());
    m_ok->SetDefault();
    m_fullSize = full;
    m_shortSize = wxSize(full.x, layout.shortHeight);
    // The plain dialog ends here: m_previewCheck, m_createFolder and m_selectAll stay null, and
    // later code tests for that.
    if (!templateStyle) {
        SetClientSize(m_shortSize);
        place();
        return;
    }
    const wxFont font = folderLine != nullptr ? folderLine->GetFont() : GetFont();
    m_createFolder = new wxButton(m_page, zvkID_FILE_DIALOG_CREATE_FOLDER, text("BtnCreateFolder"),
                                  zvkToWxRect(layout.createFolder).GetPosition(),
                                  zvkToWxRect(layout.createFolder).GetSize());
    m_selectAll = new wxButton(m_page, zvkID_FILE_DIALOG_SELECT_ALL, text("BtnSelectAll"),
                               zvkToWxRect(layout.selectAll).GetPosition(), zvkToWxRect(layout.selectAll).GetSize());
    m_selectAll->Show(hasStyle(zvkFD_MULTIPLE));
    m_previewCheck = new wxCheckBox(m_page, zvkID_FILE_DIALOG_PREVIEW, text("CheckPreview"),
                                    zvkToWxRect(layout.previewCheck).GetPosition(),
                                    zvkToWxRect(layout.previewCheck).GetSize());
    for (wxWindow* control :
         {static_cast<wxWindow*>(m_createFolder), static_cast<wxWindow*>(m_selectAll),
          static_cast<wxWindow*>(m_previewCheck), static_cast<wxWindow*>(m_ok), static_cast<wxWindow*>(m_cancel)})
        control->SetFont(font);
    // SetValue sends no event, so ApplyPreviewCheck is called by hand once the preview's controls
    // exist.
    m_previewCheck->SetValue(m_owner.m_previewOn);
    // The preview's windows are made on the page while this window is still
    // being built, so the dialog must know it already.
    m_owner.m_window = this;
    m_owner.CreatePreviewControls(wxRect(full), rectOf(typeBox), rectOf(nameBox), placeholder, font);
    // The toolkit's own controls may need more height than the preview was
    // given: the dialog grows to hold them all.
    for (const wxWindow* child : m_page->GetChildren())
        m_fullSize.y = std::max(m_fullSize.y, child->GetRect().GetBottom() + 1 + 5);
    // GetBottom is the last row inside a control, hence the 1 before the margin of 5: a control at
    // y 500 with height 20 ends at row 519 and asks for a height of 525. m_shortSize does not grow
    // with it.
    m_page->SetSize(m_fullSize);
    // Sets the client size, so it must come before place(), which centres by the final size.
    ApplyPreviewCheck();
    place();
}

// The first matching rule wins: centre on the owner, centre on the work area, then the caller's
// position. Centring on the owner without a parent does not fall through to the others; the
// toolkit's placement stays.
void zvkFileDialogWindow::place()
{
    const wxSize size = GetSize();
    if (hasStyle(zvkFD_CENTRE_ON_OWNER)) {
        if (GetParent() != nullptr) {
            const wxRect owner = GetParent()->GetScreenRect();
            if (const std::optional<zvkPoint> corner = zvkCentreOnOwner(zvkFromWxRect(owner), zvkPoint(size.x, size.y)))
                Move(corner->x, corner->y);
        }
    } else if (hasStyle(zvkFD_CENTRE_ON_WORK_AREA)) {
        if (const std::optional<zvkPoint> corner = zvkCentreOnOwner(zvkFromWxRect(zvkGetWorkAreaRect()),
                                                                    zvkPoint(size.x, size.y)))
            Move(corner->x, corner->y);
    } else if (m_owner.m_position != wxDefaultPosition) {
        Move(m_owner.m_position);
    }
}

std::string zvkFileDialogWindow::GetSelectedPath() const
{
    wxFileListCtrl* list = m_files->GetFileList();
    // Starting from -1 finds the first selected row, so with several files selected the topmost
    // one is reported.
    const long item = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (item == -1)
        return {};
    // The list keeps a pointer to its wxFileData as each row's item data. A selected folder counts
    // as no file.
    const auto* data = reinterpret_cast<const wxFileData*>(list->GetItemData(item));
    return data != nullptr && !data->IsDir() ? zvkToStdString(data->GetFilePath()) : std::string();
}

void zvkFileDialogWindow::Finish()
{
    // A second call does nothing, so the preview is taken down only once.
    if (m_finished)
        return;
    m_finished = true;
    // Without filters the control's index refers to the lone "*" entry and says nothing about the
    // owner's filters.
    if (!m_owner.m_filters.empty())
        m_owner.m_filterIndex = m_files->GetFilterIndex();
    if (hasStyle(zvkFD_TEMPLATE)) {
        m_owner.DestroyPreviewControls();
        m_owner.DeletePreviewIcons();
    }
}

std::vector<std::string> zvkFileDialogWindow::chosenNames() const
{
    wxArrayString names;
    // A path typed whole names its own folder, which the control would drop
    // for the one it shows.
    const auto* nameBox = findChild<wxTextCtrl>(m_files);
    if (nameBox != nullptr && nameBox->GetValue().StartsWith("/"))
        names.push_back(nameBox->GetValue());
    else
        m_files->GetFilenames(names);
    std::vector<std::string> chosen;
    for (const wxString& name : names) {
        std::string file = zvkToStdString(name);
        // Accept calls front() on each name, which needs a name that is not empty.
        if (file.empty())
            continue;
        // With the default extension "txt", "report" becomes "report.txt" and "report.old" stays.
        // A name such as ".profile" has no extension by the library's rule and becomes
        // ".profile.txt". This holds for opening too, so the existence test sees the completed
        // name.
        if (!m_owner.m_defaultExtension.empty() && std::filesystem::path(file).extension().empty())
            file += "." + m_owner.m_defaultExtension;
        chosen.push_back(file);
    }
    return chosen;
}

void zvkFileDialogWindow::Accept()
{
    const std::vector<std::string> names = chosenNames();
    // With nothing chosen the dialog simply stays open.
    if (names.empty())
        return;
    const std::string folder = withoutTrailingSlash(zvkToStdString(m_files->GetShownDirectory()));
    const auto pathOf = [&folder](const std::string& name) {
        // A name typed as a whole path is kept. Otherwise "/data" and "a.txt" give "/data/a.txt",
        // and the root gives "/a.txt" without a doubled slash.
        return name.front() == '/' ? name : folder + (folder == "/" ? "" : "/") + name;
    };
    // A single missing file keeps the dialog open and leaves the owner's results untouched.
    if (hasStyle(zvkFD_MUST_EXIST)) {
        for (const std::string& name : names) {
            if (!zvkFileExists(pathOf(name)))
                return;
        }
    }
    std::vector<std::string> strings;
    // One file goes as its full path; two go as "/data", "a.txt", "b.txt", the folder first.
    if (names.size() == 1)
        strings.push_back(pathOf(names.front()));
    else {
        strings.push_back(folder);
        strings.insert(strings.end(), names.begin(), names.end());
    }
    m_owner.takeSelection(strings);
    EndModal(wxID_OK);
}

void zvkFileDialogWindow::CreateFolder()
{
    zvkCreateFolderDialog dialog(this, m_folder);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Reading the folder again brings back the rows deleted earlier, so the pattern has to be
    // applied once more.
    m_files->GetFileList()->UpdateFiles();
    removeUnmatchedFiles();
}

void zvkFileDialogWindow::SelectAll()
{
    if (m_folder.empty())
        return;
    wxFileListCtrl* list = m_files->GetFileList();
    long last = -1;
    for (long item = 0; item < list->GetItemCount(); ++item) {
        const auto* data = reinterpret_cast<const wxFileData*>(list->GetItemData(item));
        const bool file = data != nullptr && !data->IsDir();
        // The mask names both states, so folders lose selection and focus while files gain them.
        list->SetItemState(item, file ? wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED : 0,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        if (file)
            last = item;
    }
    // Still -1 when the folder holds no files, and then there is no row to scroll to.
    if (last != -1)
        list->EnsureVisible(last);
    list->SetFocus();
}

void zvkFileDialogWindow::ApplyPreviewCheck()
{
    if (m_previewCheck == nullptr)
        return;
    const bool on = m_previewCheck->GetValue();
    if (on)
        m_owner.ShowPreviewControls();
    else
        m_owner.HidePreviewControls();
    SetClientSize(on ? m_fullSize : m_shortSize);
    // The owner learns the new state before UpdatePreview or ClearPreview runs, so a subclass that
    // asks IsPreviewOn there gets the current answer.
    m_owner.setPreviewOn(on);
    Refresh();
    if (on)
        m_owner.UpdatePreview();
    else
        m_owner.ClearPreview();
}

void zvkFileDialogWindow::removeUnmatchedFiles()
{
    const int index = m_files->GetFilterIndex();
    // Also covers a dialog without filters, where no index fits the empty pattern list.
    if (index < 0 || static_cast<std::size_t>(index) >= m_patterns.size())
        return;
    wxFileListCtrl* list = m_files->GetFileList();
    // Runs backwards because a deletion moves the later rows up: after row 3 goes, the old row 4
    // becomes row 3 and has already been checked.
    for (long item = list->GetItemCount() - 1; item >= 0; --item) {
        const auto* data = reinterpret_cast<const wxFileData*>(list->GetItemData(item));
        // Folders stay whatever the pattern, or the user could not walk through them.
        if (data != nullptr && !data->IsDir() &&
            !zvkMatchesFilePattern(m_patterns[static_cast<std::size_t>(index)], zvkToStdString(data->GetFileName())))
            list->DeleteItem(item);
    }
}

void zvkFileDialogWindow::onFolderChanged()
{
    // CreateFolder and SelectAll rely on m_folder, so it has to follow each change of the shown
    // folder.
    m_folder = zvkToStdString(m_files->GetShownDirectory());
    removeUnmatchedFiles();
    // Where nothing can be made, nothing can be chosen to make room either.
    const bool writable = zvkIsDirectory(m_folder) && zvkIsWritable(m_folder);
    for (wxWindow* button : {m_createFolder, m_selectAll}) {
        if (button != nullptr)
            button->Enable(writable);
    }
}

void zvkFileDialogWindow::onSelectionChanged()
{
    // m_previewOn follows the check box through setPreviewOn, so no preview is loaded while it is
    // hidden.
    if (hasStyle(zvkFD_TEMPLATE) && m_owner.m_previewOn)
        m_owner.UpdatePreview();
}

void zvkFileDialogWindow::onCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    // OK and Cancel return without Skip and without asking the subclass. If OK were skipped,
    // wxDialog could close the window although Accept had refused the choice.
    case wxID_OK:
        Accept();
        return;
    case wxID_CANCEL:
        EndModal(wxID_CANCEL);
        return;
    case zvkID_FILE_DIALOG_CREATE_FOLDER:
        CreateFolder();
        break;
    case zvkID_FILE_DIALOG_SELECT_ALL:
        SelectAll();
        break;
    case zvkID_FILE_DIALOG_PREVIEW:
        ApplyPreviewCheck();
        break;
    default:
        break;
    }
    // The dialog's own buttons reach the subclass as well, after their work here is done; what it
    // does not handle goes on to the toolkit.
    if (!m_owner.OnPreviewMessage(event))
        event.Skip();
}

void zvkFileDialogWindow::onScroll(wxEvent& event)
{
    if (!m_owner.OnPreviewMessage(event))
        event.Skip();
}
