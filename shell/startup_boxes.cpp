/*
 * Shows the boxes for command line errors, usage and a missing manual, none of which has a parent
 * window. The first two build their own dialog through showParentless, and the last uses the
 * common message box. Text from outside is escaped before it reaches either.
 */
#include "shell/startup_boxes.h"

#include "foundation/command_line.h"
#include "foundation/program_information.h"
#include "foundation/translated_string.h"
#include "uikit/markup_escape.h"
#include "uikit/message_boxes.h"
#include "uikit/message_dialog.h"

namespace {

constexpr const char* dictionary = "tr_wxApplication";

void showParentless(const std::string& message, unsigned flags, const std::string& caption)
{
    // The dialog is made on the heap and ended with Destroy, the way wxWidgets deletes top-level
    // windows, once their pending events are done.
    auto* dialog = new zvkMessageDialog(nullptr, message, flags, caption);
    dialog->AddOKButton(true);
    dialog->ShowModal();
    dialog->Hide();
    dialog->Destroy();
}

} // namespace

void zvkShowCommandLineError(const zvkCommandLine& commandLine)
{
    showParentless(zvkMarkupEscape(commandLine.FormatParsingError() + "\n\n" + commandLine.GetUsageText()),
                   zvkICON_ERROR, zvkTranslate(dictionary, "CommandLineParsing"));
}

void zvkShowCommandLineUsage(const zvkCommandLine& commandLine)
{
    showParentless(zvkMarkupEscape(commandLine.GetUsageText()), zvkICON_INFORMATION,
                   zvkGetProgramInformation().GetName());
}

void zvkShowHelpNotFound(const std::string& path)
{
    zvkMessageBox(
        nullptr,
        zvkTranslatedString(dictionary, "HelpFilesNotFound").SetArg("filename", zvkMarkupEscape(path)).ToString(),
        zvkICON_ERROR);
}
