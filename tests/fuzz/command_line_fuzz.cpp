// libFuzzer target: any arguments (the input's lines, the first being the
// program path) must parse or fail with an error text, against options of
// every kind the program declares; what parses reads back within what was
// declared, and the usage text can always be built.
#include "foundation/command_line.h"
#include "foundation/language.h"
#include "foundation/modal_hook.h"
#include "tests/fuzz/fuzz_check.h"

#include <wx/defs.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Options of the kinds the program declares: flags with aliases, a value
// from a list in any case, and hidden values that match only exactly, one
// of them repeatable and one mandatory.
zvkCommandLine declared()
{
    zvkCommandLine commandLine('=', "-\\/");
    zvkCommandLineArgument debug("debug", "Debug mode", false, false, false);
    debug.names.push_back("trace");
    commandLine.AddArgument(debug);
    zvkCommandLineArgument help("help", "Usage", false, false, false);
    help.names.push_back("?");
    commandLine.AddArgument(help);
    zvkCommandLineArgument language("language", "Language", "language", false, false);
    language.names.push_back("lang");
    language.allowedValues = {{{"english", "eng"}, false, "English"}, {{"russian", "rus"}, false, "Russian"}};
    commandLine.AddArgument(language);
    zvkCommandLineArgument load("load", "", true, true, true);
    load.repeatable = true;
    commandLine.AddArgument(load);
    commandLine.AddArgument(zvkCommandLineArgument("request_server", "", true, true, true));
    zvkCommandLineArgument exact("Exact", "", "value", true, false);
    exact.mandatory = true;
    commandLine.AddArgument(exact);
    return commandLine;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvkSetModalHook([](const zvkModalRequest&) { return zvkModalAnswer{wxYES, {}}; });
    zvkSetLanguage(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = input.find('\n', start);
        arguments.push_back(input.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    std::vector<const char*> texts;
    for (const std::string& argument : arguments)
        texts.push_back(argument.c_str());

    zvkCommandLine commandLine = declared();
    commandLine.SetArguments(static_cast<int>(texts.size()), texts.data());
    const bool parsed = commandLine.Parse();
    fuzzCheck(parsed == commandLine.GetErrorText().empty());
    fuzzCheck(parsed == commandLine.FormatParsingError().empty());
    fuzzCheck(!parsed || commandLine.IsGiven("Exact"));
    if (parsed && commandLine.IsGiven("language")) {
        const std::string value = commandLine.GetValue("language", 0);
        fuzzCheck(zvkMatchesName({"english", "eng", "russian", "rus"}, false, value));
    }
    for (const char* name : {"debug", "help", "language", "load", "request_server", "Exact"})
        commandLine.GetValue(name, 0);
    commandLine.GetUsageText();
    return 0;
}
