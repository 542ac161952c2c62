/*
 * Runs the image analysis panel in a real frame on generated stills and checks what its notebook
 * pages show. A fixture writes stills with or without calibration into a temporary folder, loads
 * them as images and records the calibration notices that reach the frame. Tests give the panel an
 * image, switch pages or send it the events a user would cause, then read its labels, lists, plots
 * and result frame. Parameters are computed when their page is chosen, so the order of setting an
 * image and selecting that page matters throughout.
 */
#include "views/qzr_image_analysis_panel.h"

#include "charts/axis.h"
#include "charts/plot.h"
#include "charts/plot_window.h"
#include "foundation/language.h"
#include "foundation/translated_string.h"
#include "imaging/gui/qzr_noise_filter_panel.h"
#include "imaging/gui/qzr_settings_controls.h"
#include "imaging/qzr_image.h"
#include "imaging/qzr_sector_set.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/temp_dir.h"
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"
#include "uikit/choice_ctrl.h"
#include "uikit/numeric_text_ctrl.h"
#include "uikit/static_text.h"
#include "views/decimal_text.h"
#include "views/qzr_calibration_info_panel.h"
#include "views/qzr_image_histogram_plot.h"
#include "views/qzr_image_panel_events.h"
#include "views/qzr_image_window.h"
#include "views/qzr_parameters_dialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include <numbers>
#include <regex>
#include <string>
#include <vector>

namespace {

StillAttributes uncalibratedAttributes()
{
    StillAttributes attributes = StandardAttributes();
    // The standard attributes carry a calibration. Clearing the optional is all that sets these
    // stills apart, so a difference in the pages comes from the calibration alone.
    attributes.calibration.reset();
    return attributes;
}

// A shown frame filled by one analysis panel, with stills as the capture
// program writes them, and the notices that reach the frame.
struct PanelFixture {
    PanelFixture() : frame(new wxFrame(nullptr, wxID_ANY, "Analysis", wxPoint(0, 0), wxSize(760, 520)))
    {
        panel = new zvkQZRImageAnalysisPanel(frame.get());
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(panel, 1, wxEXPAND);
        frame->SetSizer(sizer);
        // The frame receives the notice because command events travel up to the parent. The id is
        // checked inside the handler, so each test that causes a notice checks it too. The
        // captured this ties the handler to this fixture object.
        frame->Bind(zvkEVT_ANALYSIS_CALIBRATION_CHANGED, [this](wxCommandEvent& event) {
            notices.push_back(event.GetEventObject());
            EXPECT_EQ(event.GetId(), panel->GetId());
        });
        frame->Show();
        // The frame has to be on the screen before the tests switch pages or take pictures.
        WaitFor([this] { return panel->IsShownOnScreen(); });
    }

    std::string writeStill(const std::string& name, bool calibrated)
    {
        // The returned path is the one later compared with the image's file path and passed to
        // SetFiles. Names have to differ within a test, since the same name means the same file in
        // the folder.
        const std::string path = (folder / name).string();
        WriteStillFile(path, GenerateStill(StandardStill(320, 240)),
                       calibrated ? StandardAttributes() : uncalibratedAttributes());
        return path;
    }

    zvkQZRImage still(const std::string& name, bool calibrated)
    {
        // Loaded from a real file and not from memory, so that the image knows its path, which the
        // file choice depends on. EXPECT_TRUE is used because the ASSERT macros cannot stand in a
        // function that returns a value.
        zvkQZRImage image;
        EXPECT_TRUE(image.LoadFromFile(writeStill(name, calibrated)));
        return image;
    }

    std::vector<std::string> pageTitles() const
    {
        // Collected in tab order, so one comparison checks the names, the number and the order of
        // the pages.
        std::vector<std::string> titles;
        for (std::size_t page = 0; page < panel->GetNotebook()->GetPageCount(); ++page)
            titles.push_back(panel->GetNotebook()->GetPageText(page).utf8_string());
        return titles;
    }

    // The lookup covers only the panel's own top sizer and does not search nested ones, so the
    // choice has to stay a direct item of it.
    bool fileChoiceShown() const { return panel->GetSizer()->IsShown(panel->GetFileChoice()); }

    // The notebook's tab changes as a click would change it.
    void selectPage(int page)
    {
        // SetSelection sends the page events, unlike ChangeSelection, and the parameters page
        // needs them to start its computation.
        panel->GetNotebook()->SetSelection(static_cast<std::size_t>(page));
        EXPECT_TRUE(WaitFor([this, page] { return panel->GetNotebook()->GetSelection() == page; })) << page;
    }

    void chooseFile(int index)
    {
        zvkChoiceCtrl* choice = panel->GetFileChoice();
        // Selecting by code sends no event, so the one a user's choice would cause is built by
        // hand. The index follows the order of the names given to SetFiles.
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(index);
        choice->GetEventHandler()->ProcessEvent(event);
    }

    std::vector<std::vector<std::string>> listed(wxListCtrl* list) const
    {
        std::vector<std::vector<std::string>> rows;
        for (long item = 0; item < list->GetItemCount(); ++item)
            rows.push_back({list->GetItemText(item, 0).utf8_string(), list->GetItemText(item, 1).utf8_string()});
        return rows;
    }

    // Declared before the frame and therefore destroyed after it, so the files exist for as long
    // as the panel does.
    TempDir folder;
    ScopedWindow<wxFrame> frame;
    zvkQZRImageAnalysisPanel* panel = nullptr;
    std::vector<wxObject*> notices;
};

zvkQZRSectorSet threeSectors()
{
    zvkQZRSectorSet sectors;
    sectors.Divide(3, 0, 2 * std::numbers::pi);
    // The description goes to the last of the three sectors. It is offered as "Sector 3 (Liver)",
    // counted from one, while its results lie in the slot "Sector2", counted from zero.
    sectors[2].description = "Liver";
    return sectors;
}

} // namespace

TEST(AnalysisPanel, TheCalibrationPageComesAndGoesWithTheImagesCalibration)
{
    // Catches dialogs for the whole test; the last line requires that none was asked for while
    // images came and went.
    ModalRecorder recorder;
    ASSERT_TRUE(zvkSetLanguage(0));
    PanelFixture f;
    // Before the first image there are five pages, and the calibration page is not among them.
    EXPECT_EQ(f.pageTitles(),
              (std::vector<std::string>{"QZR Image", "Spectrum", "Parameters", "Information", "Isoline"}));
    EXPECT_EQ(f.panel->GetNotebook()->GetSelection(), 0);
    EXPECT_FALSE(f.fileChoiceShown());

    f.panel->SetImage(f.still("1R.bmp", true));
    EXPECT_EQ(f.pageTitles(),
              (std::vector<std::string>{"QZR Image", "Spectrum", "Parameters", "Information", "Isoline",
                                        "Calibration data"}));
    // The calibration page is added at the end, at index 5, so the other pages keep their indices.
    EXPECT_EQ(f.panel->GetNotebook()->GetPage(5), f.panel->GetCalibrationPage());
    EXPECT_EQ(f.panel->GetCalibrationInfoPanel()->GetParent(), f.panel->GetCalibrationPage());
    EXPECT_TRUE(f.panel->GetCalibrationInfoPanel()->GetCalibration().IsValid());
    EXPECT_EQ(f.notices, (std::vector<wxObject*>{f.panel}));

    // The selection survives while its page does.
    f.selectPage(zvkQZRImageAnalysisPanel::IsolinePage);
    f.panel->SetImage(f.still("2R.bmp", true));
    // A second calibrated image must not add the page twice or throw the user back to the first
    // page.
    EXPECT_EQ(f.panel->GetNotebook()->GetPageCount(), 6u);
    EXPECT_EQ(f.panel->GetNotebook()->GetSelection(), zvkQZRImageAnalysisPanel::IsolinePage);

    // The page about to vanish is the selected one, so the selection has to fall back to page 0.
    f.selectPage(zvkQZRImageAnalysisPanel::CalibrationPage);
    f.panel->SetImage(f.still("3R.bmp", false));
    EXPECT_EQ(f.pageTitles(),
              (std::vector<std::string>{"QZR Image", "Spectrum", "Parameters", "Information", "Isoline"}));
    EXPECT_EQ(f.panel->GetNotebook()->GetSelection(), 0);
    // The page leaves the notebook but is not deleted: it can still be asked and is hidden.
    EXPECT_FALSE(f.panel->GetCalibrationPage()->IsShown());
    // One notice for each SetImage, also for the image that kept the calibration page and for the
    // one that removed it.
    EXPECT_EQ(f.notices.size(), 3u);
    EXPECT_TRUE(recorder.requests.empty());
}

TEST(AnalysisPanel, TheFileChoiceShowsOnlyAmongSeveralNamesAndLoadsTheOneChosen)
{
    PanelFixture f;
    const std::string first = f.writeStill("1R.bmp", true);
    const std::string second = f.writeStill("2R.bmp", false);
    zvkQZRImage image;
    ASSERT_TRUE(image.LoadFromFile(first));
    f.panel->SetImage(image);

    // A choice among one name would be pointless, so it stays hidden. It also stays hidden when
    // the shown file is missing from the names, because no entry could then be selected.
    f.panel->SetFiles({first});
    EXPECT_FALSE(f.fileChoiceShown()) << "one name";
    f.panel->SetFiles({second, first});
    EXPECT_TRUE(f.fileChoiceShown());
    // The shown file is second in this list, so index 1 must be selected although nobody chose it.
    EXPECT_EQ(f.panel->GetFileChoice()->GetSelection(), 1) << "the shown file";
    f.panel->SetFiles({second, "elsewhere.bmp"});
    EXPECT_FALSE(f.fileChoiceShown()) << "the shown file is not among them";
    f.panel->SetFiles({first, second});
    ASSERT_TRUE(f.fileChoiceShown());

    // The other file is shown with the noise filter in use.
    zvkQZRNoiseFilterParameters noiseFilter = f.panel->GetImage().GetAttributes().GetNoiseFilter();
    // An absolute level of 40 differs from what the file brings, so finding it after the change of
    // file proves that the filter was carried over.
    noiseFilter.useRelativeNoiseLevel = false;
    noiseFilter.absoluteNoiseLevel = 40;
    f.panel->GetImageWindow()->SetNoiseFilter(noiseFilter);
    f.selectPage(zvkQZRImageAnalysisPanel::ParametersPage);
    // The page was just chosen, so results must exist before the file changes. Otherwise the later
    // check for recomputed results would say little.
    ASSERT_GT(f.panel->GetResultFrame().GetSlotCount(), 0u);
    // Drops the notice of the first SetImage, so that exactly one is expected for the chosen file.
    f.notices.clear();
    f.chooseFile(1);
    EXPECT_EQ(f.panel->GetImage().GetFilePath(), second);
    EXPECT_FALSE(f.panel->GetImage().GetAttributes().GetNoiseFilter().useRelativeNoiseLevel);
    EXPECT_EQ(f.panel->GetImage().GetAttributes().GetNoiseFilter().absoluteNoiseLevel, 40u);
    EXPECT_EQ(f.notices, (std::vector<wxObject*>{f.panel})) << "the image dialog takes the new file as title";
    EXPECT_EQ(f.panel->GetNotebook()->GetPageCount(), 5u) << "the second still has no calibration";
    // On the parameters page they are computed again at once.
    EXPECT_GT(f.panel->GetResultFrame().GetSlotCount(), 0u);
    EXPECT_GT(f.panel->GetParametersList()->GetItemCount(), 0);

    // A file that cannot be read shows an empty image.
    f.panel->SetFiles({first, second, (f.folder / "missing.bmp").string()});
    f.chooseFile(2);
    EXPECT_TRUE(f.panel->GetImage().IsEmpty());
    EXPECT_FALSE(f.fileChoiceShown()) << "an empty image names no file";
}

TEST(AnalysisPanel, ParametersAreListedPerRegionAndForgottenWithTheNoiseFilter)
{
    ASSERT_TRUE(zvkSetLanguage(0));
    PanelFixture f;
    zvkQZRImage image = f.still("1R.bmp", true);
    image.SetSectorSet(threeSectors());
    f.panel->SetImage(image);
    zvkChoiceCtrl* regions = f.panel->GetRegionChoice();
    // One entry for the whole image and one for each of the three sectors, with the whole image
    // selected at first.
    ASSERT_EQ(regions->GetCount(), 4u);
    EXPECT_EQ(regions->GetString(3).utf8_string(), "Sector 3 (Liver)");
    EXPECT_EQ(regions->GetSelection(), 0);
    EXPECT_EQ(f.panel->GetResultFrame().GetSlotCount(), 0u) << "computed only when asked for";

    f.selectPage(zvkQZRImageAnalysisPanel::ParametersPage);
    const zvkFrame& results = f.panel->GetResultFrame();
    // Slots follow the region choice: the whole image first, then the sectors, so region 3 is slot
    // 3.
    ASSERT_EQ(results.GetSlotCount(), 4u);
    EXPECT_EQ(results.GetSlotName(3), "Sector2");
    const auto whole = f.listed(f.panel->GetParametersList());
    ASSERT_EQ(whole.size(), 12u) << "eleven parameters, the fractality with its error";
    EXPECT_EQ(whole[0][0], "Area");
    // Demands digits, a point and exactly two decimals: "-0.50" and "12.00" match, "12.5" and
    // "12,50" do not.
    const std::regex twoDecimals("-?[0-9]+\\.[0-9]{2}");
    for (const auto& row : whole)
        EXPECT_TRUE(std::regex_match(row[1], twoDecimals)) << row[0] << " " << row[1];
    // The expected text is taken from the result frame and not written as a fixed number, so the
    // check ties the list to the slot. If the slot were missing a value, the default of -1 would
    // show.
    EXPECT_EQ(whole[0][1], zvkDecimalText(results.GetFrame("WholeImage").GetDouble("Area", -1), 2));

    regions->SetSelection(3);
    // No index is put into this event, so the panel has to read the region from the control
    // itself. The same event is sent again further down.
    wxCommandEvent chosen(wxEVT_CHOICE, regions->GetId());
    regions->GetEventHandler()->ProcessEvent(chosen);
    const auto third = f.listed(f.panel->GetParametersList());
    ASSERT_EQ(third.size(), 12u);
    EXPECT_EQ(third[0][1], zvkDecimalText(results.GetFrame("Sector2").GetDouble("Area", -1), 2));

    // A new noise filter empties the list until the page is chosen again.
    zvkQZRNoiseFilterParameters noiseFilter = f.panel->GetImage().GetAttributes().GetNoiseFilter();
    noiseFilter.useRelativeNoiseLevel = false;
    noiseFilter.absoluteNoiseLevel = 60;
    // Changing the filter panel and then sending its event imitates an edit by the user. The new
    // level has to reach the image, and the old results, computed with another filter, have to go.
    f.panel->GetNoiseFilterPanel()->SetParameters(noiseFilter);
    zvkSendSettingsChanged(f.panel->GetNoiseFilterPanel(), zvkEVT_NOISE_FILTER_CHANGED);
    EXPECT_EQ(f.panel->GetImage().GetAttributes().GetNoiseFilter().absoluteNoiseLevel, 60u);
    EXPECT_EQ(f.panel->GetParametersList()->GetItemCount(), 0);
    EXPECT_EQ(f.panel->GetResultFrame().GetSlotCount(), 0u);
    // Choosing a region only lists what is there. It must neither start a computation nor bring
    // back values of the old filter.
    regions->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(f.panel->GetParametersList()->GetItemCount(), 0) << "nothing computed to list";
    // The parameters page is still the current one, so it has to be left and chosen again for the
    // results to be computed anew.
    f.selectPage(zvkQZRImageAnalysisPanel::ImagePage);
    f.selectPage(zvkQZRImageAnalysisPanel::ParametersPage);
    EXPECT_EQ(f.panel->GetParametersList()->GetItemCount(), 12);
}

TEST(AnalysisPanel, ANewParameterSetIsComputedUnlessTheDialogIsCancelled)
{
    PanelFixture f;
    f.panel->SetImage(f.still("1R.bmp", true));
    f.selectPage(zvkQZRImageAnalysisPanel::ParametersPage);
    // Makes sure the results are in place, so the unchanged count after the cancelled dialog means
    // something.
    ASSERT_EQ(f.panel->GetParametersList()->GetItemCount(), 12);
    wxButton* button = f.panel->GetParametersSetButton();
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    {
        // Each recorder lives in its own block, so the first is gone before the second answers.
        // This one closes the dialog with Cancel, and the list keeps its 12 rows.
        ModalRecorder cancel(wxID_CANCEL);
        button->GetEventHandler()->ProcessEvent(click);
        ASSERT_EQ(cancel.requests.size(), 1u);
        EXPECT_EQ(cancel.requests[0].kind, zvkParametersDialogKind);
        EXPECT_EQ(cancel.requests[0].caption, "Set of calculated QZR Parameters");
    }
    EXPECT_EQ(f.panel->GetParametersList()->GetItemCount(), 12);
    {
        ModalRecorder ok(wxID_OK);
        button->GetEventHandler()->ProcessEvent(click);
        EXPECT_EQ(ok.requests.size(), 1u);
    }
    // This image has no sectors set, so the new computation gives a single slot for the whole
    // image. The set was accepted without changes, hence the same 12 rows.
    EXPECT_EQ(f.panel->GetResultFrame().GetSlotCount(), 1u);
    EXPECT_EQ(f.panel->GetParametersList()->GetItemCount(), 12);
}

TEST(AnalysisPanel, AnEmptyImageShowsZerosAndNoCurves)
{
    ASSERT_TRUE(zvkSetLanguage(0));
    PanelFixture f;
    // A real image comes first, so the zeros below show that the old values were cleared and are
    // not just the state the panel starts in.
    f.panel->SetImage(f.still("1R.bmp", true));
    f.panel->SetImage(zvkQZRImage());
    EXPECT_EQ(f.panel->GetStatisticsLabel()->GetText(),
              "Maximum intensity: 0\nMinimum intensity: 0\nMean intensity: 0\nRMS error of intensity: 0\n"
              "Peak intensity: 0\nSpectrum width: 0");
    EXPECT_EQ(f.panel->GetNoiseLevelLabel()->GetText(), "Noise level: 0");
    zvkULongTextCtrl* axisMaximum = f.panel->GetPixelsAxisMaximum();
    EXPECT_EQ(axisMaximum->GetValue(), 0u);
    // With no pixels the upper limit is 0, so the entered 500 has to be brought down to it.
    axisMaximum->SetValue(500);
    EXPECT_EQ(axisMaximum->GetValue(), 0u) << "the range is 0 .. 0";
    EXPECT_EQ(f.panel->GetAreaLabel()->GetText(), "Glow area: 0");
    EXPECT_EQ(f.panel->GetSizeLabel()->GetText(), "Image size: 0 x 0");
    EXPECT_EQ(f.panel->GetInformationList()->GetItemCount(), 0);
    EXPECT_EQ(f.panel->GetIsolinePlot()->GetCurveCount(), 0u);
    EXPECT_FALSE(f.panel->GetIsolinePlot()->IsLegendShown());
    // With no curve to take a range from, the distance axis still spans 0 to 1, so its length is
    // not zero.
    const auto* distance = dynamic_cast<const zvkNumericAxis*>(f.panel->GetIsolinePlot()->GetYAxis());
    ASSERT_NE(distance, nullptr);
    EXPECT_EQ(distance->GetMin(), 0);
    EXPECT_EQ(distance->GetMax(), 1);
    // Asking for parameters of an empty image is allowed and gives no slots and no rows.
    f.selectPage(zvkQZRImageAnalysisPanel::ParametersPage);
    EXPECT_EQ(f.panel->GetResultFrame().GetSlotCount(), 0u);
    EXPECT_EQ(f.panel->GetParametersList()->GetItemCount(), 0);
}

TEST(AnalysisPanel, PagesShowTheImagesValuesFactsAndIsolines)
{
    ASSERT_TRUE(zvkSetLanguage(0));
    PanelFixture f;
    const zvkQZRImage image = f.still("1R.bmp", true);
    f.panel->SetImage(image);
    // The checks read the panel's own image, so they compare the labels with the data actually on
    // display.
    const zvkQZRImage& shown = f.panel->GetImage();

    // The expected text is made from the same translation entry and the real pixel count, so the
    // test fixes no number that depends on the generated still. The check for a count above 0
    // keeps the comparison from passing on an empty glow.
    zvkTranslatedString area("tr_QZRImageAnalysisPanel", "LblAreaInfo");
    area.SetArg("value", static_cast<unsigned>(shown.GetGlowPixelCount()));
    EXPECT_EQ(f.panel->GetAreaLabel()->GetText(), area.GetText());
    EXPECT_GT(shown.GetGlowPixelCount(), 0u);
    EXPECT_EQ(f.panel->GetIntensityLabel()->GetText(),
              std::string("Average glow intensity: ") + zvkDecimalText(shown.GetGlowHistogram().GetMean(), 2));
    EXPECT_EQ(f.panel->GetSizeLabel()->GetText(), "Image size: 320 x 240");
    EXPECT_EQ(f.panel->GetPixelsAxisMaximum()->GetValue(),
              static_cast<std::uint32_t>(f.panel->GetHistogramPlot()->verticalMaximum));

    const auto facts = f.listed(f.panel->GetInformationList());
    ASSERT_EQ(facts.size(), 6u);
    EXPECT_EQ(facts[0][0], "Date and time of capture");
    EXPECT_EQ(facts[2], (std::vector<std::string>{"Image size", "(320, 240)"}));
    const zvkQZREllipseSemiaxes& semiaxes = shown.GetAttributes().GetEllipseSemiaxes();
    // The list shows b before a.
    EXPECT_EQ(facts[5],
              (std::vector<std::string>{"Ellipse semiaxes",
                                        std::to_string(semiaxes.b) + ", " + std::to_string(semiaxes.a)}));

    zvkPlotWindow* plot = f.panel->GetIsolinePlot();
    ASSERT_EQ(plot->GetCurveCount(), 3u);
    EXPECT_EQ(plot->GetCurve(0)->GetName(), "Inner contour");
    EXPECT_EQ(plot->GetCurve(1)->GetName(), "Outer contour");
    EXPECT_EQ(plot->GetCurve(2)->GetName(), "Glow width");
    // The inner contour has one point for each entry of the mean isoline, so no direction is
    // dropped or added.
    EXPECT_EQ(plot->GetCurve(0)->GetCount(), static_cast<int>(shown.GetMeanIsoline().GetEntryCount()));
    EXPECT_TRUE(plot->IsLegendShown());
    const auto* angle = dynamic_cast<const zvkNumericAxis*>(plot->GetXAxis());
    // The cast has to be checked before the axis is used, because the plot returns its axes under
    // a more general type.
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->GetMax(), 360);
    EXPECT_EQ(angle->GetTickCount(), 11);
    const auto* distance = dynamic_cast<const zvkNumericAxis*>(plot->GetYAxis());
    ASSERT_NE(distance, nullptr);
    // The axis must leave at least a tenth of room above the longest distance: a maximum of 100
    // needs an axis up to 110 or more.
    EXPECT_GE(distance->GetMax(), shown.GetMeanIsoline().GetMaximalDistance() * 1.1);
}

TEST(AnalysisPanel, ReadoutsFollowThePointerOverTheImageAndTheSpectrum)
{
    ASSERT_TRUE(zvkSetLanguage(0));
    PanelFixture f;
    f.panel->SetImage(f.still("1R.bmp", true));
    EXPECT_EQ(f.panel->GetIntensityReadout()->GetText(), "Intensity: no");
    EXPECT_EQ(f.panel->GetCounterReadout()->GetText(), "Pixel count: no");

    zvkQZRImagePanel* imagePanel = f.panel->GetImageWindow()->GetImagePanel();
    // The event counts from zero and the label from one: (9, 19) is shown as (10, 20) and sector 1
    // as 2, while the intensity of 155 is shown as it is.
    zvkQZRImageMouseMoveEvent move(imagePanel->GetId());
    move.x = 9;
    move.y = 19;
    move.intensity = 155;
    move.sector = 1;
    imagePanel->GetEventHandler()->ProcessEvent(move);
    EXPECT_EQ(f.panel->GetStatusLabel()->GetText(), "Position: (10, 20) Intensity: 155\nSector number: 2");
    // The coordinates are still in the event, but the flag alone has to empty the label.
    move.noPoint = true;
    imagePanel->GetEventHandler()->ProcessEvent(move);
    EXPECT_EQ(f.panel->GetStatusLabel()->GetText(), "");

    zvkQZRImageHistogramPlot* plot = f.panel->GetHistogramPlot();
    zvkQZRImageHistogramMouseMoveEvent bar(zvkEVT_HISTOGRAM_MOUSE_MOVE, plot->GetId());
    // A bar's index is its intensity and is shown without a shift, unlike the positions above. The
    // value -1 stands for no bar under the pointer and brings back "no" in both read-outs.
    bar.barIndex = 200;
    bar.pixelCount = 31;
    plot->GetEventHandler()->ProcessEvent(bar);
    EXPECT_EQ(f.panel->GetIntensityReadout()->GetText(), "Intensity: 200");
    EXPECT_EQ(f.panel->GetCounterReadout()->GetText(), "Pixel count: 31");
    bar.barIndex = -1;
    bar.pixelCount = -1;
    plot->GetEventHandler()->ProcessEvent(bar);
    EXPECT_EQ(f.panel->GetIntensityReadout()->GetText(), "Intensity: no");
    EXPECT_EQ(f.panel->GetCounterReadout()->GetText(), "Pixel count: no");
}

// Pictures to look at: every page of a calibrated still with sectors, in
// both languages.
TEST(AnalysisPanel, Screenshots)
{
    // In tab order, because the page number picks the name for the picture. The count of 6
    // asserted below keeps the two in step.
    const char* pageNames[] = {"image", "spectrum", "parameters", "information", "isoline", "calibration"};
    for (const int language : {0, 1}) {
        ASSERT_TRUE(zvkSetLanguage(language));
        const std::string suffix = language == 0 ? "_en" : "_ru";
        PanelFixture f;
        zvkQZRImage image = f.still("1R.bmp", true);
        image.SetSectorSet(threeSectors());
        f.panel->SetImage(image);
        // Two names, one of them the shown file, so that the file choice appears in the pictures
        // too. The second still is written but never loaded here.
        f.panel->SetFiles({image.GetFilePath(), f.writeStill("2R.bmp", false)});
        f.frame->Layout();
        ASSERT_EQ(f.panel->GetNotebook()->GetPageCount(), 6u);
        for (int page = 0; page < 6; ++page) {
            f.selectPage(page);
            Settle();
            EXPECT_TRUE(SaveShot(f.frame.get(), std::string("analysis_panel_") + pageNames[page] + suffix).IsOk());
        }
    }
    // Leaves the program in the first language again, since the setting outlives this test.
    zvkSetLanguage(0);
}
