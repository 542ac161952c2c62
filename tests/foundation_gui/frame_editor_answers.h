#pragma once
// A sample frame and the pieces the frame editor's tests drive it with: its
// commands, its list, and answers for the dialogs it opens modally (through
// wx's modal test hook).
#include "foundation/frame.h"
#include "foundation/gui/frame_dialog.h"
#include "foundation/gui/name_and_label_dialog.h"
#include "foundation/gui/slot_dialog.h"

#include <wx/testing.h>

#include <functional>
#include <string>
#include <vector>

// "Subject": a Long, a Double, a String, an array, a sub-frame and an empty slot.
zvkFrame SampleFrame();

// The frame's slots, labels, kinds, types and values, sub-frames included.
std::string Describe(const zvkFrame& frame);

using ListRows = std::vector<std::vector<std::string>>;
ListRows RowsOf(const zvkFrameDialog& dialog);
// What the list of an editor on the frame must show.
ListRows RowsFor(const zvkFrame& frame);

long SelectedRow(const zvkFrameDialog& dialog);
void Select(zvkFrameDialog& dialog, long row);
void Press(zvkFrameDialog& dialog, int commandId);

// What a small dialog showed when it opened.
struct Shown {
    std::string title;
    std::string name;
    std::string type; // slot dialog only
    std::string label;
    std::string value; // slot dialog only
};

// Fills the slot dialog's fields and ends it with the button.
class SlotDialogAnswer : public wxExpectModalBase<zvkSlotDialog, SlotDialogAnswer> {
public:
    SlotDialogAnswer(std::string name, std::string type, std::string label, std::string value, int button = wxID_OK,
                     Shown* shown = nullptr);

protected:
    int OnInvoked(zvkSlotDialog* dialog) const override;

private:
    std::string m_name, m_type, m_label, m_value;
    int m_button;
    Shown* m_shown;
};

// Fills the name and label through the dialog's accessors and ends it.
class NameAndLabelAnswer : public wxExpectModalBase<zvkGetNameAndLabelDialog, NameAndLabelAnswer> {
public:
    NameAndLabelAnswer(std::string name, std::string label, int button = wxID_OK, Shown* shown = nullptr);

protected:
    int OnInvoked(zvkGetNameAndLabelDialog* dialog) const override;

private:
    std::string m_name, m_label;
    int m_button;
    Shown* m_shown;
};

// Works in a nested editor, then closes it.
class FrameDialogAnswer : public wxExpectModalBase<zvkFrameDialog, FrameDialogAnswer> {
public:
    explicit FrameDialogAnswer(std::function<void(zvkFrameDialog&)> work);

protected:
    int OnInvoked(zvkFrameDialog* dialog) const override;

private:
    std::function<void(zvkFrameDialog&)> m_work;
};
