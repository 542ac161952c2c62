/*
 * Checks how a subject's personal data is read from and written to the document inside a capture
 * storage. The person object and the test share one storage, so a value set through either side is
 * seen through the other. The birth day is worked out on reading: a stored date comes first, then
 * a stored age counted back from today, then today itself. The last test checks that counting back
 * on its own with fixed dates.
 */
#include "foundation/date_time.h"
#include "shell/human_personal_data.h"
#include "shell/qzr_capture_storage.h"

#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian.hpp>

#include <memory>

namespace {

using boost::gregorian::date;

std::shared_ptr<zvkQZRCaptureStorage> emptyStorage()
{
    return std::make_shared<zvkQZRCaptureStorage>("", -1);
}

} // namespace

TEST(HumanPersonalData, TextsAndStrictSex)
{
    const auto storage = emptyStorage();
    zvkHumanPersonalData person(storage);
    EXPECT_EQ(person.GetName(), "");
    EXPECT_EQ(person.GetSex(), 0);
    person.SetName("Ivanov");
    person.SetComment("left-handed");
    person.SetSex(2);
    EXPECT_EQ(storage->GetName(), "Ivanov");
    EXPECT_EQ(person.GetComment(), "left-handed");
    EXPECT_EQ(person.GetSex(), 2);
    // The number 2 stored before is replaced by text; text isn't converted, so the sex reads as 0
    // and not as 1.
    storage->GetDocument().SetString("Sex", "1");
    EXPECT_EQ(person.GetSex(), 0);
}

TEST(HumanPersonalData, BirthDayFromTheDateTheAgeOrToday)
{
    const auto storage = emptyStorage();
    zvkHumanPersonalData person(storage);
    zvkFrame& document = storage->GetDocument();
    const date today = zvkToday();

    EXPECT_EQ(person.GetBirthDay(), today);
    EXPECT_EQ(person.GetAge(), 0);

    document.SetUInt("Age", 30);
    EXPECT_EQ(person.GetBirthDay(), zvkBirthDayFromAge(today, 30));
    EXPECT_EQ(person.GetBirthDay().year(), today.year() - 30);
    EXPECT_EQ(person.GetAge(), 30);

    // An age the calendar cannot go back to.
    document.SetUInt("Age", 4294967295u);
    EXPECT_TRUE(person.GetBirthDay().is_not_a_date());
    EXPECT_EQ(person.GetAge(), 0);
    // 65566 cut to 16 bits would be 30 and give a believable but false birth day.
    document.SetUInt("Age", 65536 + 30); // not narrowed into a valid year
    EXPECT_TRUE(person.GetBirthDay().is_not_a_date());

    // An Age of another type counts as none.
    document.SetLong("Age", 30);
    EXPECT_EQ(person.GetBirthDay(), today);

    // A stored date comes first.
    person.SetBirthDay(date(1970, 5, 17));
    EXPECT_EQ(document.GetString("BirthDay", ""), "19700517");
    EXPECT_EQ(person.GetBirthDay(), date(1970, 5, 17));
    EXPECT_EQ(person.GetAge(), zvkGetFullYears(date(1970, 5, 17), today));

    // Damaged text still counts as a stored date: the result is no date, without falling back to
    // the age or to today.
    document.SetString("BirthDay", "1970-13");
    EXPECT_TRUE(person.GetBirthDay().is_not_a_date());
    EXPECT_EQ(person.GetAge(), 0);

    person.SetBirthDay(date(boost::date_time::not_a_date_time));
    // The default "absent" tells an empty stored text from a missing key.
    EXPECT_EQ(document.GetString("BirthDay", "absent"), "");
}

TEST(HumanPersonalData, AgeGoesBackToTheSameDayOrTheLastOfFebruary)
{
    // 2023 has no 29 February, so the day is drawn back to the 28th; four years back the 29th
    // exists and stays.
    EXPECT_EQ(zvkBirthDayFromAge(date(2024, 2, 29), 1), date(2023, 2, 28));
    EXPECT_EQ(zvkBirthDayFromAge(date(2024, 2, 29), 4), date(2020, 2, 29));
    EXPECT_EQ(zvkBirthDayFromAge(date(2026, 12, 16), 0), date(2026, 12, 16));
    // Boost's calendar starts with the year 1400: 2026 - 626 just reaches it, while 627 would need
    // 1399.
    EXPECT_EQ(zvkBirthDayFromAge(date(2026, 12, 16), 626), date(1400, 12, 16));
    EXPECT_TRUE(zvkBirthDayFromAge(date(2026, 12, 16), 627).is_not_a_date());
    EXPECT_TRUE(zvkBirthDayFromAge(date(boost::date_time::not_a_date_time), 1).is_not_a_date());
}
