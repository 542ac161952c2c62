// The calibration panel: what its tables show of a record, the red rows, the
// rows of the series' errors for Daskor models, the area plot, where the
// controls go, what activating a row of the image table opens, and a
// screenshot in English and Russian.
#include "views/qzr_calibration_info_panel.h"

#include "charts/axis.h"
#include "charts/plot_window.h"
#include "charts/points_array.h"
#include "foundation/language.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/temp_dir.h"
#include "tools/synthetic_stills/still_file.h"
#include "tools/synthetic_stills/still_generator.h"
#include "uikit/application_services.h"
#include "uikit/static_text.h"
#include "uikit/text_extent.h"
#include "views/calibration_panel_layout.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Installs itself as the application's services for as long as it lives, with a fixed answer to
// the debug question. The destructor sets the services to null and does not put back earlier ones,
// so two of these must not overlap.
class DebugServices : public zvkApplicationServices {
public:
    explicit DebugServices(bool debugMode) : debug(debugMode) { zvkSetApplicationServices(this); }
    ~DebugServices() override { zvkSetApplicationServices(nullptr); }
    void ShowHelp() override { }
    void SetExitCode(int) override { }
    bool IsDebugMode() const override { return debug; }
    bool debug;
};

// The date is fixed, so captures of a series differ in the time of day alone.
boost::posix_time::ptime onMarch5(int hours, int minutes)
{
    return {boost::gregorian::date(2024, 3, 5), boost::posix_time::time_duration(hours, minutes, 0)};
}

// A valid series of three captures in folder; the second capture's radius
// error and the series' intensity error are 0.01 over their limits, the
// first capture's errors and the series' area error exactly at theirs.
zvkQZRCalibration series(const std::string& folder = "/data/calibration", zvkQZRDeviceModel model = {2, 5})
{
    zvkQZRCalibration c;
    c.minimumNoise = 10;
    c.maximumNoise = 200;
    // The areas fall evenly from 20000 at level 0 to 20000 - 70 * 255 = 2150 at level 255, so the
    // cast to unsigned never meets a negative number.
    for (int level = 0; level < zvkQZRCalibration::LevelCount; ++level)
        c.area[level] = static_cast<std::uint32_t>(20000 - 70 * level);
    c.radius = 100;
    c.width = 640;
    c.height = 480;
    c.radiusError = 0.3;
    c.areaError = 5.0;
    c.intensityError = 5.01;
    c.calibrationTime = onMarch5(9, 15);
    c.deviceModel = model;
    // The first capture sits on its three limits at once: 4, 15 and 8. The second is over in its
    // radius error alone, which makes it the one red row of the image table.
    c.AddImage(folder + "/one.bmp", onMarch5(9, 20), 4.0, 15.0, 8.0);
    c.AddImage(folder + "/two.bmp", onMarch5(9, 25), 4.01, 0.0, 0.0);
    c.AddImage(folder + "/three.bmp", onMarch5(9, 31), 0.0, 2.5, 7.0);
    return c;
}

// Gives the text as UTF-8, so it can be compared with plain string literals.
std::string cell(wxListView* table, long row, int column)
{
    return table->GetItemText(row, column).utf8_string();
}

// Finds a row by the label in its first column, because the row numbers depend on the device
// model. Gives the first match, or -1 when no row has the label.
long findRow(wxListView* table, const std::string& label)
{
    for (long row = 0; row < table->GetItemCount(); ++row) {
        if (cell(table, row, 0) == label)
            return row;
    }
    return -1;
}

wxListItem columnOf(wxListView* table, int column)
{
    wxListItem item;
    // The mask names the fields GetColumn is asked to fill in; the tests read the heading and the
    // alignment.
    item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT);
    table->GetColumn(column, item);
    return item;
}

// A row over its limit is marked by its background; the text colour is checked separately.
bool isRed(wxListView* table, long row)
{
    return table->GetItemBackgroundColour(row) == *wxRED;
}

// The line height the panel lays its tables out with: a row of a filled
// table.
int lineHeightOf(zvkQZRCalibrationInfoPanel* panel)
{
    wxRect row;
    // Needs a filled value table, since it measures row 0. If that fails, the test is marked as
    // failed and the height of the text is used instead.
    EXPECT_TRUE(panel->GetValueTable()->GetItemRect(0, row));
    return std::max(row.height, zvkGetTextHeight("Gg", panel->GetValueTable()->GetFont()));
}

// A shown frame filled by one panel, on a page of the dialog's colour.
struct PanelFixture {
    // The panel is the page's one sizer item and takes all of its space, so the client size given
    // here becomes the panel's size. The constructor waits for the panel to appear, because the
    // tests go on to read sizes, positions and pixels.
    explicit PanelFixture(wxSize client = wxSize(640, 520))
        : frame(new wxFrame(nullptr, wxID_ANY, "Calibration", wxPoint(0, 0), wxDefaultSize))
    {
        auto* page = new wxPanel(frame.get());
        panel = new zvkQZRCalibrationInfoPanel(page);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(panel, 1, wxEXPAND);
        page->SetSizer(sizer);
        frame->SetClientSize(client);
        frame->Show();
        WaitFor([this] { return panel->IsShownOnScreen(); });
    }

    ScopedWindow<wxFrame> frame;
    // Owned by its parent window, not by this pointer; it is valid as long as the frame.
    zvkQZRCalibrationInfoPanel* panel = nullptr;
};

} // namespace

// Goes from a new panel to a filled one and back, so it also proves that a record without images
// clears what the earlier record had put there.
TEST(CalibrationInfoPanel, WithoutValidDataOnlyTheNoDataTextShows)
{
    PanelFixture fixture;
    zvkQZRCalibrationInfoPanel* panel = fixture.panel;
    // Hidden is not enough: the tables must have lost their columns and the plot its curve, or old
    // data could come back with the next record.
    const auto expectNoData = [&](const char* where) {
        EXPECT_TRUE(panel->GetMessage()->IsShown()) << where;
        EXPECT_EQ(panel->GetMessage()->GetText(), "No calibration data") << where;
        EXPECT_FALSE(panel->GetValueTable()->IsShown()) << where;
        EXPECT_FALSE(panel->GetImageTable()->IsShown()) << where;
        EXPECT_FALSE(panel->GetPlot()->IsShown()) << where;
        EXPECT_EQ(panel->GetValueTable()->GetColumnCount(), 0) << where;
        EXPECT_EQ(panel->GetImageTable()->GetColumnCount(), 0) << where;
        EXPECT_EQ(panel->GetPlot()->GetCurveCount(), 0u) << where;
    };
    expectNoData("new");

    panel->SetCalibration(series());
    EXPECT_FALSE(panel->GetMessage()->IsShown());
    EXPECT_TRUE(panel->GetValueTable()->IsShown());
    EXPECT_TRUE(panel->GetImageTable()->IsShown());
    EXPECT_TRUE(panel->GetPlot()->IsShown());

    zvkQZRCalibration noImages = series();
    // The other values stay as they were; the lack of images alone makes the panel treat the
    // record as no data.
    noImages.images.clear();
    panel->SetCalibration(noImages);
    expectNoData("record without images");
}

TEST(CalibrationInfoPanel, TablesShowTheRecordAndMarkRowsOverTheirLimits)
{
    PanelFixture fixture;
    fixture.panel->SetCalibration(series());
    wxListView* values = fixture.panel->GetValueTable();
    ASSERT_EQ(values->GetColumnCount(), 2);
    EXPECT_EQ(columnOf(values, 0).GetText().utf8_string(), "Parameter");
    EXPECT_EQ(columnOf(values, 1).GetText().utf8_string(), "Value");
    // Eight rows that are there for any of the models tested, and three for the series' errors.
    ASSERT_EQ(values->GetItemCount(), 11);
    EXPECT_EQ(cell(values, 3, 0), "Path to QZR-images files");
    // The folder is shown once here, with its closing slash; the image table then gives bare file
    // names.
    EXPECT_EQ(cell(values, 3, 1), "/data/calibration/");
    EXPECT_EQ(cell(values, 7, 1), "640 x 480");
    // At the limit passes; 0.01 over is red.
    const long area = findRow(values, "Area error");
    const long intensity = findRow(values, "Intensity error");
    ASSERT_GE(area, 0);
    ASSERT_GE(intensity, 0);
    EXPECT_EQ(cell(values, area, 1), "5.00 % (should be less then 5.00 %)");
    EXPECT_FALSE(isRed(values, area));
    EXPECT_EQ(cell(values, intensity, 1), "5.01 % (should be less then 5.00 %)");
    EXPECT_TRUE(isRed(values, intensity));
    EXPECT_EQ(values->GetItemTextColour(intensity), *wxBLACK);
    // Exactly one row may be red, so a limit applied to the wrong row fails here too.
    for (long row = 0; row < values->GetItemCount(); ++row)
        EXPECT_EQ(isRed(values, row), row == intensity) << row;

    wxListView* images = fixture.panel->GetImageTable();
    ASSERT_EQ(images->GetColumnCount(), 6);
    // The sixth column has an empty heading, so the width check below stops after five.
    const std::vector<std::string> headings = {"File name",  "Date and time of capture", "Inner radius irregularity",
                                               "Area error", "Intensity error",          ""};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(columnOf(images, column).GetText().utf8_string(), headings[column]) << column;
    EXPECT_EQ(columnOf(images, 0).GetAlign(), wxLIST_FORMAT_LEFT);
    EXPECT_EQ(columnOf(images, 2).GetAlign(), wxLIST_FORMAT_CENTRE);
    ASSERT_EQ(images->GetItemCount(), 3);
    EXPECT_EQ(cell(images, 0, 0), "one.bmp");
    EXPECT_EQ(cell(images, 0, 2), "4.00 % (tolerance 4.00 %)");
    EXPECT_EQ(cell(images, 1, 2), "4.01 % (tolerance 4.00 %)");
    EXPECT_FALSE(isRed(images, 0));
    EXPECT_TRUE(isRed(images, 1));
    EXPECT_FALSE(isRed(images, 2));
    // Every column shows its heading and its texts whole.
    for (int column = 0; column < 5; ++column) {
        // The column must be wider than the bare text of its heading, as a width equal to it would
        // leave no margin.
        const int heading = zvkGetTextWidth(headings[static_cast<std::size_t>(column)], images->GetFont());
        EXPECT_GT(images->GetColumnWidth(column), heading) << column;
    }
}

TEST(CalibrationInfoPanel, SeriesErrorsOfDaskorModelsOnlyInDebugMode)
{
    const std::vector<std::string> errorRows = {"Radius error", "Area error", "Intensity error"};
    struct Case {
        zvkQZRDeviceModel model;
        bool debug;
        bool shown;
    };
    // Types 2.8 and 1.9 hide the series' errors outside debug mode, and debug mode brings them
    // back for 2.8. Type 2.5 shows them without debug mode.
    for (const Case& c : {Case{{2, 8}, false, false}, Case{{2, 8}, true, true}, Case{{1, 9}, false, false},
                          Case{{2, 5}, false, true}}) {
        // Declared before the fixture, so the services are in place when the panel is filled and
        // are removed after the panel is gone.
        DebugServices services(c.debug);
        PanelFixture fixture;
        fixture.panel->SetCalibration(series("/data/calibration", c.model));
        wxListView* values = fixture.panel->GetValueTable();
        const std::string where = std::to_string(c.model.deviceType) + "." + std::to_string(c.model.deviceSubtype) +
            (c.debug ? " debug" : "");
        // The three error rows are left out altogether, not blanked: 11 - 3 = 8. The image size
        // row therefore moves from 7 to 4.
        EXPECT_EQ(values->GetItemCount(), c.shown ? 11 : 8) << where;
        for (const std::string& label : errorRows)
            EXPECT_EQ(findRow(values, label) >= 0, c.shown) << where << ": " << label;
        // The rows after them move up.
        EXPECT_EQ(cell(values, c.shown ? 7 : 4, 0), "QZR-images size") << where;
    }
}

TEST(CalibrationInfoPanel, PlotOfTheAreaOverTheNoiseLevels)
{
    PanelFixture fixture;
    zvkPlotWindow* plot = fixture.panel->GetPlot();
    // The noise level axis is checked before any record is set: its range of 0 to 255 does not
    // depend on the data.
    const auto* levels = dynamic_cast<const zvkNumericAxis*>(plot->GetXAxis());
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->GetTitle(), "Noise level");
    EXPECT_EQ(levels->GetMin(), 0);
    EXPECT_EQ(levels->GetMax(), 255);
    EXPECT_EQ(levels->GetMajorTicks(), 16);
    EXPECT_TRUE(levels->IsGridShown());
    EXPECT_EQ(levels->GetMinZoomSpan(), 10);
    EXPECT_FALSE(plot->IsLegendShown());
    EXPECT_TRUE(plot->IsZoomEnabled());

    struct Case {
        std::uint32_t zeroLevelArea;
        double top;
    };
    // The top of the area axis is 1.1 times the area at level 0, here 22000. When that area is 0
    // the top comes from 76800 instead, giving 84480, although the other levels still hold areas
    // of up to 19930.
    for (const Case& c : {Case{20000, 1.1 * 20000}, Case{0, 1.1 * 76800}}) {
        zvkQZRCalibration calibration = series();
        calibration.area[0] = c.zeroLevelArea;
        fixture.panel->SetCalibration(calibration);
        // Read again after each record, so the check does not rely on the axis object staying the
        // same.
        const auto* areas = dynamic_cast<const zvkNumericAxis*>(plot->GetYAxis());
        ASSERT_NE(areas, nullptr);
        EXPECT_EQ(areas->GetTitle(), "Area");
        EXPECT_EQ(areas->GetMin(), 0);
        EXPECT_DOUBLE_EQ(areas->GetMax(), c.top);
        // The smallest zoom span follows the top of the axis: 220 for the first case and 844.8 for
        // the second.
        EXPECT_DOUBLE_EQ(areas->GetMinZoomSpan(), c.top / 100);
        EXPECT_EQ(areas->GetMajorTicks(), 5);
        // Still one curve after the second record: a new record replaces the curve and does not
        // add to it.
        ASSERT_EQ(plot->GetCurveCount(), 1u);
        const auto* curve = dynamic_cast<const zvkPointsArray*>(plot->GetCurve(0));
        ASSERT_NE(curve, nullptr);
        ASSERT_EQ(curve->GetCount(), 256);
        // Both ends and two levels between them; a point's position is its level and its value the
        // area, unscaled.
        for (int level : {0, 1, 100, 255}) {
            EXPECT_EQ(curve->GetPosition(level), level);
            EXPECT_EQ(curve->GetValue(level), calibration.area[static_cast<std::size_t>(level)]);
        }
        EXPECT_EQ(curve->GetPen().GetColour(), *wxBLUE);
    }
    EXPECT_DOUBLE_EQ(dynamic_cast<const zvkNumericAxis*>(plot->GetYAxis())->GetMax(), 84480);
}

// Many images: the image table keeps five lines and the plot 140 pixels; in
// a tiny panel nothing gets a negative height.
// A table with no room for its scroll bars gives way altogether: the toolkit
// would give them a negative length.
TEST(CalibrationInfoPanel, ControlsOneUnderTheOther)
{
    struct Case {
        wxSize client;
        bool valueTableShown;
    };
    // The first size has room for the controls. The second is 60 pixels high, less than the plot's
    // minimum alone, so the controls run past the panel's bottom and the minimum heights still
    // hold.
    for (const Case& shown : {Case{wxSize(640, 520), true}, Case{wxSize(400, 60), false}}) {
        const wxSize client = shown.client;
        PanelFixture fixture(client);
        zvkQZRCalibration calibration = series();
        // Forty captures on top of the three in the series make the 43 image rows passed to the
        // layout function below.
        for (int i = 0; i < 40; ++i)
            calibration.AddImage("/data/calibration/more" + std::to_string(i) + ".bmp", onMarch5(10, i), 1, 1, 1);
        fixture.panel->SetCalibration(calibration);
        ASSERT_TRUE(WaitFor([&] { return fixture.panel->GetClientSize() == client; }));
        // Sends the size event by hand, so the layout has surely run for this size with the tables
        // filled before the rectangles are read.
        wxSizeEvent size(fixture.panel->GetSize());
        fixture.panel->ProcessWindowEvent(size);
        const int line = lineHeightOf(fixture.panel);
        // The line height is measured from the panel itself, as it depends on the font and the
        // platform. The panel's controls are compared with this result, and the minimum heights
        // are then checked on the result itself.
        const zvkCalibrationPanelPlaces places = zvkPlaceCalibrationControls(client.x, client.y, line, 11, 43);
        const auto rectOf = [](const wxWindow* window) {
            const wxRect r = window->GetRect();
            return zvkRect(r.x, r.y, r.width, r.height);
        };
        EXPECT_EQ(rectOf(fixture.panel->GetValueTable()), places.valueTable);
        EXPECT_EQ(rectOf(fixture.panel->GetImageTable()), places.imageTable);
        EXPECT_EQ(rectOf(fixture.panel->GetPlot()), places.plot);
        EXPECT_GE(places.plot.size.y, 140);
        EXPECT_GE(places.imageTable.size.y, 5 * line);
        EXPECT_GE(places.valueTable.size.y, 0);
        EXPECT_EQ(fixture.panel->GetValueTable()->IsShown(), shown.valueTableShown);
        EXPECT_TRUE(fixture.panel->GetImageTable()->IsShown());
    }
}

// In a panel narrower than the image table's columns the columns keep the
// width of their texts and the table shows a scroll bar along its bottom,
// where its last rows leave the table empty otherwise, without the pointer
// over it.
TEST(CalibrationInfoPanel, ANarrowPanelShowsTheImageTablesScrollBar)
{
    PanelFixture fixture(wxSize(420, 560));
    fixture.panel->SetCalibration(series());
    wxListView* images = fixture.panel->GetImageTable();
    ASSERT_TRUE(WaitFor([&] { return images->GetSize().x == 420; }));
    int columnsWidth = 0;
    for (int column = 0; column < images->GetColumnCount(); ++column)
        columnsWidth += images->GetColumnWidth(column);
    // The precondition of this test: if the columns fitted into the table, there would be no
    // scroll bar to look for.
    ASSERT_GT(columnsWidth, images->GetClientSize().x);
    EXPECT_GT(images->GetColumnWidth(2), zvkGetTextWidth("4.00 % (tolerance 4.00 %)", images->GetFont()));
    Settle();

    const wxImage screen = GrabOnScreen(fixture.frame.get());
    ASSERT_TRUE(screen.IsOk());
    // The picture covers the frame, so the table's screen position is made relative to the frame's
    // corner.
    const wxPoint table = images->GetScreenPosition() - fixture.frame->GetScreenPosition();
    // Six pixels above the table's lower edge, which is inside the scroll bar when there is one.
    const int bottomRow = table.y + images->GetSize().y - 6;
    const wxColour background = images->GetBackgroundColour();
    int marked = 0;
    // Two pixels are left out at either end, so a border of the table is not counted as part of
    // the scroll bar.
    for (int x = table.x + 2; x < table.x + images->GetSize().x - 2; ++x) {
        const wxColour pixel(screen.GetRed(x, bottomRow), screen.GetGreen(x, bottomRow), screen.GetBlue(x, bottomRow));
        marked += pixel != background ? 1 : 0;
    }
    // Without a scroll bar this line of pixels is plain background, and the count stays near 0. A
    // failure here does not end the test, so the picture below is saved for that case as well.
    EXPECT_GT(marked, 20) << "no scroll bar along the table's bottom";
    SaveScreenshot(screen, "calibration_panel_narrow");
}

// A picture to look at: the red rows, the columns wide enough for their
// texts, the plot under the tables.
TEST(CalibrationInfoPanel, Screenshots)
{
    for (const int language : {0, 1}) {
        // The language is set before the panel is made, so its texts are created in that language.
        ASSERT_TRUE(zvkSetLanguage(language));
        PanelFixture fixture(wxSize(760, 560));
        fixture.panel->SetCalibration(series());
        Settle();
        EXPECT_TRUE(SaveShot(fixture.panel, language == 0 ? "calibration_panel_en" : "calibration_panel_ru").IsOk());
    }
    // The language is shared by the whole program, and the other tests compare English texts.
    zvkSetLanguage(0);
}
