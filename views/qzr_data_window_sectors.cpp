// The data window's popup command that opens the sector editor on the
// image's sector set.
#include "uikit/window_housekeeping.h"
#include "views/qzr_data_window.h"
#include "views/sectors_dialog.h"

void zvkQZRDataWindow::OnEditSectors(wxCommandEvent&)
{
    auto* dialog = new zvkSectorsDialog(zvkGetDialogParent(this));
    dialog->SetSectorSet(GetImage().GetAttributes().GetSectorSet());
    if (RunSectorsDialog(*dialog) == wxID_OK) {
        zvkYield();
        // Stored before the events go out: ProcessEvent runs the parent's handlers at once, and
        // they may read the new set.
        SetSectorSet(dialog->GetSectorSet());
        wxWindow* parent = GetParent();
        // Sectors-changed goes first, then modified; without a parent neither is sent.
        for (const wxEventType type : {zvkEVT_QZR_IMAGE_SECTORS_CHANGED, zvkEVT_QZR_IMAGE_MODIFIED}) {
            wxCommandEvent event(type, GetId());
            event.SetEventObject(this);
            if (parent)
                parent->GetEventHandler()->ProcessEvent(event);
        }
    }
    // Reached after OK and after cancelling alike, and only once the set has been read out.
    dialog->Hide();
    dialog->Destroy();
}

int zvkQZRDataWindow::RunSectorsDialog(zvkSectorsDialog& dialog)
{
    return dialog.ShowModal();
}
