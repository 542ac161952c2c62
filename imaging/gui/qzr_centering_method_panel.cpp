/*
 * Holds a centering method and its point in the controls themselves, with no separate copy:
 * SetParameters fills them and GetParameters reads them back, moving the point between 0-based
 * storage and 1-based display. The number of the chosen method decides whether the point's fields
 * are open, and construction, loading, enabling and a user's choice each apply that through
 * enablePointFields. Choosing a method changes only the panel; listeners hear of it when the
 * button is pressed.
 */
#include "imaging/gui/qzr_centering_method_panel.h"

#include "foundation/translated_string.h"
#include "imaging/gui/qzr_settings_controls.h"
#include "imaging/qzr_image.h"
#include "uikit/buttons.h"
#include "uikit/choice_ctrl.h"
#include "uikit/fonts.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

wxDEFINE_EVENT(zvkEVT_CENTERING_METHOD_CHANGED, wxCommandEvent);

namespace {

constexpr const char* dictionary = "tr_QZRCenteringMethod";
constexpr int border = 5;

} // namespace

zvkQZRCenteringMethodPanel::zvkQZRCenteringMethodPanel(wxWindow* parent, wxWindowID id, bool withGroupBox,
                                                       bool withSetCenterButton)
    : zvkPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel")
{
    // Made first, so that GTK draws it beneath the controls it surrounds.
    if (withGroupBox)
        m_groupBox = zvkCreateSettingsGroupBox(this, zvkTranslate(dictionary, "LblCenteringMethod"));

    m_methodChoice = new zvkChoiceCtrl(this, wxID_ANY);
    // Names go in by ascending method number, so an entry's position is the method's number.
    // SetParameters, GetParameters and OnChoice pass the selection on without a lookup and depend
    // on this order.
    for (int method = 0; method < zvkQZRCenteringMethodCount; ++method)
        m_methodChoice->Append(zvkToWxString(zvkQZRImage::GetCenteringMethodName(method)));
    m_methodChoice->SetSelection(0);
    m_methodChoice->FitToMinSize();

    const std::string buttonLabel = zvkTranslate(dictionary, "BtnSetCenter");
    const wxFont font = zvkGetDefaultFont();
    m_setCenterButton = new wxButton(this, zvkIds.CenteringSetCenter.GetId(), zvkToWxString(buttonLabel),
                                     wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    m_setCenterButton->SetFont(font);
    m_setCenterButton->SetInitialSize(zvkGetButtonSize(buttonLabel, font));

    m_xField = zvkCreateSettingsNumberField(this, {"X:", -1, 1, 1024, 160});
    m_yField = zvkCreateSettingsNumberField(this, {"Y:", -1, 1, 1024, 120});
    enablePointFields(false);

    // Must follow the creation of all the controls, because layOut uses each of them without a
    // null check; only the group box may be missing.
    layOut(withSetCenterButton);

    Bind(wxEVT_BUTTON, &zvkQZRCenteringMethodPanel::OnSetCenter, this, zvkIds.CenteringSetCenter.GetId());
    // Bound without an id, since the choice was made with wxID_ANY. OnChoice does not skip the
    // event, so it goes no further up than this panel.
    Bind(wxEVT_CHOICE, &zvkQZRCenteringMethodPanel::OnChoice, this);
}

void zvkQZRCenteringMethodPanel::layOut(bool withSetCenterButton)
{
    auto* point = new wxBoxSizer(wxHORIZONTAL);
    point->Add(m_xField->GetSizer());
    point->Add(m_yField->GetSizer(), 0, wxLEFT, border);

    auto* rows = new wxBoxSizer(wxVERTICAL);
    rows->Add(m_methodChoice->GetSizer(), 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, border);
    rows->Add(point, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, border);
    rows->Add(m_setCenterButton, 0, wxALIGN_CENTER_HORIZONTAL);
    // A sizer can hide only a window it already holds, so this comes after the Add; the hidden
    // item then takes no room in the layout.
    if (!withSetCenterButton)
        rows->Hide(m_setCenterButton);

    zvkSetSettingsPanelSizer(this, m_groupBox, rows, wxALL, border);
}

void zvkQZRCenteringMethodPanel::enablePointFields(bool enable)
{
    m_xField->Enable(enable);
    m_yField->Enable(enable);
}

void zvkQZRCenteringMethodPanel::SetParameters(const zvkQZRCenteringMethodParameters& parameters)
{
    m_methodChoice->SetSelection(parameters.method);
    enablePointFields(parameters.method == zvkQZRCenteringMethodSpecifiedPoint);
    // In unsigned arithmetic: a stored point may be any integer.
    m_xField->SetValue(static_cast<std::uint32_t>(parameters.specifiedCenterX) + 1u);
    m_yField->SetValue(static_cast<std::uint32_t>(parameters.specifiedCenterY) + 1u);
}

zvkQZRCenteringMethodParameters zvkQZRCenteringMethodPanel::GetParameters()
{
    // Undoes the shift made by SetParameters: a field showing 160 gives 159, and the limits 1 and
    // 1024 give 0 and 1023.
    return {m_methodChoice->GetSelection(), static_cast<int>(m_xField->GetValue()) - 1,
            static_cast<int>(m_yField->GetValue()) - 1};
}

bool zvkQZRCenteringMethodPanel::Enable(bool enable)
{
    if (m_groupBox)
        m_groupBox->Enable(enable);
    m_setCenterButton->Enable(enable);
    m_methodChoice->Enable(enable);
    // Enabling the panel must not open the point for a method that ignores it, so the current
    // selection is checked as well; disabling closes both fields whatever is chosen.
    enablePointFields(enable && m_methodChoice->GetSelection() == zvkQZRCenteringMethodSpecifiedPoint);
    return true;
}

bool zvkQZRCenteringMethodPanel::SetBackgroundColour(const wxColour& colour)
{
    const bool changed = zvkPanel::SetBackgroundColour(colour);
    m_setCenterButton->SetBackgroundColour(colour);
    return changed;
}

void zvkQZRCenteringMethodPanel::OnSetCenter(wxCommandEvent& /*event*/)
{
    zvkSendSettingsChanged(this, zvkEVT_CENTERING_METHOD_CHANGED);
}

void zvkQZRCenteringMethodPanel::OnChoice(wxCommandEvent& event)
{
    enablePointFields(event.GetSelection() == zvkQZRCenteringMethodSpecifiedPoint);
}
