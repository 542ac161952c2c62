/*
 * Checks which languages are offered and which one is chosen at the start.
 * zvkChooseStartupLanguage tries the command line, then the registry values in order, then the
 * user's language. The offer is shared state set by zvkSetAvailableLanguages, and an empty list
 * leaves it as it was.
 */
#include "foundation/language.h"
#include "foundation/startup_language.h"

#include <gtest/gtest.h>

TEST(StartupLanguage, OffersExactlyTheListedLanguages)
{
    // Blanks and case are ignored, and the unknown and the empty entry are skipped, which leaves
    // three.
    zvkSetAvailableLanguages(" eng , Russian,klingon,,GER ");
    EXPECT_EQ(zvkGetAvailableLanguageCount(), 3);
    EXPECT_TRUE(zvkIsLanguageAvailable(0));
    EXPECT_TRUE(zvkIsLanguageAvailable(1));
    EXPECT_TRUE(zvkIsLanguageAvailable(4));
    zvkSetAvailableLanguages("");
    EXPECT_EQ(zvkGetAvailableLanguageCount(), 3);
}

TEST(StartupLanguage, AllStayOfferedWithEmptyList)
{
    zvkSetAvailableLanguages("");
    // Twelve holds only while no earlier call in the process has narrowed the offer.
    EXPECT_EQ(zvkGetAvailableLanguageCount(), 12);
}

TEST(StartupLanguage, ChoiceOrder)
{
    zvkSetAvailableLanguages("eng,rus,fra");
    const int user = 3;
    const struct {
        std::optional<std::string> commandLine;
        std::vector<std::string> registry;
        int chosen;
    } cases[] = {
        {"ger", {"rus"}, 4}, // command line: availability not tested
        {"German", {"rus"}, 4},
        {"deutsch", {"", " rus ", "fra"}, 1},     // unknown command-line value; registry trimmed
        {std::nullopt, {"", "", "Eng"}, 0},       // third level
        {std::nullopt, {"ger", "fra", "rus"}, 3}, // not offered is skipped
        {" rus", {}, user},                       // the command-line value is not trimmed
        {std::nullopt, {"", "", ""}, user},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkChooseStartupLanguage(c.commandLine, c.registry, user), c.chosen);
}
