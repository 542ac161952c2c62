// The analysis panel's parameters page (computed on demand, kept until the
// image or its settings change) and its isoline page.
#include "views/qzr_image_analysis_panel.h"

#include "charts/axis.h"
#include "charts/plot_window.h"
#include "charts/points_array.h"
#include "foundation/translated_string.h"
#include "imaging/qzr_image.h"
#include "imaging/qzr_sector_map.h"
#include "uikit/buttons.h"
#include "uikit/choice_ctrl.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"
#include "views/analysis_region_texts.h"
#include "views/analysis_result_frame.h"
#include "views/decimal_text.h"
#include "views/isoline_angles.h"
#include "views/isoline_plot_ranges.h"
#include "views/qzr_image_window.h"
#include "views/qzr_parameters_dialog.h"
#include "views/report_list_columns.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <memory>

namespace {

// All texts of both pages are looked up in this one dictionary, so a new key belongs there.
constexpr const char* dictionary = "tr_QZRImageAnalysisPanel";
constexpr int border = 5;
// Just a starting size: the page's sizer adds the plot with proportion 1 and wxEXPAND, which
// stretches it to the page.
constexpr int plotInitialSide = 50;

// Turns a computed range into a numeric axis. The mark count is one more than the interval count,
// since both ends are marked: 8 intervals give 9 marks. The caller takes ownership through the
// unique_ptr and hands it on to the plot.
std::unique_ptr<zvkNumericAxis> makeAxis(const char* titleKey, const zvkIsolineAxisRange& range)
{
    auto axis = std::make_unique<zvkNumericAxis>(zvkTranslate(dictionary, titleKey), range.min, range.max,
                                                 range.intervals + 1, 0, 0, false);
    axis->ShowGrid(true);
    axis->ShowLabels(true);
    // Zooming stops at a hundredth of the range, so an axis from 0 to 200 can be narrowed to a
    // span of 2.
    axis->SetMinZoomSpan((range.max - range.min) * 0.01);
    return axis;
}

// The curve comes back empty and as a bare pointer. UpdateIsolinePlot fills it and then passes it
// to AddCurve; pointCount merely reserves room for the points to come.
zvkPointsArray* makeCurve(const char* nameKey, const wxColour& colour, int pointCount)
{
    auto* curve = new zvkPointsArray(zvkTranslate(dictionary, nameKey), wxPen(colour, 1, wxPENSTYLE_SOLID),
                                     wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    curve->Reserve(pointCount);
    return curve;
}

} // namespace

// Creates the three controls that FillRegionChoice, ComputeParameters and FillParametersList use
// without a null check, so it has to run before them.
void zvkQZRImageAnalysisPanel::buildParametersPage(zvkPanel* page)
{
    m_regionChoice = new zvkChoiceCtrl(page, zvkIds.AnalysisRegionChoice.GetId());
    m_regionChoice->SetLabel(zvkTranslate(dictionary, "LblSectors"), 0, wxLEFT);
    m_parametersList = makeTwoColumnList(page);
    m_parametersSetButton = zvkCreateButton(page, zvkIds.AnalysisParametersSet.GetId(),
                                            zvkTranslate(dictionary, "BtnQZRParametersSet"));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_regionChoice->GetSizer(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);
    sizer->Add(m_parametersList, 1, wxEXPAND | wxALL, border);
    sizer->Add(m_parametersSetButton, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, border);
    page->SetSizer(sizer);
}

void zvkQZRImageAnalysisPanel::buildIsolinePage(zvkPanel* page)
{
    m_isolinePlot = new zvkPlotWindow(page, zvkIds.AnalysisIsolinePlot.GetId(), "", wxDefaultPosition,
                                      wxSize(plotInitialSide, plotInitialSide), wxNO_BORDER);
    m_isolinePlot->SetBackgroundColour(page->GetBackgroundColour());
    m_isolinePlot->SetPlotBackground(*wxWHITE);
    m_isolinePlot->EnableZoom(true);
    m_isolinePlot->ShowLegend(false);
    // This is a plain field, so the call to UpdateTitleSize has to follow for the plot to take the
    // change into account.
    m_isolinePlot->titleShown = false;
    m_isolinePlot->UpdateTitleSize();
    m_isolinePlot->curveClicks = true;
    m_isolinePlot->curveDoubleClicks = true;
    // Gives the plot its axes and curves from the start. GetImage() must therefore be usable when
    // the page is built, though the image may be empty.
    UpdateIsolinePlot();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_isolinePlot, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    page->SetSizer(sizer);
}

// Refills the choice from the sector set and keeps the selection by position, not by text. With
// index 3 remembered and three regions left, 3 < 3 fails and nothing is selected.
void zvkQZRImageAnalysisPanel::FillRegionChoice()
{
    int remembered = wxNOT_FOUND;
    if (!m_regionChoice->IsEmpty()) {
        remembered = m_regionChoice->GetSelection();
        m_regionChoice->Clear();
    }
    for (const std::string& text : zvkAnalysisRegionTexts(GetImage().GetAttributes().GetSectorSet()))
        m_regionChoice->Append(zvkToWxString(text));
    // An empty choice and one without a selection both start again at the first region.
    if (remembered == wxNOT_FOUND)
        remembered = 0;
    // A region that is gone leaves the choice without a selection.
    m_regionChoice->SetSelection(static_cast<unsigned>(remembered) < m_regionChoice->GetCount() ? remembered
                                                                                                : wxNOT_FOUND);
}

void zvkQZRImageAnalysisPanel::ComputeParameters()
{
    // A filled result frame is the mark that the parameters are already computed. After a failure
    // the frame stays empty, so the next call tries again.
    if (m_resultFrame.GetSlotCount() > 0)
        return;
    m_parametersList->DeleteAllItems();
    m_parametersList->InsertItem(0, zvkToWxString(zvkTranslate(dictionary, "ParametersCalculating")));
    // The notice shows while the computation holds the GUI thread.
    zvkRedrawWindow(this, false);

    // The computation runs on a local image constructed from the panel's, and its results are read
    // back from that local before it goes out of scope.
    zvkQZRImage image(GetImage());
    // The map takes its size and attributes from the same image that is computed, so the two agree
    // pixel for pixel.
    const zvkQZRSectorMap sectorMap(image.GetWidth(), image.GetHeight(), image.GetAttributes());
    const bool computed = image.ComputeSectorParameters(&sectorMap, m_parameterOptions);
    // The notice goes whether or not the computation succeeded; after a failure the list is left
    // blank.
    m_parametersList->DeleteAllItems();
    if (!computed)
        return;
    m_resultFrame = zvkAnalysisResultFrame(image.GetResultFrame(), image.GetSectorResults(),
                                           static_cast<int>(image.GetAttributes().GetSectorSet().GetCount()),
                                           m_parameterOptions);
}

// Shows the computed values of the selected region and computes nothing itself. Slot n of the
// result frame belongs to entry n of the region choice, so the order of the two must stay the
// same.
void zvkQZRImageAnalysisPanel::FillParametersList()
{
    m_parametersList->DeleteAllItems();
    const int selection = m_regionChoice->GetSelection();
    // Covers parameters not yet computed as well: the frame then has no slots, and even selection
    // 0 is out of range.
    if (selection == wxNOT_FOUND || static_cast<std::uint32_t>(selection) >= m_resultFrame.GetSlotCount())
        return;
    const zvkFrame& region = m_resultFrame.GetFrame(zvkSlotPath(selection));
    for (std::uint32_t slot = 0; slot < region.GetSlotCount(); ++slot) {
        const zvkSlotPath path(static_cast<std::int32_t>(slot));
        const long item = m_parametersList->InsertItem(static_cast<long>(slot), zvkToWxString(region.GetLabel(path)));
        // A slot that cannot be read as a number is shown from the fallback 0.0.
        m_parametersList->SetItem(item, 1, zvkToWxString(zvkDecimalText(region.GetDouble(path, 0.0), 2)));
    }
    zvkFitListColumns(m_parametersList);
}

// Rebuilds axes and curves from the image's mean isoline. The distance axis depends on the
// isoline's largest distance and on the image width, so new axes are made on each call.
void zvkQZRImageAnalysisPanel::UpdateIsolinePlot()
{
    const zvkQZRImage& image = GetImage();
    const zvkQZRIsoline& isoline = image.GetMeanIsoline();
    // Each way out below has to call EndUpdate to close this bracket, the early return for an
    // empty image included.
    m_isolinePlot->BeginUpdate();
    m_isolinePlot->RemoveAllCurves(false);
    m_isolinePlot->SetXAxis(makeAxis("AngleAxisTitle", zvkIsolineAngleRange()));
    m_isolinePlot->SetYAxis(
        makeAxis("DistanceAxisTitle", zvkIsolineDistanceRange(isoline.GetMaximalDistance(), image.GetWidth())));
    // The axes are set by now, so an empty image shows a bare grid without curves or legend.
    if (image.IsEmpty()) {
        m_isolinePlot->ShowLegend(false);
        m_isolinePlot->EndUpdate();
        return;
    }

    const int rays = static_cast<int>(isoline.GetEntryCount());
    zvkPointsArray* inner = makeCurve("InnerContourPlot", wxColour(0, 0, 255), rays);
    zvkPointsArray* outer = makeCurve("OuterContourPlot", wxColour(255, 0, 0), rays);
    zvkPointsArray* width = makeCurve("GlowWidth", *wxBLACK, rays);
    // The radius is passed first and the angle second, although the angle runs along the X axis.
    // The third curve is the difference of the other two: an inner radius of 40 and an outer one
    // of 55 give a width of 15.
    for (int ray = 0; ray < rays; ++ray) {
        const double angle = zvkIsolineRayAngle(ray, rays);
        const double innerRadius = isoline.GetInnerRadius(ray, false);
        const double outerRadius = isoline.GetOuterRadius(ray);
        // No error bars: both margins negative.
        inner->AddPoint(innerRadius, angle, -1, -1);
        outer->AddPoint(outerRadius, angle, -1, -1);
        width->AddPoint(outerRadius - innerRadius, angle, -1, -1);
    }
    m_isolinePlot->AddCurve(inner, true);
    m_isolinePlot->AddCurve(outer, true);
    m_isolinePlot->AddCurve(width, true);
    m_isolinePlot->ShowLegend(true);
    m_isolinePlot->EndUpdate();
}

void zvkQZRImageAnalysisPanel::OnRegionSelected(wxCommandEvent& /*event*/)
{
    // A selection that arrives while another handler holds m_busy is dropped. BusyScope holds the
    // flag until the handler returns.
    if (m_busy)
        return;
    const BusyScope busy(m_busy);
    FillParametersList();
}

void zvkQZRImageAnalysisPanel::OnParametersSet(wxCommandEvent& /*event*/)
{
    if (m_busy)
        return;
    const BusyScope busy(m_busy);
    zvkQZRParametersDialog dialog(zvkGetDialogParent(this), zvkTranslate(dictionary, "ParametersSetDialogTitle"),
                                  m_parameterOptions);
    // Any answer but Cancel counts as acceptance.
    if (dialog.ShowModal() != wxID_CANCEL) {
        m_parameterOptions = dialog.GetOptions();
        // The old results have to go before the new computation, because ComputeParameters returns
        // at once while the result frame has slots. The new options are stored by then, as it
        // reads them from the member.
        forgetParameters();
        ComputeParameters();
        FillParametersList();
    }
    dialog.Hide();
}

void zvkQZRImageAnalysisPanel::OnCurveDoubleClick(wxCommandEvent& event)
{
    // The event's integer is the index of the clicked curve; an index without a curve is ignored.
    if (zvkPlot* curve = m_isolinePlot->GetCurve(static_cast<unsigned>(event.GetInt())))
        m_isolinePlot->EditCurveStyle(curve, "");
}
