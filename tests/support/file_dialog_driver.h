#pragma once
// Runs a command that may open the program's real file dialog (no modal hook
// answers it) and acts on the dialog's window from inside its modal run, as
// a user would.
#include <functional>
#include <string>

class zvkFileDialogWindow;

struct ShownFileDialog {
    bool shown = false;
    std::string title;
    // The folder the dialog opened in, without a trailing "/".
    std::string folder;
};

// Runs the command. When it opens the file dialog, step (if any) acts on the
// window; the run then ends with Cancel unless step ended it.
ShownFileDialog RunWithFileDialog(const std::function<void()>& command,
                                  const std::function<void(zvkFileDialogWindow&)>& step = {});

// Types the path into the dialog's name box and presses OK.
void ChooseInFileDialog(zvkFileDialogWindow& window, const std::string& path);
