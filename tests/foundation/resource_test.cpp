/*
 * Checks that the embedded resources agree with the source tree. Two tests walk folders below
 * ROSTRIX_SOURCE_DIR and compare them with what zvkLoadResource returns or embeddedResources
 * lists; the last one checks the lookup rules with fixed names. Both walks count what they visit,
 * because a loop over an empty folder would pass without having checked anything.
 */
#include "foundation/binary_reader.h"
#include "foundation/resource.h"
#include "foundation/text_conversion.h"
#include "platform/embedded_resources.h"
#include "tests/support/file_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

namespace {

std::string utf16leToUtf8(const unsigned char* bytes, std::size_t size)
{
    // The size is in bytes, so half of it is the number of UTF-16 units to read.
    std::u16string units;
    EXPECT_TRUE(zvkBinaryReader(bytes, size).ReadUtf16(size / 2, units));
    return zvkWideToNarrow(units);
}

} // namespace

TEST(Resource, EveryDictionaryIsEmbeddedAsUtf16WithMark)
{
    const std::filesystem::path folder = std::filesystem::path(ROSTRIX_SOURCE_DIR) / "resources/dictionaries";
    int dictionaries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".utr")
            continue;
        const std::string name = entry.path().stem().string();
        std::size_t size = 0;
        const auto* bytes = static_cast<const unsigned char*>(zvkLoadResource(name, "DICTIONARY", &size));
        ASSERT_NE(bytes, nullptr) << name;
        // This must stop the test before the mark is read and before size - 2, which would wrap to
        // a huge count for a smaller size.
        ASSERT_GE(size, 2u);
        EXPECT_EQ(bytes[0], 0xFF);
        EXPECT_EQ(bytes[1], 0xFE);
        EXPECT_EQ(size % 2, 0u);
        EXPECT_EQ(utf16leToUtf8(bytes + 2, size - 2), readFileBytes(entry.path())) << name;
        ++dictionaries;
    }
    EXPECT_GT(dictionaries, 0);
}

// The translators' term lists live beside the dictionaries but are no texts
// of the program.
TEST(Resource, TermListsAreNotEmbedded)
{
    const std::filesystem::path folder = std::filesystem::path(ROSTRIX_SOURCE_DIR) / "resources/dictionaries/terms";
    int lists = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().stem().string();
        // The comparison below is exact, so the stem is put in upper case first. The lambda takes
        // an unsigned char because toupper is undefined for negative values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        for (const EmbeddedResource& resource : embeddedResources())
            EXPECT_NE(std::string(resource.name), name) << resource.type;
        ++lists;
    }
    EXPECT_GT(lists, 0);
}

TEST(Resource, LookupIgnoresCaseAndKnowsOnlyTheProgram)
{
    std::size_t size = 0;
    const void* upper = zvkLoadResource("TR_LOCALE", "DICTIONARY", &size);
    ASSERT_NE(upper, nullptr);
    // The same pointer must come back, not just equal bytes.
    EXPECT_EQ(zvkLoadResource("tr_Locale", "dictionary"), upper);
    EXPECT_EQ(zvkLoadResource("tr_Locale", "DICTIONARY", nullptr, "other.dll"), nullptr);
    EXPECT_EQ(zvkLoadResource("tr_Missing", "DICTIONARY"), nullptr);
    EXPECT_EQ(zvkLoadResource("tr_Locale", "BITMAP"), nullptr);
}
