#pragma once
// The settings row a capture's galleries share, on the container page and
// in the capture viewer: the view-scheme strip and the noise-filter,
// centering and sector-editor buttons, with what each does to the
// galleries. Its controls carry the page's control ids, so that a click
// reaches the page's or the viewer's handlers by id.
#include "imaging/qzr_centering_method_parameters.h"
#include "imaging/qzr_noise_filter_parameters.h"
#include "imaging/qzr_sector_set.h"

#include <wx/panel.h>

#include <optional>
#include <vector>

class wxBoxSizer;
class zvkAdvancedButton;
class zvkQZRContainer;
class zvkQZRViewSchemePanel;

class zvkQZRContainerSettingsRow : public wxPanel {
public:
    // The strip shows its sectors toggle, and its list-view toggle when
    // asked to.
    zvkQZRContainerSettingsRow(wxWindow* parent, bool showListViewToggle);

    // The row's sizer, for controls that follow the buttons.
    wxBoxSizer* GetRowSizer() const { return m_rowSizer; }
    zvkQZRViewSchemePanel* GetViewSchemePanel() const { return m_viewSchemePanel; }
    zvkAdvancedButton* GetNoiseFilterButton() const { return m_noiseFilterButton; }
    zvkAdvancedButton* GetCenteringButton() const { return m_centeringButton; }
    zvkAdvancedButton* GetSectorEditorButton() const { return m_sectorEditorButton; }

    // The strip and the three buttons; off while a video plays.
    void EnableSettings(bool enable);

    // A gallery joins the row: the first gives the strip its view scheme,
    // each later one takes the first one's noise filter and centering.
    void Join(zvkQZRContainer& gallery, const zvkQZRContainer* first);
    // Every gallery takes the strip's view scheme.
    void ApplyViewScheme(const std::vector<zvkQZRContainer*>& galleries) const;
    // The sectors toggle and the strip's scheme follow whether the set has
    // sectors; every gallery takes the scheme and the set.
    void ApplySectorSet(const std::vector<zvkQZRContainer*>& galleries, const zvkQZRSectorSet& sectors);

    // Each settings dialog, filled with the current record; the record
    // chosen with OK, none otherwise.
    std::optional<zvkQZRNoiseFilterParameters> AskNoiseFilter(const zvkQZRNoiseFilterParameters& current);
    std::optional<zvkQZRCenteringMethodParameters> AskCenteringMethod(const zvkQZRCenteringMethodParameters& current);
    std::optional<zvkQZRSectorSet> AskSectorSet(const zvkQZRSectorSet& current);

private:
    zvkQZRViewSchemePanel* m_viewSchemePanel = nullptr;
    zvkAdvancedButton* m_noiseFilterButton = nullptr;
    zvkAdvancedButton* m_centeringButton = nullptr;
    zvkAdvancedButton* m_sectorEditorButton = nullptr;
    wxBoxSizer* m_rowSizer = nullptr;
};

// Every gallery takes the noise filter.
void zvkApplyNoiseFilter(const std::vector<zvkQZRContainer*>& galleries,
                         const zvkQZRNoiseFilterParameters& noiseFilter);
// Every gallery takes the centering method and finds its centres anew.
void zvkApplyCenteringMethod(const std::vector<zvkQZRContainer*>& galleries,
                             const zvkQZRCenteringMethodParameters& centering);
// Whether an image of the galleries carries changes its file lacks.
bool zvkHasModifiedAttributes(const std::vector<zvkQZRContainer*>& galleries);
// Writes the changed trailers of the galleries' images.
void zvkSaveModifiedAttributes(const std::vector<zvkQZRContainer*>& galleries);
