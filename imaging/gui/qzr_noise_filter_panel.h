#pragma once
// Edits the user's part of a noise filter: the absolute or the relative
// noise level (two check boxes that act as a pair of radio buttons), the base
// intensity, the minimal fragment area, the work radius and the intensity
// correction. A click on a check box or a new choice is reported with
// zvkEVT_NOISE_FILTER_CHANGED; the owner then reads the whole record.
#include "imaging/qzr_noise_filter_parameters.h"
#include "uikit/panel.h"

#include <wx/event.h>

class wxCheckBox;
class wxStaticBox;
class zvkChoiceCtrl;
class zvkULongTextCtrl;

// A command event with the panel's id and the panel as its object, on its
// way up through the parents.
wxDECLARE_EVENT(zvkEVT_NOISE_FILTER_CHANGED, wxCommandEvent);

class zvkQZRNoiseFilterPanel : public zvkPanel {
public:
    zvkQZRNoiseFilterPanel(wxWindow* parent, wxWindowID id, bool withGroupBox);

    void SetParameters(const zvkQZRNoiseFilterParameters& parameters);
    // The constructor's record with the panel's settings in it; each number
    // is limited to its field's range (the relative level to 0..255 and the
    // area to 0..30000, narrower than the stored ranges).
    zvkQZRNoiseFilterParameters GetParameters();

    // Every control and the panel itself; enabling applies the level rule
    // again, so only the level in force can be edited.
    bool Enable(bool enable = true) override;

    wxCheckBox* GetAbsoluteCheckBox() const { return m_absoluteCheck; }
    wxCheckBox* GetRelativeCheckBox() const { return m_relativeCheck; }
    wxCheckBox* GetCorrectionCheckBox() const { return m_correctionCheck; }
    zvkULongTextCtrl* GetAbsoluteField() const { return m_absoluteField; }
    zvkULongTextCtrl* GetRelativeField() const { return m_relativeField; }
    zvkChoiceCtrl* GetBaseLevelChoice() const { return m_baseLevelChoice; }
    zvkULongTextCtrl* GetMinimalAreaField() const { return m_minimalAreaField; }
    zvkULongTextCtrl* GetWorkRadiusField() const { return m_workRadiusField; }
    wxStaticBox* GetGroupBox() const { return m_groupBox; }

private:
    void layOut();
    // While the panel is enabled, only the field of the checked level can be
    // edited.
    void applyLevelRule();
    void sendChanged();

    void OnLevelCheck(wxCommandEvent& event);
    void OnCorrectionCheck(wxCommandEvent& event);
    void OnChoice(wxCommandEvent& event);

    wxStaticBox* m_groupBox = nullptr;
    wxCheckBox* m_absoluteCheck = nullptr;
    wxCheckBox* m_relativeCheck = nullptr;
    zvkULongTextCtrl* m_absoluteField = nullptr;
    zvkULongTextCtrl* m_relativeField = nullptr;
    zvkChoiceCtrl* m_baseLevelChoice = nullptr;
    zvkULongTextCtrl* m_minimalAreaField = nullptr;
    zvkULongTextCtrl* m_workRadiusField = nullptr;
    wxCheckBox* m_correctionCheck = nullptr;
};
