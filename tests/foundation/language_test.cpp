/*
 * Checks the language table, the lookups in it, and what choosing a language does to the C locale
 * and the dictionary cache. The user's settings are made up through environment variables, then
 * the language is set and the resulting locale categories are read back. Environment, locale,
 * current language and cache belong to the whole process, so the order of steps within a test
 * matters. Tests that need installed system locales skip themselves when these are absent.
 */
#include "foundation/dictionary_cache.h"
#include "foundation/language.h"
#include "platform/user_locale.h"
#include "tests/support/locale_probe.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace {

// Makes up the user's locale settings in the environment, where the program
// reads them.
void setUserLocale(const char* name)
{
    // Variables left from earlier would otherwise show through once a test removes LC_ALL, as the
    // decimal point test does.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"})
        unsetenv(variable);
    setenv("LC_ALL", name, 1);
}

std::string currentLocale(int category)
{
    // A null name only asks for the locale and changes nothing. The copy into a string matters
    // because a later setlocale call may overwrite the returned text.
    return std::setlocale(category, nullptr);
}

} // namespace

TEST(Language, TableRows)
{
    EXPECT_EQ(zvkGetLanguageCount(), 12);
    EXPECT_EQ(zvkGetAvailableLanguageCount(), 12);
    EXPECT_EQ(zvkGetLanguageLabel(0), "Eng");
    EXPECT_EQ(zvkGetLanguageName(11), "Romanian");
    // Indexes outside the table give empty texts on either side, so callers need not check the
    // range first.
    EXPECT_EQ(zvkGetLanguageLabel(zvkNoLanguage), "");
    EXPECT_EQ(zvkGetLanguageName(-1), "");
    EXPECT_FALSE(zvkIsLanguageAvailable(zvkNoLanguage));
    zvkSetLanguageAvailable(zvkNoLanguage, true); // ignored
    // Switching a language off lowers the available count but keeps its row.
    zvkSetLanguageAvailable(10, false);
    EXPECT_FALSE(zvkIsLanguageAvailable(10));
    EXPECT_EQ(zvkGetAvailableLanguageCount(), 11);
}

TEST(Language, FindsByLabelOrNameIgnoringCase)
{
    // The result 12 is one past the last index, 11, and means not found. Only whole labels or
    // names match, so "Russ" finds nothing although it begins "Russian".
    const struct {
        const char* text;
        int index;
    } cases[] = {
        {"rus", 1}, {"RUS", 1},      {"rUs", 1},  {"russian", 1}, {"RUSSIAN", 1}, {"Russ", 12},
        {"eng", 0}, {"Swedish", 10}, {"rom", 11}, {"", 12},       {"C", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zvkFindLanguage(c.text), c.index) << c.text;
    EXPECT_EQ(zvkFindLanguageByLabel("Russian"), 12);
    EXPECT_EQ(zvkFindLanguageByName("Rus"), 12);
}

TEST(Language, FindsAvailableLanguageById)
{
    EXPECT_EQ(zvkFindAvailableLanguageById(0x19), 1);
    EXPECT_EQ(zvkFindAvailableLanguageById(0x1D), 10);
    // Unlike the text searches, this one falls back to index 0 for an unknown or unavailable
    // language, so its result can be used directly.
    EXPECT_EQ(zvkFindAvailableLanguageById(0x11), 0); // not in the table
    zvkSetLanguageAvailable(10, false);
    EXPECT_EQ(zvkFindAvailableLanguageById(0x1D), 0);
}

TEST(Language, PrimaryLanguageOfLocaleNames)
{
    // Territory, encoding and modifier play no part: "de_AT@euro" gives the same id as plain
    // German. Languages outside the table give 0.
    const struct {
        const char* name;
        std::uint16_t id;
    } cases[] = {
        {"ru_RU.UTF-8", 0x19},
        {"ru", 0x19},
        {"de_AT@euro", 0x07},
        {"sv_SE.UTF-8", 0x1D},
        {"en_GB", 0x09},
        {"ja_JP.UTF-8", 0},
        {"C", 0},
        {"POSIX", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(primaryLanguageOfLocale(c.name), c.id) << c.name;
}

TEST(Language, UserInterfaceLanguageFromEnvironmentInOrder)
{
    // Each variable set below outranks those set before it, so the earlier ones can stay in place
    // while the expected index changes.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        unsetenv(variable);
    EXPECT_EQ(zvkGetUserUILanguageIndex(), 0);
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(zvkGetUserUILanguageIndex(), 3);
    setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);
    EXPECT_EQ(zvkGetUserUILanguageIndex(), 1);
    setenv("LC_ALL", "pl_PL.UTF-8", 1);
    EXPECT_EQ(zvkGetUserUILanguageIndex(), 9);
    // LANGUAGE may hold a list separated by colons; the first entry decides here.
    setenv("LANGUAGE", "de:en", 1);
    EXPECT_EQ(zvkGetUserUILanguageIndex(), 4);
    setenv("LANGUAGE", "", 1); // empty counts as not set
    EXPECT_EQ(zvkGetUserUILanguageIndex(), 9);
    // The first variable that is set decides alone. An unsupported language there gives 0 and does
    // not fall through to LC_MESSAGES, which still names Russian.
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(zvkGetUserUILanguageIndex(), 0);
    setenv("LC_ALL", "pl_PL.UTF-8", 1);
    // A language switched off is treated the same way as one not in the table.
    zvkSetLanguageAvailable(9, false);
    EXPECT_EQ(zvkGetUserUILanguageIndex(), 0);
}

TEST(Language, RussianWithCommaUserKeepsRussianNumbers)
{
    if (!systemHasLocale("ru_RU.UTF-8"))
        GTEST_SKIP() << "locale ru_RU.UTF-8 is not installed (tools/setup.sh generates it)";
    setUserLocale("ru_RU.UTF-8");
    EXPECT_EQ(zvkGetDecimalPoint(), ',');
    EXPECT_TRUE(zvkSetLanguage(1));
    EXPECT_EQ(zvkGetCurrentLanguageIndex(), 1);
    EXPECT_EQ(zvkGetCurrentLanguageLabel(), "Rus");
    // The user's comma agrees with Russian, so numbers keep the Russian locale too.
    EXPECT_EQ(currentLocale(LC_NUMERIC), "ru_RU.UTF-8");
    EXPECT_EQ(currentLocale(LC_TIME), "ru_RU.UTF-8");
    EXPECT_EQ(currentLocale(LC_CTYPE), "ru_RU.UTF-8");
}

TEST(Language, RussianWithPointUserPrintsNumbersWithPoint)
{
    if (!systemHasLocale("ru_RU.UTF-8") || !systemHasLocale("en_US.UTF-8"))
        GTEST_SKIP() << "locales ru_RU.UTF-8 and en_US.UTF-8 are needed (tools/setup.sh generates them)";
    setUserLocale("en_US.UTF-8");
    EXPECT_EQ(zvkGetDecimalPoint(), '.');
    EXPECT_TRUE(zvkSetLanguage(1));
    // Only the number category gives way to the user's point; money and time stay Russian.
    EXPECT_EQ(currentLocale(LC_NUMERIC), "C");
    EXPECT_EQ(currentLocale(LC_MONETARY), "ru_RU.UTF-8");
    EXPECT_EQ(currentLocale(LC_TIME), "ru_RU.UTF-8");
}

TEST(Language, EnglishTakesRussianCharactersAndEnglishTimesAndMessages)
{
    if (!systemHasLocale("ru_RU.UTF-8") || !systemHasLocale("de_DE.UTF-8") || !systemHasLocale("en_US.UTF-8"))
        GTEST_SKIP() << "locales ru_RU, de_DE and en_US (UTF-8) are needed (tools/setup.sh generates them)";
    // The German user has a decimal comma, yet English still takes its own number locale. The
    // user's separator is not carried over in this direction.
    setUserLocale("de_DE.UTF-8");
    EXPECT_TRUE(zvkSetLanguage(0));
    EXPECT_EQ(currentLocale(LC_CTYPE), "ru_RU.UTF-8");
    EXPECT_EQ(currentLocale(LC_TIME), "en_US.UTF-8");
    EXPECT_EQ(currentLocale(LC_NUMERIC), "en_US.UTF-8");
    EXPECT_EQ(currentLocale(LC_MESSAGES), "en_US.UTF-8");
}

// The separator is cached, yet a user who changes the number locale gets the
// new one at once, not the one asked first.
TEST(Language, DecimalPointFollowsTheUserLocaleWhenItChanges)
{
    if (!systemHasLocale("ru_RU.UTF-8") || !systemHasLocale("en_US.UTF-8"))
        GTEST_SKIP() << "locales ru_RU.UTF-8 and en_US.UTF-8 are needed (tools/setup.sh generates them)";
    setUserLocale("en_US.UTF-8");
    EXPECT_EQ(zvkGetDecimalPoint(), '.');
    setUserLocale("ru_RU.UTF-8");
    EXPECT_EQ(zvkGetDecimalPoint(), ',');
    // LC_ALL outranks LC_NUMERIC, so it has to go before the new value can take effect.
    unsetenv("LC_ALL");
    setenv("LC_NUMERIC", "en_US.UTF-8", 1);
    EXPECT_EQ(zvkGetDecimalPoint(), '.');
}

TEST(Language, UnknownUserLocaleGivesPoint)
{
    setUserLocale("xx_NOWHERE.UTF-8");
    EXPECT_EQ(zvkGetDecimalPoint(), '.');
}

TEST(Language, FirstChoiceKeepsCacheLaterOnesEmptyIt)
{
    // This needs a state in which no language has been chosen yet, since only the first choice
    // spares the cache.
    zvkDictionaryCache& cache = zvkGetDictionaryCache();
    cache["tr_Test"] = std::make_shared<zvkDictionary>();
    EXPECT_TRUE(zvkSetLanguage(1));
    EXPECT_EQ(cache.size(), 1u);
    cache["tr_Test"] = std::make_shared<zvkDictionary>();
    // Choosing the same language again still empties the cache.
    EXPECT_TRUE(zvkSetLanguage(1));
    EXPECT_TRUE(cache.empty());
    EXPECT_FALSE(zvkSetLanguage(zvkNoLanguage));
    // A refused index leaves the current language as it was.
    EXPECT_EQ(zvkGetCurrentLanguageIndex(), 1);
}

TEST(Language, ResetLeavesLocaleAlone)
{
    EXPECT_TRUE(zvkSetLanguage(3));
    const std::string timeLocale = currentLocale(LC_TIME);
    // Added after the language is set, so that only the reset can be what removes it.
    zvkGetDictionaryCache()["tr_Test"] = std::make_shared<zvkDictionary>();
    zvkResetLanguage();
    EXPECT_EQ(zvkGetCurrentLanguageIndex(), 0);
    // The label after a reset is in capitals, unlike "Eng" in the table, so comparing labels with
    // case would tell them apart.
    EXPECT_EQ(zvkGetCurrentLanguageLabel(), "ENG");
    EXPECT_TRUE(zvkGetDictionaryCache().empty());
    EXPECT_EQ(currentLocale(LC_TIME), timeLocale);
}
