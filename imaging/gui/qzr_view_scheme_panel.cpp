/*
 * Shows a scheme's settings as one choice and a row of toggle buttons, and turns them back into a
 * record. The bit mask m_hidden decides which controls are visible: the constructor fills it from
 * the options, layOut applies it to the row, showButton changes it later, and isOn consults it
 * when the scheme is read. User input reaches the bound handlers, which send the strip's own
 * event.
 */
#include "imaging/gui/qzr_view_scheme_panel.h"

#include "foundation/translated_string.h"
#include "imaging/gui/qzr_settings_controls.h"
#include "imaging/qzr_image.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/choice_ctrl.h"
#include "uikit/pictures.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

wxDEFINE_EVENT(zvkEVT_VIEW_SCHEME_CHANGED, wxCommandEvent);

namespace {

constexpr const char* dictionary = "tr_QZRViewScheme";
const wxColour whiteMask(255, 255, 255);
const wxColour greyMask(192, 192, 192);

} // namespace

// The whole options value goes into m_hidden, so the group box bit stays in it beside the hide
// bits.
zvkQZRViewSchemePanel::zvkQZRViewSchemePanel(wxWindow* parent, wxWindowID id, unsigned options)
    : zvkPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel"), m_hidden(options)
{
    // Created before the controls it surrounds, so that it lies behind them.
    if (options & zvkViewSchemeGroupBox)
        m_groupBox = zvkCreateSettingsGroupBox(this, zvkTranslate(dictionary, "LblViewScheme"));

    m_coloringChoice = new zvkChoiceCtrl(this, zvkIds.ViewSchemeControls.GetId());
    // Types are appended in order from 0, so an item's index is the colouring type itself;
    // GetViewScheme and SetViewScheme pass it on without a lookup.
    for (int type = 0; type < zvkQZRColoringTypeCount; ++type)
        m_coloringChoice->Append(zvkToWxString(zvkQZRImage::GetColoringTypeName(type)));
    m_coloringChoice->SetSelection(0);
    // Done once the items are in and before the height is read, as that height becomes the side of
    // the buttons.
    m_coloringChoice->FitToMinSize();
    // The buttons are square, as high as the choice.
    const int side = m_coloringChoice->GetSize().y;

    // The offsets 1 to 5 must match the id range bound to wxEVT_BUTTON below; a button outside it
    // would not report its clicks. The order here is that of creation, while the order on screen
    // comes from layOut.
    m_sectorsButton = makeButton(1, "SHOW_SECTORS", whiteMask, "TooltipBtnShowSectors", true, side);
    m_ellipseButton = makeButton(2, "SHOW_ELLIPSE", whiteMask, "TooltipBtnShowEllipse", true, side);
    m_noiseButton = makeButton(3, "SHOW_NOISE", whiteMask, "TooltipBtnShowNoise", false, side);
    m_captureModeButton = makeButton(4, "PHOTO", greyMask, "TooltipBtnCaptureMode", false, side);
    m_listViewButton = makeButton(5, "LIST_VIEW", whiteMask, "TooltipBtnListView", true, side);

    layOut();

    // Command events climb from the controls to the strip, so they are caught here. The handlers
    // do not call Skip, so the raw event ends here and the parents get the strip's own event
    // instead.
    Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { sendChanged(); }, zvkIds.ViewSchemeControls.GetId());
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { sendChanged(); }, zvkIds.ViewSchemeControls.GetId() + 1,
        zvkIds.ViewSchemeControls.GetId() + 5);
}

zvkAdvancedButton* zvkQZRViewSchemePanel::makeButton(int idOffset, const char* bitmap, const wxColour& mask,
                                                     const char* toolTip, bool pressed, int side)
{
    zvkAdvancedButton* button = zvkCreateBitmapButton(this, zvkIds.ViewSchemeControls.GetId() + idOffset,
                                                      zvkLoadMaskedBitmap(bitmap, wxBITMAP_TYPE_BMP_RESOURCE, mask),
                                                      true);
    // Sets the minimal size as well, so the sizer cannot squeeze the button out of its square.
    button->SetInitialSize(wxSize(side, side));
    button->SetToolTip(zvkToWxString(zvkTranslate(dictionary, toolTip)));
    button->SetPressed(pressed);
    return button;
}

// Every control gets its place in the row, hidden ones too, so that showButton can later bring a
// button back in its old position.
void zvkQZRViewSchemePanel::layOut()
{
    m_row = new wxBoxSizer(wxHORIZONTAL);
    m_row->Add(m_coloringChoice->GetSizer(), 0, wxALIGN_CENTER_VERTICAL);
    m_row->AddSpacer(3);
    for (zvkAdvancedButton* button :
         {m_captureModeButton, m_noiseButton, m_ellipseButton, m_sectorsButton, m_listViewButton})
        m_row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 2);

    const struct {
        wxWindow* window;
        unsigned bit;
    } hideable[] = {
        {m_coloringChoice, zvkViewSchemeHideColoring},       {m_sectorsButton, zvkViewSchemeHideSectors},
        {m_ellipseButton, zvkViewSchemeHideEllipse},         {m_noiseButton, zvkViewSchemeHideNoise},
        {m_captureModeButton, zvkViewSchemeHideCaptureMode}, {m_listViewButton, zvkViewSchemeHideListView},
    };
    for (const auto& control : hideable) {
        // With options 0x42, for example, the bits 0x02 and 0x40 hide the sectors and list view
        // buttons and leave the rest visible.
        if (m_hidden & control.bit) {
            // The choice stands in the row through its own row sizer.
            if (control.window == m_coloringChoice)
                m_row->Hide(m_coloringChoice->GetSizer());
            else
                m_row->Hide(control.window);
        }
    }

    // Comes after the hiding, because the fit at its end should count only the visible items.
    zvkSetSettingsPanelSizer(this, m_groupBox, m_row, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

bool zvkQZRViewSchemePanel::isOn(const zvkAdvancedButton* button, unsigned bit) const
{
    // The hide bit overrides the pressed state but does not clear it, so a button that is shown
    // again counts with the state it had.
    return !(m_hidden & bit) && button->IsPressed();
}

zvkQZRViewSchemeParameters zvkQZRViewSchemePanel::GetViewScheme() const
{
    zvkQZRViewSchemeParameters scheme;
    // Read even when the choice is hidden, unlike the buttons, so a hidden choice still supplies
    // the type last set.
    scheme.coloringType = m_coloringChoice->GetSelection();
    scheme.showNoise = isOn(m_noiseButton, zvkViewSchemeHideNoise);
    scheme.showEllipse = isOn(m_ellipseButton, zvkViewSchemeHideEllipse);
    scheme.showSectors = isOn(m_sectorsButton, zvkViewSchemeHideSectors);
    scheme.isCaptureMode = isOn(m_captureModeButton, zvkViewSchemeHideCaptureMode);
    scheme.isListView = isOn(m_listViewButton, zvkViewSchemeHideListView);
    // Needs showEllipse from above, so a hidden ellipse button switches the curves off too.
    // SetViewScheme ignores this field, since it is worked out anew on each read.
    scheme.showSplineCurves = zvkQZRImage::IsSplineMode() && scheme.showEllipse;
    return scheme;
}

// The colouring type must be an index of the choice's items. This method does not call sendChanged
// itself.
void zvkQZRViewSchemePanel::SetViewScheme(const zvkQZRViewSchemeParameters& scheme)
{
    m_coloringChoice->SetSelection(scheme.coloringType);
    m_noiseButton->SetPressed(scheme.showNoise);
    m_captureModeButton->SetPressed(scheme.isCaptureMode);
    m_ellipseButton->SetPressed(scheme.showEllipse);
    m_sectorsButton->SetPressed(scheme.showSectors);
    m_listViewButton->SetPressed(scheme.isListView);
}

void zvkQZRViewSchemePanel::showButton(zvkAdvancedButton* button, unsigned bit, bool show)
{
    const bool shown = !(m_hidden & bit);
    if (show == shown)
        return;
    m_row->Show(button, show);
    // With m_hidden at 0x42, showing the sectors button (0x02) leaves 0x40, and hiding it again
    // gives 0x42.
    if (show)
        m_hidden &= ~bit;
    else
        m_hidden |= bit;
    // Drops the cached best sizes of the strip and its parents before the strip is resized to the
    // new row.
    InvalidateBestSize();
    Fit();
}

void zvkQZRViewSchemePanel::ShowSectorsButton(bool show)
{
    showButton(m_sectorsButton, zvkViewSchemeHideSectors, show);
}

void zvkQZRViewSchemePanel::ShowListViewButton(bool show)
{
    showButton(m_listViewButton, zvkViewSchemeHideListView, show);
}

bool zvkQZRViewSchemePanel::Enable(bool enable)
{
    if (m_groupBox)
        m_groupBox->Enable(enable);
    const bool changed = m_coloringChoice->Enable(enable);
    // The strip window itself is not disabled, as that would also lock its children, including the
    // list view button left out of this list.
    for (zvkAdvancedButton* button : {m_captureModeButton, m_noiseButton, m_ellipseButton, m_sectorsButton})
        button->Enable(enable);
    return changed;
}

bool zvkQZRViewSchemePanel::SetBackgroundColour(const wxColour& colour)
{
    const bool changed = zvkPanel::SetBackgroundColour(colour);
    for (zvkAdvancedButton* button : {m_captureModeButton, m_noiseButton, m_ellipseButton, m_sectorsButton})
        button->SetBackgroundColour(colour);
    return changed;
}

void zvkQZRViewSchemePanel::sendChanged()
{
    zvkSendSettingsChanged(this, zvkEVT_VIEW_SCHEME_CHANGED);
}
