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

// Anything but exactly ten items, or ten without a sector description, gives nullopt, and OnPrint
// then falls back to the gallery's own pages. An item without an image keeps its place, so index
// and finger position stay in step.
std::optional<zvkTenFingerPrintContent> zvkQZRContainerPage::tenFingerContent(const zvkQZRContainer& container) const
{
    if (container.GetItemCount() != zvkTenFingerItems || !m_processingOffered)
        return std::nullopt;
    zvkTenFingerPrintContent content;
    for (int index = 0; index < zvkTenFingerItems; ++index) {
        zvkTenFingerPrintItem& item = content.items[static_cast<std::size_t>(index)];
        const zvkQZRDataWindow* window = container.GetItem(index);
        if (window && window->HasImage()) {
            // Points at the image inside the gallery's window instead of copying it, so the
            // content is valid only while the container keeps its images.
            item.image = &window->GetImage();
            item.fileName = window->GetFilePath();
        }
        item.sectors = container.GetItemSectorSet(index);
        item.descriptions = GetSectorDescriptions(item.sectors);
    }
    if (!content.HasDescriptions())
        return std::nullopt;
    return content;
}

void zvkQZRContainerPage::OnPrint(wxCommandEvent&)
{
    zvkQZRContainer* container = GetCurrentContainer();
    if (!container || container->GetLoadedItemCount() == 0)
        return;
    std::optional<zvkTenFingerPrintContent> tenFingers = tenFingerContent(*container);
    wxPrintDialogData data = zvkPrintSettings::GetPrintDialogData();
    // The orientation must be set before the document is created from this data: portrait for the
    // single ten-finger page, landscape for the gallery.
    data.GetPrintData().SetOrientation(tenFingers ? wxPORTRAIT : wxLANDSCAPE);
    zvkDocument* document = zvkCreateStandardDocument(&data, GetTitle(), this);
    if (!document)
        return;
    const bool choiceShown = m_captureChoice->IsShown();
    const std::string captureText = zvkToStdString(m_captureChoice->GetStringSelection());
    // A current container implies a current tab, so the index is valid here.
    const std::string tabLabel = zvkToStdString(m_notebook->GetPageText(static_cast<std::size_t>(currentTab())));
    if (tenFingers) {
        if (choiceShown)
            tenFingers->captureText = captureText;
        tenFingers->tabLabel = tabLabel;
        zvkPrintTenFingerPage(*document, *tenFingers);
    } else {
        // Subject names and file-set labels come from outside: as text, not
        // as markup.
        std::string title;
        // With the choice shown the title has two lines, capture text and tab label; with it
        // hidden, the label alone. The ten-finger page gets the same texts unescaped.
        if (choiceShown) {
            title = zvkMarkupEscape(captureText);
            title += "\n";
        }
        title += zvkMarkupEscape(tabLabel);
        container->Print(document, title);
    }
    document->ShowPreview(&data, zvkGetDialogParent(this));
}
