/*
 * Checks how a text is looked up by dictionary and key, how values replace its %name% marks, and
 * which mistakes are reported. The test dictionary is parsed straight into the shared cache as
 * tr_Test, where the lookups by that name find it. ModalRecorder collects the messages, and the
 * tests clear it between steps to tell when each message arises. The language tests at the end
 * work without the fixture because they choose the language themselves.
 */
#include "foundation/translated_string.h"

#include "foundation/dictionary_cache.h"
#include "foundation/dictionary_parser.h"
#include "foundation/language.h"
#include "foundation/text_conversion.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// In these texts %% stands for one percent sign, and a single % without a partner stays as it is.
// "Undeclared" uses a mark that has no Arg, and "RussianOnly" has no English text; both are there
// for the error cases.
const char* const testDictionary = R"(
Str "Age" Arg "years" { Eng "Age: %years%" Rus "Возраст: %years%" }
Str "Noise" { Eng "Rel. noise level (%%):" }
Str "Plain" { Eng "No marks here" }
Str "Value" Arg "value" { Eng "[%value%]" }
Str "Pair" Arg "first" Arg "second" { Eng "%second%, %first%, %first% 100%" }
Str "Undeclared" Arg "name" { Eng "%name% %other%" }
Str "RussianOnly" Arg "years" { Rus "Лет: %years%" }
)";

// Parses the test dictionary into the cache in the current language, as a
// lookup would parse a resource.
void registerTestDictionary()
{
    const std::u16string text = u"\uFEFF" + zvkNarrowToWide(testDictionary);
    // The language label is read here, so a test that wants another language must call
    // zvkSetLanguage before registering.
    zvkDictionaryParser parser(text, "tr_Test", zvkGetCurrentLanguageLabel(), zvkGetDictionaryCache());
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(parser.ParseUTR());
}

// Registers the dictionary anew before each test and starts it with an empty message list. No
// language is set here, and the expected texts need English to be the current one.
class TranslatedString : public testing::Test {
protected:
    void SetUp() override
    {
        registerTestDictionary();
        recorder.clear(); // the undeclared mark is reported while parsing
    }
    // As a member it exists before SetUp runs, so it also catches the messages of the parser.
    ModalRecorder recorder;
};

} // namespace

TEST_F(TranslatedString, TextsWithoutArgumentsAndPercentSigns)
{
    EXPECT_EQ(zvkTranslate("tr_Test", "Plain"), "No marks here");
    // The doubled sign is reduced to one even though this text has no arguments.
    EXPECT_EQ(zvkTranslate("tr_Test", "Noise"), "Rel. noise level (%):");
    EXPECT_EQ(zvkTranslatedString("tr_Test", "Noise").ToString(), "Rel. noise level (%):");
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(TranslatedString, ValuesReplaceEveryMarkOfTheirName)
{
    zvkTranslatedString text("tr_Test", "Pair");
    // SetArg returns the object, so calls can be chained, and it takes numbers as well as text.
    // The value of "first" goes into both of its marks.
    text.SetArg("first", "one").SetArg("second", 2);
    EXPECT_EQ(text.GetText(), "2, one, one 100%");
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(TranslatedString, ArgumentNamesAreCaseSensitive)
{
    zvkTranslatedString text("tr_Test", "Age");
    // The wrong name is reported at once and its value is dropped. That "years" has no value comes
    // out only when the text is built, hence the two separate checks.
    text.SetArg("Years", 42);
    EXPECT_EQ(recorder.messages(),
              std::vector<std::string>{
                  "DICTIONARY: tr_Test\nSTRING: Age\nERROR: Argument with name 'Years' had not been declared"});
    recorder.clear();
    EXPECT_EQ(text.GetText(), "Age: %years%");
    EXPECT_EQ(recorder.messages(),
              std::vector<std::string>{
                  "DICTIONARY: tr_Test\nSTRING: Age\nLANGUAGE: ENG\nERROR: The value of the argument "
                  "with name 'years' has not been given"});
}

TEST_F(TranslatedString, MissingValueKeepsTheMarkAndReports)
{
    EXPECT_EQ(zvkTranslate("tr_Test", "Age"), "Age: %years%");
    // This must be an ASSERT, since the next lines index the first message.
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_NE(recorder.messages()[0].find("'years' has not been given"), std::string::npos);
    EXPECT_EQ(recorder.requests[0].caption, "Translation error");
}

TEST_F(TranslatedString, UndeclaredMarksStayWithoutMessage)
{
    // The parser has already reported %other%, so building the text leaves it in place silently.
    EXPECT_EQ(zvkTranslatedString("tr_Test", "Undeclared").SetArg("name", "x").GetText(), "x %other%");
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(TranslatedString, NumberForms)
{
    // A precision of 0 or more gives that many decimals, so 3.7 with 0 is rounded to 4. A negative
    // one, whatever its size, gives up to six significant digits, with an exponent for very small
    // or large numbers: 123456789 becomes 1.23457e+08.
    const struct {
        std::string expected;
        double value;
        int precision;
    } doubles[] = {
        {"[3.14]", 3.14159, 2},   {"[4]", 3.7, 0}, // no decimal point
        {"[-0.50]", -0.5, 2},     {"[3.14159]", 3.14159, -1},
        {"[1e-05]", 0.00001, -1}, {"[1.23457e+08]", 123456789.0, -1},
        {"[0.0001]", 0.0001, -5},
    };
    for (const auto& d : doubles)
        EXPECT_EQ(zvkTranslatedString("tr_Test", "Value").SetArg("value", d.value, d.precision).GetText(), d.expected)
            << d.value << " precision " << d.precision;
    EXPECT_EQ(zvkTranslatedString("tr_Test", "Value").SetArg("value", -5).GetText(), "[-5]");
    // This value does not fit a signed 32-bit integer and would come out negative if it were
    // passed through one.
    EXPECT_EQ(zvkTranslatedString("tr_Test", "Value").SetArg("value", 4000000000u).GetText(), "[4000000000]");
    EXPECT_EQ(zvkTranslatedString("tr_Test", "Value").SetArgFormat("value", "%05.1f|%s", 3.14159, "x").GetText(),
              "[003.1|x]");
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(TranslatedString, TextValuesAreNeverFormats)
{
    // The value holds printf conversions and a doubled percent sign. Both must arrive unchanged,
    // because %% is reduced only in the dictionary text.
    const std::string path = "/data/100%d/%s%n%%x";
    EXPECT_EQ(zvkTranslatedString("tr_Test", "Value").SetArg("value", path).GetText(), "[" + path + "]");
    // A value that itself looks like a mark is not substituted again.
    EXPECT_EQ(zvkTranslatedString("tr_Test", "Pair").SetArg("first", "%second%").SetArg("second", "2").GetText(),
              "2, %second%, %second% 100%");
}

TEST_F(TranslatedString, BuildsAnewWithTheValuesOfTheMoment)
{
    zvkTranslatedString text("tr_Test", "Value");
    text.SetArg("value", "a");
    EXPECT_EQ(text.GetText(), "[a]");
    // Building does not use up the marks, so a second call gives the same text and a later SetArg
    // still takes effect.
    EXPECT_EQ(text.GetText(), "[a]");
    text.SetArg("value", "b"); // replaces
    EXPECT_EQ(text.GetText(), "[b]");

    zvkTranslatedString copy = text;
    // A copy has its own values, so setting one here must not show in the source.
    copy.SetArg("value", "c");
    EXPECT_EQ(text.GetText(), "[b]");
    EXPECT_EQ(copy.GetText(), "[c]");
    zvkTranslatedString assigned("tr_Test", "Plain");
    // Assignment replaces the text as well as the values: the target had no marks before.
    assigned = text;
    EXPECT_EQ(assigned.GetText(), "[b]");
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(TranslatedString, MissingKeyGivesEmptyTextAndNoArguments)
{
    // Keys are case-sensitive, so "age" does not find "Age". The constructor reports this, and the
    // later SetArg reports again because nothing is declared.
    zvkTranslatedString text("tr_Test", "age");
    EXPECT_EQ(recorder.messages(),
              std::vector<std::string>{"DICTIONARY: tr_Test\nSTRING: age\nERROR: String not found in the dictionary"});
    recorder.clear();
    text.SetArg("years", 1);
    EXPECT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(text.GetText(), "");
}

TEST_F(TranslatedString, RecordWithoutTextInTheLanguageDeclaresNoArguments)
{
    // The record exists, so making the object reports nothing. Without an English text its Arg is
    // not taken over, and SetArg treats the name as undeclared.
    zvkTranslatedString text("tr_Test", "RussianOnly");
    text.SetArg("years", 1);
    EXPECT_EQ(recorder.messages(),
              std::vector<std::string>{"DICTIONARY: tr_Test\nSTRING: RussianOnly\nERROR: Argument "
                                       "with name 'years' had not been declared"});
    recorder.clear();
    EXPECT_EQ(text.GetText(), "");
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(TranslatedStringLanguage, IsFixedWhenTheObjectIsMade)
{
    ModalRecorder recorder;
    zvkSetLanguage(0);
    // Made while language 0 is current, this object must keep its English text after the switch
    // below.
    const zvkTranslatedString english("tr_DateTime", "LongJanuaryName");
    zvkSetLanguage(1);
    EXPECT_EQ(english.GetText(), "January");
    EXPECT_EQ(zvkTranslatedString("tr_DateTime", "LongJanuaryName").GetText(), "Январь");
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(TranslatedStringLanguage, ArgumentsInRussian)
{
    ModalRecorder recorder;
    // The language comes first, because registerTestDictionary parses for the language current at
    // that moment.
    zvkSetLanguage(1);
    registerTestDictionary();
    recorder.clear();
    EXPECT_EQ(zvkTranslatedString("tr_Test", "Age").SetArg("years", 42).GetText(), "Возраст: 42");
    // No Russian text: English stands in.
    EXPECT_EQ(zvkTranslate("tr_Test", "Plain"), "No marks here");
    EXPECT_TRUE(recorder.messages().empty());
}
