/*
 * Checks that dates and date-times become compact ISO texts and read back unchanged. The writers
 * give an empty text for special values, and the readers give a not-a-date value for texts they
 * reject. Fixed examples come first, then special values, malformed texts and randomly damaged
 * ones, where whatever is still accepted must survive another write and read.
 */
#include "foundation/date_time.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include <random>

using boost::gregorian::date;
using boost::posix_time::ptime;
using boost::posix_time::time_duration;

TEST(DateTimeIso, DatesWriteAndReadBack)
{
    EXPECT_EQ(zvkDateToIsoString(date(2008, 2, 26)), "20080226");
    // 1400-01-01 and 9999-12-31 are the ends of the range that the Boost date type supports;
    // 2000-02-29 is a leap day.
    for (const date& d : {date(1400, 1, 1), date(2000, 2, 29), date(2008, 2, 26), date(9999, 12, 31)})
        EXPECT_EQ(zvkDateFromIsoString(zvkDateToIsoString(d)), d) << d;
}

TEST(DateTimeIso, DateTimesWriteAndReadBack)
{
    const ptime moment(date(2008, 2, 26), time_duration(12, 57, 56));
    EXPECT_EQ(zvkDateTimeToIsoString(moment), "20080226T125756");
    EXPECT_EQ(zvkDateTimeFromIsoString("20080226T125756"), moment);
    // The date reader accepts a full date-time and drops the time.
    EXPECT_EQ(zvkDateFromIsoString("20080226T125756"), date(2008, 2, 26));

    // The text must carry the 250 microseconds, or the value read back would differ.
    const ptime fractional(date(2008, 2, 26), time_duration(0, 0, 1) + boost::posix_time::microseconds(250));
    EXPECT_EQ(zvkDateTimeFromIsoString(zvkDateTimeToIsoString(fractional)), fractional);
}

TEST(DateTimeIso, DateDigitsAloneAreMidnight)
{
    EXPECT_EQ(zvkDateTimeFromIsoString("20080226"), ptime(date(2008, 2, 26)));
    EXPECT_EQ(zvkDateFromIsoString("20080226"), date(2008, 2, 26));
}

TEST(DateTimeIso, WritersGiveEmptyTextForSpecialValues)
{
    for (const date& d : {date(boost::gregorian::not_a_date_time), date(boost::gregorian::pos_infin),
                          date(boost::gregorian::neg_infin)})
        EXPECT_EQ(zvkDateToIsoString(d), "") << d;
    // One day after the last supported date must give an empty text, not an exception.
    EXPECT_EQ(zvkDateToIsoString(date(9999, 12, 31) + boost::gregorian::days(1)), "");
    EXPECT_EQ(zvkDateTimeToIsoString(ptime(boost::posix_time::not_a_date_time)), "");
    EXPECT_EQ(zvkDateTimeToIsoString(ptime(boost::posix_time::pos_infin)), "");
    // A valid date does not help when the time is special: the whole moment counts as special.
    EXPECT_EQ(zvkDateTimeToIsoString(ptime(date(2008, 2, 26), time_duration(boost::posix_time::not_a_date_time))), "");
}

TEST(DateTimeIso, RejectedTextsGiveNotADateTime)
{
    // Both readers must refuse each of these. Among them are month 13, 30 February, 29 February of
    // 2007, which is no leap year, and 1399, the year before the supported range. A 'T' needs a
    // time after it, and dashes, colons, a leading space or a sign are not skipped over.
    const char* rejected[] = {
        "",
        "T",
        "2008",
        "abc",
        "20081326",
        "20080230",
        "20070229",
        "13991231",
        "2008-02-26",
        "20080226T",
        "20081326T000000",
        "20080230T120000",
        "20080226T12:57:56",
        " 20080226T125756",
        "-20080226",
        "T125756",
        "99991231T240000", // runs into a year the library cannot hold
    };
    for (const char* text : rejected) {
        EXPECT_TRUE(zvkDateFromIsoString(text).is_not_a_date()) << '"' << text << '"';
        EXPECT_TRUE(zvkDateTimeFromIsoString(text).is_not_a_date_time()) << '"' << text << '"';
    }
}

// Subject files carry these texts: damaged ones must never throw or read
// out of bounds, and whatever is read must write back to itself.
TEST(DateTimeIso, DamagedTextsReadCleanly)
{
    const std::string seeds[] = {"20080226T125756", "20080226", "99991231T235959.999999", "14000101T000000"};
    const std::string alphabet = "0123456789T.:-+ ,\xff";
    // A fixed seed makes a failure repeatable. The raw numbers are used with a remainder because
    // the standard fixes the generator's output but not that of the distributions.
    std::mt19937 random(20080226);
    for (const std::string& seed : seeds) {
        // Covers each cut from the empty text to the whole seed, including those inside the date
        // and right after the 'T'.
        for (std::size_t length = 0; length <= seed.size(); ++length) {
            const std::string truncated = seed.substr(0, length);
            EXPECT_NO_THROW(zvkDateTimeFromIsoString(truncated)) << truncated;
        }
        for (int round = 0; round < 2000; ++round) {
            std::string text = seed;
            const int edits = 1 + static_cast<int>(random() % 4);
            for (int e = 0; e < edits; ++e) {
                const std::size_t at = text.empty() ? 0 : random() % text.size();
                const char c = alphabet[random() % alphabet.size()];
                // 0 overwrites, 1 inserts and 2 erases a character. The checks for empty text
                // guard the remainder above and the access by position.
                const auto edit = random() % 3;
                if (edit == 0 && !text.empty())
                    text[at] = c;
                else if (edit == 1)
                    text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c);
                else if (!text.empty())
                    text.erase(at, 1);
            }
            ptime read;
            ASSERT_NO_THROW(read = zvkDateTimeFromIsoString(text)) << text;
            ASSERT_NO_THROW(zvkDateFromIsoString(text)) << text;
            // Some edits still give a valid text, such as 20080216. Values are compared, not
            // texts, because different texts can mean one moment: 20080226 reads as midnight, just
            // as 20080226T000000 does.
            if (zvkIsValidDateTime(read)) {
                EXPECT_EQ(zvkDateTimeFromIsoString(zvkDateTimeToIsoString(read)), read) << text;
            }
        }
    }
}
