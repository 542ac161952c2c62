/*
 * Holds the shared print data and dialog data in function-local statics, each built on its first
 * request.
 */
#include "charts/print_settings.h"

std::unique_ptr<wxPrintData>& zvkPrintSettings::printData()
{
    static std::unique_ptr<wxPrintData> data;
    if (!data)
        data = std::make_unique<wxPrintData>();
    return data;
}

std::unique_ptr<wxPrintDialogData>& zvkPrintSettings::printDialogData()
{
    static std::unique_ptr<wxPrintDialogData> data;
    // Seeded from the print data, so both start with the same printer choice; SetPrintDialogData
    // keeps them equal by copying the print data out of the new dialog data.
    if (!data)
        data = std::make_unique<wxPrintDialogData>(*printData());
    return data;
}

wxPrintData zvkPrintSettings::GetPrintData()
{
    return *printData();
}

wxPrintDialogData zvkPrintSettings::GetPrintDialogData()
{
    return *printDialogData();
}

void zvkPrintSettings::SetPrintDialogData(const wxPrintDialogData& data)
{
    *printDialogData() = data;
    *printData() = printDialogData()->GetPrintData();
}
