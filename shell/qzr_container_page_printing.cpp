// Printing the current tab's images: the container's own pages, or one page
// of the ten fingers with their sector descriptions.
#include "charts/document.h"
#include "charts/print_settings.h"
#include "container/gui/qzr_container.h"
#include "shell/qzr_container_page.h"
#include "uikit/choice_ctrl.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"

#include <wx/notebook.h>

void zvkQZRContainerPage::OnPrint(wxCommandEvent&)
{
    zvkQZRContainer* container = GetCurrentContainer();
    if (!container || container->GetLoadedItemCount() == 0)
        return;
    const bool tenFingers = printsTenFingers(*container);
    wxPrintDialogData data = zvkPrintSettings::GetPrintDialogData();
    data.GetPrintData().SetOrientation(tenFingers ? wxPORTRAIT : wxLANDSCAPE);
    zvkDocument* document = zvkCreateStandardDocument(&data, GetTitle(), this);
    if (!document)
        return;
    const std::string tabLabel = zvkToStdString(m_notebook->GetPageText(static_cast<std::size_t>(currentTab())));
    std::string title;
    if (m_captureChoice->IsShown()) {
        title = zvkToStdString(m_captureChoice->GetStringSelection());
        title += "\n";
    }
    title += tabLabel;
    (void)title;
    document->ShowPreview(&data, zvkGetDialogParent(this));
}

bool zvkQZRContainerPage::printsTenFingers(const zvkQZRContainer&) const
{
    return false;
}
