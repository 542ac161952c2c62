/*
 * Checks how a command line is declared, parsed and described. A test declares arguments with
 * AddArgument, hands over the program path and the tokens with SetArguments, calls Parse and then
 * asks for given names, values, or the error and usage texts. Those texts come from a dictionary
 * in the current language, and the fixture records translation faults on the way. What a parse has
 * found stays in the object for the next parse, so the table-driven cases build a fresh command
 * line for each row.
 */
#include "foundation/command_line.h"
#include "foundation/dictionary_cache.h"
#include "foundation/language.h"
#include "foundation/trim.h"
#include "tests/support/modal_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// Every text comes from the dictionary without a translation fault.
class CommandLine : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(translationFaults.messages(), testing::IsEmpty()); }

    ModalRecorder translationFaults;
};

namespace {

// The application's declarations: minus, backslash and slash as prefixes.
zvkCommandLine makeCommandLine()
{
    zvkCommandLine commandLine('=', "-\\/");
    // The three values after the description are the name shown for the argument's value, or false
    // if it takes none, then whether case matters, then whether the usage text hides it. Names
    // added later are further spellings of the first.
    commandLine.AddArgument({"help", "Show this text", false, false, false}).names.push_back("?");
    // AddArgument returns the declared argument by reference, so what is added to it here takes
    // effect in the command line.
    auto& language = commandLine.AddArgument({"language", "Interface language", "language", false, false});
    language.names.push_back("lang");
    // Each allowed value has its spellings, its own case rule and a description for the usage
    // text.
    language.allowedValues = {{{"English", "Eng"}, false, "English language"},
                              {{"Russian", "Rus"}, false, "Russian language"}};
    commandLine.AddArgument({"debug", "Debug mode", false, false, false}).names.push_back("trace");
    commandLine.AddArgument({"load", "Subject files to load", "files", false, true});
    commandLine.AddArgument({"Exact", "Case matters", false, true, false});
    return commandLine;
}

// Sets the program path and the tokens, then parses.
bool parse(zvkCommandLine& commandLine, std::initializer_list<const char*> tokens)
{
    // The first text is the program path, as in argv, so the tokens start at index 1.
    std::vector<const char*> texts{"/opt/rostrix/bin/rostrix"};
    texts.insert(texts.end(), tokens);
    commandLine.SetArguments(static_cast<int>(texts.size()), texts.data());
    return commandLine.Parse();
}

} // namespace

TEST_F(CommandLine, UsageTextLayout)
{
    zvkCommandLine commandLine = makeCommandLine();
    auto& file = commandLine.AddArgument({"file", "File to open", "path", false, false});
    file.names = {"file", "f", "open"};
    file.repeatable = true;
    file.mandatory = true;
    // The last field hides n1, n3 and n5. As "load" is hidden too, the usage text numbers the
    // eight visible arguments from 1 to 8 without gaps.
    for (int i = 0; i < 6; ++i)
        commandLine.AddArgument({std::string("n").append(std::to_string(i)), "Filler", false, false, i % 2 == 1});
    // The surrounding blanks and the folder are cut off for the usage text, which shows just
    // "rostrix".
    commandLine.SetProgramPath("  /opt/rostrix/bin/rostrix \t");

    EXPECT_EQ(commandLine.GetUsageText(),
              "Program usage format:\n"
              "\trostrix [ <argument name>[=<argument value> ] ... ]\n"
              "\n"
              "Allowed arguments list:\n"
              "\n"
              "\t 1. help(?) - Show this text\n"
              "\n"
              "\t 2. language(lang)=<language> - Interface language\n"
              "\t\tAllowed values for the parameter <language>:\n"
              "\t\t\tEnglish(Eng) - English language\n"
              "\t\t\tRussian(Rus) - Russian language\n"
              "\n"
              "\t 3. debug(trace) - Debug mode\n"
              "\n"
              "\t 4. Exact - Case matters\n"
              "\n"
              "\t 5. file(f,open)=<path> - File to open\n"
              "\t\tUsage of this argument is mandatory\n"
              "\t\tThis argument may be repeated several times in the command line\n"
              "\n"
              "\t 6. n0 - Filler\n"
              "\n"
              "\t 7. n2 - Filler\n"
              "\n"
              "\t 8. n4 - Filler\n"
              "\n");
    // Hidden arguments keep their place in the declaration order.
    EXPECT_EQ(commandLine.DescribeArgument(3), "load=<files> - Subject files to load");
    // An index past the last declaration gives an empty text.
    EXPECT_EQ(commandLine.DescribeArgument(99), "");
}

TEST_F(CommandLine, UsageNumbersTakeTwoPlacesRightAligned)
{
    zvkCommandLine commandLine('=', "-");
    for (int i = 0; i < 10; ++i)
        commandLine.AddArgument({std::string("a").append(std::to_string(i)), "d", false, false, false});
    const std::string usage = commandLine.GetUsageText();
    // The number 9 is padded with a space so that its dot stands under that of 10.
    EXPECT_NE(usage.find("\n\t 9. a8 - d\n\n\t10. a9 - d\n\n"), std::string::npos) << usage;
}

TEST_F(CommandLine, ErrorTextsWithTheirArguments)
{
    // Errors quote the name as typed, less one prefix character: "--help" leaves "-help", which is
    // unknown. A space before '=' stays in the quoted name, although "lang " still finds its
    // argument. "-language" has no value at all, while "-language=" has an empty one that is not
    // among the allowed values, so the two give different errors. "-debug" and "/trace" are two
    // names of one argument, and the error quotes the second.
    const struct {
        std::initializer_list<const char*> tokens;
        const char* error;
    } cases[] = {
        {{"--help"}, "Unknown argument name: '-help'"},
        {{"-"}, "Unknown argument name: ''"},
        {{"-nothing =x"}, "Unknown argument name: 'nothing '"},
        {{"-debug", "/trace"}, "The argument 'trace' must not occur in the command line more than once"},
        {{"-help=yes"}, "It is not possible to give a value for argument 'help'"},
        {{"-language"}, "Value not given for the argument 'language'"},
        {{"-language="}, "Illegal value '' of the argument 'language'"},
        {{"/lang =German"}, "Illegal value 'German' of the argument 'lang '"},
        {{"-exact"}, "Unknown argument name: 'exact'"},
    };
    for (const auto& c : cases) {
        // Arguments found by an earlier parse stay marked and would count as repeated, so each row
        // starts anew.
        zvkCommandLine commandLine = makeCommandLine();
        EXPECT_FALSE(parse(commandLine, c.tokens)) << c.error;
        EXPECT_EQ(commandLine.GetErrorText(), c.error);
        EXPECT_EQ(commandLine.FormatParsingError(), std::string("Command line parsing error:\n\t") + c.error);
    }
}

TEST_F(CommandLine, PrefixesAndCase)
{
    // The prefix may be missing altogether, and neither blanks around the token nor the case of
    // its letters matter.
    for (const char* token : {"-?", "\\?", "/?", "?", " -HELP ", "-Help"}) {
        zvkCommandLine commandLine = makeCommandLine();
        EXPECT_TRUE(parse(commandLine, {token})) << token;
        EXPECT_TRUE(commandLine.IsGiven("help")) << token;
        // The name asked for is trimmed as well, and any name of the argument finds it.
        EXPECT_TRUE(commandLine.IsGiven(" ? ")) << token;
        EXPECT_FALSE(commandLine.IsGiven("debug")) << token;
        EXPECT_EQ(commandLine.FormatParsingError(), "");
    }
    zvkCommandLine commandLine = makeCommandLine();
    EXPECT_TRUE(parse(commandLine, {"-Exact"}));
    EXPECT_TRUE(commandLine.IsGiven("Exact"));
    // An argument whose case matters must be asked for in its exact spelling too.
    EXPECT_FALSE(commandLine.IsGiven("EXACT"));
    EXPECT_FALSE(commandLine.IsGiven("unknown"));
}

TEST_F(CommandLine, AllowedValuesKeepTheTextAsTyped)
{
    zvkCommandLine commandLine = makeCommandLine();
    ASSERT_TRUE(parse(commandLine, {"-lang=rus"}));
    EXPECT_TRUE(commandLine.IsGiven("language"));
    EXPECT_EQ(commandLine.GetValue("language", 0), "rus");
    // An index beyond the given values and an undeclared name both give an empty text, so the
    // result alone does not tell them apart.
    EXPECT_EQ(commandLine.GetValue("language", 1), "");
    EXPECT_EQ(commandLine.GetValue("unknown", 0), "");

    // Tokens are trimmed; values are trimmed for matching only.
    commandLine = makeCommandLine();
    ASSERT_TRUE(parse(commandLine, {"-language= english "}));
    // The last space went when the whole token was trimmed; the one after '=' lies inside the
    // token and stays.
    EXPECT_EQ(commandLine.GetValue("lang", 0), " english");

    commandLine = makeCommandLine();
    // Only the first '=' parts the name from the value.
    ASSERT_TRUE(parse(commandLine, {"-load=a=b"}));
    EXPECT_EQ(commandLine.GetValue("load", 0), "a=b");

    // Each allowed value has its own case rule.
    for (const char* token : {"-mode=SLOW", "-mode=Fast", "-mode=fast"}) {
        zvkCommandLine modes('=', "-");
        modes.AddArgument({"mode", "Mode", "mode", false, false}).allowedValues = {{{"Fast"}, true, "Fast"},
                                                                                   {{"slow"}, false, "Slow"}};
        const std::vector<const char*> texts{"prog", token};
        modes.SetArguments(2, texts.data());
        // "Fast" must match exactly, so "-mode=fast" is the one token refused; "SLOW" matches
        // "slow" regardless of case.
        EXPECT_EQ(modes.Parse(), std::string(token) != "-mode=fast") << token;
    }

    // Letters beyond ASCII compare regardless of case too.
    zvkCommandLine cyrillic('=', "-");
    cyrillic.AddArgument({"язык", "Язык", "язык", false, false}).allowedValues = {{{"Русский"}, false, "Русский"}};
    // These letters take two bytes each in UTF-8, so folding case byte by byte with ASCII rules
    // would not find a match.
    const std::vector<const char*> texts{"prog", "-ЯЗЫК=рУССКИЙ"};
    cyrillic.SetArguments(2, texts.data());
    EXPECT_TRUE(cyrillic.Parse()) << cyrillic.GetErrorText();
    EXPECT_EQ(cyrillic.GetValue("Язык", 0), "рУССКИЙ");
}

TEST_F(CommandLine, RepeatableAndMandatoryArguments)
{
    zvkCommandLine commandLine = makeCommandLine();
    auto& file = commandLine.AddArgument({"file", "File to open", "path", false, false});
    file.repeatable = true;
    file.mandatory = true;
    commandLine.AddArgument({"user", "User", "name", false, false}).mandatory = true;

    // Both mandatory arguments are missing, and the one declared first is reported.
    EXPECT_FALSE(parse(commandLine, {"-debug"}));
    EXPECT_EQ(commandLine.GetErrorText(), "Value is not given for the mandatory argument 'file'");

    // The values of a repeatable argument are collected in token order, whichever spelling is
    // used. They are kept although this parse fails for want of "user".
    EXPECT_FALSE(parse(commandLine, {"-file=a", "-FILE=b", "/file=c"}));
    EXPECT_EQ(commandLine.GetErrorText(), "Value is not given for the mandatory argument 'user'");
    EXPECT_EQ(commandLine.GetValue("file", 0), "a");
    EXPECT_EQ(commandLine.GetValue("file", 1), "b");
    EXPECT_EQ(commandLine.GetValue("file", 2), "c");

    // The values of "file" from the previous parse still count, so "user" was the only one
    // lacking.
    EXPECT_TRUE(parse(commandLine, {"-user=me"}));
    EXPECT_EQ(commandLine.GetErrorText(), "");
    EXPECT_EQ(commandLine.GetValue("user", 0), "me");
}

TEST_F(CommandLine, FirstFaultyTokenEndsParsing)
{
    zvkCommandLine commandLine = makeCommandLine();
    // "-debug" is taken and "-help=1" refused; the two tokens after it are not looked at, so
    // "language" stays unset and "bad" causes no error.
    EXPECT_FALSE(parse(commandLine, {"-debug", "-help=1", "-lang=eng", "-bad"}));
    EXPECT_EQ(commandLine.GetErrorText(), "It is not possible to give a value for argument 'help'");
    EXPECT_TRUE(commandLine.IsGiven("debug"));
    EXPECT_TRUE(commandLine.IsGiven("help")); // marked before its value was refused
    EXPECT_FALSE(commandLine.IsGiven("language"));

    // A new set of arguments clears the error but not what was given.
    EXPECT_FALSE(parse(commandLine, {"-language"}));
    EXPECT_EQ(commandLine.GetErrorText(), "Value not given for the argument 'language'");
    commandLine.SetArguments(1, std::vector<const char*>{"rostrix"}.data());
    EXPECT_EQ(commandLine.GetErrorText(), "");
    EXPECT_TRUE(commandLine.IsGiven("debug"));
    // "trace" is another name of "debug", which is still marked from the first parse, so this is a
    // repetition.
    EXPECT_FALSE(parse(commandLine, {"-trace"}));
}

TEST_F(CommandLine, ProgramPathSplitsAtItsLastSeparator)
{
    // Both slash and backslash separate, and the directory keeps its last separator. A path that
    // ends with a separator has no name after it, so the whole path is given as the file name as
    // well.
    const struct {
        const char* path;
        const char* directory;
        const char* fileName;
    } cases[] = {
        {"rostrix", "", "rostrix"},
        {" /usr/bin/rostrix ", "/usr/bin/", "rostrix"},
        {"C:\\Tamzo\\Rostrix.exe", "C:\\Tamzo\\", "Rostrix.exe"},
        {"/usr/bin/", "/usr/bin/", "/usr/bin/"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        zvkCommandLine commandLine('=', "-");
        commandLine.SetArguments(1, &c.path);
        EXPECT_EQ(commandLine.GetProgramPath(), zvkTrim(c.path));
        EXPECT_EQ(commandLine.GetProgramDirectory(), c.directory) << c.path;
        EXPECT_EQ(commandLine.GetProgramFileName(), c.fileName) << c.path;
    }
    zvkCommandLine commandLine('=', "-");
    commandLine.SetProgramPath("/bin/x");
    // A count of zero empties the path set before, and with nothing mandatory the empty command
    // line parses.
    commandLine.SetArguments(0, nullptr);
    EXPECT_EQ(commandLine.GetProgramPath(), "");
    EXPECT_TRUE(commandLine.Parse());
}

TEST_F(CommandLine, TextsInTheCurrentLanguage)
{
    zvkResetLanguage(); // no dictionary parsed in another language stays cached
    ASSERT_TRUE(zvkSetLanguage(zvkFindLanguage("Rus")));
    zvkCommandLine commandLine = makeCommandLine();
    commandLine.AddArgument({"file", "Файл", "путь", false, false}).repeatable = true;
    EXPECT_FALSE(parse(commandLine, {"-lang=German"}));
    // Both texts are made while Russian is current. English is set again before the comparisons,
    // so later tests do not run in Russian.
    const std::string error = commandLine.FormatParsingError();
    const std::string usage = commandLine.GetUsageText();
    zvkSetLanguage(zvkFindLanguage("Eng"));

    // Only the frame is translated; the value and the name appear as they were typed.
    EXPECT_EQ(error, "Ошибка разбора командной строки:\n\tНедопустимое значение 'German' аргумента 'lang'");
    EXPECT_EQ(usage.substr(0, usage.find("\t 1.")),
              "Формат вызова программы:\n"
              "\trostrix [ <имя аргумента>[=<значение аргумента> ] ... ]\n"
              "\n"
              "Список допустимых аргументов:\n"
              "\n");
    // Value names and descriptions come from the declarations, so "<language>" stays as declared
    // inside the Russian sentence.
    EXPECT_NE(usage.find("\t\tДопустимые значения параметра <language>:\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("\t 5. file=<путь> - Файл\n"
                         "\t\tЭтот аргумент может встречаться в командной строке несколько раз\n\n"),
              std::string::npos)
        << usage;
}

TEST_F(CommandLine, MissingTextIsReportedAndLeavesNoErrorText)
{
    // A dictionary without keys stands in for one whose texts cannot be found.
    zvkGetDictionaryCache()["tr_CommandLine"] = std::make_shared<zvkDictionary>();
    zvkCommandLine commandLine = makeCommandLine();
    const bool parsed = parse(commandLine, {"-unknown"});
    // Formatting must happen while the empty dictionary is still in the cache. Erasing it then
    // keeps it from the tests that follow.
    const std::string formatted = commandLine.FormatParsingError();
    zvkGetDictionaryCache().erase("tr_CommandLine");

    // Parse fails even though no error text could be made, so an empty error text does not mean
    // success.
    EXPECT_FALSE(parsed);
    EXPECT_EQ(commandLine.GetErrorText(), "");
    EXPECT_EQ(formatted, "");
    EXPECT_THAT(translationFaults.messages(),
                testing::ElementsAre("DICTIONARY: tr_CommandLine\nSTRING: ErrorUnknownArgumentName\n"
                                     "ERROR: String not found in the dictionary",
                                     testing::HasSubstr("Argument with name 'ArgumentName' had not been declared")));
    // The two messages were expected; left in the recorder, they would fail the check in TearDown.
    translationFaults.clear();
}
