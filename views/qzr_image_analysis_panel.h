#pragma once
// The notebook in which one QZR image is examined: the image with its noise
// filter and headline values, its intensity spectrum, its parameters for the
// whole image and each sector (computed when first asked for), a list of
// facts, the isoline plot and, only for an image with calibration data, the
// calibration. Every page is refilled from the shown image whenever the
// image or one of its settings changes. Under the notebook, a choice of the
// files the owner browses switches to another file with the settings in use.
#include "foundation/frame.h"
#include "imaging/qzr_parameter_options.h"
#include "uikit/panel.h"

#include <wx/event.h>

#include <string>
#include <vector>

class wxButton;
class wxListCtrl;
class wxNotebook;
class wxBookCtrlEvent;
class zvkChoiceCtrl;
class zvkPlotWindow;
class zvkQZRCalibrationInfoPanel;
class zvkQZRImage;
class zvkQZRImageHistogramPlot;
class zvkQZRImageMouseMoveEvent;
class zvkQZRImageHistogramMouseMoveEvent;
class zvkQZRImageWindow;
class zvkQZRNoiseFilterPanel;
class zvkStaticText;
class zvkULongTextCtrl;

// Sent after every SetImage through the panel's own handler, so that it goes
// up to the parents; id and object are the panel's.
wxDECLARE_EVENT(zvkEVT_ANALYSIS_CALIBRATION_CHANGED, wxCommandEvent);

class zvkQZRImageAnalysisPanel : public zvkPanel {
public:
    // The notebook's pages by index; the calibration page is there only
    // while the shown image has valid calibration data.
    enum Page {
        ImagePage = 0,
        SpectrumPage = 1,
        ParametersPage = 2,
        InformationPage = 3,
        IsolinePage = 4,
        CalibrationPage = 5,
    };

    // Shows an empty image until SetImage.
    zvkQZRImageAnalysisPanel(wxWindow* parent, const wxPoint& position = wxDefaultPosition);

    // Shows a copy of the image and refreshes every page; the computed
    // parameters stay as they were (the callers that change the image clear
    // them).
    void SetImage(const zvkQZRImage& image);
    // The file choice lists these names; the choice shows itself while the
    // shown image is one of at least two of them.
    void SetFiles(const std::vector<std::string>& files);
    void AddFile(const std::string& file);

    // Refreshing the pages from the shown image.
    void UpdateSpectrumPage();
    void UpdateImagePage();
    void FillInformationList();
    void FillRegionChoice();
    void UpdateIsolinePlot();
    // Computes the parameters of the whole image and of every sector unless
    // they are already there.
    void ComputeParameters();
    // Lists the parameters of the region chosen.
    void FillParametersList();

    // The image window's least size becomes the size it needs now: the strip
    // under the image measures its texts anew once it is on the screen.
    void RefitImageWindow();

    // The image on view, as the image window holds it.
    const zvkQZRImage& GetImage() const;

    wxNotebook* GetNotebook() const { return m_notebook; }
    zvkQZRImageWindow* GetImageWindow() const { return m_imageWindow; }
    zvkQZRNoiseFilterPanel* GetNoiseFilterPanel() const { return m_noiseFilterPanel; }
    zvkStaticText* GetAreaLabel() const { return m_areaLabel; }
    zvkStaticText* GetIntensityLabel() const { return m_intensityLabel; }
    zvkStaticText* GetSizeLabel() const { return m_sizeLabel; }
    zvkStaticText* GetStatusLabel() const { return m_statusLabel; }
    zvkQZRImageHistogramPlot* GetHistogramPlot() const { return m_histogramPlot; }
    zvkStaticText* GetIntensityReadout() const { return m_intensityReadout; }
    zvkStaticText* GetCounterReadout() const { return m_counterReadout; }
    zvkStaticText* GetNoiseLevelLabel() const { return m_noiseLevelLabel; }
    zvkStaticText* GetStatisticsLabel() const { return m_statisticsLabel; }
    zvkULongTextCtrl* GetPixelsAxisMaximum() const { return m_pixelsAxisMaximum; }
    wxListCtrl* GetParametersList() const { return m_parametersList; }
    zvkChoiceCtrl* GetRegionChoice() const { return m_regionChoice; }
    wxButton* GetParametersSetButton() const { return m_parametersSetButton; }
    wxListCtrl* GetInformationList() const { return m_informationList; }
    zvkPlotWindow* GetIsolinePlot() const { return m_isolinePlot; }
    zvkPanel* GetCalibrationPage() const { return m_calibrationPage; }
    zvkQZRCalibrationInfoPanel* GetCalibrationInfoPanel() const { return m_calibrationInfoPanel; }
    zvkChoiceCtrl* GetFileChoice() const { return m_fileChoice; }
    // Empty until the parameters page asks for the parameters.
    const zvkFrame& GetResultFrame() const { return m_resultFrame; }
    const zvkQZRParameterOptions& GetParameterOptions() const { return m_parameterOptions; }

private:
    void buildImagePage(zvkPanel* page);
    void buildSpectrumPage(zvkPanel* page);
    void buildParametersPage(zvkPanel* page);
    void buildInformationPage(zvkPanel* page);
    void buildIsolinePage(zvkPanel* page);
    zvkPanel* addPage(const char* titleKey);
    // Report style, columns "Parameter" and "Value".
    static wxListCtrl* makeTwoColumnList(wxWindow* parent);
    void takeParentColours(wxWindow* window) const;
    // Shows or hides the calibration page for the shown image.
    void updateCalibrationPage();
    // The parameters are to be computed again.
    void forgetParameters();

    // Sets the busy flag for as long as it lives.
    class BusyScope {
    public:
        explicit BusyScope(bool& busy) : m_busy(busy) { m_busy = true; }
        ~BusyScope() { m_busy = false; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        bool& m_busy;
    };

    void OnNoiseFilterChanged(wxCommandEvent& event);
    void OnCenterChanged(wxCommandEvent& event);
    void OnSectorsChanged(wxCommandEvent& event);
    void OnImageMouseMove(zvkQZRImageMouseMoveEvent& event);
    void OnHistogramMouseMove(zvkQZRImageHistogramMouseMoveEvent& event);
    void OnViewSchemeChanged(wxCommandEvent& event);
    void OnPixelsAxisMaximumChanged(wxCommandEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnParametersSet(wxCommandEvent& event);
    void OnRegionSelected(wxCommandEvent& event);
    void OnFileSelected(wxCommandEvent& event);
    void OnCurveDoubleClick(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    zvkQZRParameterOptions m_parameterOptions;
    zvkChoiceCtrl* m_fileChoice = nullptr;
    wxNotebook* m_notebook = nullptr;
    zvkPanel* m_imagePage = nullptr;
    zvkPanel* m_spectrumPage = nullptr;
    zvkPanel* m_parametersPage = nullptr;
    zvkPanel* m_informationPage = nullptr;
    wxListCtrl* m_informationList = nullptr;
    zvkQZRImageWindow* m_imageWindow = nullptr;
    zvkQZRNoiseFilterPanel* m_noiseFilterPanel = nullptr;
    zvkStaticText* m_areaLabel = nullptr;
    zvkStaticText* m_intensityLabel = nullptr;
    zvkStaticText* m_sizeLabel = nullptr;
    zvkStaticText* m_statusLabel = nullptr;
    zvkQZRImageHistogramPlot* m_histogramPlot = nullptr;
    zvkStaticText* m_intensityReadout = nullptr;
    zvkStaticText* m_counterReadout = nullptr;
    zvkStaticText* m_noiseLevelLabel = nullptr;
    zvkULongTextCtrl* m_pixelsAxisMaximum = nullptr;
    zvkStaticText* m_statisticsLabel = nullptr;
    wxListCtrl* m_parametersList = nullptr;
    zvkChoiceCtrl* m_regionChoice = nullptr;
    wxButton* m_parametersSetButton = nullptr;
    zvkFrame m_resultFrame{"Frame"};
    zvkPanel* m_isolinePage = nullptr;
    zvkPlotWindow* m_isolinePlot = nullptr;
    zvkQZRCalibrationInfoPanel* m_calibrationInfoPanel = nullptr;
    zvkPanel* m_calibrationPage = nullptr;
    // Set while a guarded handler runs.
    bool m_busy = false;
};
