/*
 * Checks the name and value rows that describe an image, in their order and with their texts.
 * Size, centre and orientation appear in both cases, while the rows for time, model and semiaxes
 * depend on their data being known. Names follow the current language, so the tests set it before
 * they ask for rows.
 */
#include "views/image_information_rows.h"

#include "foundation/date_time.h"
#include "foundation/language.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include <numbers>
#include <string>
#include <vector>

namespace {

// Names and values are compared as separate lists, so a failure shows whether a row is missing or
// only its text differs.
std::vector<std::string> names(const std::vector<zvkInformationRow>& rows)
{
    std::vector<std::string> result;
    for (const zvkInformationRow& row : rows)
        result.push_back(row.name);
    return result;
}

std::vector<std::string> values(const std::vector<zvkInformationRow>& rows)
{
    std::vector<std::string> result;
    for (const zvkInformationRow& row : rows)
        result.push_back(row.value);
    return result;
}

} // namespace

TEST(ImageInformationRows, UnknownTimeModelAndEllipseLeaveTheirRowsOut)
{
    ModalRecorder recorder;
    ASSERT_TRUE(zvkSetLanguage(0));
    zvkQZRAttributes attributes;
    // Positions are shown one-based, so -1 turns into 0 here and 159 into 160 in the next test.
    attributes.SetCentre(-1, -1, 0);
    // A default ptime is not_a_date_time, which leaves the capture row out.
    const auto rows = zvkImageInformationRows(attributes, boost::posix_time::ptime(), 320, 240);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"Image size", "Center position", "Ellipse orientation"}));
    // An unset centre shows as (0, 0).
    EXPECT_EQ(values(rows), (std::vector<std::string>{"(320, 240)", "(0, 0)", "0\u00b0"}));
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(ImageInformationRows, EveryFactOfACapturedImage)
{
    ASSERT_TRUE(zvkSetLanguage(0));
    zvkQZRAttributes attributes;
    attributes.SetCentre(159, 119, 0);
    // 90.5 degrees: rounded half away from zero.
    attributes.SetOrientation(90.5 * std::numbers::pi / 180);
    // a is bound to the width, b to the height: the height's comes first.
    attributes.SetEllipseSemiaxes(60, 45, 0);
    attributes.SetDeviceModel(2, 6);
    const boost::posix_time::ptime captured(boost::gregorian::date(2008, 2, 26),
                                            boost::posix_time::time_duration(12, 57, 56));
    const auto rows = zvkImageInformationRows(attributes, captured, 320, 240);
    EXPECT_EQ(names(rows),
              (std::vector<std::string>{"Date and time of capture", "QZR-device model", "Image size", "Center position",
                                        "Ellipse orientation", "Ellipse semiaxes"}));
    EXPECT_EQ(values(rows),
              (std::vector<std::string>{zvkDateTimeToText(captured), attributes.GetDeviceModel().GetDisplayName(),
                                        "(320, 240)", "(160, 120)", "91\u00b0", "45, 60"}));

    ASSERT_TRUE(zvkSetLanguage(1));
    // The size is at index 2 because the capture time and the model come before it; without them
    // it would be first.
    EXPECT_EQ(zvkImageInformationRows(attributes, captured, 320, 240)[2].name, "Размер изображения");
    // Leaves language 0 for the tests that follow.
    zvkSetLanguage(0);
}
