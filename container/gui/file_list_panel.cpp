/*
 * Keeps a numbered list of distinct paths for one chosen file type, with the list control itself
 * as the store of the paths. Files enter through AddFile, whether picked in the file dialog or
 * reported by a folder scan, and the methods here that add or delete rows call UpdateNumbers
 * afterwards so that numbers, tints and count agree. During a scan the panel is the searcher's
 * client, and m_progress links the searcher's callbacks to the progress window. The current type
 * decides the dialog's filter, the extension scanned for and the viewer that opens a file.
 */
#include "container/gui/file_list_panel.h"

#include "container/gui/folder_dialog.h"
#include "container/gui/qzr_file_dialog.h"
#include "foundation/translated_string.h"
#include "foundation/trim.h"
#include "foundation/upper_case.h"
#include "imaging/qzr_attributes.h"
#include "imaging/qzr_image.h"
#include "uikit/choice_ctrl.h"
#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/markup_escape.h"
#include "uikit/message_boxes.h"
#include "uikit/pictures.h"
#include "uikit/progress_dialog.h"
#include "uikit/static_text.h"
#include "uikit/text_extent.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"
#include "views/qzr_image_dialog.h"
#include "views/qzr_video_dialog.h"

#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

namespace {

constexpr const char* dictionary = "tr_FileListPanel";
constexpr int numberColumnWidth = 30;

std::string text(const char* key)
{
    return zvkTranslate(dictionary, key);
}

// The mask colour is the bitmap's background, which is left undrawn so that the tool bar shows
// through. It differs between the pictures, hence the parameter.
wxBitmap toolBitmap(const char* name, const wxColour& mask)
{
    return zvkLoadMaskedBitmap(name, wxBITMAP_TYPE_BMP, mask);
}

const wxColour grey(192, 192, 192);

} // namespace

const wxColour zvkFileListPanel::oddRowColour(230, 250, 230);

// Builds the children before binding the handlers, because onSize and the closing UpdateNumbers
// use m_list and m_count without a null check.
zvkFileListPanel::zvkFileListPanel(wxWindow* parent)
    : zvkPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel")
{
    const wxFont font = zvkGetDefaultFont();
    const wxString patternTip = zvkToWxString(text("LblSearchPatternToolTip"));
    m_toolBar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTB_FLAT | wxTB_HORIZONTAL | wxTB_NODIVIDER | wxBORDER_NONE);
    m_toolBar->SetToolBitmapSize(wxSize(16, 16));
    // Adds a caption and its text field as children of the tool bar, which AddControl requires.
    // The field starts with "*", the same pattern a blank field is later taken for.
    const auto addPattern = [&](const char* labelKey) {
        const std::string label = text(labelKey);
        auto* caption = new wxStaticText(m_toolBar, wxID_ANY, zvkToWxString(label));
        // The minimal width is measured from the translated text, so a longer translation widens
        // the caption.
        caption->SetMinSize(wxSize(zvkGetTextWidth(label, caption->GetFont()) + zvkGetBorderSize(), -1));
        caption->SetToolTip(patternTip);
        m_toolBar->AddControl(caption);
        auto* field = new wxTextCtrl(m_toolBar, wxID_ANY, "*", wxDefaultPosition,
                                     wxSize(100, zvkGetTextHeight("Gg", font) + 8));
        field->SetToolTip(patternTip);
        m_toolBar->AddControl(field);
        return field;
    };
    m_toolBar->AddTool(zvkIds.FileListAddFiles.GetId(), wxEmptyString, toolBitmap("ADD_FILES", grey),
                       zvkToWxString(text("TooltipAddFiles")));
    m_toolBar->AddSeparator();
    m_folderPattern = addPattern("LblPathSearchPattern");
    m_toolBar->AddSeparator();
    m_namePattern = addPattern("LblNameSearchPattern");
    m_toolBar->AddSeparator();
    m_toolBar->AddTool(zvkIds.FileListAddFilesFromFolder.GetId(), wxEmptyString,
                       toolBitmap("ADD_FILES_FROM_FOLDER", *wxWHITE),
                       zvkToWxString(text("TooltipAddAllFilesFromFolder")));
    m_toolBar->AddSeparator();
    m_toolBar->AddTool(zvkIds.FileListRemoveSelected.GetId(), wxEmptyString, toolBitmap("REMOVE_SELECTED_FILES", grey),
                       zvkToWxString(text("TooltipRemoveSelectedFiles")));
    m_toolBar->AddTool(zvkIds.FileListRemoveAll.GetId(), wxEmptyString, toolBitmap("REMOVE_ALL_FILES", grey),
                       zvkToWxString(text("TooltipRemoveAllFiles")));
    m_toolBar->AddSeparator();
    // The toolkit shows tools added so far only after Realize, so this follows the last of them;
    // setShowFileTool has to call it again for its later change.
    m_toolBar->Realize();

    m_types = new zvkChoiceCtrl(this, wxID_ANY);
    m_types->SetLabel(text("LblFileTypes"), 0, wxLEFT);

    m_list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    m_list->AppendColumn(zvkToWxString(text("ColumnNumber")), wxLIST_FORMAT_LEFT, numberColumnWidth);
    m_list->AppendColumn(zvkToWxString(text("ColumnFileName")), wxLIST_FORMAT_LEFT, 100);

    m_count = new zvkStaticText(this, wxID_ANY, "");

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_toolBar, 0, wxEXPAND);
    column->Add(m_types->GetSizer(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    // The list alone has a non-zero proportion, so extra height goes to it while the other parts
    // keep theirs.
    column->Add(m_list, 1, wxEXPAND | wxALL, 5);
    m_list->SetMinSize(wxSize(600, 350));
    column->Add(m_count, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    m_count->SetMinSize(wxSize(-1, zvkGetTextHeight("Gg", m_count->GetFont())));
    SetSizer(column);
    Fit();

    // Tool events are command events and travel up from the tool bar to the panel, so one handler
    // here serves the tools, including the one that comes and goes.
    Bind(wxEVT_TOOL, &zvkFileListPanel::onTool, this);
    m_types->Bind(wxEVT_CHOICE, &zvkFileListPanel::onTypeChosen, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &zvkFileListPanel::onItemActivated, this);
    Bind(wxEVT_SIZE, &zvkFileListPanel::onSize, this);

    UpdateNumbers();
    Layout();
    fitColumns();
}

void zvkFileListPanel::AddFileType(const std::string& description, const std::string& pattern)
{
    // Cuts at the first dot, so "*.avi" gives "avi", "*.tar.gz" gives "tar.gz" and "bmp" stays
    // whole.
    const std::size_t dot = pattern.find('.');
    const std::string extension = dot == std::string::npos ? pattern : pattern.substr(dot + 1);
    m_fileTypes.push_back({zvkTrim(description), zvkTrim(extension)});
    m_types->Append(zvkToWxString(m_fileTypes.back().description));
    // The first type becomes the current one at once, so the control shows a choice and the Show
    // file tool fits it. The entry must be appended before it can be selected.
    if (m_fileTypes.size() == 1)
        SelectFileType(0);
}

// Changes the type without touching the listed files; onTypeChosen is what empties the list when
// the user picks a type.
void zvkFileListPanel::SelectFileType(std::size_t index)
{
    if (index >= m_fileTypes.size())
        return;
    m_currentType = index;
    m_types->SetSelection(static_cast<int>(index));
    // Compared in upper case, so a type added as "*.avi" gets the tool as well.
    const std::string extension = zvkToUpperAscii(currentExtension());
    setShowFileTool(extension == "AVI" || extension == "BMP");
}

std::string zvkFileListPanel::currentExtension() const
{
    // m_currentType is 0 even before a type has been added, so the bound check keeps an empty
    // vector from being indexed and yields an empty extension.
    return m_currentType < m_fileTypes.size() ? m_fileTypes[m_currentType].extension : std::string();
}

void zvkFileListPanel::setShowFileTool(bool present)
{
    const int id = zvkIds.FileListShowFile.GetId();
    const bool there = m_toolBar->FindById(id) != nullptr;
    // Without this test, going from AVI to BMP would add a second tool with the same id.
    if (present == there)
        return;
    if (present)
        m_toolBar->AddTool(id, wxEmptyString, toolBitmap("SHOW_FILE", *wxWHITE),
                           zvkToWxString(text("TooltipShowFile")));
    else
        m_toolBar->DeleteTool(id);
    m_toolBar->Realize();
    Refresh();
}

// Looks through the rows for the path, then appends it and scrolls to it. The search is linear and
// UpdateNumbers rewrites the rows after each success, so the cost of adding many files grows with
// the square of their number.
bool zvkFileListPanel::AddFile(const std::string& path)
{
    const wxString listed = zvkToWxString(path);
    const int count = m_list->GetItemCount();
    for (int row = 0; row < count; ++row) {
        if (m_list->GetItemText(row, 1) == listed)
            return false;
    }
    // Inserting at the index count appends: with three rows the new one gets index 3 and the
    // number "4".
    const long row = m_list->InsertItem(count, wxString::Format("%d", count + 1));
    m_list->SetItem(row, 1, listed);
    UpdateNumbers();
    m_list->EnsureVisible(row);
    return true;
}

std::vector<std::string> zvkFileListPanel::GetFiles() const
{
    std::vector<std::string> files;
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        files.push_back(zvkToStdString(m_list->GetItemText(row, 1)));
    return files;
}

// Removes the selected rows in two passes, since deleting while still asking for the next selected
// row would shift the indexes under the search.
void zvkFileListPanel::RemoveSelectedFiles()
{
    std::vector<long> selected;
    for (long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = m_list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        selected.push_back(row);
    if (selected.empty())
        return;
    // Goes from the highest row down so that the indexes still to come stay valid. With rows 1 and
    // 3 selected, 3 goes first and 1 is unaffected; the other way round, old row 4 would have
    // moved to 3 and been deleted.
    for (auto row = selected.rbegin(); row != selected.rend(); ++row)
        m_list->DeleteItem(*row);
    UpdateNumbers();
}

void zvkFileListPanel::RemoveAllFiles()
{
    m_list->DeleteAllItems();
    UpdateNumbers();
}

// The viewer follows from the current type, not from the path's own extension. With a type other
// than AVI or BMP nothing happens, so a double click on a row is then without effect.
void zvkFileListPanel::ShowFile(const std::string& path)
{
    const std::string extension = zvkToUpperAscii(currentExtension());
    if (extension == "AVI") {
        zvkQZRVideoDialog dialog(this, path, zvkQZRAttributes());
        dialog.ShowModal();
    } else if (extension == "BMP") {
        zvkQZRImage image;
        // An image that cannot be loaded ends the call without a message or a dialog.
        if (!image.LoadFromFile(path))
            return;
        zvkQZRImageDialog dialog(this, path, image);
        dialog.ShowModal();
    }
}

// Recomputes the rows from scratch, because one deletion changes the number and the tint of the
// rows below it. Call it after a change to the rows.
void zvkFileListPanel::UpdateNumbers()
{
    zvkTranslatedString count(dictionary, "LblFilesNumber");
    count.SetArg("FilesNumber", m_list->GetItemCount());
    m_count->SetText(count.ToString(), false);
    const wxColour background = m_list->GetBackgroundColour();
    const wxColour foreground = m_list->GetForegroundColour();
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        m_list->SetItem(row, 0, wxString::Format("%d", row + 1));
        // Rows count from 0 but are numbered from 1, so the even index 0 is the row numbered 1 and
        // gets the tint.
        const bool tinted = row % 2 == 0;
        m_list->SetItemBackgroundColour(row, tinted ? oddRowColour : background);
        // The tint is a fixed pale colour, so its text is fixed to black; a light text colour from
        // a dark theme would be hard to read on it. Untinted rows take the list's own pair of
        // colours.
        m_list->SetItemTextColour(row, tinted ? *wxBLACK : foreground);
    }
}

// Handles the list's keys for the owning dialog; a key not used here is skipped so that its normal
// handling goes on.
void zvkFileListPanel::OnKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const wxWindow* focus = FindFocus();
    // While a pattern is being edited, keys such as Delete, Insert and "*" belong to the text
    // field and must not change the list. Enter leaves the field for the list.
    if (focus == m_folderPattern || focus == m_namePattern) {
        if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
            m_list->SetFocus();
        else
            event.Skip();
        return;
    }
    switch (key) {
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        RemoveSelectedFiles();
        break;
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT: {
        // Works on the focused row, which need not be selected. With no focused row, as in an
        // empty list, the key does nothing.
        const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
        if (row == -1)
            break;
        const bool selected = m_list->GetItemState(row, wxLIST_STATE_SELECTED) != 0;
        // The last argument limits the change to the selection bit, so the row's focus is left
        // alone.
        m_list->SetItemState(row, selected ? 0 : wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        // The focus moves one row down, so repeated presses mark a run of rows; on the last row it
        // stays where it is.
        if (row + 1 < m_list->GetItemCount())
            m_list->SetItemState(row + 1, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
        break;
    }
    // Inverts the selection: with rows 0 and 2 of four selected, rows 1 and 3 are selected
    // afterwards.
    case WXK_NUMPAD_MULTIPLY:
        for (int row = 0; row < m_list->GetItemCount(); ++row) {
            const bool selected = m_list->GetItemState(row, wxLIST_STATE_SELECTED) != 0;
            m_list->SetItemState(row, selected ? 0 : wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        }
        break;
    default:
        event.Skip();
        break;
    }
}

void zvkFileListPanel::SetListHeight(int height)
{
    SetMinSize(wxSize(m_list->GetSize().x, height));
}

void zvkFileListPanel::SetMinSize(const wxSize& size)
{
    // Until the list and the sizer exist there is no item to pass the size to, so it goes to the
    // panel itself.
    if (m_list == nullptr || GetSizer() == nullptr) {
        zvkPanel::SetMinSize(size);
        return;
    }
    GetSizer()->SetItemMinSize(m_list, size);
    Fit();
}

// Adds what the user picks in the file dialog. Paths already listed are passed over silently,
// since AddFile's result is not used.
void zvkFileListPanel::AddFiles()
{
    QZRFileDialog dialog(this, "", 0, wxDefaultPosition);
    dialog.SetTitle(zvkToWxString(text("SelectFiles")));
    dialog.SetStyle(zvkFD_OPEN | zvkFD_MULTIPLE | zvkFD_MUST_EXIST | zvkFD_TEMPLATE | zvkFD_FIXED_NAME |
                        zvkFD_CENTRE_ON_OWNER,
                    ~0u);
    // The filter offers the current type only, for example "*.AVI" for the extension "AVI";
    // without types the dialog gets no filter.
    if (m_currentType < m_fileTypes.size()) {
        std::string pattern = "*.";
        pattern += currentExtension();
        dialog.AddFilter(m_fileTypes[m_currentType].description, pattern);
    }
    dialog.SetPath("");
    dialog.SetDirectory(m_addFilesFolder);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Remembered only after OK, so a cancelled dialog leaves the next starting folder as it was.
    // The folder scan keeps its own in m_addFromFolderFolder.
    m_addFilesFolder = dialog.GetDirectory();
    for (const std::string& path : dialog.GetPaths())
        AddFile(path);
}

void zvkFileListPanel::AddFilesFromFolder()
{
    const std::optional<std::string> folder = zvkChooseFolder(this, text("SelectFolder"), m_addFromFolderFolder);
    if (!folder)
        return;
    BuildFilesList(*folder, zvkToStdString(m_folderPattern->GetValue()), zvkToStdString(m_namePattern->GetValue()));
    // Stored whatever the scan led to, so after a mistyped pattern the folder dialog starts at the
    // same folder again.
    m_addFromFolderFolder = *folder;
}

// Checks the folder and the patterns before searching. A folder that cannot be listed ends the
// call without a message, before the progress window appears.
void zvkFileListPanel::BuildFilesList(const std::string& folder, const std::string& folderPattern,
                                      const std::string& namePattern)
{
    if (!zvkCanListFolder(folder))
        return;
    zvkProgressDialog progress(this, 500, 500);
    progress.AddText(text("BuildFilesList"), false, 0);
    // This empty text comes last so that ShowSearchedFolder can replace it with the current folder
    // and leave the heading above as it is.
    progress.AddText("", false, 0);
    progress.AddCancelButton("");
    progress.Show(true);
    // A blank or all-space pattern becomes "*"; otherwise the spaces around it are dropped.
    const auto orStar = [](const std::string& pattern) {
        const std::string trimmed = zvkTrim(pattern);
        return trimmed.empty() ? std::string("*") : trimmed;
    };
    zvkQZRFilesSearcher searcher(orStar(folderPattern), orStar(namePattern), currentExtension(), *this);
    if (!searcher.IsFolderPatternValid() || !searcher.IsNamePatternValid()) {
        // The progress window closes first so that it does not stand beside the message. When both
        // patterns are invalid, the message names the folder pattern only.
        progress.Close();
        zvkMessageBox(this,
                      text(searcher.IsFolderPatternValid() ? "InvalidNameSearchPattern" : "InvalidPathSearchPattern"),
                      zvkICON_ERROR);
        return;
    }
    // The callbacks reach the window through this pointer. It points to a local object, so it is
    // cleared as soon as the search returns and must not outlive this call.
    m_progress = &progress;
    searcher.Search(folder);
    m_progress = nullptr;
    progress.Close();
    if (searcher.GetFilesAdded() == 0)
        zvkMessageBox(this, text("FilesMatchingPatternNotFound"), zvkICON_WARNING);
}

bool zvkFileListPanel::IsSearchCancelled()
{
    return m_progress != nullptr && m_progress->IsCancelled();
}

void zvkFileListPanel::ShowSearchedFolder(const std::string& folder)
{
    if (m_progress != nullptr)
        m_progress->SetLastText(zvkMarkupEscape(folder), 0);
}

bool zvkFileListPanel::AddFoundFile(const std::string& path)
{
    return AddFile(path);
}

void zvkFileListPanel::onTool(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (id == zvkIds.FileListAddFiles.GetId())
        AddFiles();
    else if (id == zvkIds.FileListAddFilesFromFolder.GetId())
        AddFilesFromFolder();
    else if (id == zvkIds.FileListRemoveSelected.GetId())
        RemoveSelectedFiles();
    else if (id == zvkIds.FileListRemoveAll.GetId())
        RemoveAllFiles();
    else if (id == zvkIds.FileListShowFile.GetId()) {
        // Of several selected rows only the first is shown, and without a selection nothing
        // happens.
        const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (row != -1)
            ShowFile(zvkToStdString(m_list->GetItemText(row, 1)));
    } else
        event.Skip();
}

void zvkFileListPanel::onTypeChosen(wxCommandEvent& event)
{
    SelectFileType(static_cast<std::size_t>(event.GetSelection()));
    // The list holds files of one type, so a choice by the user empties it. With a single type
    // there is nothing to switch to and the files stay.
    if (m_list->GetItemCount() > 0 && m_fileTypes.size() > 1) {
        m_list->DeleteAllItems();
        UpdateNumbers();
    }
}

void zvkFileListPanel::onItemActivated(wxListEvent& event)
{
    ShowFile(zvkToStdString(m_list->GetItemText(event.GetIndex(), 1)));
}

void zvkFileListPanel::onSize(wxSizeEvent& event)
{
    // Layout comes first because fitColumns reads the list's client width, which must already be
    // the new one. Skip lets the toolkit's own size handling follow.
    Layout();
    fitColumns();
    event.Skip();
}

// Gives the name column what the number column leaves, with room for a vertical scroll bar kept
// free so that its appearance causes no horizontal one. A client width of 600 and a bar of 17 give
// 600 - 17 - 30 = 553.
void zvkFileListPanel::fitColumns()
{
    m_list->SetColumnWidth(0, numberColumnWidth);
    m_list->SetColumnWidth(1,
                           m_list->GetClientSize().x - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) -
                               numberColumnWidth);
}
