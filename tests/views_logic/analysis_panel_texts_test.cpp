/*
 * Checks the texts made from a point under the mouse, a histogram bar and a histogram's statistics
 * by calling the functions directly, without a window. The wording follows the process-wide
 * language, so tests that compare whole texts select it first, and those that switch to Russian go
 * back to 0.
 */
#include "views/analysis_panel_texts.h"

#include "foundation/language.h"
#include "imaging/qzr_image_histogram.h"
#include "tests/support/modal_recorder.h"
#include "views/qzr_image_panel_events.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Position and sector count from 0, and a sector of -1 means none. The noPoint flag keeps its
// default.
zvkQZRImageMouseMoveEvent pointAt(int x, int y, int intensity, int sector, const std::string& description)
{
    zvkQZRImageMouseMoveEvent event;
    event.x = x;
    event.y = y;
    event.intensity = intensity;
    event.sector = sector;
    event.sectorDescription = description;
    return event;
}

} // namespace

// Position and sector gain one for display while the intensity stays as it is: (9, 19) in sector 2
// reads (10, 20) and sector 3.
TEST(AnalysisPanelTexts, PointStatusIsOneBasedWithItsSectorOnASecondLine)
{
    ModalRecorder recorder;
    ASSERT_TRUE(zvkSetLanguage(0));
    // Carries otherwise valid values, so the empty text can only come from noPoint.
    zvkQZRImageMouseMoveEvent outside = pointAt(3, 4, 200, 1, "Heart");
    outside.noPoint = true;
    EXPECT_EQ(zvkImagePointStatusText(outside), "");
    // Without a sector the second line is dropped even though a description is given.
    EXPECT_EQ(zvkImagePointStatusText(pointAt(0, 0, 0, -1, "Heart")), "Position: (1, 1) Intensity: 0");
    // A sector without description: no colon after its number.
    EXPECT_EQ(zvkImagePointStatusText(pointAt(9, 19, 155, 0, "")),
              "Position: (10, 20) Intensity: 155\nSector number: 1");
    EXPECT_EQ(zvkImagePointStatusText(pointAt(9, 19, 155, 2, "Heart")),
              "Position: (10, 20) Intensity: 155\nSector number: 3: Heart");
    ASSERT_TRUE(zvkSetLanguage(1));
    EXPECT_EQ(zvkImagePointStatusText(pointAt(9, 19, 155, 2, "Heart")),
              "Положение: (10, 20) Интенсивность: 155\nНомер сектора: 3: Heart");
    zvkSetLanguage(0);
    EXPECT_TRUE(recorder.messages().empty());
}

// Every tilde has to go, the closing pair included, while the word between them stays.
TEST(AnalysisPanelTexts, SectorDescriptionsCannotStartMarkupCodes)
{
    const std::string text = zvkImagePointStatusText(pointAt(0, 0, 1, 0, "~b~Liver~~"));
    EXPECT_EQ(text.find('~'), std::string::npos) << text;
    EXPECT_NE(text.find("Liver"), std::string::npos);
}

TEST(AnalysisPanelTexts, ReadoutsSayNoOffTheBars)
{
    ASSERT_TRUE(zvkSetLanguage(0));
    const zvkHistogramReadoutTexts none = zvkHistogramReadouts(-1, -1);
    EXPECT_EQ(none.intensity, "Intensity: no");
    EXPECT_EQ(none.counter, "Pixel count: no");
    // Intensity 0 is a real bar and must not be mistaken for the -1 that stands for none.
    const zvkHistogramReadoutTexts bar = zvkHistogramReadouts(0, 123456);
    EXPECT_EQ(bar.intensity, "Intensity: 0");
    EXPECT_EQ(bar.counter, "Pixel count: 123456");
    ASSERT_TRUE(zvkSetLanguage(1));
    EXPECT_EQ(zvkHistogramReadouts(-1, -1).intensity, "Интенсивность: нет");
    zvkSetLanguage(0);
}

// With no pixels counted, the mean and the RMS error must still come out as 0 and not as the
// result of a division by zero.
TEST(AnalysisPanelTexts, StatisticsOfAnEmptyHistogramAreAllZero)
{
    ASSERT_TRUE(zvkSetLanguage(0));
    EXPECT_EQ(zvkSpectrumStatisticsText(zvkQZRImageHistogram()),
              "Maximum intensity: 0\nMinimum intensity: 0\nMean intensity: 0\nRMS error of intensity: 0\n"
              "Peak intensity: 0\nSpectrum width: 0");
}
