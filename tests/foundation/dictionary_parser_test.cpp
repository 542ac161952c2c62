/*
 * Feeds small dictionary texts to the parser and checks the entries it stores and the exact
 * messages it shows. A helper runs each text with a fresh cache and a fresh message recorder, so
 * no case sees the results of another. The tests cover the signature, comments and escapes, line
 * counting, syntax errors, duplicates, argument checks and the use of English in place of a
 * missing text. Syntax errors are reported by line, argument faults by string and mostly by
 * language too.
 */
#include "foundation/dictionary_parser.h"
#include "tests/support/modal_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The outcome of one run, copied out so that it outlives the cache and the recorder.
struct Parsed {
    bool result = false;
    std::map<std::string, zvkLocale::Translation> entries;
    std::vector<std::string> messages;
};

// Parses the text (U+FEFF is put in front unless told not to) as "tr_Test".
Parsed parse(const std::u16string& text, const std::string& label = "ENG", bool signature = true)
{
    // The recorder has to exist before parsing starts, since it collects the messages shown
    // meanwhile.
    ModalRecorder recorder;
    zvkDictionaryCache cache;
    const std::u16string input = signature ? u"\uFEFF" + text : text;
    zvkDictionaryParser parser(input, "tr_Test", label, cache);
    Parsed parsed;
    parsed.result = parser.ParseUTR();
    // std::map-like at() throws when the name is absent, so each call also proves that the
    // dictionary was registered, even after a failed parse.
    parsed.entries = cache.at("tr_Test")->entries;
    parsed.messages = recorder.messages();
    return parsed;
}

std::string syntaxError(int line, const std::string& message)
{
    return "DICTIONARY: tr_Test\nLINE: " + std::to_string(line) + "\nERROR: " + message;
}

} // namespace

// An empty text still carries U+FEFF here, which is all a valid dictionary needs.
TEST(DictionaryParser, SignatureAloneIsAnEmptyDictionary)
{
    const Parsed parsed = parse(u"");
    EXPECT_TRUE(parsed.result);
    EXPECT_THAT(parsed.entries, IsEmpty());
    EXPECT_THAT(parsed.messages, IsEmpty());
}

// The text itself is well formed and only the mark in front is left out. Nothing of it may be
// read, yet the name stays registered with no entries.
TEST(DictionaryParser, WrongSignatureLeavesEmptyDictionaryRegistered)
{
    const Parsed parsed = parse(u"Str \"K\" { Eng \"a\" }", "ENG", false);
    EXPECT_FALSE(parsed.result);
    EXPECT_THAT(parsed.entries, IsEmpty());
    EXPECT_THAT(parsed.messages, ElementsAre(syntaxError(1, "Wrong UTR-file format (0xFEFF signature not found)")));
}

TEST(DictionaryParser, ReadsEntriesIgnoringKeywordCase)
{
    const Parsed parsed = parse(u"Str \"A\" { Eng \"one\" }\n"
                                u"STR \"B\" { ENG \"two\" }\n"
                                u"str \"C\" arg \"n\" { eng \"three %n%\" }\n"
                                u"sTr \"D\" {}\n");
    EXPECT_TRUE(parsed.result);
    EXPECT_THAT(parsed.messages, IsEmpty());
    ASSERT_EQ(parsed.entries.size(), 4u);
    EXPECT_EQ(parsed.entries.at("A").text, "one");
    EXPECT_EQ(parsed.entries.at("B").text, "two");
    EXPECT_EQ(parsed.entries.at("C").text, "three %n%");
    ASSERT_EQ(parsed.entries.at("C").arguments.size(), 1u);
    EXPECT_EQ(parsed.entries.at("C").arguments[0].name, "n");
    EXPECT_EQ(parsed.entries.at("D").text, "");
}

TEST(DictionaryParser, QuotedStringsCommentsAndEscapes)
{
    const Parsed parsed = parse(u"// line comment \"not a string\"\n"
                                u"/* block\n comment */ Str \"K\" /**/ {\t/* * / **/\n"
                                u"  Eng \"a\\\"b\\\\c\\nd\\te\\qf\"\n"
                                u"      \" and more\" \"\"\n"
                                u"  Rus \"\u0420\u0443\u0441\"\n"
                                u"}\n/* unclosed comment at the end");
    EXPECT_TRUE(parsed.result);
    EXPECT_THAT(parsed.messages, IsEmpty());
    ASSERT_EQ(parsed.entries.count("K"), 1u);
    EXPECT_EQ(parsed.entries.at("K").text, "a\"b\\c\nd\te\\qf and more");
    // The stored text is UTF-8: three Cyrillic letters become six bytes. Choosing RUS also shows
    // that the label decides which text is kept, whatever the order.
    EXPECT_EQ(parse(u"Str \"K\" { Rus \"\u0420\u0443\u0441\" Eng \"x\" }", "RUS").entries.at("K").text,
              "\xD0\xA0\xD1\x83\xD1\x81");
}

TEST(DictionaryParser, CrLfAndLfCountLinesAlike)
{
    const std::u16string lines[] = {u"// first", u"Str \"A\" { Eng \"a\" }", u"", u"Str \"B\" { Eng \"b\" Xyz \"c\" }"};
    std::u16string lf;
    std::u16string crlf;
    for (const std::u16string& line : lines) {
        lf += line + u"\n";
        crlf += line + u"\r\n";
    }
    // The unknown label gives the first message; the list of texts ends there, and the missing
    // brace gives the second.
    const std::vector<std::string> expected = {syntaxError(4, "Unknown language label: XYZ"),
                                               syntaxError(4, "'}' expected")};
    EXPECT_EQ(parse(lf).messages, expected);
    EXPECT_EQ(parse(crlf).messages, expected);
    EXPECT_EQ(parse(crlf).entries.size(), 1u);
}

TEST(DictionaryParser, SyntaxErrorsWithTheirLines)
{
    const struct {
        std::u16string text;
        std::vector<std::string> messages;
    } cases[] = {
        {u"\"K\"", {syntaxError(1, "'STR' keyword expected")}},
        {u"\n\n  1", {syntaxError(3, "Illegal symbol: 0031")}},
        {u"Str1",
         {syntaxError(1, "Illegal symbol: 0031"),
          syntaxError(1, "String name (as quoted string) expected after 'STR' keyword")}},
        {u"Str\r\"K\"",
         {syntaxError(1, "Illegal symbol: 000D"),
          syntaxError(1, "String name (as quoted string) expected after 'STR' keyword")}},
        {u"/x", {syntaxError(1, "Illegal symbol: 002F")}},
        {u"Str {", {syntaxError(1, "String name (as quoted string) expected after 'STR' keyword")}},
        {u"Str\n\"K\"\n", {syntaxError(3, "Unexpected end of file ('{' or 'ARG' keyword expected after string name)")}},
        {u"Str \"K\" #",
         {syntaxError(1, "Illegal symbol: 0023"),
          syntaxError(1, "Unexpected end of file ('{' or 'ARG' keyword expected after string name)")}},
        {u"Str \"K\" Arg {", {syntaxError(1, "Argument name (as quoted string) expected after 'ARG' keyword")}},
        {u"Str \"K\" Arg \"a\"",
         {syntaxError(1,
                      "Unexpected end of file (after argument declaration '{' expected "
                      "or next argument declaration)")}},
        {u"Str \"K\" Eng \"a\" }", {syntaxError(1, "'{' expected after string name")}},
        {u"Str \"K\" {\nEng \"a\"\n", {syntaxError(3, "Unexpected end of file ('}' expected)")}},
        {u"Str \"K\" {\nEng \"a\nb\" }",
         {syntaxError(3, "New line is not allowed inside the quoted text string"),
          syntaxError(3, "Quoted string expected after language label"), syntaxError(3, "'}' expected")}},
        {u"Str \"K\" { Eng \"unterminated",
         {syntaxError(1, "Quoted string expected after language label"),
          syntaxError(1, "Unexpected end of file ('}' expected)")}},
    };
    for (const auto& c : cases) {
        const Parsed parsed = parse(c.text);
        // The result stays true for a syntax error, which shows in the messages alone.
        EXPECT_TRUE(parsed.result);
        // PrintToString is needed because a char stream has no output for std::u16string.
        EXPECT_EQ(parsed.messages, c.messages) << testing::PrintToString(c.text);
        // The faulty entry is the first in each text and is never stored half read.
        EXPECT_THAT(parsed.entries, IsEmpty());
    }
}

// C is well formed but is not read, because parsing does not pick up again after the fault in B.
TEST(DictionaryParser, ErrorStopsTheDictionaryKeepingEarlierEntries)
{
    const Parsed parsed = parse(u"Str \"A\" { Eng \"a\" }\n"
                                u"Str \"B\" { Xyz \"b\" }\n"
                                u"Str \"C\" { Eng \"c\" }\n");
    EXPECT_TRUE(parsed.result);
    EXPECT_EQ(parsed.messages,
              (std::vector<std::string>{syntaxError(2, "Unknown language label: XYZ"),
                                        syntaxError(2, "'}' expected")}));
    ASSERT_EQ(parsed.entries.size(), 1u);
    EXPECT_EQ(parsed.entries.count("A"), 1u);
}

// Here the closing brace is still found after the fault, so A is stored with empty text and
// parsing goes on to B. An unknown label, by contrast, stops the whole dictionary.
TEST(DictionaryParser, LabelWithoutTextStillEndsTheEntry)
{
    const Parsed parsed = parse(u"Str \"A\" { Eng }\nStr \"B\" { Eng \"b\" }");
    EXPECT_EQ(parsed.messages, std::vector<std::string>{syntaxError(1, "Quoted string expected after language label")});
    ASSERT_EQ(parsed.entries.size(), 2u);
    EXPECT_EQ(parsed.entries.at("A").text, "");
    EXPECT_EQ(parsed.entries.at("B").text, "b");
}

TEST(DictionaryParser, DuplicatesOfKeysLabelsAndArguments)
{
    const Parsed parsed = parse(u"Str \"K\" { Eng \"first\" }\n"
                                u"Str \"K\" { Eng \"second\" }\n"
                                u"Str \"L\" { Eng \"early\"\n Eng \"late\" }\n"
                                u"Str \"M\" Arg \"a\" Arg \"a\" { Eng \"%a%\" }\n");
    EXPECT_EQ(parsed.messages,
              (std::vector<std::string>{syntaxError(2, "String \"K\" already exists in this dictionary"),
                                        syntaxError(4, "Duplicated language label \"ENG\""),
                                        "DICTIONARY: tr_Test\nSTRING: M\nERROR: Argument with name 'a' has been "
                                        "already declared"}));
    EXPECT_EQ(parsed.entries.at("K").text, "first");
    EXPECT_EQ(parsed.entries.at("L").text, "late");
    EXPECT_EQ(parsed.entries.at("M").arguments.size(), 1u);
}

// The texts of all labels are checked, not just the one being loaded, so the Russian fault shows
// while ENG is chosen. The pair %% is a percent sign and no argument, and the empty German text is
// not blamed for leaving both arguments unused. The faulty text is stored all the same.
TEST(DictionaryParser, ArgumentFaultsOfEveryLanguageText)
{
    const Parsed parsed = parse(u"Str \"Age\" Arg \"years\" Arg \"months\" {\n"
                                u" Eng \"Age: %months% %%\"\n"
                                u" Rus \"%years% %months% %days%\"\n"
                                u" Ger \"\"\n"
                                u"}");
    EXPECT_EQ(parsed.messages,
              (std::vector<std::string>{
                  "DICTIONARY: tr_Test\nSTRING: Age\nLANGUAGE: ENG\nERROR: Following arguments has been declared, "
                  "but not used: \n\tyears",
                  "DICTIONARY: tr_Test\nSTRING: Age\nLANGUAGE: RUS\nERROR: Argument with name 'days' has not been "
                  "declared"}));
    EXPECT_EQ(parsed.entries.at("Age").text, "Age: %months% %%");
    // Unused names are listed in alphabetical order, not as declared: b and a come out as a, then
    // b.
    const Parsed unused = parse(u"Str \"K\" Arg \"b\" Arg \"a\" { Eng \"none\" }");
    EXPECT_EQ(unused.messages,
              std::vector<std::string>{"DICTIONARY: tr_Test\nSTRING: K\nLANGUAGE: ENG\nERROR: "
                                       "Following arguments has been declared, but not used: "
                                       "\n\ta\n\tb"});
}

// An empty or absent Russian text is replaced by the English one without a message, and the
// arguments stay. This works one way only: with ENG chosen, a string that has only Russian gets
// empty text and loses its arguments.
TEST(DictionaryParser, EnglishStandsInForTheCurrentLanguage)
{
    const std::u16string text = u"Str \"Empty\" Arg \"n\" { Eng \"e %n%\" Rus \"\" }\n"
                                u"Str \"Missing\" Arg \"n\" { Eng \"m %n%\" }\n"
                                u"Str \"Both\" { Eng \"b\" Rus \"\u0431\" }\n"
                                u"Str \"OnlyRussian\" Arg \"n\" { Rus \"%n%\" }\n";
    // The label is given in mixed case on purpose; it must still match.
    const Parsed russian = parse(text, "Rus");
    EXPECT_THAT(russian.messages, IsEmpty());
    EXPECT_EQ(russian.entries.at("Empty").text, "e %n%");
    EXPECT_EQ(russian.entries.at("Empty").arguments.size(), 1u);
    EXPECT_EQ(russian.entries.at("Missing").text, "m %n%");
    EXPECT_EQ(russian.entries.at("Both").text, "\xD0\xB1");
    EXPECT_EQ(russian.entries.at("OnlyRussian").text, "%n%");

    const Parsed english = parse(text, "ENG");
    EXPECT_EQ(english.entries.at("Both").text, "b");
    EXPECT_EQ(english.entries.at("OnlyRussian").text, "");
    EXPECT_THAT(english.entries.at("OnlyRussian").arguments, IsEmpty());
}
