#include "shell/program_launch.h"

#include "foundation/print_message.h"

#include <wx/utils.h>

namespace {

constexpr std::string_view requestServerOption = "request_server=";

} // namespace

std::vector<std::string> zvkLaunchArguments(const std::string& programFile, const std::string& mode,
                                            const std::string& requestingProgram, bool debug)
{
    std::vector<std::string> arguments = {programFile};
    if (!mode.empty()) {
        std::string option = "mode=";
        option += mode;
        arguments.push_back(option);
    }
    std::string server(requestServerOption);
    server += requestingProgram;
    arguments.push_back(server);
    if (debug)
        arguments.emplace_back("debug");
    return arguments;
}

std::string zvkLaunchText(const std::vector<std::string>& arguments)
{
    std::string text;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (i == 0) {
            text += argument;
            continue;
        }
        text += ' ';
        if (argument.rfind(requestServerOption, 0) == 0) {
            text += requestServerOption;
            text += '"';
            text += argument.substr(requestServerOption.size());
            text += '"';
        } else {
            text += argument;
        }
    }
    return text;
}

bool zvkStartProgram(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return false;
    zvkPrintMessage("Start program: %s", zvkLaunchText(arguments).c_str());
    std::vector<const char*> texts;
    for (const std::string& argument : arguments)
        texts.push_back(argument.c_str());
    texts.push_back(nullptr);
    return wxExecute(texts.data(), wxEXEC_ASYNC) > 0;
}
