/*
 * Checks the text rows that describe a calibration record: label and value rows for the series,
 * and one row for each of its images. The tests start from the record that series() builds and
 * alter single fields to reach other cases, so the expected percentages follow from the numbers
 * set there. A row holds its cells and an over-limit mark, and the two are compared separately.
 * The chosen language outlasts a test, and the English texts expected here need language 0.
 */
#include "views/calibration_info_rows.h"

#include "foundation/date_time.h"
#include "foundation/language.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using boost::posix_time::ptime;

ptime onMarch5(int hours, int minutes, int seconds)
{
    return ptime(boost::gregorian::date(2024, 3, 5), boost::posix_time::time_duration(hours, minutes, seconds));
}

const ptime calibrated = onMarch5(9, 15, 0);
const ptime firstCapture = onMarch5(9, 20, 0);
const ptime lastCapture = onMarch5(9, 31, 7);

// A valid series of three captures by a Pro model; the series' intensity
// error is just over its limit, its area error just at it.
zvkQZRCalibration series()
{
    zvkQZRCalibration c;
    c.minimumNoise = 10;
    c.maximumNoise = 200;
    // Gives each noise level its own area, 20000 at level 0, 19930 at level 1 and so on, so a row
    // showing the area of a wrong level would not match.
    for (int level = 0; level < zvkQZRCalibration::LevelCount; ++level)
        c.area[level] = static_cast<std::uint32_t>(20000 - 70 * level);
    c.radius = 100;
    c.width = 640;
    c.height = 480;
    c.radiusError = 0.3;
    c.areaError = 5.0;
    c.intensityError = 5.01;
    c.calibrationTime = calibrated;
    // This model gets a row with its name and is not one of those that hide the errors, so the
    // first test sees the full set of rows.
    c.deviceModel = zvkQZRDeviceModel(2, 5);
    c.AddImage("/data/calibration/one.bmp", firstCapture, 4.0, 15.0, 8.0);
    // The latest capture sits in the middle, so neither the first image's time nor the last one's
    // gives the expected date.
    c.AddImage("/data/calibration/two.bmp", lastCapture, 4.01, 0.0, 0.0);
    c.AddImage("/data/calibration/three.bmp", firstCapture, 0.0, 2.5, 8.01);
    return c;
}

std::vector<std::string> labelsOf(const std::vector<zvkCalibrationRow>& rows)
{
    std::vector<std::string> labels;
    for (const zvkCalibrationRow& row : rows)
        labels.push_back(row.cells.at(0));
    return labels;
}

std::vector<std::string> withModel(std::vector<std::string> labels)
{
    labels.insert(labels.begin(), "QZR-device model:");
    return labels;
}

} // namespace

TEST(CalibrationInfoRows, ValuesOfTheSeriesWithTheirLimits)
{
    ModalRecorder recorder;
    const zvkQZRCalibration calibration = series();
    ASSERT_TRUE(calibration.IsValid());
    // The level is worked out from the record, so the area and threshold rows are compared with
    // the level it yields and not with a fixed number.
    const int level = calibration.GetNoiseLevel();
    const std::vector<zvkCalibrationRow> expected = {
        {{"Date and time of calibration", zvkDateTimeToText(calibrated)}, false},
        {{"Date and time of QZR-images capture", zvkDateTimeToText(lastCapture)}, false},
        {{"QZR-device model:", calibration.deviceModel.GetDisplayName()}, false},
        {{"Path to QZR-images files", "/data/calibration/"}, false},
        {{"Radius error", "0.30 % (should be less then 0.50 %)"}, false},
        {{"Area error", "5.00 % (should be less then 5.00 %)"}, false},
        {{"Intensity error", "5.01 % (should be less then 5.00 %)"}, true},
        {{"QZR-images size", "640 x 480"}, false},
        {{"Inner glow radius", "100"}, false},
        {{"Area", std::to_string(calibration.area[level])}, false},
        {{"Threshold intensity", std::to_string(level)}, false},
    };
    const std::vector<zvkCalibrationRow> rows = zvkCalibrationValueRows(calibration, false);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].cells, expected[i].cells) << i;
        // A value equal to its limit is not over: the area error of 5.00 stays unmarked and the
        // intensity error of 5.01 is marked, though both are shown against 5.00.
        EXPECT_EQ(rows[i].overLimit, expected[i].overLimit) << i;
    }
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(CalibrationInfoRows, OptionalRowsAndTheDaskorErrors)
{
    zvkQZRCalibration calibration = series();
    // Unknown times drop both date rows, which leaves the path as the first row unless the model's
    // row precedes it.
    calibration.calibrationTime = ptime(boost::posix_time::not_a_date_time);
    calibration.latestCaptureTime = ptime(boost::posix_time::not_a_date_time);
    const std::vector<std::string> withErrors =
        {"Path to QZR-images files", "Radius error",      "Area error", "Intensity error",
         "QZR-images size",          "Inner glow radius", "Area",       "Threshold intensity"};
    const std::vector<std::string> modelWithErrors = withModel(withErrors);
    const std::vector<std::string> modelWithoutErrors = withModel(
        {"Path to QZR-images files", "QZR-images size", "Inner glow radius", "Area", "Threshold intensity"});
    const struct {
        zvkQZRDeviceModel model;
        bool debug;
        std::vector<std::string> labels;
    } cases[] = {
        {zvkQZRDeviceModel(0, 0), false, withErrors},
        {zvkQZRDeviceModel(2, 11), false, withErrors},
        {zvkQZRDeviceModel(1, 1), false, modelWithErrors},
        // Daskor models hide the series' errors outside debug mode.
        {zvkQZRDeviceModel(2, 8), false, modelWithoutErrors},
        {zvkQZRDeviceModel(1, 9), false, modelWithoutErrors},
        {zvkQZRDeviceModel(2, 8), true, modelWithErrors},
    };
    for (const auto& c : cases) {
        // Only the model changes in the record, so a difference in labels comes from the model or
        // the debug flag.
        calibration.deviceModel = c.model;
        EXPECT_EQ(labelsOf(zvkCalibrationValueRows(calibration, c.debug)), c.labels)
            << c.model.deviceType << "." << c.model.deviceSubtype << (c.debug ? " debug" : "");
    }
}

TEST(CalibrationInfoRows, OneRowPerImageMarkedWhenAnErrorIsOver)
{
    const std::vector<zvkCalibrationRow> rows = zvkCalibrationImageRows(series());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].cells,
              (std::vector<std::string>{"one.bmp", zvkDateTimeToText(firstCapture), "4.00 % (tolerance 4.00 %)",
                                        "15.00 % (tolerance 15.00 %)", "8.00 % (tolerance 8.00 %)"}));
    EXPECT_FALSE(rows[0].overLimit);
    EXPECT_EQ(rows[1].cells.at(0), "two.bmp");
    EXPECT_EQ(rows[1].cells.at(2), "4.01 % (tolerance 4.00 %)");
    // One error over its tolerance marks the whole row: here 4.01 against 4.00, with the other two
    // at zero.
    EXPECT_TRUE(rows[1].overLimit);
    EXPECT_EQ(rows[2].cells.at(4), "8.01 % (tolerance 8.00 %)");
    EXPECT_TRUE(rows[2].overLimit);
}

TEST(CalibrationInfoRows, NothingForARecordThatIsNotValid)
{
    zvkQZRCalibration calibration = series();
    // Equal noise bounds make the record invalid although its images are still there, so the rows
    // must depend on validity and not on how much data there is.
    calibration.minimumNoise = calibration.maximumNoise;
    EXPECT_TRUE(zvkCalibrationValueRows(calibration, true).empty());
    EXPECT_TRUE(zvkCalibrationImageRows(calibration).empty());
    EXPECT_TRUE(zvkCalibrationValueRows(zvkQZRCalibration(), true).empty());
    EXPECT_TRUE(zvkCalibrationImageRows(zvkQZRCalibration()).empty());
}

TEST(CalibrationInfoRows, RussianLabels)
{
    ModalRecorder recorder;
    ASSERT_TRUE(zvkSetLanguage(1));
    const std::vector<zvkCalibrationRow> rows = zvkCalibrationValueRows(series(), false);
    // Goes back to language 0 before the assertion below, which would leave the test at once on
    // failure and keep Russian on for later tests.
    zvkSetLanguage(0);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().cells.at(0), "Дата и время калибровки");
    EXPECT_EQ(rows.back().cells.at(0), "Пороговая интенсивность");
    EXPECT_TRUE(recorder.messages().empty());
}
