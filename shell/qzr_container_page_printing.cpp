// Printing the current tab's images: the gallery's own pages, or one page of
// the ten fingers with their sector descriptions.
#include "charts/document.h"
#include "charts/print_settings.h"
#include "container/gui/qzr_container.h"
#include "shell/qzr_container_page.h"
#include "shell/ten_finger_print.h"
#include "uikit/choice_ctrl.h"
#include "uikit/markup_escape.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"
#include "views/qzr_data_window.h"

#include <wx/notebook.h>

std::string zvkQZRContainerPage::SectorDescriptionsOf(const zvkQZRContainer& container, int index)
{
    if (index >= container.GetItemCount())
        return {};
    return GetSectorDescriptions(container.GetItemSectorSet(index));
}

bool zvkQZRContainerPage::printsTenFingers(const zvkQZRContainer& container) const
{
    if (container.GetItemCount() != zvkTenFingerItems || !m_processingOffered)
        return false;
    for (int index = 0; index < container.GetItemCount(); ++index) {
        const zvkQZRDataWindow* item = container.GetItem(index);
        if (item && item->HasImage() && !SectorDescriptionsOf(container, index).empty())
            return true;
    }
    return false;
}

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
    const bool choiceShown = m_captureChoice->IsShown();
    const std::string captureText = zvkToStdString(m_captureChoice->GetStringSelection());
    const std::string tabLabel = zvkToStdString(m_notebook->GetPageText(static_cast<std::size_t>(currentTab())));
    if (tenFingers) {
        zvkTenFingerPrintContent content;
        if (choiceShown)
            content.captureText = captureText;
        content.tabLabel = tabLabel;
        for (int index = 0; index < zvkTenFingerItems; ++index) {
            zvkTenFingerPrintItem& item = content.items[static_cast<std::size_t>(index)];
            const zvkQZRDataWindow* window = container->GetItem(index);
            if (window && window->HasImage()) {
                item.image = &window->GetImage();
                item.fileName = window->GetFilePath();
            }
            item.sectors = container->GetItemSectorSet(index);
            item.descriptions = SectorDescriptionsOf(*container, index);
        }
        zvkPrintTenFingerPage(*document, content);
    } else {
        // Subject names and file-set labels come from outside: as text, not
        // as markup.
        std::string title;
        if (choiceShown) {
            title = zvkMarkupEscape(captureText);
            title += "\n";
        }
        title += zvkMarkupEscape(tabLabel);
        container->Print(document, title);
    }
    document->ShowPreview(&data, zvkGetDialogParent(this));
}
