#include "foundation/resource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// UTF-16LE back to UTF-8, for the characters the dictionaries use.
std::string utf16leToUtf8(const unsigned char* bytes, std::size_t size)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        char32_t c = bytes[i] | (bytes[i + 1] << 8);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < size) {
            const char32_t low = bytes[i + 2] | (bytes[i + 3] << 8);
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

TEST(Resource, EveryDictionaryIsEmbeddedAsUtf16WithMark)
{
    const std::filesystem::path folder = std::filesystem::path(ROSTRIX_SOURCE_DIR) / "resources/dictionaries";
    int dictionaries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().stem().string();
        std::size_t size = 0;
        const auto* bytes = static_cast<const unsigned char*>(zvkLoadResource(name, "DICTIONARY", &size));
        ASSERT_NE(bytes, nullptr) << name;
        ASSERT_GE(size, 2u);
        EXPECT_EQ(bytes[0], 0xFF);
        EXPECT_EQ(bytes[1], 0xFE);
        EXPECT_EQ(size % 2, 0u);
        EXPECT_EQ(utf16leToUtf8(bytes + 2, size - 2), readFile(entry.path())) << name;
        ++dictionaries;
    }
    EXPECT_GT(dictionaries, 0);
}

TEST(Resource, LookupIgnoresCaseAndKnowsOnlyTheProgram)
{
    std::size_t size = 0;
    const void* upper = zvkLoadResource("TR_LOCALE", "DICTIONARY", &size);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(zvkLoadResource("tr_Locale", "dictionary"), upper);
    EXPECT_EQ(zvkLoadResource("tr_Locale", "DICTIONARY", nullptr, "other.dll"), nullptr);
    EXPECT_EQ(zvkLoadResource("tr_Missing", "DICTIONARY"), nullptr);
    EXPECT_EQ(zvkLoadResource("tr_Locale", "BITMAP"), nullptr);
}
