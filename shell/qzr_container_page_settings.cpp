/*
 * Builds the row of view-scheme strip and settings buttons, runs the settings dialogs and hands
 * their results to gallery containers. The strip holds the view scheme that the galleries share,
 * and the row copies it from there to each gallery it is given. Noise filter, centering and
 * sectors live in the galleries: the caller passes the current record to a dialog, gets a value
 * back on OK, and applies it in a separate step. Cancelling therefore changes nothing. The free
 * functions at the end work on a list of galleries and need no row.
 */
#include "shell/qzr_container_page_settings.h"

#include "container/gui/qzr_container.h"
#include "foundation/translated_string.h"
#include "imaging/gui/qzr_centering_method_dialog.h"
#include "imaging/gui/qzr_noise_filter_dialog.h"
#include "imaging/gui/qzr_view_scheme_panel.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "views/sectors_dialog.h"

#include <wx/sizer.h>

#include <type_traits>

namespace {

const wxColour rowColour(217, 217, 217);
const wxColour settingsButtonColour(236, 233, 216);
// The strip without group box, capture-mode, sectors and list-view toggles;
// the row shows the sectors toggle again.
constexpr unsigned viewSchemeStyle = zvkViewSchemeHideSectors | zvkViewSchemeHideCaptureMode |
    zvkViewSchemeHideListView;

// Shows the dialog, filled by the caller, and destroys it; what read takes
// from it on OK.
template <class Dialog, class Read>
auto runDialog(Dialog* dialog, Read read) -> std::optional<std::decay_t<decltype(read(*dialog))>>
{
    // Holds a value and not a reference, because the dialog it is read from is destroyed before
    // the return.
    std::optional<std::decay_t<decltype(read(*dialog))>> chosen;
    if (dialog->ShowModal() == wxID_OK)
        chosen = read(*dialog);
    dialog->Hide();
    // Dialogs must be made with new, as Destroy deletes them. wxWidgets puts off the deletion of a
    // top-level window until pending events are handled, so the Hide above takes it off the screen
    // at once.
    dialog->Destroy();
    return chosen;
}

} // namespace

zvkQZRContainerSettingsRow::zvkQZRContainerSettingsRow(wxWindow* parent, bool showListViewToggle)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE)
{
    SetBackgroundColour(rowColour);
    // The house font, which follows the desktop's text size: the controls
    // made below take it, and the buttons are sized for it.
    SetFont(zvkGetDefaultFont());
    m_viewSchemePanel = new zvkQZRViewSchemePanel(this, zvkIds.ContainerPageViewScheme.GetId(), viewSchemeStyle);
    m_viewSchemePanel->ShowSectorsButton(true);
    if (showListViewToggle)
        m_viewSchemePanel->ShowListViewButton(true);
    const auto settingsButton = [this](const zvkWindowID& buttonId, const char* key) {
        // As wide as a house button, with room around the label.
        zvkAdvancedButton* button = zvkCreateAdvancedButton(this, buttonId.GetId(),
                                                            zvkTranslate("tr_ContainerPage", key), wxNullBitmap, 0,
                                                            wxDefaultPosition, true);
        // Fill and label colour are fixed as a pair, dark on light, so the label stays readable
        // whatever colours the desktop uses.
        button->SetBackgroundColour(settingsButtonColour);
        button->SetLabelColour(*wxBLACK);
        return button;
    };
    m_noiseFilterButton = settingsButton(zvkIds.ContainerPageNoiseFilter, "BtnNoiseFilter");
    m_centeringButton = settingsButton(zvkIds.ContainerPageCentering, "BtnCenteringMethod");
    m_sectorEditorButton = settingsButton(zvkIds.ContainerPageSectorEditor, "BtnSectorEditor");

    const int border = zvkGetBorderSize();
    m_rowSizer = new wxBoxSizer(wxHORIZONTAL);
    // The strip has a border on all sides and the buttons only on the right, so neighbours are one
    // border apart: with a border of 5 the gap is 5, not 10.
    m_rowSizer->Add(m_viewSchemePanel, 0, wxALL | wxALIGN_CENTER_VERTICAL, border);
    for (zvkAdvancedButton* button : {m_noiseFilterButton, m_centeringButton, m_sectorEditorButton})
        m_rowSizer->Add(button, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, border);
    SetSizer(m_rowSizer);
}

void zvkQZRContainerSettingsRow::EnableSettings(bool enable)
{
    m_viewSchemePanel->Enable(enable);
    m_noiseFilterButton->Enable(enable);
    m_centeringButton->Enable(enable);
    m_sectorEditorButton->Enable(enable);
}

// Brings a new gallery in line with the others. The first gallery has none to follow, so the strip
// takes over its view scheme instead; later ones copy noise filter and centering from the first.
// The view scheme isn't passed to them here.
void zvkQZRContainerSettingsRow::Join(zvkQZRContainer& gallery, const zvkQZRContainer* first)
{
    if (first) {
        gallery.ApplyNoiseFilter(first->GetNoiseFilter());
        gallery.ApplyCenteringMethod(first->GetCenteringMethod(), false);
    } else {
        m_viewSchemePanel->SetViewScheme(gallery.GetViewScheme());
    }
}

void zvkQZRContainerSettingsRow::ApplyViewScheme(const std::vector<zvkQZRContainer*>& galleries) const
{
    for (zvkQZRContainer* gallery : galleries)
        gallery->ApplyViewScheme(m_viewSchemePanel->GetViewScheme());
}

// Updates the strip first and then gives its scheme to the galleries, so both agree. Three sectors
// show the toggle and switch the sectors on, even if the user had switched them off; an empty set
// hides the toggle and switches them off.
void zvkQZRContainerSettingsRow::ApplySectorSet(const std::vector<zvkQZRContainer*>& galleries,
                                                const zvkQZRSectorSet& sectors)
{
    const bool hasSectors = sectors.GetCount() > 0;
    m_viewSchemePanel->ShowSectorsButton(hasSectors);
    zvkQZRViewSchemeParameters scheme = m_viewSchemePanel->GetViewScheme();
    scheme.showSectors = hasSectors;
    m_viewSchemePanel->SetViewScheme(scheme);
    // Showing or hiding the toggle can change the strip's width, so the row is arranged again.
    Layout();
    for (zvkQZRContainer* gallery : galleries) {
        gallery->ApplyViewScheme(m_viewSchemePanel->GetViewScheme());
        gallery->SetSectorSet(sectors);
    }
}

// The dialog is filled before it is shown. OK returns a value even when nothing was edited, so a
// caller that cares must compare, as the page's SetNoiseFilter does.
std::optional<zvkQZRNoiseFilterParameters>
zvkQZRContainerSettingsRow::AskNoiseFilter(const zvkQZRNoiseFilterParameters& current)
{
    auto* dialog = new zvkQZRNoiseFilterDialog(zvkGetDialogParent(this));
    dialog->SetParameters(current);
    return runDialog(dialog, [](zvkQZRNoiseFilterDialog& shown) { return shown.GetParameters(); });
}

std::optional<zvkQZRCenteringMethodParameters>
zvkQZRContainerSettingsRow::AskCenteringMethod(const zvkQZRCenteringMethodParameters& current)
{
    auto* dialog = new zvkQZRCenteringMethodDialog(zvkGetDialogParent(this));
    dialog->SetParameters(current);
    return runDialog(dialog, [](zvkQZRCenteringMethodDialog& shown) { return shown.GetParameters(); });
}

std::optional<zvkQZRSectorSet> zvkQZRContainerSettingsRow::AskSectorSet(const zvkQZRSectorSet& current)
{
    auto* dialog = new zvkSectorsDialog(zvkGetDialogParent(this));
    dialog->SetSectorSet(current);
    return runDialog(dialog, [](const zvkSectorsDialog& shown) { return shown.GetSectorSet(); });
}

// Applies the record without comparing it and leaves the processed marks to the caller.
void zvkApplyNoiseFilter(const std::vector<zvkQZRContainer*>& galleries, const zvkQZRNoiseFilterParameters& noiseFilter)
{
    for (zvkQZRContainer* gallery : galleries)
        gallery->ApplyNoiseFilter(noiseFilter);
}

void zvkApplyCenteringMethod(const std::vector<zvkQZRContainer*>& galleries,
                             const zvkQZRCenteringMethodParameters& centering)
{
    for (zvkQZRContainer* gallery : galleries)
        gallery->ApplyCenteringMethod(centering, true);
}

// Stops at the first gallery with unsaved attributes; an empty list gives false.
bool zvkHasModifiedAttributes(const std::vector<zvkQZRContainer*>& galleries)
{
    for (const zvkQZRContainer* gallery : galleries)
        if (!gallery->AreAllAttributesSaved())
            return true;
    return false;
}

// Galleries with nothing to save are skipped, so their files aren't written again without need.
void zvkSaveModifiedAttributes(const std::vector<zvkQZRContainer*>& galleries)
{
    for (zvkQZRContainer* gallery : galleries)
        if (!gallery->AreAllAttributesSaved())
            gallery->SaveAttributes();
}
