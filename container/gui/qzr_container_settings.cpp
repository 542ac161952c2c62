// The settings a container gives every item: the processing records, the
// view scheme with the switch between list view and grid view, and the
// sector sets.
#include "container/gui/qzr_container.h"

#include "container/gui/container_gallery_panel.h"
#include "container/gui/container_status_line.h"
#include "foundation/translated_string.h"
#include "views/qzr_data_window.h"

#include <wx/listbox.h>
#include <wx/splitter.h>

namespace {

const char* const dictionary = "tr_QZRContainer";

} // namespace

// Stores the filter in the container's own record as well as in each item. Progress steps only for
// items with an image, because its total is the number of loaded items; the other Apply methods
// count the same way.
void zvkQZRContainer::ApplyNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter)
{
    m_attributes.SetNoiseFilter(noiseFilter);
    zvkStatusLineProgress progress(*m_statusLine, GetLoadedItemCount(), zvkTranslate(dictionary, "FilteringQZRImages"));
    for (zvkQZRDataWindow* item : m_items) {
        item->SetNoiseFilter(noiseFilter);
        if (item->HasImage())
            progress.Step();
    }
}

void zvkQZRContainer::ApplyCenteringMethod(const zvkQZRCenteringMethodParameters& centering, bool recalculateCentres)
{
    m_attributes.SetCenteringMethod(centering);
    zvkStatusLineProgress progress(*m_statusLine, GetLoadedItemCount(),
                                   zvkTranslate(dictionary, "RecalculatingCenters"));
    for (zvkQZRDataWindow* item : m_items) {
        item->SetCentering(centering);
        // The centre is set to -1, -1 only on request and only after the new method is in place,
        // so the item already holds that method when its centre is reset.
        if (recalculateCentres)
            item->SetCenter(-1, -1);
        if (item->HasImage())
            progress.Step();
    }
}

void zvkQZRContainer::ApplyCalibration(const zvkQZRCalibration& calibration)
{
    m_attributes.SetCalibration(calibration);
    zvkStatusLineProgress progress(*m_statusLine, GetLoadedItemCount(), zvkTranslate(dictionary, "FilteringQZRImages"));
    for (zvkQZRDataWindow* item : m_items) {
        item->SetCalibration(calibration);
        if (item->HasImage())
            progress.Step();
    }
}

void zvkQZRContainer::ApplyViewScheme(const zvkQZRViewSchemeParameters& viewScheme)
{
    // Read before the new scheme is stored, so that the comparison below is made against the old
    // mode.
    const bool wasListView = isListView();
    m_attributes.SetViewScheme(viewScheme);
    if (viewScheme.isListView != wasListView) {
        splitForListView(viewScheme.isListView);
        if (!m_items.empty()) {
            // A change of mode rebuilds the items through LoadFiles. The loop below therefore runs
            // over the new items, and the progress total is taken only after the reload.
            destroyItems();
            LoadFiles();
            if (!viewScheme.isListView)
                FitToWindow();
        }
    }
    zvkStatusLineProgress progress(*m_statusLine, GetLoadedItemCount(),
                                   zvkTranslate(dictionary, "ApplyingColorScheme"));
    for (zvkQZRDataWindow* item : m_items) {
        item->SetViewScheme(viewScheme);
        if (item->HasImage())
            progress.Step();
    }
}

// Does nothing when the splitter is already in the wanted state, so repeated calls do no harm to
// the sash position.
void zvkQZRContainer::splitForListView(bool listView)
{
    if (listView && !m_splitter->IsSplit()) {
        // Unsplit hides the list box, so it has to be shown again before the next split.
        m_listBox->Show();
        m_splitter->SplitVertically(m_listBox, m_gallery, m_sashPosition);
    } else if (!listView && m_splitter->IsSplit()) {
        // Kept before unsplitting, so that the next switch to the list view brings back the width
        // the user had chosen.
        m_sashPosition = m_splitter->GetSashPosition();
        m_splitter->Unsplit(m_listBox);
    }
}

// The container's set changes in either case; the items follow only while the sectors are
// synchronized.
void zvkQZRContainer::SetSectorSet(const zvkQZRSectorSet& sectorSet)
{
    m_attributes.SetSectorSet(sectorSet);
    if (!AreSectorsSynchronized())
        return;
    for (zvkQZRDataWindow* item : m_items)
        item->SetSectorSet(sectorSet);
}

// Switching on overwrites each item's own sectors with the container's set. Switching off changes
// no sectors: the items go on from what they hold.
void zvkQZRContainer::SetSectorsSynchronized(bool synchronized)
{
    m_parameters.SetSectorsSynchronized(synchronized);
    if (!synchronized)
        return;
    for (zvkQZRDataWindow* item : m_items)
        item->SetSectorSet(m_attributes.GetSectorSet());
}

// Ignored while synchronized, since one item would otherwise differ from the shared set.
void zvkQZRContainer::SetItemSectorSet(int index, const zvkQZRSectorSet& sectorSet)
{
    zvkQZRDataWindow* item = GetItem(index);
    if (item && !AreSectorsSynchronized())
        item->SetSectorSet(sectorSet);
}

// While synchronized the index does not matter and the shared set is returned. Otherwise an index
// without an item gives a default set.
zvkQZRSectorSet zvkQZRContainer::GetItemSectorSet(int index) const
{
    if (AreSectorsSynchronized())
        return m_attributes.GetSectorSet();
    const zvkQZRDataWindow* item = GetItem(index);
    return item ? item->GetImage().GetAttributes().GetSectorSet() : zvkQZRSectorSet();
}

void zvkQZRContainer::AddPreferredLayout(int cells, int columns)
{
    m_grid.AddPreferredLayout(cells, columns);
    // Only an empty gallery is fitted anew at once; existing items are not rearranged here.
    if (m_items.empty())
        FitToWindow();
}
