/*
 * Lets the user pick one of the built-in sector schemes from a list. Rows are inserted in scheme
 * order and that order is kept, so the selected row's index is the scheme's number and nothing
 * else is stored. The caller shows the dialog and, after wxID_OK, asks for the selected scheme
 * while the dialog still exists.
 */
#include "views/predefined_fragmentations_dialog.h"

#include "uikit/colour_functions.h"
#include "uikit/text_extent.h"
#include "uikit/wx_string.h"
#include "views/sector_dialog_parts.h"
#include "views/sector_rows.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

// The least column width; longer rows widen it.
constexpr int columnWidth = 340;
constexpr int rowPadding = 12;
const wxColour evenRowColour(230, 250, 230);

} // namespace

zvkPredefinedFragmentationsDialog::zvkPredefinedFragmentationsDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, zvkToWxString(zvkSectorsText("TitlePredefinedFragmentationsDialog")),
               wxDefaultPosition, wxSize(400, 300), wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU, "dialog")
{
    const int b = zvkGetBorderSize();
    m_list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL);
    // At least wide enough for the longest row in the list's font, which
    // here is larger than the house font.
    int width = columnWidth;
    // Measured before the column is inserted, because the width also sets the list's least size
    // further down.
    for (unsigned row = 0; row < zvkPredefinedSchemeCount; ++row)
        width = std::max(width, zvkGetTextWidth(zvkGetPredefinedSchemeText(row), m_list->GetFont()) + rowPadding);
    m_list->InsertColumn(0, wxEmptyString, wxLIST_FORMAT_LEFT, width);
    for (unsigned row = 0; row < zvkPredefinedSchemeCount; ++row) {
        const long item = m_list->InsertItem(row, zvkToWxString(zvkGetPredefinedSchemeText(row)));
        // Rows 0, 2, 4 and so on are tinted. Their text is set to black as well, because a theme
        // with light text would be hard to read on the pale background; the other rows keep the
        // theme's colours.
        if (row % 2 == 0) {
            m_list->SetItemBackgroundColour(item, evenRowColour);
            m_list->SetItemTextColour(item, *wxBLACK);
        }
    }
    // The first row starts selected, so confirming at once yields a scheme.
    m_list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    // Has to precede SetSizerAndFit, which takes the dialog's size from the least sizes of its
    // contents; the 10 extra pixels leave room beside the column.
    m_list->SetMinSize(wxSize(width + 10, 300));

    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(m_list, 1, wxEXPAND | wxALL, b);
    // Also fills m_okButton, which OnInitDialog uses later.
    main->Add(zvkCreateSectorDialogButtonRow(*this, &m_okButton), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, b);
    SetSizerAndFit(main);
    Centre(wxBOTH);

    zvkBindSectorDialogButtons(*this);
    // Double-clicking a row or pressing Enter on it accepts the dialog like the OK button.
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &zvkPredefinedFragmentationsDialog::OnItemActivated, this);
    Bind(wxEVT_INIT_DIALOG, &zvkPredefinedFragmentationsDialog::OnInitDialog, this);
}

zvkQZRSectorSet zvkPredefinedFragmentationsDialog::GetSelectedScheme() const
{
    // Searching from -1 includes the first row; the result is -1 when nothing is selected, and the
    // caller then gets an empty set.
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return {};
    const zvkPredefinedScheme scheme = zvkGetPredefinedScheme(static_cast<unsigned>(row));
    return zvkQZRSectorSet::GetBuiltinScheme(scheme.finger, scheme.author);
}

void zvkPredefinedFragmentationsDialog::OnItemActivated(wxListEvent&)
{
    EndDialog(wxID_OK);
}

void zvkPredefinedFragmentationsDialog::OnInitDialog(wxInitDialogEvent&)
{
    // This handler does not skip the event, so the default one, which would transfer the data,
    // does not run; the call takes its place.
    TransferDataToWindow();
    m_okButton->SetDefault();
    // Puts the keyboard on the list, so the arrow keys change the scheme straight away.
    m_list->SetFocus();
}
