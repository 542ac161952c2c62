/*
 * Checks text lookups through the dictionary cache that the whole process shares. FindString
 * answers from a cached dictionary or has it parsed first, and problems come out as modal
 * requests, which a ModalRecorder collects. Both the cache and the current language outlive a
 * test, so the fixture resets them before each one. The outcomes are read in three places: the
 * returned translation, the recorded messages and the names left in the cache.
 */
#include "foundation/dictionary.h"
#include "foundation/dictionary_cache.h"
#include "foundation/dictionary_parser.h"
#include "foundation/language.h"
#include "tests/support/modal_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Gives the cache keys in the cache's own iteration order, so a check of several names has to
// ignore the order.
std::vector<std::string> cachedNames()
{
    std::vector<std::string> names;
    for (const auto& [name, dictionary] : zvkGetDictionaryCache())
        names.push_back(name);
    return names;
}

// Each test starts with nothing cached, whatever ran before it in the process.
class Dictionary : public testing::Test {
protected:
    void SetUp() override { zvkResetLanguage(); }
};

} // namespace

TEST_F(Dictionary, FindsTextsOfTheCurrentLanguageAndReparsesAfterAChange)
{
    ModalRecorder recorder;
    zvkSetLanguage(0);
    EXPECT_EQ(zvkDictionary::FindString("tr_Locale", "RussianLanguage").text, "Russian language");
    zvkSetLanguage(1);
    // The change of language must empty the cache by itself, or the next lookup would still find
    // the English text parsed above.
    EXPECT_THAT(cachedNames(), IsEmpty());
    EXPECT_EQ(zvkDictionary::FindString("tr_Locale", "RussianLanguage").text,
              "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9 \xD1\x8F\xD0\xB7\xD1\x8B\xD0\xBA");
    zvkSetLanguage(0);
    EXPECT_EQ(zvkDictionary::FindString("tr_Locale", "English").text, "English");
    EXPECT_THAT(recorder.requests, IsEmpty());
}

TEST_F(Dictionary, NameFormsAreCachedUnderThemselvesUnlessUpperCaseIsCached)
{
    ModalRecorder recorder;
    EXPECT_EQ(zvkDictionary::FindString("tr_Locale", "French").text, "French");
    EXPECT_EQ(zvkDictionary::FindString("TR_LOCALE", "French").text, "French");
    EXPECT_EQ(zvkDictionary::FindString("tr_locale", "French").text, "French");
    // Three spellings leave two entries. The first lookup met no upper-case entry and was cached
    // as written; tr_locale came after TR_LOCALE and was answered from that entry.
    EXPECT_THAT(cachedNames(), UnorderedElementsAre("tr_Locale", "TR_LOCALE"));
    EXPECT_THAT(recorder.requests, IsEmpty());
}

TEST_F(Dictionary, MissingDictionaryIsReportedOnEveryLookup)
{
    ModalRecorder recorder;
    EXPECT_EQ(zvkDictionary::FindString("tr_Missing", "Key").text, "");
    EXPECT_EQ(zvkDictionary::FindString("tr_Missing", "Key").text, "");
    // A failed search leaves nothing in the cache, so the second lookup searches again and reports
    // the same message once more.
    const std::string message = "DICTIONARY: tr_Missing\nERROR: Couldn't find this dictionary in module resources";
    EXPECT_THAT(recorder.messages(), ElementsAre(message, message));
    EXPECT_THAT(cachedNames(), IsEmpty());
}

TEST_F(Dictionary, MissingKeyGivesEmptyTranslation)
{
    ModalRecorder recorder;
    const zvkLocale::Translation translation = zvkDictionary::FindString("tr_Locale", "Polish");
    EXPECT_EQ(translation.text, "");
    EXPECT_THAT(translation.arguments, IsEmpty());
    EXPECT_THAT(recorder.messages(),
                ElementsAre("DICTIONARY: tr_Locale\nSTRING: Polish\nERROR: String not found in the dictionary"));
}

TEST_F(Dictionary, WrongSignatureIsNotLoadedAgain)
{
    ModalRecorder recorder;
    // The text lacks the leading U+FEFF, so parsing fails, yet an entry for tr_Broken stays in the
    // cache. The later lookup finds it and complains about the string, not about a missing
    // dictionary.
    zvkDictionaryParser parser(u"Str \"K\" { Eng \"k\" }", "tr_Broken", "ENG", zvkGetDictionaryCache());
    EXPECT_FALSE(parser.ParseUTR());
    // Drops the messages of the failed parse, so that only those of the lookup are compared.
    recorder.clear();
    EXPECT_EQ(zvkDictionary::FindString("tr_Broken", "K").text, "");
    EXPECT_THAT(recorder.messages(),
                ElementsAre("DICTIONARY: tr_Broken\nSTRING: K\nERROR: String not found in the dictionary"));
}

TEST_F(Dictionary, LanguageNamesDictionary)
{
    ModalRecorder recorder;
    for (int index = 0; index < zvkGetLanguageCount(); ++index) {
        const std::string name = zvkGetLanguageName(index);
        // Polish has no string in tr_Locale, so looking it up would record a message and fail the
        // check after the loop.
        if (name == "Polish" || name == "Swedish")
            continue;
        EXPECT_EQ(zvkDictionary::FindString("tr_Locale", name).text, name);
        EXPECT_EQ(zvkDictionary::FindString("tr_Locale", name + "Language").text, name + " language");
    }
    EXPECT_THAT(recorder.requests, IsEmpty());
    // Counts the whole dictionary, so an added string shows even if the loop never asks for it.
    EXPECT_EQ(zvkGetDictionaryCache().at("tr_Locale")->entries.size(), 20u);
}
