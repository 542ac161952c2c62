/*
 * Queues a look at the event loop before running the command, since a modal dialog holds the
 * command up until it closes. The queued call finds the dialog, records its title and folder, runs
 * the step and cancels what is still modal. Two flags link the sides: one ends the search when the
 * command returns without a dialog, the other shows that the queued call ran.
 */
#include "tests/support/file_dialog_driver.h"

#include "container/gui/file_dialog_window.h"
#include "tests/support/gui_test.h"
#include "uikit/wx_string.h"

#include <wx/app.h>
#include <wx/generic/filectrlg.h>
#include <wx/textctrl.h>

namespace {

zvkFileDialogWindow* openFileDialog()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<zvkFileDialogWindow*>(window);
        if (dialog && dialog->IsModal())
            return dialog;
    }
    return nullptr;
}

} // namespace

ShownFileDialog RunWithFileDialog(const std::function<void()>& command,
                                  const std::function<void(zvkFileDialogWindow&)>& step)
{
    ShownFileDialog shown;
    bool returned = false;
    bool looked = false;
    // Runs inside the dialog's modal loop, or after the command when it
    // opened none.
    wxTheApp->CallAfter([&] {
        zvkFileDialogWindow* window = nullptr;
        WaitFor([&] {
            window = openFileDialog();
            return returned || (window && window->IsShownOnScreen());
        });
        looked = true;
        if (returned || !window)
            return;
        shown.shown = true;
        shown.title = zvkToStdString(window->GetTitle());
        shown.folder = zvkToStdString(window->GetFileCtrl()->GetShownDirectory());
        // "/data/" becomes "/data", while the root "/" stays as it is.
        if (shown.folder.size() > 1 && shown.folder.back() == '/')
            shown.folder.pop_back();
        if (step)
            step(*window);
        if (window->IsModal())
            window->EndModal(wxID_CANCEL);
    });
    command();
    returned = true;
    // The queued call refers to this function's locals, so it must have run before they go.
    WaitFor([&] { return looked; });
    return shown;
}

void ChooseInFileDialog(zvkFileDialogWindow& window, const std::string& path)
{
    for (wxWindow* child : window.GetFileCtrl()->GetChildren()) {
        if (auto* name = dynamic_cast<wxTextCtrl*>(child)) {
            name->SetValue(zvkToWxString(path));
            break;
        }
    }
    window.Accept();
}
