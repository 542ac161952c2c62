/*
 * Builds the notebook pages once and afterwards only refills them. The image window holds the one
 * image that counts: SetImage hands it over first, and the update methods then read it back
 * through GetImage. Events from the child controls come up to this panel, where each handler
 * refreshes the pages its change touches. Computed parameters follow another path: handlers that
 * make them stale clear them, and they are computed when the parameters page is opened, or at once
 * if a file is chosen while that page is open.
 */
#include "views/qzr_image_analysis_panel.h"

#include "charts/plot_events.h"
#include "charts/plot_window.h"
#include "foundation/translated_string.h"
#include "imaging/gui/qzr_noise_filter_panel.h"
#include "imaging/gui/qzr_settings_controls.h"
#include "imaging/gui/qzr_view_scheme_panel.h"
#include "imaging/qzr_image.h"
#include "uikit/buttons.h"
#include "uikit/choice_ctrl.h"
#include "uikit/fonts.h"
#include "uikit/markup_layout.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/static_text.h"
#include "uikit/text_scale.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"
#include "views/analysis_panel_texts.h"
#include "views/decimal_text.h"
#include "views/image_information_rows.h"
#include "views/qzr_calibration_info_panel.h"
#include "views/qzr_image_histogram_plot.h"
#include "views/qzr_image_panel_events.h"
#include "views/qzr_image_window.h"
#include "views/report_list_columns.h"

#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

wxDEFINE_EVENT(zvkEVT_ANALYSIS_CALIBRATION_CHANGED, wxCommandEvent);

namespace {

constexpr const char* dictionary = "tr_QZRImageAnalysisPanel";
constexpr int border = 5;
// None of the data window's option bits: no sector editing, no selection,
// and the view-scheme strip under the image.
constexpr int imageWindowStyle = 0;
constexpr unsigned headlineFlags = 0; // left, top
constexpr unsigned statusFlags = zvkMarkupAlignCentre | zvkMarkupAlignMiddle;
constexpr int pixelsAxisWidth = 50;
constexpr std::uint32_t pixelsAxisIncrement = 100;

// For texts with a single placeholder named "value"; texts with other placeholder names, such as
// the image size, are put together where they are used.
std::string translatedValue(const char* key, int value)
{
    zvkTranslatedString text(dictionary, key);
    text.SetArg("value", value);
    return text.GetText();
}

zvkStaticText* makeLabel(wxWindow* parent, const std::string& text, unsigned flags)
{
    return new zvkStaticText(parent, wxID_ANY, text, flags, wxDefaultSize, false, false);
}

} // namespace

// The fixed pages are added in the order of the Page enumeration, because the rest of the class
// addresses them by those indices. A page inserted or moved here needs the same change in the
// enumeration.
zvkQZRImageAnalysisPanel::zvkQZRImageAnalysisPanel(wxWindow* parent, const wxPoint& position)
    : zvkPanel(parent, wxID_ANY, position, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel")
{
    m_notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    m_imagePage = addPage("QZRImage");
    m_spectrumPage = addPage("Spectrum");
    m_parametersPage = addPage("Parameters");
    m_informationPage = addPage("Information");
    m_isolinePage = addPage("IsolinePageTitle");
    buildImagePage(m_imagePage);
    buildSpectrumPage(m_spectrumPage);
    buildParametersPage(m_parametersPage);
    buildInformationPage(m_informationPage);
    buildIsolinePage(m_isolinePage);

    // Joins the notebook with the first calibrated image.
    m_calibrationPage = new zvkPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                     "zvkPanel");
    m_calibrationInfoPanel = new zvkQZRCalibrationInfoPanel(m_calibrationPage);
    auto* calibrationSizer = new wxBoxSizer(wxVERTICAL);
    calibrationSizer->Add(m_calibrationInfoPanel, 1, wxEXPAND | wxALL, border);
    m_calibrationPage->SetSizer(calibrationSizer);
    // It is already a child of the notebook but not yet one of its pages, so the notebook does not
    // manage its visibility and it has to be hidden by hand.
    m_calibrationPage->Hide();

    m_fileChoice = new zvkChoiceCtrl(this, zvkIds.AnalysisFileChoice.GetId());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_notebook, 1, wxEXPAND, 0);
    sizer->Add(m_fileChoice, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);
    // The choice starts hidden and takes no space until AddFile or SetImage shows it through this
    // same sizer.
    sizer->Show(m_fileChoice, false);
    SetSizerAndFit(sizer);

    // The readouts were created with wide sample numbers, and SetSizerAndFit has just measured
    // them. Only now are the samples replaced by the texts for -1, so the fitted size keeps room
    // for large values.
    const zvkHistogramReadoutTexts readouts = zvkHistogramReadouts(-1, -1);
    m_intensityReadout->SetText(readouts.intensity, false);
    m_counterReadout->SetText(readouts.counter, false);
    // Done before the page-changed handler is bound, so this first selection does not reach
    // OnPageChanged.
    m_notebook->SetSelection(ImagePage);

    // Handlers bound with an id hear one control only; those without an id take the event from any
    // child it comes up from. The two wxEVT_CHOICE handlers below are told apart by id alone.
    Bind(zvkEVT_NOISE_FILTER_CHANGED, &zvkQZRImageAnalysisPanel::OnNoiseFilterChanged, this,
         m_noiseFilterPanel->GetId());
    Bind(zvkEVT_QZR_IMAGE_CENTER_CHANGED, &zvkQZRImageAnalysisPanel::OnCenterChanged, this);
    Bind(zvkEVT_QZR_IMAGE_SECTORS_CHANGED, &zvkQZRImageAnalysisPanel::OnSectorsChanged, this);
    Bind(zvkEVT_QZR_IMAGE_MOUSE_MOVE, &zvkQZRImageAnalysisPanel::OnImageMouseMove, this);
    Bind(zvkEVT_HISTOGRAM_MOUSE_MOVE, &zvkQZRImageAnalysisPanel::OnHistogramMouseMove, this);
    Bind(zvkEVT_VIEW_SCHEME_CHANGED, &zvkQZRImageAnalysisPanel::OnViewSchemeChanged, this);
    Bind(zvkEVT_TEXT_CTRL_CHANGED, &zvkQZRImageAnalysisPanel::OnPixelsAxisMaximumChanged, this,
         zvkIds.AnalysisPixelsAxisMaximum.GetId());
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &zvkQZRImageAnalysisPanel::OnPageChanged, this);
    Bind(wxEVT_BUTTON, &zvkQZRImageAnalysisPanel::OnParametersSet, this, zvkIds.AnalysisParametersSet.GetId());
    Bind(wxEVT_CHOICE, &zvkQZRImageAnalysisPanel::OnRegionSelected, this, zvkIds.AnalysisRegionChoice.GetId());
    Bind(wxEVT_CHOICE, &zvkQZRImageAnalysisPanel::OnFileSelected, this, zvkIds.AnalysisFileChoice.GetId());
    Bind(zvkEVT_PLOT_CURVE_STYLE_CHANGED, &zvkQZRImageAnalysisPanel::OnCurveDoubleClick, this,
         zvkIds.AnalysisIsolinePlot.GetId());
    Bind(wxEVT_SIZE, &zvkQZRImageAnalysisPanel::OnSize, this);
}

// The new page is appended without being selected, so its index is the number of pages added
// before it. The notebook is its parent and destroys it.
zvkPanel* zvkQZRImageAnalysisPanel::addPage(const char* titleKey)
{
    auto* page = new zvkPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel");
    m_notebook->AddPage(page, zvkToWxString(zvkTranslate(dictionary, titleKey)), false);
    takeParentColours(page);
    return page;
}

// The colours come from the window that contains this panel, not from the panel itself. Without a
// parent the window keeps the colours it has.
void zvkQZRImageAnalysisPanel::takeParentColours(wxWindow* window) const
{
    if (!GetParent())
        return;
    window->SetBackgroundColour(GetParent()->GetBackgroundColour());
    window->SetForegroundColour(GetParent()->GetForegroundColour());
}

void zvkQZRImageAnalysisPanel::buildImagePage(zvkPanel* page)
{
    m_imageWindow = new zvkQZRImageWindow(page, imageWindowStyle, "");
    m_noiseFilterPanel = new zvkQZRNoiseFilterPanel(page, wxID_ANY, true);
    // Made before its labels, so that GTK draws it beneath them.
    wxStaticBox* box = zvkCreateSettingsGroupBox(page, zvkTranslate(dictionary, "LblBaseParameters"));
    // The zeros are placeholders that give the labels a text to be measured by; UpdateImagePage
    // replaces all three values.
    zvkTranslatedString area(dictionary, "LblAreaInfo");
    area.SetArg("value", 0);
    m_areaLabel = makeLabel(page, area.GetText(), headlineFlags);
    m_intensityLabel = makeLabel(page, translatedValue("LblIntensityInfo", 0), headlineFlags);
    zvkTranslatedString size(dictionary, "LblImageSizeInfo");
    size.SetArg("Width", 0);
    size.SetArg("Height", 0);
    m_sizeLabel = makeLabel(page, size.GetText(), headlineFlags);
    m_statusLabel = makeLabel(page, "", statusFlags);
    // Room for the point's line and its sector's line.
    m_statusLabel->SetMinSize(wxSize(-1, 2 * m_statusLabel->GetCharHeight()));

    auto* headline = new wxStaticBoxSizer(box, wxVERTICAL);
    headline->Add(m_areaLabel, 0, wxEXPAND | wxALL, border);
    headline->Add(m_intensityLabel, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    headline->Add(m_sizeLabel, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_noiseFilterPanel, 0, wxEXPAND | wxBOTTOM, border);
    column->Add(headline, 0, wxEXPAND);
    column->Add(m_statusLabel, 1, wxEXPAND);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_imageWindow, 1, wxEXPAND | wxALL, border);
    row->Add(column, 0, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, border);
    const wxSize minimum = m_imageWindow->GetMinSize();
    // A minimum counts only if both width and height are set. For example, (-1, 300) is not fully
    // specified, so the best size is used instead. The window must already be in the row, since
    // the sizer looks up its item.
    row->SetItemMinSize(m_imageWindow, minimum.IsFullySpecified() ? minimum : m_imageWindow->GetBestSize());
    page->SetSizer(row);
}

// wxWidgets caches the best size, so it is invalidated before being asked for again. This changes
// only the sizer item's minimum; no layout is run here, and the new size takes effect with the
// next one.
void zvkQZRImageAnalysisPanel::RefitImageWindow()
{
    m_imageWindow->InvalidateBestSize();
    m_imagePage->GetSizer()->SetItemMinSize(m_imageWindow, m_imageWindow->GetBestSize());
}

void zvkQZRImageAnalysisPanel::buildSpectrumPage(zvkPanel* page)
{
    m_histogramPlot = new zvkQZRImageHistogramPlot(page);
    wxStaticBox* statisticsBox = zvkCreateSettingsGroupBox(page, zvkTranslate(dictionary, "LblSpectrumParameters"));
    m_statisticsLabel = makeLabel(page, "", headlineFlags);
    wxStaticBox* selectionBox = zvkCreateSettingsGroupBox(page, zvkTranslate(dictionary, "LblHistogramSelection"));
    // Sized for the widest values they show.
    m_intensityReadout = makeLabel(page, translatedValue("LblIntensity", 999), headlineFlags);
    // Both sample texts are replaced at the end of the constructor, after the sizers have measured
    // them.
    m_counterReadout = makeLabel(page, translatedValue("LblCounter", 999999), headlineFlags);
    m_noiseLevelLabel = makeLabel(page, "", headlineFlags);

    m_pixelsAxisMaximum = new zvkULongTextCtrl(page, zvkIds.AnalysisPixelsAxisMaximum.GetId());
    m_pixelsAxisMaximum->SetLabel(zvkTranslate(dictionary, "LblPixelsAxisMaximum"), 0, wxLEFT);
    m_pixelsAxisMaximum->SetCtrlWidth(zvkScaleWidthForText(pixelsAxisWidth));
    m_pixelsAxisMaximum->GetSpinButton(wxID_ANY);
    m_pixelsAxisMaximum->SetIncrement(pixelsAxisIncrement);
    // The plot owns the axis maximum and the control mirrors it: the value is read from the plot
    // here and in UpdateSpectrumPage, and is written back only in OnPixelsAxisMaximumChanged.
    m_pixelsAxisMaximum->SetValue(static_cast<std::uint32_t>(m_histogramPlot->verticalMaximum));

    auto* statistics = new wxStaticBoxSizer(statisticsBox, wxVERTICAL);
    statistics->Add(m_statisticsLabel, 0, wxEXPAND | wxALL, border);
    auto* selection = new wxStaticBoxSizer(selectionBox, wxVERTICAL);
    selection->Add(m_intensityReadout, 0, wxEXPAND | wxALL, border);
    selection->Add(m_counterReadout, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(statistics, 0, wxEXPAND | wxBOTTOM, border);
    column->Add(selection, 0, wxEXPAND | wxBOTTOM, border);
    column->Add(m_noiseLevelLabel, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, border);
    // The control's own sizer is added rather than the control.
    column->Add(m_pixelsAxisMaximum->GetSizer(), 0, 0);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_histogramPlot, 1, wxEXPAND | wxALL, border);
    row->Add(column, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, border);
    page->SetSizer(row);
}

void zvkQZRImageAnalysisPanel::buildInformationPage(zvkPanel* page)
{
    m_informationList = makeTwoColumnList(page);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_informationList, 1, wxEXPAND | wxALL, border);
    page->SetSizer(sizer);
}

// Rows put the name in column 0 and the value in column 1, as FillInformationList does. The
// columns get no width here; zvkFitListColumns is called after filling and on every resize.
wxListCtrl* zvkQZRImageAnalysisPanel::makeTwoColumnList(wxWindow* parent)
{
    auto* list = new wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT, wxDefaultValidator,
                                "listCtrl");
    list->SetFont(zvkGetDefaultFont());
    list->InsertColumn(0, zvkToWxString(zvkTranslate(dictionary, "LblParameter")), wxLIST_FORMAT_LEFT);
    list->InsertColumn(1, zvkToWxString(zvkTranslate(dictionary, "LblValue")), wxLIST_FORMAT_LEFT);
    return list;
}

// Returns a reference into the image window, not a copy, so the next SetImage or filter change
// shows through it. Take a copy to keep the old image, as SetFiles does.
const zvkQZRImage& zvkQZRImageAnalysisPanel::GetImage() const
{
    return m_imageWindow->GetImage();
}

// The image window must receive the image before any page is refreshed, because the update methods
// take no argument and read it from there.
void zvkQZRImageAnalysisPanel::SetImage(const zvkQZRImage& image)
{
    // The file path is compared with case. If it is not listed, the old selection stays but the
    // choice is hidden.
    const int fileIndex = m_fileChoice->FindString(zvkToWxString(image.GetFilePath()), true);
    if (fileIndex != wxNOT_FOUND)
        m_fileChoice->SetSelection(fileIndex);
    // With one listed file there is nothing to switch to, so the choice appears from two upwards.
    GetSizer()->Show(m_fileChoice, fileIndex != wxNOT_FOUND && m_fileChoice->GetCount() > 1);

    m_imageWindow->SetImage(image);
    const zvkQZRViewSchemeParameters& viewScheme = image.GetAttributes().GetViewScheme();
    // The image's own view scheme is passed on only when it is marked as capture mode; otherwise
    // no scheme is set from here.
    if (viewScheme.isCaptureMode)
        m_imageWindow->SetViewScheme(viewScheme);

    m_noiseFilterPanel->SetParameters(image.GetAttributes().GetNoiseFilter());
    m_statusLabel->SetText("", false);

    UpdateSpectrumPage();
    UpdateImagePage();
    FillRegionChoice();
    UpdateIsolinePlot();
    FillInformationList();

    // Remembered before updateCalibrationPage, which may remove the page that is selected.
    const int selection = m_notebook->GetSelection();
    updateCalibrationPage();
    // Say the calibration page, index 5, was selected and has just been removed: five pages
    // remain, 5 < 5 fails, and the image page is selected. Index 4 would pass the test and stay
    // selected.
    const bool stillThere = selection != wxNOT_FOUND &&
        static_cast<std::size_t>(selection) < m_notebook->GetPageCount();
    m_notebook->SetSelection(stillThere ? static_cast<std::size_t>(selection) : std::size_t{ImagePage});

    // The statistics and noise level texts may have changed size, so their page is laid out anew
    // before the panel itself.
    m_spectrumPage->Layout();
    Layout();
    zvkRedrawWindow(this, false);
    // Sent last, and handled before SetImage returns, so a handler already finds every page and
    // the calibration page in their new state.
    wxCommandEvent changed(zvkEVT_ANALYSIS_CALIBRATION_CHANGED, GetId());
    changed.SetEventObject(this);
    GetEventHandler()->ProcessEvent(changed);
}

// Brings the notebook into line with the image. A valid calibration adds the page if it is absent
// and refreshes it in either case; an invalid one removes the page if it is present and otherwise
// does nothing.
void zvkQZRImageAnalysisPanel::updateCalibrationPage()
{
    // The calibration page can only be the sixth: a count of 5 means it is absent, 6 that it is
    // there.
    const bool shown = m_notebook->GetPageCount() > CalibrationPage;
    const zvkQZRCalibration& calibration = GetImage().GetAttributes().GetCalibration();
    if (calibration.IsValid()) {
        if (!shown) {
            // A hidden page could never be selected.
            m_calibrationPage->Show();
            m_notebook->AddPage(m_calibrationPage, zvkToWxString(zvkTranslate(dictionary, "CalibrationData")), false);
        }
        // This page does not come from addPage, so it gets its colours here, again for each
        // calibrated image in case the parent's have changed.
        takeParentColours(m_calibrationPage);
        takeParentColours(m_calibrationInfoPanel);
        m_calibrationInfoPanel->SetCalibration(calibration);
    } else if (shown) {
        // RemovePage detaches the page without deleting it, unlike DeletePage, so the same window
        // can be added again for the next calibrated image. It stays a child of the notebook and
        // therefore has to be hidden.
        m_notebook->RemovePage(CalibrationPage);
        m_calibrationPage->Hide();
    }
}

void zvkQZRImageAnalysisPanel::SetFiles(const std::vector<std::string>& files)
{
    m_fileChoice->Clear();
    for (const std::string& file : files)
        AddFile(file);
    // Shown again, so that the choice picks the shown file and shows or
    // hides itself.
    const zvkQZRImage image = GetImage();
    // A copy is passed because GetImage refers to the very object that SetImage is about to
    // replace. With an empty list the path is not found and the choice is hidden.
    SetImage(image);
}

// The first file makes the choice visible and becomes the selection; later ones are only appended.
// Visibility is decided anew by the next SetImage, which asks for two files.
void zvkQZRImageAnalysisPanel::AddFile(const std::string& file)
{
    if (m_fileChoice->IsEmpty()) {
        GetSizer()->Show(m_fileChoice, true);
        Layout();
    }
    m_fileChoice->Append(zvkToWxString(file));
    if (m_fileChoice->GetSelection() == wxNOT_FOUND)
        m_fileChoice->SetSelection(0);
}

void zvkQZRImageAnalysisPanel::UpdateSpectrumPage()
{
    const zvkQZRImage& image = GetImage();
    m_histogramPlot->SetHistogram(image);
    // The text describes a point of the previous image or filter state, so it is dropped.
    m_statusLabel->SetText("", false);
    m_statisticsLabel->SetText(zvkSpectrumStatisticsText(image.GetCorrectedHistogram()), true);
    m_noiseLevelLabel->SetText(translatedValue("LblNoiseLevel", static_cast<int>(image.GetNoiseLevel())), true);
    // Both factors are widened to unsigned before multiplying. A 640 by 480 image gives 307200,
    // the most pixels one histogram bar could hold, and so the upper limit of the axis.
    const auto pixels = static_cast<std::uint32_t>(image.GetWidth()) * static_cast<std::uint32_t>(image.GetHeight());
    // The range goes first so that the value is set against the new image's limit rather than the
    // old one.
    m_pixelsAxisMaximum->SetRange(0, pixels);
    m_pixelsAxisMaximum->SetValue(static_cast<std::uint32_t>(m_histogramPlot->verticalMaximum));
}

// Area and mean intensity come from the glow pixels, not from the whole image. The mean is shown
// with two decimals, while the pixel count is a whole number.
void zvkQZRImageAnalysisPanel::UpdateImagePage()
{
    const zvkQZRImage& image = GetImage();
    zvkTranslatedString area(dictionary, "LblAreaInfo");
    area.SetArg("value", static_cast<unsigned>(image.GetGlowPixelCount()));
    m_areaLabel->SetText(area.GetText(), false);
    zvkTranslatedString intensity(dictionary, "LblIntensityInfo");
    intensity.SetArg("value", zvkDecimalText(image.GetGlowHistogram().GetMean(), 2));
    m_intensityLabel->SetText(intensity.GetText(), false);
    zvkTranslatedString size(dictionary, "LblImageSizeInfo");
    size.SetArg("Width", image.GetWidth());
    size.SetArg("Height", image.GetHeight());
    m_sizeLabel->SetText(size.GetText(), false);
}

void zvkQZRImageAnalysisPanel::FillInformationList()
{
    // The list is emptied before the test, so an empty image leaves no rows of the previous one
    // behind.
    m_informationList->DeleteAllItems();
    const zvkQZRImage& image = GetImage();
    if (image.IsEmpty())
        return;
    long index = 0;
    for (const zvkInformationRow& row :
         zvkImageInformationRows(image.GetAttributes(), image.GetCaptureTime(), image.GetWidth(), image.GetHeight())) {
        m_informationList->InsertItem(index, zvkToWxString(row.name));
        // The row must exist before its second column can be filled; InsertItem creates it with
        // the name in column 0.
        m_informationList->SetItem(index, 1, zvkToWxString(row.value));
        ++index;
    }
    zvkFitListColumns(m_informationList);
}

// List and result frame are cleared together so that the page never shows values the frame no
// longer holds. An empty frame is what makes ComputeParameters work again.
void zvkQZRImageAnalysisPanel::forgetParameters()
{
    m_parametersList->DeleteAllItems();
    m_resultFrame.Clear();
}

// The image window must take the new filter first, since everything after it reads the filtered
// image. The parameters are only cleared: the filter panel sits on the image page, and opening the
// parameters page computes them again.
void zvkQZRImageAnalysisPanel::OnNoiseFilterChanged(wxCommandEvent& /*event*/)
{
    m_imageWindow->SetNoiseFilter(m_noiseFilterPanel->GetParameters());
    UpdateSpectrumPage();
    UpdateImagePage();
    FillInformationList();
    UpdateIsolinePlot();
    forgetParameters();
}

// Moving the centre leaves the histogram and the headline values alone, so only the facts, the
// isoline plot and the parameters are renewed.
void zvkQZRImageAnalysisPanel::OnCenterChanged(wxCommandEvent& /*event*/)
{
    FillInformationList();
    UpdateIsolinePlot();
    forgetParameters();
}

// Besides the facts and the parameters, the region choice has to follow the new sectors. The
// spectrum page and the isoline plot are not refreshed.
void zvkQZRImageAnalysisPanel::OnSectorsChanged(wxCommandEvent& /*event*/)
{
    FillInformationList();
    forgetParameters();
    FillRegionChoice();
}

void zvkQZRImageAnalysisPanel::OnImageMouseMove(zvkQZRImageMouseMoveEvent& event)
{
    m_statusLabel->SetText(zvkImagePointStatusText(event), false);
}

// Uses the same formatter as the constructor, which passes -1 for both values before any bar has
// been pointed at.
void zvkQZRImageAnalysisPanel::OnHistogramMouseMove(zvkQZRImageHistogramMouseMoveEvent& event)
{
    const zvkHistogramReadoutTexts readouts = zvkHistogramReadouts(event.barIndex, event.pixelCount);
    m_intensityReadout->SetText(readouts.intensity, false);
    m_counterReadout->SetText(readouts.counter, false);
}

void zvkQZRImageAnalysisPanel::OnViewSchemeChanged(wxCommandEvent& /*event*/)
{
    // The colour strip follows the new palette.
    m_histogramPlot->SetHistogram(GetImage());
}

void zvkQZRImageAnalysisPanel::OnPixelsAxisMaximumChanged(wxCommandEvent& /*event*/)
{
    // A change event that arrives while this handler is still running is ignored, which keeps it
    // from entering itself again. The scope object resets the flag on every way out.
    if (m_busy)
        return;
    const BusyScope busy(m_busy);
    m_histogramPlot->verticalMaximum = static_cast<int>(m_pixelsAxisMaximum->GetValue());
    // The maximum is a plain field of the plot, so assigning it repaints nothing by itself.
    zvkRedrawWindow(m_histogramPlot, true);
}

void zvkQZRImageAnalysisPanel::OnPageChanged(wxBookCtrlEvent& event)
{
    // Book events travel up through the parents, so one from a notebook nested in a page would
    // arrive here too, with page numbers of its own.
    if (event.GetEventObject() != m_notebook)
        return;
    if (event.GetSelection() == ParametersPage) {
        // Computing comes first because the list is filled from the results. Returning to the page
        // with results still present computes nothing new.
        ComputeParameters();
        FillParametersList();
    }
}

void zvkQZRImageAnalysisPanel::OnFileSelected(wxCommandEvent& /*event*/)
{
    // A separate image is loaded, so the one on view stays untouched until SetImage replaces it.
    // The attributes are set before loading so that they are in place when the file is read.
    zvkQZRImage image;
    // The chosen file is processed with the settings in use.
    image.SetAttributes(GetImage().GetAttributes());
    // A file that cannot be read shows as an empty image.
    image.LoadFromFile(zvkToStdString(m_fileChoice->GetStringSelection()));
    SetImage(image);
    // SetImage keeps the computed parameters, so those of the previous file must be cleared here.
    forgetParameters();
    // If the parameters page is already open, no page change will follow to trigger the
    // computation, so it is done at once.
    if (m_notebook->GetSelection() == ParametersPage) {
        ComputeParameters();
        FillParametersList();
    }
}

// The base class handles the event first, then the columns of both lists are fitted again.
void zvkQZRImageAnalysisPanel::OnSize(wxSizeEvent& event)
{
    zvkPanel::OnSize(event);
    zvkFitListColumns(m_parametersList);
    zvkFitListColumns(m_informationList);
}
