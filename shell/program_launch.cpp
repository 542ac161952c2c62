/*
 * Builds an argument vector, starts it as a child process and reports a failed start to the user.
 * The vector goes unchanged from zvkLaunchArguments through zvkStartProgram to the system, while
 * zvkLaunchText makes a readable copy for the log that is not run. zvkLaunchProgram wraps the
 * start and looks at the file again only when it failed, to choose the message.
 */
#include "shell/program_launch.h"

#include "foundation/file_system.h"
#include "foundation/print_message.h"
#include "foundation/translated_string.h"
#include "uikit/markup_escape.h"
#include "uikit/message_boxes.h"

#include <wx/utils.h>

#include <unistd.h>

namespace {

// Shared by the builder and the log text, so that the quoting finds exactly the prefix that was
// written.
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
    // This option is added even for an empty name; the mode is left out when empty.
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
        // rfind from position 0 matches at the start only. For example, request_server=Alpha is
        // logged as request_server="Alpha"; the quotes never enter the vector.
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
    // The system reports a file it cannot run only to the started child, so
    // that the start would look successful.
    const std::string& program = arguments.front();
    // A folder can carry the execute permission too, so the permission test alone would not do.
    if (!zvkIsRegularFile(program) || ::access(program.c_str(), X_OK) != 0)
        return false;
    zvkPrintMessage("Start program: %s", zvkLaunchText(arguments).c_str());
    // The pointers borrow the texts of the arguments, which must stay unchanged until wxExecute
    // returns; the closing null marks the end of the vector.
    std::vector<const char*> texts;
    for (const std::string& argument : arguments)
        texts.push_back(argument.c_str());
    texts.push_back(nullptr);
    return wxExecute(texts.data(), wxEXEC_ASYNC) > 0;
}

bool zvkLaunchProgram(wxWindow* parent, const std::string& programName, const std::vector<std::string>& arguments)
{
    if (zvkStartProgram(arguments))
        return true;
    const std::string file = arguments.empty() ? std::string() : arguments.front();
    zvkTranslatedString text("tr_QZRWizard",
                             zvkIsRegularFile(file) ? "MsgProgramNotStarted" : "MsgProgramNotInstalled");
    // The message is markup, so a name with & or < must be escaped to show as written.
    text.SetArg("program", zvkMarkupEscape(programName));
    // A relative file is sought in the current folder: the message says which.
    text.SetArg("path", zvkMarkupEscape(zvkGetFullPath(file)));
    zvkMessageBox(parent, text.ToString(), zvkICON_WARNING);
    return false;
}
