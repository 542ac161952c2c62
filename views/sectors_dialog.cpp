/*
 * Edits a working copy of a sector set through a list that mirrors it. Each command that alters
 * the set changes m_sectors first and then calls RebuildList, so that row i shows sector i again;
 * the commands rely on that match when they turn selected rows into indices. Buttons, keys and the
 * activation of a row lead to the same command methods. Those that need input run a modal dialog
 * and touch the set only after wxID_OK. The caller hands the set in with SetSectorSet and reads
 * GetSectorSet once the dialog has ended with OK.
 */
#include "views/sectors_dialog.h"

#include "foundation/translated_string.h"
#include "uikit/buttons.h"
#include "uikit/colour_functions.h"
#include "uikit/dialog_escape.h"
#include "uikit/file_dialog_seam.h"
#include "uikit/message_boxes.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/text_extent.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"
#include "views/equal_fragmentation_dialog.h"
#include "views/predefined_fragmentations_dialog.h"
#include "views/sector_dialog_parts.h"
#include "views/sector_editor.h"
#include "views/sector_rows.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

namespace {

const wxColour evenRowColour(230, 250, 230);
constexpr const char* lastPath = "last_path";

// The values are column positions in the list, so their order has to match the InsertColumn calls.
enum Column { NumberColumn, StartColumn, EndColumn, DescriptionColumn };

} // namespace

zvkSectorsDialog::zvkSectorsDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, zvkToWxString(zvkSectorsText("Title")), wxDefaultPosition, wxSize(640, 400),
               wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU, "dialog"),
      m_settings("HKEY_CURRENT_USER", "sectors_dialog", 0, "Common")
{
    // Declared before Load; ChooseSectorFile later reads and updates the same entry.
    m_settings.AddString(lastPath, "");
    m_settings.Load();

    m_list = new wxListCtrl(this, zvkIds.SectorsList.GetId(), wxDefaultPosition, wxDefaultSize, wxLC_REPORT,
                            wxDefaultValidator, "listCtrl");
    // The column widths given here are provisional: RebuildList, at the end of the constructor,
    // replaces all four.
    m_list->InsertColumn(NumberColumn, zvkToWxString(zvkSectorsText("ColumnLblNumber")), wxLIST_FORMAT_LEFT, 30);
    m_list->InsertColumn(StartColumn, zvkToWxString(zvkSectorsText("ColumnLblStartAngle")), wxLIST_FORMAT_LEFT, 100);
    m_list->InsertColumn(EndColumn, zvkToWxString(zvkSectorsText("ColumnLblEndAngle")), wxLIST_FORMAT_LEFT, 100);
    m_list->InsertColumn(DescriptionColumn, zvkToWxString(zvkSectorsText("ColumnLblDescription")), wxLIST_FORMAT_LEFT,
                         100);
    // SetSizerAndFit overrides the 640 by 400 passed to the base class, so this minimum is what
    // keeps the fitted list from becoming narrower than 500.
    m_list->SetMinSize(wxSize(500, 100));

    const auto button = [this](int id, const char* key) { return zvkCreateButton(this, id, zvkSectorsText(key)); };
    m_okButton = button(wxID_OK, "BtnOk");
    wxButton* cancel = button(wxID_CANCEL, "BtnCancel");
    wxButton* append = button(zvkIds.SectorsAppend.GetId(), "BtnAppendNewSector");
    wxButton* insert = button(zvkIds.SectorsInsert.GetId(), "BtnInsertNewSector");
    wxButton* edit = button(zvkIds.SectorsEdit.GetId(), "BtnEditSector");
    wxButton* removeSelection = button(zvkIds.SectorsRemoveSelection.GetId(), "BtnRemoveSelection");
    wxButton* removeAll = button(zvkIds.SectorsRemoveAll.GetId(), "BtnRemoveAll");
    wxButton* equal = button(zvkIds.SectorsEqualFragmentation.GetId(), "BtnGenerateEqualFragmentation");
    wxButton* predefined = button(zvkIds.SectorsPredefinedFragmentation.GetId(), "BtnSelectPredefinedFragmentation");
    wxButton* load = button(zvkIds.SectorsLoad.GetId(), "BtnLoad");
    m_saveButton = button(zvkIds.SectorsSave.GetId(), "BtnSave");

    const int b = zvkGetBorderSize();
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The nesting gives the spacing: buttons of one group stand one border apart, and groups two.
    // The order is that on the screen, from top to bottom.
    const std::vector<std::vector<wxButton*>> groups = {{m_okButton, cancel},
                                                        {append, insert, edit},
                                                        {removeSelection, removeAll},
                                                        {equal, predefined},
                                                        {load, m_saveButton}};
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g > 0)
            column->AddSpacer(2 * b);
        for (std::size_t i = 0; i < groups[g].size(); ++i) {
            if (i > 0)
                column->AddSpacer(b);
            column->Add(groups[g][i], 0, wxEXPAND);
        }
    }
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_list, 1, wxEXPAND | wxALL, b);
    row->Add(column, 0, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, b);
    SetSizerAndFit(row);
    Centre(wxBOTH);

    // Button clicks propagate from the buttons to the dialog, so this one binding serves them all.
    Bind(wxEVT_BUTTON, &zvkSectorsDialog::OnButton, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndDialog(wxID_CANCEL); });
    Bind(wxEVT_CHAR_HOOK, &zvkSectorsDialog::OnCharHook, this);
    zvkClickOnEscape(*this, wxID_CANCEL);
    Bind(wxEVT_INIT_DIALOG, &zvkSectorsDialog::OnInitDialog, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &zvkSectorsDialog::OnItemActivated, this);
    // Comes last because it uses the columns and the save button, which must exist by then.
    RebuildList();
}

zvkSectorsDialog::~zvkSectorsDialog()
{
    // Runs whatever the dialog's answer was, so a folder chosen before a cancel is remembered too.
    m_settings.Save();
}

// Replaces the working set, including edits made so far, and shows the new one at once.
void zvkSectorsDialog::SetSectorSet(const zvkQZRSectorSet& sectors)
{
    m_sectors = sectors;
    RebuildList();
}

// The callers read the dialog's fields and destroy it after this returns, so an override must
// leave it alive.
int zvkSectorsDialog::RunDialog(wxDialog& dialog)
{
    return dialog.ShowModal();
}

// Brings the list in line with m_sectors without clearing it: existing rows are overwritten,
// missing ones added and surplus ones deleted. Reused rows keep their selection, which therefore
// stays with the position and not with the sector.
void zvkSectorsDialog::RebuildList()
{
    const unsigned count = m_sectors.GetCount();
    for (unsigned i = 0; i < count; ++i) {
        const long row = static_cast<long>(i);
        // Rows are visited in ascending order, so a missing row is the next one at the end of the
        // list.
        if (row >= m_list->GetItemCount())
            m_list->InsertItem(row, wxEmptyString);
        const zvkSectorRowTexts texts = zvkGetSectorRowTexts(m_sectors.GetSector(i), i);
        m_list->SetItem(row, NumberColumn, zvkToWxString(texts.number));
        m_list->SetItem(row, StartColumn, zvkToWxString(texts.start));
        m_list->SetItem(row, EndColumn, zvkToWxString(texts.end));
        m_list->SetItem(row, DescriptionColumn, zvkToWxString(texts.description));
        const bool even = i % 2 == 0;
        m_list->SetItemBackgroundColour(row, even ? evenRowColour : m_list->GetBackgroundColour());
        // Black goes with the pale green background: a light system text colour would be hard to
        // read on it.
        m_list->SetItemTextColour(row, even ? *wxBLACK : m_list->GetForegroundColour());
    }
    // Deleting from the end leaves the other rows' indices alone: with 5 rows and 3 sectors, row 4
    // goes and then row 3.
    while (m_list->GetItemCount() > static_cast<int>(count))
        m_list->DeleteItem(m_list->GetItemCount() - 1);
    // Follows the row changes because a vertical scroll bar that appears or vanishes alters the
    // client width to be shared out.
    UpdateColumnWidths();
    m_saveButton->Enable(m_list->GetItemCount() > 0);
}

void zvkSectorsDialog::UpdateColumnWidths()
{
    // The headers are drawn in the list's own font, which here is larger
    // than the house font.
    const wxFont font = m_list->GetFont();
    const zvkSectorColumnWidths widths =
        zvkComputeSectorColumnWidths(m_list->GetClientSize().x,
                                     zvkGetTextWidth(zvkSectorsText("ColumnLblStartAngle"), font),
                                     zvkGetTextWidth(zvkSectorsText("ColumnLblEndAngle"), font));
    m_list->SetColumnWidth(NumberColumn, widths.number);
    m_list->SetColumnWidth(StartColumn, widths.start);
    m_list->SetColumnWidth(EndColumn, widths.end);
    m_list->SetColumnWidth(DescriptionColumn, widths.description);
}

long zvkSectorsDialog::FirstSelectedRow() const
{
    // Starting from -1 includes row 0 in the search. The result is -1 when nothing is selected,
    // which InsertSector and EditSector both accept.
    return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// Each search continues after the last hit, so the rows come out ascending and without duplicates,
// as zvkGetSectorRemovalIndices expects.
std::vector<long> zvkSectorsDialog::SelectedRows() const
{
    std::vector<long> rows;
    for (long row = FirstSelectedRow(); row >= 0;
         row = m_list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(row);
    return rows;
}

// Proposes the full circle, 0 to 360 degrees, and writes to the sector only on OK, converting the
// angles to radians: 360 becomes about 6.283.
bool zvkSectorsDialog::AskNewSector(zvkQZRSector& sector)
{
    auto* editor = new zvkSectorEditor(this);
    editor->GetStartField()->SetValue(0.0);
    editor->GetEndField()->SetValue(360.0);
    const bool ok = RunDialog(*editor) == wxID_OK;
    if (ok) {
        sector.start = zvkSectorDegreesToRadians(editor->GetStartField()->GetValue());
        sector.end = zvkSectorDegreesToRadians(editor->GetEndField()->GetValue());
        sector.description = editor->GetDescription();
    }
    // Destroy deletes a top-level window only later, when the event loop is idle, so the editor is
    // hidden first. Its fields are read before this point.
    editor->Hide();
    editor->Destroy();
    return ok;
}

void zvkSectorsDialog::AppendSector()
{
    zvkQZRSector sector;
    if (!AskNewSector(sector))
        return;
    m_sectors.Append(sector);
    RebuildList();
}

void zvkSectorsDialog::InsertSector()
{
    zvkQZRSector sector;
    if (!AskNewSector(sector))
        return;
    // With rows 2 and 4 selected the new sector gets index 2; with no selection and 5 sectors it
    // gets index 5, the end.
    m_sectors.Insert(zvkGetSectorInsertIndex(FirstSelectedRow(), m_sectors.GetCount()), sector);
    RebuildList();
}

void zvkSectorsDialog::EditSector(long row)
{
    // Without a selection the edit button passes -1 from FirstSelectedRow, and the command then
    // does nothing.
    if (row < 0 || static_cast<unsigned long>(row) >= m_sectors.GetCount())
        return;
    const unsigned index = static_cast<unsigned>(row);
    auto* editor = new zvkSectorEditor(this);
    const zvkQZRSector& current = m_sectors.GetSector(index);
    editor->GetStartField()->SetValue(zvkSectorRadiansToDegrees(current.start));
    editor->GetEndField()->SetValue(zvkSectorRadiansToDegrees(current.end));
    editor->GetDescriptionField()->SetValue(zvkToWxString(current.description));
    if (RunDialog(*editor) == wxID_OK) {
        // All three values are written back from the fields, so even an angle the user left alone
        // has gone through degrees and may differ by rounding.
        zvkQZRSector& sector = m_sectors[index];
        sector.start = zvkSectorDegreesToRadians(editor->GetStartField()->GetValue());
        sector.end = zvkSectorDegreesToRadians(editor->GetEndField()->GetValue());
        sector.description = editor->GetDescription();
        RebuildList();
    }
    editor->Hide();
    editor->Destroy();
}

void zvkSectorsDialog::RemoveSelectedSectors()
{
    // The selection is read once, before the first removal, and the indices already allow for the
    // shifts: rows 1, 3 and 4 give 1, 2 and 2. With nothing selected the loop does not run.
    for (const unsigned index : zvkGetSectorRemovalIndices(SelectedRows()))
        m_sectors.Remove(index);
    RebuildList();
}

void zvkSectorsDialog::RemoveAllSectors()
{
    m_sectors.Clear();
    // Empties the list in one call instead of row by row; RebuildList is still needed for the
    // column widths and the save button.
    m_list->DeleteAllItems();
    RebuildList();
}

void zvkSectorsDialog::DivideEqually()
{
    auto* dialog = new zvkEqualFragmentationDialog(this);
    // The proposal of 8 parts across 360 degrees means 45 degrees each. The fields hold whole
    // degrees, and only the two angles are converted to radians.
    dialog->GetCountField()->SetValue(8u);
    dialog->GetStartField()->SetValue(0u);
    dialog->GetWidthField()->SetValue(360u);
    if (RunDialog(*dialog) == wxID_OK) {
        m_sectors.Divide(dialog->GetCountField()->GetValue(),
                         zvkSectorDegreesToRadians(dialog->GetStartField()->GetValue()),
                         zvkSectorDegreesToRadians(dialog->GetWidthField()->GetValue()));
        RebuildList();
    }
    dialog->Hide();
    dialog->Destroy();
}

void zvkSectorsDialog::SelectPredefinedScheme()
{
    auto* dialog = new zvkPredefinedFragmentationsDialog(this);
    if (RunDialog(*dialog) == wxID_OK) {
        // Replaces the whole set instead of adding to it, and has to happen while the dialog still
        // exists.
        m_sectors = dialog->GetSelectedScheme();
        RebuildList();
    }
    dialog->Hide();
    dialog->Destroy();
}

std::optional<std::string> zvkSectorsDialog::ChooseSectorFile(const char* titleKey, unsigned style)
{
    zvkFileDialogRequest request;
    request.parent = this;
    request.title = zvkSectorsText(titleKey);
    request.style = style | zvkFD_CENTRE_ON_OWNER;
    request.filters = {{zvkSectorsText("SectorFiles"), "*.sec"}};
    request.directory = m_settings.GetString(lastPath);
    const zvkFileDialogResult result = zvkRunFileDialog(request);
    // An OK without a path counts as a cancel, so front() below has an element to return and the
    // remembered folder stays as it was.
    if (result.answer != wxID_OK || result.paths.empty())
        return std::nullopt;
    m_settings.SetString(lastPath, result.directory);
    return result.paths.front();
}

void zvkSectorsDialog::LoadSectors()
{
    const std::optional<std::string> path = ChooseSectorFile("LoadSectorFragmentation", zvkFD_OPEN | zvkFD_MUST_EXIST);
    if (!path)
        return;
    // Reading into a separate set means that a failed read leaves the sectors being edited, and
    // the list, as they were.
    zvkQZRSectorSet loaded;
    if (!loaded.LoadFromTextFile(*path)) {
        zvkMessageBox(this,
                      zvkTranslatedString("tr_SectorsDialog", "FileReadError").SetArg("FileName", *path).GetText(),
                      zvkICON_ERROR);
        return;
    }
    m_sectors = loaded;
    RebuildList();
}

void zvkSectorsDialog::SaveSectors()
{
    const std::optional<std::string> path = ChooseSectorFile("SaveSectorFragmentation",
                                                             zvkFD_SAVE | zvkFD_OVERWRITE_PROMPT);
    // A cancelled choice and a successful save both end silently. The set does not change, so the
    // list needs no rebuild.
    if (path && !m_sectors.SaveToTextFile(*path))
        zvkMessageBox(this,
                      zvkTranslatedString("tr_SectorsDialog", "FileWriteError").SetArg("FileName", *path).GetText(),
                      zvkICON_ERROR);
}

// OK and cancel differ only in the answer: m_sectors keeps the edits in both cases, so the caller
// must check the answer before taking them. Unknown ids are skipped so that other handlers can see
// them.
void zvkSectorsDialog::OnButton(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (id == wxID_OK || id == wxID_CANCEL)
        EndDialog(id);
    else if (id == zvkIds.SectorsAppend.GetId())
        AppendSector();
    else if (id == zvkIds.SectorsInsert.GetId())
        InsertSector();
    else if (id == zvkIds.SectorsRemoveSelection.GetId())
        RemoveSelectedSectors();
    else if (id == zvkIds.SectorsRemoveAll.GetId())
        RemoveAllSectors();
    else if (id == zvkIds.SectorsEdit.GetId())
        EditSector(FirstSelectedRow());
    else if (id == zvkIds.SectorsEqualFragmentation.GetId())
        DivideEqually();
    else if (id == zvkIds.SectorsPredefinedFragmentation.GetId())
        SelectPredefinedScheme();
    else if (id == zvkIds.SectorsLoad.GetId())
        LoadSectors();
    else if (id == zvkIds.SectorsSave.GetId())
        SaveSectors();
    else
        event.Skip();
}

void zvkSectorsDialog::OnItemActivated(wxListEvent& event)
{
    // Uses the activated row itself, whereas the edit button takes the first selected one.
    EditSector(event.GetIndex());
}

// The hook sees a key before the focused control does, so Delete and Insert work wherever the
// focus is. Other keys must be skipped, or moving through the list and between the buttons would
// stop working.
void zvkSectorsDialog::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_DELETE:
        RemoveSelectedSectors();
        break;
    case WXK_INSERT:
        // The key appends, even with a row selected.
        AppendSector();
        break;
    default:
        event.Skip();
    }
}

void zvkSectorsDialog::OnInitDialog(wxInitDialogEvent&)
{
    // The event is not skipped, so the base class handler, which would make this transfer, does
    // not run.
    TransferDataToWindow();
    m_okButton->SetDefault();
    m_okButton->SetFocus();
}
