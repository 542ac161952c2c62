#pragma once
// The program-wide printer choice and print options: made on first use,
// handed out as copies, replaced when a print preview closes so that the next
// document starts from the user's last choice.
#include <wx/cmndata.h>

#include <memory>

class zvkPrintSettings {
public:
    static wxPrintData GetPrintData();
    static wxPrintDialogData GetPrintDialogData();
    static void SetPrintDialogData(const wxPrintDialogData& data);

private:
    static std::unique_ptr<wxPrintData>& printData();
    static std::unique_ptr<wxPrintDialogData>& printDialogData();
};
