/*
 * Checks that language names are given in the currently chosen language, and that a failed
 * dictionary lookup is reported as a message. The recorder collects those messages so they can be
 * compared.
 */
#include "foundation/language_names.h"

#include "foundation/language.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

TEST(LanguageNames, EnglishAndRussian)
{
    ModalRecorder recorder;
    zvkSetLanguage(0);
    EXPECT_EQ(zvkGetLanguageDisplayName(0), "English");
    EXPECT_EQ(zvkGetLanguageLongName(1), "Russian language");
    EXPECT_EQ(zvkGetLanguageDisplayName(11), "Romanian");
    zvkSetLanguage(1);
    EXPECT_EQ(zvkGetLanguageDisplayName(0), "Английский");
    EXPECT_EQ(zvkGetLanguageLongName(1), "Русский язык");
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(LanguageNames, SwedishHasNoName)
{
    ModalRecorder recorder;
    zvkSetLanguageAvailable(10, true);
    zvkSetLanguage(10);
    // A missing translation gives an empty name, not the English one, and exactly one message.
    EXPECT_EQ(zvkGetLanguageDisplayName(10), "");
    EXPECT_EQ(recorder.messages(),
              std::vector<std::string>{
                  "DICTIONARY: tr_Locale\nSTRING: Swedish\nERROR: String not found in the dictionary"});
}
