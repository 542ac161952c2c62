/*
 * Checks how zvkProgramInformation turns the fixed-size source block into texts, a version and a
 * build time. The first test reads the record built into the program; the others fill a block by
 * hand to reach rejected dates, unterminated fields and oversized version numbers.
 */
#include "foundation/program_info_block.h"
#include "foundation/program_information.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

TEST(ProgramInformation, ThisBuildsRecord)
{
    const zvkProgramInformation& info = zvkGetProgramInformation();
    EXPECT_EQ(info.GetName(), "Rostrix");
    EXPECT_EQ(info.GetCompanyName(), "Tamzo Software");
    EXPECT_EQ(info.GetShortCompanyName(), "Tamzo");
    EXPECT_EQ(info.GetLanguages(), "eng,rus");
    EXPECT_EQ(info.GetVersionText(), "1.0.1");
    EXPECT_FALSE(info.GetBuildDateTime().is_special());
    EXPECT_EQ(std::memcmp(programInfoSourceBlock.tag, "ZVK_PRODUCT_INFO", 16), 0);
    // The same object comes back on each call, so references to it can be kept.
    EXPECT_EQ(&info, &zvkGetProgramInformation());
}

namespace {

ProgramInfoSourceBlock makeBlock(const char* buildDate)
{
    // Zeroed first, so text fields not filled below read as empty.
    ProgramInfoSourceBlock block{};
    std::memcpy(block.tag, "ZVK_PRODUCT_INFO", 16);
    std::strcpy(block.programName, "Rostrix");
    std::strcpy(block.buildDate, buildDate);
    block.versionMajor = 0x10002; // the record keeps 16 bits
    block.versionMinor = 0;
    block.versionBuild = 1;
    return block;
}

} // namespace

TEST(ProgramInformation, ReadsBuildDateInBasicIsoForm)
{
    // The build date text contains day and month names, which follow LC_TIME.
    std::setlocale(LC_TIME, "C");
    const zvkProgramInformation info(makeBlock("20080226T125756"));
    EXPECT_EQ(boost::posix_time::to_iso_string(info.GetBuildDateTime()), "20080226T125756");
    EXPECT_EQ(info.GetBuildDateText(), "Tue Feb 26 12:57:56 2008");
    // 0x10002 cut to 16 bits is 2, hence the major version.
    EXPECT_EQ(info.GetVersionText(), "2.0.1");
}

TEST(ProgramInformation, RejectedBuildDateLeavesNotADateTime)
{
    // The third text has the right form but month 13, so the values are checked as well as the
    // layout.
    for (const char* text : {"", "2008-02-26 12:57:56", "20081326T125756", "garbage"}) {
        const zvkProgramInformation info(makeBlock(text));
        EXPECT_TRUE(info.GetBuildDateTime().is_not_a_date_time()) << text;
        EXPECT_EQ(info.GetBuildDateText(), "") << text;
    }
}

TEST(ProgramInformation, TextFieldsEndAtTheFirstNul)
{
    ProgramInfoSourceBlock block = makeBlock("20080226T125756");
    std::memset(block.companyName, 'x', sizeof block.companyName); // no terminator at all
    // Six bytes are copied, so "zo" does sit behind the NUL and must not show up in the result.
    std::memcpy(block.shortCompanyName, "Tam\0zo", 6);
    const zvkProgramInformation info(block);
    EXPECT_EQ(info.GetCompanyName(), std::string(128, 'x'));
    EXPECT_EQ(info.GetShortCompanyName(), "Tam");
}
