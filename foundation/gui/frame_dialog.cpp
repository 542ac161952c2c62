/*
 * Lists a frame's slots as rows and applies the user's commands straight to the frame the caller
 * passed in. A command takes the selected row, turns its number into a positional slot path, may
 * ask for input in a modal dialog, calls the frame and, when that succeeds, rebuilds the list. Row
 * numbers and slot positions have to agree, so a change to the slots is followed by a refill. A
 * frame slot opens another dialog of this class on the nested frame, and one cascade state,
 * advanced in the constructor and stepped back in the destructor, places these dialogs on the
 * screen.
 */
#include "foundation/gui/frame_dialog.h"

#include "foundation/frame.h"
#include "foundation/gui/frame_dialog_geometry.h"
#include "foundation/gui/frame_dictionary.h"
#include "foundation/gui/name_and_label_dialog.h"
#include "foundation/gui/slot_dialog.h"
#include "foundation/translated_string.h"
#include "foundation/trim.h"
#include "uikit/buttons.h"
#include "uikit/message_boxes.h"
#include "uikit/text_entry.h"
#include "uikit/window_ids.h"
#include "uikit/work_area.h"
#include "uikit/wx_string.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr int border = 5;
constexpr int groupGap = 15;
// Both strings are compared with what GetSlotKindName returns, so they must match its spelling
// exactly.
constexpr const char* frameKind = "Frame";
constexpr const char* variantKind = "Variant";

// Shared by the open editors, nested ones included: each new one is placed relative to the state
// the previous one left.
zvkFrameDialogCascade cascade;

// Commands reach a row's slot by position: a slot may be named like a path.
zvkSlotPath rowPath(long row)
{
    return zvkSlotPath(static_cast<std::int32_t>(row));
}

std::string typeText(const std::string& kind, const zvkVariant& value)
{
    return kind == variantKind ? value.GetTypeName() : kind;
}

std::string dataText(const std::string& kind, const zvkVariant& value)
{
    // A frame slot has no data text; its content is seen by opening it.
    if (kind != variantKind)
        return std::string();
    // An array is summarised as its type name, a space and its size, so a long one doesn't flood
    // the cell.
    if (value.GetTypeName() != "Array")
        return value.ToString("");
    std::string text = value.GetArrayTypeName();
    text += ' ';
    text += std::to_string(value.GetArraySize());
    return text;
}

std::string titleFor(const std::string& frameName)
{
    std::string title = zvkFrameText("FrameDialogTitle");
    if (!frameName.empty()) {
        title += ": ";
        title += frameName;
    }
    return title;
}

} // namespace

// The list is created with wxID_ANY and has no fixed id to bind to, so the activation entry
// accepts any id.
wxBEGIN_EVENT_TABLE(zvkFrameDialog, wxDialog)
    EVT_LIST_ITEM_ACTIVATED(wxID_ANY, zvkFrameDialog::OnItemActivated)
    EVT_BUTTON(zvkIds.FrameEditorRenameFrame.GetId(), zvkFrameDialog::OnRenameFrame)
    EVT_BUTTON(zvkIds.FrameEditorRenameSlot.GetId(), zvkFrameDialog::OnRenameSlot)
    EVT_BUTTON(zvkIds.FrameEditorSlotUp.GetId(), zvkFrameDialog::OnSlotUp)
    EVT_BUTTON(zvkIds.FrameEditorSlotDown.GetId(), zvkFrameDialog::OnSlotDown)
    EVT_BUTTON(zvkIds.FrameEditorAddSlot.GetId(), zvkFrameDialog::OnAddSlot)
    EVT_BUTTON(zvkIds.FrameEditorChangeSlot.GetId(), zvkFrameDialog::OnChangeSlot)
    EVT_BUTTON(zvkIds.FrameEditorAddFrame.GetId(), zvkFrameDialog::OnAddFrame)
    EVT_BUTTON(zvkIds.FrameEditorCloneFrame.GetId(), zvkFrameDialog::OnCloneFrame)
    EVT_BUTTON(zvkIds.FrameEditorDeleteSlot.GetId(), zvkFrameDialog::OnDeleteSlot)
    EVT_SIZE(zvkFrameDialog::OnSize)
wxEND_EVENT_TABLE()

zvkFrameDialog::zvkFrameDialog(wxWindow* parent, zvkFrame* frame)
    : wxDialog(parent, wxID_ANY, zvkToWxString(titleFor(frame->GetName())), wxPoint(30, 30), wxSize(750, 450),
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER),
      m_frame(frame)
{
    SetMinSize(wxSize(400, 300));

    m_list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL,
                            wxDefaultValidator, "listCtrl");
    int column = 0;
    for (const char* key : {"HdrSlotName", "HdrSlotType", "HdrSlotData", "HdrSlotLabel"})
        m_list->InsertColumn(column++, zvkToWxString(zvkFrameText(key)));

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    const auto addButton = [&](int id, const char* key, int gapAbove) {
        if (gapAbove > 0)
            buttons->AddSpacer(gapAbove);
        buttons->Add(zvkCreateButton(this, id, zvkFrameText(key)), 0, wxEXPAND);
    };
    // The close button needs no entry in the event table: wxDialog itself ends the modal loop on
    // wxID_OK.
    addButton(wxID_OK, "BtnClose", 0);
    struct Command {
        int id;
        const char* key;
    };
    const Command pairs[][2] = {
        {{zvkIds.FrameEditorRenameFrame.GetId(), "BtnRenameFrame"},
         {zvkIds.FrameEditorRenameSlot.GetId(), "BtnRenameSlot"}},
        {{zvkIds.FrameEditorSlotUp.GetId(), "BtnSlotUp"}, {zvkIds.FrameEditorSlotDown.GetId(), "BtnSlotDown"}},
        {{zvkIds.FrameEditorAddSlot.GetId(), "BtnAddSlot"}, {zvkIds.FrameEditorChangeSlot.GetId(), "BtnChangeSlot"}},
        {{zvkIds.FrameEditorAddFrame.GetId(), "BtnAddFrame"}, {zvkIds.FrameEditorCloneFrame.GetId(), "BtnCloneFrame"}},
    };
    // Each pair forms a visual group, with 15 pixels above its first button and 5 between the two.
    for (const auto& pair : pairs) {
        addButton(pair[0].id, pair[0].key, groupGap);
        addButton(pair[1].id, pair[1].key, border);
    }
    addButton(zvkIds.FrameEditorDeleteSlot.GetId(), "BtnDeleteSlot", groupGap);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Proportion 1 gives the list all the extra width. It has no right border because the button
    // column's own left border already makes that gap.
    row->Add(m_list, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, border);
    row->Add(buttons, 0, wxALL, border);
    SetSizer(row);

    FillList();

    // The first editor keeps its own position, (30, 30) as requested above; one nested in it then
    // opens at (50, 50) if the work area has room.
    const wxSize workArea = zvkGetWorkAreaSize();
    const wxPoint own = GetPosition();
    const zvkCascadePoint place = zvkCascadeOpen(cascade, {own.x, own.y}, workArea.x, workArea.y);
    Move(place.x, place.y);
}

zvkFrameDialog::~zvkFrameDialog()
{
    // Pairs with zvkCascadeOpen in the constructor; without it the open count would never return
    // to 0 and a later first editor would be cascaded too.
    const wxSize workArea = zvkGetWorkAreaSize();
    zvkCascadeClose(cascade, workArea.x, workArea.y);
}

void zvkFrameDialog::FillList(long selectedRow)
{
    // Deleting the rows also drops the selection, so callers that want to keep it pass the row to
    // select again.
    m_list->DeleteAllItems();
    const zvkFrame& frame = *m_frame;
    for (std::uint32_t i = 0; i < frame.GetSlotCount(); ++i) {
        const zvkSlotPath path = rowPath(i);
        const std::string kind = frame.GetSlotKindName(path);
        const zvkVariant& value = frame.GetValue(path);
        // Inserting at index i, which is the current row count, appends; the row number thus
        // equals the slot's position, as rowPath needs.
        const long row = m_list->InsertItem(i, zvkToWxString(frame.GetSlotName(path)));
        m_list->SetItem(row, 1, zvkToWxString(typeText(kind, value)));
        m_list->SetItem(row, 2, zvkToWxString(dataText(kind, value)));
        m_list->SetItem(row, 3, zvkToWxString(frame.GetLabel(path)));
    }
    // The default of -1 selects nothing, and a row past the end is ignored.
    if (selectedRow >= 0 && selectedRow < m_list->GetItemCount()) {
        const long state = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
        m_list->SetItemState(selectedRow, state, state);
        m_list->EnsureVisible(selectedRow);
    }
}

long zvkFrameDialog::GetSelectedRow() const
{
    // Gives -1 when no row is selected. The list is single-selection, so the first match is the
    // only one.
    return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void zvkFrameDialog::ShowCreated(const std::string& path)
{
    std::uint32_t position = 0;
    // Only top-level slots have rows: after "A>B" is typed, the slot to select is A, the first
    // element of the path.
    if (m_frame->Exists(zvkSlotPath(path).GetElementPath(0), &position))
        FillList(position);
    else
        FillList();
}

bool zvkFrameDialog::AskNameAndLabel(const std::string& title, std::string& name, std::string& label)
{
    zvkGetNameAndLabelDialog dialog(this, zvkToWxString(title));
    dialog.SetName(zvkToWxString(name));
    dialog.SetLabel(zvkToWxString(label));
    // Cancelling leaves name and label untouched. After OK both are overwritten, even when an
    // empty name makes the result false.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    name = zvkToStdString(dialog.GetName());
    label = zvkToStdString(dialog.GetLabel());
    return !name.empty();
}

void zvkFrameDialog::OnRenameFrame(wxCommandEvent&)
{
    const std::optional<std::string> answer = zvkGetTextFromUser(this, "", zvkFrameText("RenameTitle"),
                                                                 m_frame->GetName());
    if (!answer || answer->empty())
        return;
    m_frame->SetName(*answer);
    SetTitle(zvkToWxString(*answer));
}

void zvkFrameDialog::OnRenameSlot(wxCommandEvent&)
{
    const long row = GetSelectedRow();
    if (row < 0)
        return;
    const zvkSlotPath path = rowPath(row);
    std::string name = m_frame->GetSlotName(path);
    std::string label = m_frame->GetLabel(path);
    const std::string title =
        zvkTranslatedString(zvkFrameDictionary, "RenameSlotDialogTitle").SetArg("SlotName", name).ToString();
    if (!AskNameAndLabel(title, name, label))
        return;
    // A name of blanks alone passes the check in AskNameAndLabel and becomes empty only here,
    // hence the second check.
    name = zvkTrim(name);
    if (name.empty() || m_frame->RenameSlot(path, name) != zvkFrameDone)
        return;
    // The label is written only once the rename has succeeded. The path goes by position, so it
    // doesn't depend on the old name.
    m_frame->SetLabel(path, label);
    FillList(row);
}

void zvkFrameDialog::MoveRow(long row, long newRow)
{
    // The selection follows the moved slot, so pressing the button repeatedly carries the same
    // slot along.
    if (m_frame->MoveSlot(rowPath(row), static_cast<std::uint32_t>(newRow)) == zvkFrameDone)
        FillList(newRow);
}

void zvkFrameDialog::OnSlotUp(wxCommandEvent&)
{
    const long row = GetSelectedRow();
    // Rules out both the top row and -1 for no selection.
    if (row > 0)
        MoveRow(row, row - 1);
}

void zvkFrameDialog::OnSlotDown(wxCommandEvent&)
{
    const long row = GetSelectedRow();
    // The first test is needed as well: with no selection, row + 1 is 0 and would pass the second
    // one in a list that has rows.
    if (row >= 0 && row + 1 < m_list->GetItemCount())
        MoveRow(row, row + 1);
}

void zvkFrameDialog::OnAddSlot(wxCommandEvent&)
{
    zvkSlotDialog dialog(this, "", zvkVariant(), "");
    if (dialog.ShowModal() != wxID_OK)
        return;
    const std::string name = dialog.GetSlotName();
    // An empty name or a refusal by the frame ends the command without touching the list.
    if (name.empty() || m_frame->SetValue(name, dialog.GetSlotValue(), dialog.GetSlotLabel()) != zvkFrameDone)
        return;
    ShowCreated(name);
}

void zvkFrameDialog::EditRow(long row)
{
    const zvkSlotPath path = rowPath(row);
    const zvkFrame& frame = *m_frame;
    if (frame.GetSlotKindName(path) == frameKind) {
        // The nested editor works directly on the frame inside this slot, so its changes need no
        // copying back. It is modal, which keeps this editor from removing the slot while the
        // pointer is in use.
        zvkFrameDialog nested(this, &m_frame->GetFrame(path));
        nested.ShowModal();
        FillList(row);
        return;
    }
    zvkSlotDialog dialog(this, frame.GetSlotName(path), frame.GetValue(path), frame.GetLabel(path));
    if (dialog.ShowModal() != wxID_OK)
        return;
    const std::string name = dialog.GetSlotName();
    // The rename comes first because it can be refused; label and value are then left as they
    // were.
    if (name.empty() || m_frame->RenameSlot(path, name) != zvkFrameDone)
        return;
    m_frame->SetLabel(path, dialog.GetSlotLabel());
    m_frame->SetValue(path, dialog.GetSlotValue());
    FillList(row);
}

void zvkFrameDialog::OnItemActivated(wxListEvent& event)
{
    if (event.GetIndex() >= 0)
        EditRow(event.GetIndex());
}

void zvkFrameDialog::OnChangeSlot(wxCommandEvent&)
{
    const long row = GetSelectedRow();
    if (row >= 0)
        EditRow(row);
}

void zvkFrameDialog::OnAddFrame(wxCommandEvent&)
{
    std::string name;
    std::string label;
    if (!AskNameAndLabel(zvkFrameText("NewFrameTitle"), name, label))
        return;
    // The typed text serves both as the path of the slot and as the new frame's own name.
    if (m_frame->SetFrame(name, zvkFrame(name), label) == zvkFrameDone)
        ShowCreated(name);
}

void zvkFrameDialog::OnCloneFrame(wxCommandEvent&)
{
    const long row = GetSelectedRow();
    if (row < 0)
        return;
    const zvkSlotPath path = rowPath(row);
    // Checked before asking for a name, so the user isn't questioned about a slot that can't be
    // cloned here.
    if (m_frame->GetSlotKindName(path) != frameKind) {
        zvkAppMessageBox(zvkFrameText("MsgSelectedSlotIsNotFrame"), zvkICON_ERROR);
        return;
    }
    std::string title = zvkFrameText("CloneFrameTitle");
    title += m_frame->GetSlotName(path);
    std::string name;
    std::string label;
    if (!AskNameAndLabel(title, name, label))
        return;
    // A handle on the same content: the two slots share it until one is written.
    const zvkFrame copy = std::as_const(*m_frame).GetFrame(path);
    if (m_frame->SetFrame(name, copy, label) == zvkFrameDone)
        ShowCreated(name);
}

void zvkFrameDialog::OnDeleteSlot(wxCommandEvent&)
{
    const long row = GetSelectedRow();
    // The rows below move up, so none is selected afterwards; a second press does nothing until
    // the user picks a row.
    if (row >= 0 && m_frame->Remove(rowPath(row)) == zvkFrameDone)
        FillList();
}

void zvkFrameDialog::OnSize(wxSizeEvent& event)
{
    // Lets the default size handling run as well.
    event.Skip();
    // A size event can arrive while the base class is being built or before the list exists;
    // m_list is null until then.
    if (!m_list)
        return;
    // The sizer must resize the list first, or the column widths would be computed from its old
    // width.
    Layout();
    const std::array<int, 4> widths = zvkFrameListColumnWidths(m_list->GetClientSize().GetWidth());
    for (int i = 0; i < 4; ++i)
        m_list->SetColumnWidth(i, widths[i]);
}
