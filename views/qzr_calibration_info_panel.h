#pragma once
// What a QZR image carries of the device's calibration: a table of the
// calibration's values with the limits its errors must keep to, a table of
// the calibration images with their own errors, and the plot of the test
// object's glow area against the noise level. Rows over a limit are red.
// Activating a row of the image table opens that image in an image viewer.
#include "imaging/qzr_calibration.h"
#include "uikit/panel.h"

class wxBoxSizer;
class wxListEvent;
class wxListView;
class zvkPlotWindow;
class zvkStaticText;

class zvkQZRCalibrationInfoPanel : public zvkPanel {
public:
    // Shows "No calibration data" until a valid record is set.
    explicit zvkQZRCalibrationInfoPanel(wxWindow* parent);

    // Shows a copy of the record: the tables and the plot when it is valid,
    // else the no-data text.
    void SetCalibration(const zvkQZRCalibration& calibration);
    // The tables and the plot, or the no-data text in their place.
    void ShowData(bool show);
    // The plot keeps to the panel's colours.
    bool SetBackgroundColour(const wxColour& colour) override;
    bool SetForegroundColour(const wxColour& colour) override;

    const zvkQZRCalibration& GetCalibration() const { return m_calibration; }
    wxListView* GetValueTable() const { return m_valueTable; }
    wxListView* GetImageTable() const { return m_imageTable; }
    zvkPlotWindow* GetPlot() const { return m_plot; }
    zvkStaticText* GetMessage() const { return m_message; }

private:
    void FillValueTable();
    void FillImageTable();
    void UpdatePlot();
    // The tables and the plot one under the other, by hand: the sizer only
    // centres the no-data text.
    void LayoutControls();

    void OnImageActivated(wxListEvent& event);
    void OnSize(wxSizeEvent& event);

    zvkQZRCalibration m_calibration;
    bool m_dataShown = false;
    zvkPlotWindow* m_plot = nullptr;
    wxListView* m_valueTable = nullptr;
    wxListView* m_imageTable = nullptr;
    wxBoxSizer* m_messageSizer = nullptr;
    zvkStaticText* m_message = nullptr;

    wxDECLARE_EVENT_TABLE();
};
