/*
 * Builds the curve style dialog and keeps its sample curve in step with the user's choices. The
 * current style lives in m_pen, m_brush, markerKind and pointsVisible, and the controls only
 * display it. The setters and the event handlers follow one path: change that state, refresh the
 * controls that depend on it, then call updateSample to copy it to the sample curve. The controls
 * and the sample curve are created in the constructor before any handler is bound. The owner reads
 * the result from the members once the dialog has ended.
 */
#include "charts/plot_dialog.h"

#include "charts/axis.h"
#include "charts/colour_chooser.h"
#include "charts/markers.h"
#include "charts/plot_window.h"
#include "charts/points_array.h"
#include "foundation/translated_string.h"
#include "uikit/buttons.h"
#include "uikit/choice_ctrl.h"
#include "uikit/colour_functions.h"
#include "uikit/dialog_escape.h"
#include "uikit/fonts.h"
#include "uikit/owner_drawn_button.h"
#include "uikit/panel.h"
#include "uikit/text_extent.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr const char* dictionary = "tr_PlotDialog";
// Shared by the creation of the buttons, their bitmaps, the pressed state and the bound id range,
// so these stay in agreement. A button's position in m_markerButtons is also its marker kind.
constexpr int markerCount = 9;
constexpr int markerBitmapSide = 16;
constexpr unsigned markerButtonStyle = zvkButtonFlatFrame | zvkButtonToggle;

std::string text(const char* key)
{
    return zvkTranslate(dictionary, key);
}

wxString wxText(const char* key)
{
    return zvkToWxString(text(key));
}

std::string titleFor(const std::string& curveName)
{
    if (curveName.empty())
        return text("TitleWithoutPlotName");
    // The translated title holds a PlotName argument that is replaced by the curve's name.
    return zvkTranslatedString(dictionary, "TitleWithPlotName").SetArg("PlotName", curveName).GetText();
}

wxButton* makeButton(wxWindow* parent, int id, const char* key, const wxSize& size)
{
    wxButton* button = zvkCreateButton(parent, id, text(key));
    // The size comes from the caller, so that neighbouring controls can be given equal sizes.
    button->SetSize(size);
    return button;
}

// Only the sample of the dialog needs these axes: both run through 0 at
// their middle tick, which is drawn solid.
std::unique_ptr<zvkNumericAxis> sampleAxis(double limit)
{
    // Limits of equal size and opposite sign put 0 in the middle of the axis.
    auto axis = std::make_unique<zvkNumericAxis>("", -limit, limit, 5, 0, 2, true);
    axis->ShowGrid(true);
    axis->ShowLabels(false);
    return axis;
}

} // namespace

zvkPlotDialog::zvkPlotDialog(wxWindow* parent, const std::string& curveName)
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(600, 400),
               wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU, "dialog"),
      m_pen(*wxBLACK, 1, wxPENSTYLE_SOLID),
      m_brush(*wxBLACK, wxBRUSHSTYLE_SOLID)
{
    SetTitle(zvkToWxString(titleFor(curveName)));
    const wxFont font = zvkGetDefaultFont();
    const int b = zvkGetBorderSize();

    // The controls are created with new and not deleted here: wxWidgets destroys child windows
    // together with their parent.
    m_samplePlot = new zvkPlotWindow(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER);
    m_samplePlot->BeginUpdate();
    m_samplePlot->SetBackgroundColour(wxColour(255, 255, 230));
    m_samplePlot->SetPlotBackground(*wxWHITE);
    m_samplePlot->ShowLegend(false);
    m_samplePlot->SetTitle(text("ExamplePlotTitle"));
    m_samplePlot->EndUpdate();

    // One label width for both, so that the two boxes line up.
    const int labelWidth = std::max(zvkGetTextWidth(text("LblLineWidth"), font),
                                    zvkGetTextWidth(text("LblLineType"), font));
    // The order of the two entries matters. OnWidthChosen turns the selected index into a pen
    // width by adding 1, and OnTypeChosen takes index 1 for the dotted line.
    const auto makeChoice = [&](int id, const char* label, const char* first, const char* second) {
        auto* choice = new zvkChoiceCtrl(this, id);
        choice->SetLabel(text(label), labelWidth, wxLEFT);
        choice->Append(wxText(first));
        choice->Append(wxText(second));
        choice->FitToMinSize();
        choice->SetSelection(0);
        return choice;
    };
    m_widthChoice = makeChoice(zvkIds.CurveWidth.GetId(), "LblLineWidth", "LineWidthNormal", "LineWidthBold");
    m_typeChoice = makeChoice(zvkIds.CurveType.GetId(), "LblLineType", "LineTypeSolid", "LineTypeDashed");

    // The colour sample is given the size measured for the button beside it, so that the two
    // match.
    const wxSize colourSize = zvkGetButtonSize(text("BtnChangeColour"), font);
    m_colourSample = new zvkPanel(this, wxID_ANY, wxDefaultPosition, colourSize, wxBORDER_SIMPLE);
    m_colourSample->SetBackgroundColour(m_pen.GetColour());
    m_colourButton = makeButton(this, zvkIds.CurveColour.GetId(), "BtnChangeColour", colourSize);

    m_pointsCheck = new wxCheckBox(this, zvkIds.CurvePoints.GetId(), wxText("CheckPointsVisible"));
    m_pointsCheck->SetFont(font);
    m_pointsCheck->SetValue(pointsVisible);

    m_markersPanel = new zvkPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_markersBox = new wxStaticBox(m_markersPanel, wxID_ANY, wxText("LblPointMarkersBox"));
    m_markersBox->SetFont(font);
    for (int i = 0; i < markerCount; ++i) {
        // The ids run on from the base id in button order; OnMarkerButton subtracts the base again
        // to get the marker kind.
        m_markerButtons.push_back(new zvkButton(m_markersPanel, zvkIds.CurveMarkers.GetId() + i, "", wxDefaultPosition,
                                                wxDefaultSize, markerButtonStyle));
    }
    // Needs the buttons to exist, because it indexes m_markerButtons, and takes its colours from
    // the pen and brush set in the initialiser list.
    redrawMarkerBitmaps();
    for (int i = 0; i < markerCount; ++i)
        m_markerButtons[static_cast<std::size_t>(i)]->SetPressed(i == markerKind);
    enableMarkers();

    // Both buttons take the size measured for the Cancel text, so that they come out equal.
    const wxSize okSize = zvkGetButtonSize(text("BtnCancel"), font);
    m_okButton = makeButton(this, wxID_OK, "BtnOk", okSize);
    m_cancelButton = makeButton(this, wxID_CANCEL, "BtnCancel", okSize);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    // An empty item with proportion 1 takes the spare width and pushes the buttons to the right.
    buttonRow->Add(0, 0, 1);
    buttonRow->Add(m_okButton);
    buttonRow->Add(b, b);
    buttonRow->Add(m_cancelButton);

    auto* colourRow = new wxBoxSizer(wxHORIZONTAL);
    colourRow->Add(m_colourSample, 1, wxFIXED_MINSIZE);
    colourRow->Add(b, b);
    colourRow->Add(m_colourButton, 1, wxFIXED_MINSIZE);

    auto* checkRow = new wxBoxSizer(wxHORIZONTAL);
    checkRow->Add(0, 0, 1);
    checkRow->Add(m_pointsCheck);
    checkRow->Add(0, 0, 1);

    auto* markersSizer = new wxStaticBoxSizer(m_markersBox, wxHORIZONTAL);
    // Equal stretching items at both ends keep the row of markers centred.
    markersSizer->Add(0, 0, 1);
    for (zvkButton* button : m_markerButtons)
        markersSizer->Add(button, 0, wxFIXED_MINSIZE);
    markersSizer->Add(0, 0, 1);
    m_markersPanel->SetSizer(markersSizer);

    auto* leftColumn = new wxBoxSizer(wxVERTICAL);
    leftColumn->Add(m_widthChoice->GetSizer(), 0, wxEXPAND | wxBOTTOM, b);
    leftColumn->Add(m_typeChoice->GetSizer(), 0, wxEXPAND);
    leftColumn->Add(3 * b, 3 * b);
    leftColumn->Add(colourRow, 0, wxEXPAND);
    leftColumn->Add(3 * b, 3 * b);
    leftColumn->Add(checkRow, 0, wxEXPAND);
    leftColumn->Add(3 * b, 3 * b);
    leftColumn->Add(m_markersPanel, 0, wxEXPAND);

    auto* middleRow = new wxBoxSizer(wxHORIZONTAL);
    middleRow->Add(leftColumn, 1, wxEXPAND);
    middleRow->Add(b, b);
    middleRow->Add(m_samplePlot, 1, wxEXPAND);

    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(middleRow, 1, wxEXPAND | wxALL, b);
    main->Add(buttonRow, 0, wxEXPAND | wxALL, b);
    SetSizer(main);

    buildSampleCurve();
    Layout();
    CentreOnScreen();

    // Bound after all the controls exist, so no handler can run while one of its pointers is still
    // null.
    Bind(wxEVT_CHOICE, &zvkPlotDialog::OnWidthChosen, this, zvkIds.CurveWidth.GetId());
    Bind(wxEVT_CHOICE, &zvkPlotDialog::OnTypeChosen, this, zvkIds.CurveType.GetId());
    Bind(wxEVT_BUTTON, &zvkPlotDialog::OnChangeColour, this, zvkIds.CurveColour.GetId());
    Bind(wxEVT_CHECKBOX, &zvkPlotDialog::OnPointsVisible, this, zvkIds.CurvePoints.GetId());
    // Only the nine ids of the block that have a button.
    Bind(wxEVT_BUTTON, &zvkPlotDialog::OnMarkerButton, this, zvkIds.CurveMarkers.GetId(),
         zvkIds.CurveMarkers.GetId() + markerCount - 1);
    Bind(wxEVT_BUTTON, &zvkPlotDialog::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &zvkPlotDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &zvkPlotDialog::OnClose, this);
    Bind(wxEVT_INIT_DIALOG, &zvkPlotDialog::OnInitDialog, this);
    zvkClickOnEscape(*this, wxID_CANCEL);
}

void zvkPlotDialog::SetPen(const wxPen& pen)
{
    m_pen = pen;
    // The brush fills the markers on the buttons, so it has to follow the pen's colour.
    m_brush = wxBrush(pen.GetColour(), wxBRUSHSTYLE_SOLID);
    // Width 1 is normal, 2 and more bold; a width of 0 shows neither.
    const int width = std::min(pen.GetWidth(), static_cast<int>(m_widthChoice->GetCount())) - 1;
    m_widthChoice->SetSelection(width >= 0 ? width : wxNOT_FOUND);
    // Any style other than solid shows as the second entry. m_pen keeps its own style until the
    // user picks an entry.
    m_typeChoice->SetSelection(pen.GetStyle() == wxPENSTYLE_SOLID ? 0 : 1);
    // Has to come after m_pen and m_brush are replaced, since the bitmaps are drawn with both.
    redrawMarkerBitmaps();
    m_colourSample->SetBackgroundColour(pen.GetColour());
    m_colourSample->Refresh();
    updateSample();
}

void zvkPlotDialog::SetMarkerKind(int kind)
{
    markerKind = kind;
    // Setting the state of every button releases the previous one, which makes the toggle buttons
    // behave like a radio group.
    for (int i = 0; i < markerCount; ++i)
        m_markerButtons[static_cast<std::size_t>(i)]->SetPressed(i == kind);
    updateSample();
}

void zvkPlotDialog::SetPointsVisible(bool visible)
{
    pointsVisible = visible;
    // wxCheckBox sends no event when its value is set from code, so the two steps of
    // OnPointsVisible are repeated below.
    m_pointsCheck->SetValue(visible);
    enableMarkers();
    updateSample();
}

void zvkPlotDialog::buildSampleCurve()
{
    m_samplePlot->BeginUpdate();
    // The limits leave a little room around the curve: positions run from -pi to pi, about 3.14,
    // and sine values from -1 to 1.
    m_samplePlot->SetXAxis(sampleAxis(3.2));
    // Index 2 is the middle tick, the one at 0.
    m_samplePlot->SetXAxisMark(2);
    m_samplePlot->SetYAxis(sampleAxis(1.2));
    m_samplePlot->SetYAxisMark(2);
    auto* sine = new zvkPointsArray("", m_pen, wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    // Negative margins: no error bars.
    constexpr double pi = std::numbers::pi;
    // Steps of a tenth of pi give about twenty points, enough for the line to look like a sine and
    // for the markers to stand apart.
    for (double a = -pi; a <= pi; a += pi / 10)
        sine->AddPoint(std::sin(a), a, -1, -1);
    sine->SetMarkersShown(true);
    m_samplePlot->AddCurve(sine);
    m_samplePlot->EndUpdate();
}

void zvkPlotDialog::updateSample()
{
    // The sample plot holds one curve, added by buildSampleCurve; without it there is nothing to
    // update.
    zvkPlot* curve = m_samplePlot->GetCurve(0);
    if (!curve)
        return;
    // The curve's SetPen also derives its highlight pen, so the pen is passed as a whole.
    curve->SetPen(m_pen);
    curve->markerKind = markerKind;
    curve->SetMarkersShown(pointsVisible);
    m_samplePlot->Refresh();
}

void zvkPlotDialog::redrawMarkerBitmaps()
{
    for (int i = 0; i < markerCount; ++i) {
        wxBitmap bitmap(markerBitmapSide, markerBitmapSide, wxBITMAP_SCREEN_DEPTH);
        {
            // The inner block ends the life of the memory DC, which releases the bitmap before it
            // is handed to the button.
            wxMemoryDC dc(bitmap);
            // A new bitmap has undefined contents, so it is painted white, border included, before
            // the marker goes on top.
            dc.SetPen(*wxWHITE_PEN);
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(0, 0, markerBitmapSide, markerBitmapSide);
            // The loop index serves as the marker kind, and the marker is centred at 8, 8 in the
            // 16 pixel square.
            zvkDrawMarker(dc, markerBitmapSide / 2, markerBitmapSide / 2, i, m_pen, m_brush, true);
        }
        // Unstretched: a marker keeps its pixels on the larger button.
        m_markerButtons[static_cast<std::size_t>(i)]->SetBitmap(bitmap, false);
    }
}

void zvkPlotDialog::enableMarkers()
{
    m_markersBox->Enable(pointsVisible);
    for (zvkButton* button : m_markerButtons)
        button->Enable(pointsVisible);
}

void zvkPlotDialog::takeColour(const wxColour& colour)
{
    // Only the colour changes, so width and style survive, and the two choice controls need no
    // update.
    m_pen.SetColour(colour);
    m_brush = wxBrush(colour, wxBRUSHSTYLE_SOLID);
    redrawMarkerBitmaps();
    m_colourSample->SetBackgroundColour(colour);
    m_colourSample->Refresh();
    updateSample();
}

void zvkPlotDialog::OnWidthChosen(wxCommandEvent&)
{
    // Index 0 gives width 1 and index 1 gives width 2. Choosing bold therefore replaces a wider
    // pen, for example one of width 5, by width 2.
    m_pen.SetWidth(m_widthChoice->GetSelection() + 1);
    updateSample();
}

void zvkPlotDialog::OnTypeChosen(wxCommandEvent&)
{
    // A dotted line, not one of the dash styles.
    m_pen.SetStyle(m_typeChoice->GetSelection() == 1 ? wxPENSTYLE_DOT : wxPENSTYLE_SOLID);
    updateSample();
}

void zvkPlotDialog::OnChangeColour(wxCommandEvent&)
{
    // An empty result leaves the pen, the bitmaps and the sample as they were.
    if (const auto colour = zvkChooseColour(this, m_pen.GetColour()))
        takeColour(*colour);
}

void zvkPlotDialog::OnPointsVisible(wxCommandEvent&)
{
    // The checkbox has already changed when the event arrives, so its value is read here and not
    // set again.
    pointsVisible = m_pointsCheck->GetValue();
    enableMarkers();
    updateSample();
}

void zvkPlotDialog::OnMarkerButton(wxCommandEvent& event)
{
    // The bound id range limits the difference to 0 to 8. SetMarkerKind then releases the other
    // buttons and updates the sample.
    SetMarkerKind(event.GetId() - zvkIds.CurveMarkers.GetId());
}

void zvkPlotDialog::OnOk(wxCommandEvent&)
{
    // Nothing is copied out: the owner reads GetPen, markerKind and pointsVisible.
    EndDialog(wxID_OK);
}

void zvkPlotDialog::OnCancel(wxCommandEvent&)
{
    // The changed values are not rolled back, so the owner has to look at the return code before
    // using them.
    EndDialog(wxID_CANCEL);
}

void zvkPlotDialog::OnClose(wxCloseEvent&)
{
    // The close box gives the same result as the Cancel button.
    EndDialog(wxID_CANCEL);
}

void zvkPlotDialog::OnInitDialog(wxInitDialogEvent&)
{
    // This handler does not call Skip, so the default one of wxWidgets, which transfers the data,
    // does not run and the transfer is made here.
    TransferDataToWindow();
    m_okButton->SetDefault();
    m_okButton->SetFocus();
}
