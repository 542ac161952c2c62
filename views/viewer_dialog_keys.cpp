#include "views/viewer_dialog_keys.h"

#include "uikit/dialog_escape.h"

#include <wx/dialog.h>

#include <memory>

void zvkBindViewerKeys(wxDialog& dialog)
{
    zvkClickOnEscape(dialog, wxID_OK);
    // Fitting and maximising can run the event loop, which may bring the
    // next key while this one is still handled.
    auto busy = std::make_shared<bool>(false);
    dialog.Bind(wxEVT_CHAR_HOOK, [&dialog, busy](wxKeyEvent& event) {
        if (*busy)
            return;
        if (!dialog.GetHandle()) {
            event.Skip();
            return;
        }
        *busy = true;
        switch (event.GetKeyCode()) {
        case WXK_NUMPAD_MULTIPLY:
            dialog.Fit();
            dialog.CentreOnScreen();
            break;
        case WXK_NUMPAD_ADD:
            if (!dialog.IsMaximized())
                dialog.Maximize(true);
            break;
        case WXK_NUMPAD_SUBTRACT:
            if (dialog.IsMaximized())
                dialog.Maximize(false);
            break;
        default:
            event.Skip();
            break;
        }
        *busy = false;
    });
}
