/*
 * Builds a sample frame, turns frames and the editor's list into plain strings that tests can
 * compare, and plays the user in the editor and the dialogs it opens. RowsFor derives the expected
 * rows from a frame and RowsOf reads the rows on screen, both in the same column order. Select and
 * Press act on an open editor, and a press may open another dialog modally. The answer classes
 * then run in place of the user: each works on the dialog it is given and returns the id with
 * which the dialog ends.
 */
#include "tests/foundation_gui/frame_editor_answers.h"

#include "uikit/wx_string.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <cstdint>

zvkFrame SampleFrame()
{
    zvkFrame frame("Subject");
    frame.SetValue("Age", zvkVariant(std::int32_t(42)), "years");
    frame.SetValue("Weight", zvkVariant(71.5));
    frame.SetString("Name", "Ann", "first name");
    zvkVariant scores;
    scores.SetLongArray(3, 7);
    frame.SetValue("Scores", scores);
    zvkFrame card("Card");
    card.SetLong("Number", 5);
    frame.SetFrame("Card", card, "id card");
    // The slot is given a value first so that it exists under its name, then cleared, which leaves
    // the frame with an empty slot to show.
    frame.SetValue("Spare", zvkVariant());
    frame.ClearSlot("Spare");
    return frame;
}

// Recurses into sub-frames, so two frames compare equal as text only if their nested slots agree
// too. Each slot adds its name, its label in brackets, its kind and a closing "; ", so Age begins
// with "Age[years] ". A slot that is neither a Frame nor a Variant ends after its kind.
std::string Describe(const zvkFrame& frame)
{
    std::string text = frame.GetName();
    text += "{";
    for (std::uint32_t i = 0; i < frame.GetSlotCount(); ++i) {
        const zvkSlotPath path(static_cast<std::int32_t>(i));
        const std::string kind = frame.GetSlotKindName(path);
        text += frame.GetSlotName(path);
        text += "[";
        text += frame.GetLabel(path);
        text += "] ";
        text += kind;
        if (kind == "Frame") {
            text += " ";
            text += Describe(frame.GetFrame(path));
        } else if (kind == "Variant") {
            const zvkVariant& value = frame.GetValue(path);
            text += " ";
            text += value.GetTypeName();
            text += "=";
            text += value.GetTypeName() == "Array" ? value.ToText() : value.ToString("?");
        }
        text += "; ";
    }
    text += "}";
    return text;
}

ListRows RowsOf(const zvkFrameDialog& dialog)
{
    const wxListCtrl* list = dialog.GetListCtrl();
    ListRows rows;
    for (long row = 0; row < list->GetItemCount(); ++row) {
        std::vector<std::string> cells;
        // The four columns are name, type, data and label, the order in which RowsFor fills its
        // rows.
        for (int column = 0; column < 4; ++column)
            cells.push_back(zvkToStdString(list->GetItemText(row, column)));
        rows.push_back(cells);
    }
    return rows;
}

ListRows RowsFor(const zvkFrame& frame)
{
    ListRows rows;
    for (std::uint32_t i = 0; i < frame.GetSlotCount(); ++i) {
        const zvkSlotPath path(static_cast<std::int32_t>(i));
        const std::string kind = frame.GetSlotKindName(path);
        // Fetched for every kind of slot but read only for a Variant; other rows keep their kind
        // as the type and have empty data.
        const zvkVariant& value = frame.GetValue(path);
        std::string type = kind;
        std::string data;
        if (kind == "Variant") {
            type = value.GetTypeName();
            data = value.ToString("");
            // An array's row sums it up as element type and element count, where Describe writes
            // it out with ToText.
            if (type == "Array") {
                data = value.GetArrayTypeName();
                data += " ";
                data += std::to_string(value.GetArraySize());
            }
        }
        rows.push_back({frame.GetSlotName(path), type, data, frame.GetLabel(path)});
    }
    return rows;
}

long SelectedRow(const zvkFrameDialog& dialog)
{
    // Starting from -1 includes row 0 in the search. The result is the first selected row, or -1
    // when none is selected.
    return dialog.GetListCtrl()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void Select(zvkFrameDialog& dialog, long row)
{
    // The last argument is the mask of states to change, so the row's focus is left as it was.
    dialog.GetListCtrl()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// Handles the button's event at once, without a real click, so the button's enabled state plays no
// part. Handlers have run when this returns, including any dialog they show modally, so the answer
// for such a dialog must be in place before the call.
void Press(zvkFrameDialog& dialog, int commandId)
{
    wxCommandEvent event(wxEVT_BUTTON, commandId);
    event.SetEventObject(dialog.FindWindow(commandId));
    dialog.ProcessWindowEvent(event);
}

namespace {

// The dialog's children of one type, in the order they were made.
template <class T>
std::vector<T*> ChildrenOf(wxWindow* window)
{
    // Looks at direct children only; a control inside a nested panel would not be found.
    std::vector<T*> found;
    for (wxWindow* child : window->GetChildren()) {
        if (auto* typed = dynamic_cast<T*>(child))
            found.push_back(typed);
    }
    return found;
}

} // namespace

// The answer keeps the pointer to Shown without owning it, so the target must outlive the answer.
// Null means that nothing is recorded.
SlotDialogAnswer::SlotDialogAnswer(std::string name, std::string type, std::string label, std::string value, int button,
                                   Shown* shown)
    : m_name(std::move(name)),
      m_type(std::move(type)),
      m_label(std::move(label)),
      m_value(std::move(value)),
      m_button(button),
      m_shown(shown)
{
}

int SlotDialogAnswer::OnInvoked(zvkSlotDialog* dialog) const
{
    // Name, label and value, in this order.
    const std::vector<wxTextCtrl*> fields = ChildrenOf<wxTextCtrl>(dialog);
    const std::vector<wxChoice*> choices = ChildrenOf<wxChoice>(dialog);
    // The fields are addressed by position, so a dialog with another set of controls is cancelled
    // before any index is used, and Shown stays untouched.
    if (fields.size() != 3 || choices.size() != 1)
        return wxID_CANCEL;
    // Recorded before the fields are overwritten, so it holds what the dialog opened with.
    if (m_shown) {
        *m_shown = {zvkToStdString(dialog->GetTitle()), zvkToStdString(fields[0]->GetValue()),
                    zvkToStdString(choices[0]->GetStringSelection()), zvkToStdString(fields[1]->GetValue()),
                    zvkToStdString(fields[2]->GetValue())};
    }
    fields[0]->SetValue(zvkToWxString(m_name));
    // A type that the choice does not offer leaves the selection unchanged.
    choices[0]->SetStringSelection(zvkToWxString(m_type));
    fields[1]->SetValue(zvkToWxString(m_label));
    fields[2]->SetValue(zvkToWxString(m_value));
    return m_button;
}

NameAndLabelAnswer::NameAndLabelAnswer(std::string name, std::string label, int button, Shown* shown)
    : m_name(std::move(name)), m_label(std::move(label)), m_button(button), m_shown(shown)
{
}

int NameAndLabelAnswer::OnInvoked(zvkGetNameAndLabelDialog* dialog) const
{
    // Type and value are set to empty strings, as this dialog has neither, which also overwrites
    // leftovers from an earlier use of the same Shown.
    if (m_shown) {
        *m_shown = {zvkToStdString(dialog->GetTitle()), zvkToStdString(dialog->GetName()), "",
                    zvkToStdString(dialog->GetLabel()), ""};
    }
    dialog->SetName(zvkToWxString(m_name));
    dialog->SetLabel(zvkToWxString(m_label));
    return m_button;
}

FrameDialogAnswer::FrameDialogAnswer(std::function<void(zvkFrameDialog&)> work) : m_work(std::move(work))
{
}

// Runs the work while the nested editor is open, so the work can itself select, press and answer
// further dialogs. It must hold a callable, since calling an empty std::function throws.
int FrameDialogAnswer::OnInvoked(zvkFrameDialog* dialog) const
{
    m_work(*dialog);
    return wxID_OK;
}
