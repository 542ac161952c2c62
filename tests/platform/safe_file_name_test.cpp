/*
 * Checks that safeFileName turns awkward names into short file names: a cleaned readable part, a
 * dash and eight hex digits of a hash.
 */
#include "platform/safe_file_name.h"

#include <gtest/gtest.h>

#include <regex>
#include <vector>

TEST(SafeFileName, KeepsOnlySafeCharactersAndAddsHash)
{
    const std::regex form("[A-Za-z0-9._-]{0,64}-[0-9a-f]{8}");
    for (const std::string& name :
         std::vector<std::string>{"Rostrix", "../../etc/passwd", "a/b", "a_b", "", "..", "Имя программы",
                                  std::string("nul\0byte", 8), std::string(300, 'x')}) {
        const std::string safe = safeFileName(name);
        EXPECT_TRUE(std::regex_match(safe, form)) << safe;
        EXPECT_EQ(safe, safeFileName(name)); // stable
    }
    EXPECT_EQ(safeFileName("Rostrix").substr(0, 8), "Rostrix-");
    EXPECT_EQ(safeFileName("../x").substr(0, 5), ".._x-");
    // Both clean to a_b, so the hash has to come from the name as given.
    EXPECT_NE(safeFileName("a/b"), safeFileName("a_b"));
    EXPECT_NE(safeFileName("Rostrix"), safeFileName("rostrix"));
    // The readable part holds at most 64 characters, so the hash has to tell these two apart.
    EXPECT_NE(safeFileName(std::string(100, 'x')), safeFileName(std::string(101, 'x')));
}
