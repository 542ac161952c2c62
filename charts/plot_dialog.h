#pragma once
// The curve style dialog: line width, line type, colour, whether points are
// marked and with which of the nine marker shapes, shown on a sample curve
// while the user chooses.
#include <wx/brush.h>
#include <wx/dialog.h>
#include <wx/pen.h>

#include <string>
#include <vector>

class wxButton;
class wxCheckBox;
class wxStaticBox;
class zvkButton;
class zvkChoiceCtrl;
class zvkPanel;
class zvkPlotWindow;

class zvkPlotDialog : public wxDialog {
public:
    // Titled with the curve's name, or generally when the name is empty.
    zvkPlotDialog(wxWindow* parent, const std::string& curveName);

    // Shows the pen's width (1 normal, 2 or more bold), whether it is solid
    // and its colour; the pen itself is kept until the user changes it.
    void SetPen(const wxPen& pen);
    wxPen GetPen() const { return m_pen; }
    // A kind outside 0 ... 8 is kept, and no marker button is pressed.
    void SetMarkerKind(int kind);
    void SetPointsVisible(bool visible);

    // Read by the owner after the dialog ends.
    int markerKind = 0;
    bool pointsVisible = true;

    zvkPlotWindow* GetSamplePlot() const { return m_samplePlot; }
    zvkPanel* GetColourSample() const { return m_colourSample; }
    wxStaticBox* GetMarkersBox() const { return m_markersBox; }
    const std::vector<zvkButton*>& GetMarkerButtons() const { return m_markerButtons; }

private:
    void buildSampleCurve();
    void updateSample();
    void redrawMarkerBitmaps();
    void enableMarkers();
    void takeColour(const wxColour& colour);

    void OnWidthChosen(wxCommandEvent& event);
    void OnTypeChosen(wxCommandEvent& event);
    void OnChangeColour(wxCommandEvent& event);
    void OnPointsVisible(wxCommandEvent& event);
    void OnMarkerButton(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnInitDialog(wxInitDialogEvent& event);

    wxPen m_pen;
    wxBrush m_brush;
    zvkChoiceCtrl* m_widthChoice = nullptr;
    zvkChoiceCtrl* m_typeChoice = nullptr;
    zvkPanel* m_colourSample = nullptr;
    wxButton* m_colourButton = nullptr;
    wxCheckBox* m_pointsCheck = nullptr;
    std::vector<zvkButton*> m_markerButtons;
    zvkPanel* m_markersPanel = nullptr;
    wxStaticBox* m_markersBox = nullptr;
    wxButton* m_okButton = nullptr;
    wxButton* m_cancelButton = nullptr;
    zvkPlotWindow* m_samplePlot = nullptr;
};
