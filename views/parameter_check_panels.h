#pragma once
// The rows of the parameters dialog: one check box per image parameter, and
// for the entropy also the way it is taken (the search of the interval
// count of maximum entropy, or a given interval count).
#include "uikit/panel.h"

#include <cstdint>
#include <string>

class wxCheckBox;
class wxRadioButton;
class zvkLongTextCtrl;

class zvkCheckPanel : public zvkPanel {
public:
    zvkCheckPanel(wxWindow* parent, const std::string& label, bool checked);

    wxCheckBox* GetCheckBox() const { return m_checkBox; }

private:
    wxCheckBox* m_checkBox = nullptr;
};

class zvkEntropyCheckPanel : public zvkPanel {
public:
    zvkEntropyCheckPanel(wxWindow* parent, const std::string& label, bool checked, std::int32_t intervalCount,
                         bool useGivenIntervals);

    wxCheckBox* GetCheckBox() const { return m_checkBox; }
    wxRadioButton* GetMaxEntropyButton() const { return m_maxEntropyButton; }
    wxRadioButton* GetIntervalsButton() const { return m_intervalsButton; }
    zvkLongTextCtrl* GetIntervalCountField() const { return m_intervalCountField; }

private:
    // The buttons form no native group, so the panel keeps exactly one of
    // them checked: the sender's state decides the other's. The count can
    // be edited only while it is in use.
    void OnRadioButton(wxCommandEvent& event);

    wxCheckBox* m_checkBox = nullptr;
    wxRadioButton* m_maxEntropyButton = nullptr;
    wxRadioButton* m_intervalsButton = nullptr;
    zvkLongTextCtrl* m_intervalCountField = nullptr;
};
