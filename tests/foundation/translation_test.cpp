/*
 * Checks zvkLocale::Translation directly, without a dictionary or the cache. The object holds a
 * text and its declared arguments, each with a value and a flag that says whether it was given.
 * GetText puts the values in and reports missing ones, while Check compares the marks with the
 * declared names. The tests set values through FindArgument and read the reports from
 * ModalRecorder.
 */
#include "foundation/translation.h"
#include "tests/support/modal_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

zvkLocale::Translation withArguments(std::string text, std::vector<std::string> names)
{
    zvkLocale::Translation translation;
    translation.text = std::move(text);
    // Each argument starts declared but not given, with an empty value.
    for (std::string& name : names)
        translation.arguments.push_back({std::move(name), {}, false});
    return translation;
}

std::string build(const zvkLocale::Translation& translation)
{
    return translation.GetText("tr_Test", "Key", "ENG");
}

} // namespace

TEST(Translation, BuildsTextWithValues)
{
    ModalRecorder recorder;
    // Both %years% marks become 42 and %% becomes one sign. %x% is not declared and the last % has
    // no partner, so both stay. "years" and "Years" are two different arguments.
    zvkLocale::Translation age = withArguments("Age: %years% (%years%), rel. %% %x% 100%", {"years", "Years"});
    age.FindArgument("years")->value = "42";
    age.FindArgument("years")->given = true;
    age.FindArgument("Years")->given = true; // used nowhere: no message
    EXPECT_EQ(build(age), "Age: 42 (42), rel. % %x% 100%");
    EXPECT_EQ(build(age), "Age: 42 (42), rel. % %x% 100%");
    EXPECT_EQ(build(withArguments("plain text", {})), "plain text");
    EXPECT_EQ(build(withArguments("50%", {})), "50%");
    EXPECT_EQ(build(withArguments("%", {})), "%");
    EXPECT_EQ(build(withArguments("", {})), "");
    EXPECT_THAT(recorder.requests, IsEmpty());
}

TEST(Translation, MissingValueKeepsMarkAndReports)
{
    ModalRecorder recorder;
    // The mark of "a" is kept whole and the search goes on after its closing sign. Otherwise the
    // "%-%" in the middle could pass for a mark and "b" would not be replaced.
    zvkLocale::Translation translation = withArguments("%a%-%b%", {"a", "b"});
    translation.FindArgument("b")->value = "B";
    translation.FindArgument("b")->given = true;
    EXPECT_EQ(translation.GetText("tr_Test", "Key", "RUS"), "%a%-B");
    EXPECT_THAT(recorder.messages(),
                ElementsAre("DICTIONARY: tr_Test\nSTRING: Key\nLANGUAGE: RUS\nERROR: The value of the argument with "
                            "name 'a' has not been given"));
}

TEST(Translation, GivenEmptyValueIsUsed)
{
    ModalRecorder recorder;
    zvkLocale::Translation translation = withArguments("[%a%]", {"a"});
    // The flag decides and not the value, so an empty text counts as given.
    translation.FindArgument("a")->given = true;
    EXPECT_EQ(build(translation), "[]");
    EXPECT_THAT(recorder.requests, IsEmpty());
}

TEST(Translation, CheckReportsUndeclaredAndUnusedInNameOrder)
{
    ModalRecorder recorder;
    // "zeta" is used and %% is no mark, so one message lists the other two, sorted although "beta"
    // was declared first.
    withArguments("%zeta% %%", {"zeta", "beta", "alpha"}).Check("tr_Test", "Key", "ENG");
    // Only the undeclared 'Zeta' is reported here; no second message follows about the unused
    // "zeta".
    withArguments("%Zeta%", {"zeta"}).Check("tr_Test", "Key", "ENG");
    withArguments("", {"zeta"}).Check("tr_Test", "Key", "ENG");
    EXPECT_THAT(recorder.messages(),
                ElementsAre("DICTIONARY: tr_Test\nSTRING: Key\nLANGUAGE: ENG\nERROR: Following arguments has been "
                            "declared, but not used: \n\talpha\n\tbeta",
                            "DICTIONARY: tr_Test\nSTRING: Key\nLANGUAGE: ENG\nERROR: Argument with name 'Zeta' has "
                            "not been declared",
                            "DICTIONARY: tr_Test\nSTRING: Key\nLANGUAGE: ENG\nERROR: Following arguments has been "
                            "declared, but not used: \n\tzeta"));
}
