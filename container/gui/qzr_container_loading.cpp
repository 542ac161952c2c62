// Setting the file list and making an item per file; in list view the one
// item shows the file of the chosen row.
#include "container/gui/qzr_container.h"

#include "container/gui/container_folders.h"
#include "container/gui/container_gallery_panel.h"
#include "container/gui/container_status_line.h"
#include "container/gui/gallery_item_area.h"
#include "foundation/path_split.h"
#include "foundation/translated_string.h"
#include "foundation/upper_case.h"
#include "media/avi_file.h"
#include "media/finger_code.h"
#include "uikit/message_boxes.h"
#include "uikit/paint_throttle.h"
#include "uikit/progress_dialog.h"
#include "uikit/scroll_bar.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"
#include "views/qzr_data_window.h"

#include <wx/listbox.h>

#include <algorithm>
#include <limits>

namespace {

// Turns a list of paths into item windows. SetFiles sorts the list, lets the extensions choose
// between image and video mode, cuts it to that mode's limit and fills the parallel lists of paths
// and titles before LoadFiles builds the windows from them. An item gets its settings and its
// place in m_items before loadItem reads its file, because the trailer is stored by the item's
// index. In list view a single window is made, and showListRow loads it again for another row. A
// cancelled load clears what was made and returns false.
const char* const dictionary = "tr_QZRContainer";

std::string withoutExtension(const std::string& path)
{
    std::string extension;
    zvkSplitPath(path, nullptr, nullptr, &extension);
    // The extension comes without its dot, so one more character is cut: "img/left.bmp" has 12
    // characters, and 12 - 3 - 1 = 8 leaves "img/left".
    return extension.empty() ? path : path.substr(0, path.size() - extension.size() - 1);
}

std::string upperExtension(const std::string& path)
{
    std::string extension;
    zvkSplitPath(path, nullptr, nullptr, &extension);
    return zvkToUpperAscii(extension);
}

} // namespace

bool zvkQZRContainer::SetFiles(const std::vector<std::string>& paths)
{
    // The old content goes even if the new list is empty; the result is then false.
    Clear(true);
    if (paths.empty())
        return false;
    std::vector<std::string> sorted = paths;
    // The stable sort keeps files that compare as equal in the order in which they were given.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const std::string& a, const std::string& b) { return zvkCompareFingerPaths(a, b) < 0; });
    // Until loading is done the scroll bar is off, and with it the wheel.
    m_scrollBar->Enable(false);

    // A file of the other kind switches the mode, which clears the container:
    // the list is kept aside until the switches are done.
    std::vector<std::string> titles;
    // The mode follows the files in sorted order, so in a mixed list the last AVI or BMP file
    // decides it. Other extensions leave the mode as it is.
    for (const std::string& path : sorted) {
        titles.push_back(withoutExtension(path));
        const std::string extension = upperExtension(path);
        if (extension == "AVI" && !m_options.videoMode)
            SetVideoMode(true);
        else if (extension == "BMP" && m_options.videoMode)
            SetVideoMode(false);
    }

    // The limit depends on the mode, so it is read only after the switches above.
    const int limit = m_options.videoMode ? m_parameters.GetMaxItemsForDynamicMode()
                                          : m_parameters.GetMaxItemsForStaticMode();
    if (sorted.size() > static_cast<std::size_t>(limit)) {
        // Paths and titles share their index and must be cut to the same length.
        sorted.resize(static_cast<std::size_t>(limit));
        titles.resize(static_cast<std::size_t>(limit));
    }
    m_paths = sorted;
    m_titles = titles;
    for (const std::string& path : m_paths)
        m_listBox->Append(zvkToWxString(path));
    m_commonFolder = zvkGetCommonFolder(m_paths);

    if (!LoadFiles())
        return false;
    setFrameLimits();

    m_scrollBar->Enable(m_enabled);
    m_gallery->ApplyScrollBar(m_grid.GetScrollBar());
    // The notice goes out only after a complete load, with the frame limits already set.
    wxCommandEvent added(zvkEVT_CONTAINER_FILES_ADDED, GetId());
    added.SetEventObject(this);
    GetEventHandler()->ProcessEvent(added);
    return true;
}

void zvkQZRContainer::setFrameLimits()
{
    m_startFrameLimit = 0;
    m_endFrameLimit = 0;
    if (!m_options.videoMode)
        return;
    // The largest value marks that no video has been found; the limits then both stay 0.
    std::int32_t fewest = std::numeric_limits<std::int32_t>::max();
    for (zvkQZRDataWindow* item : m_items) {
        const zvkAVIFile* video = item->GetAVIFile();
        if (video && video->IsFileSet())
            fewest = std::min(fewest, video->GetFrameCount());
    }
    // The shortest video sets the last frame, counted from 0, so that all of them have it: 120 and
    // 95 frames give 94.
    if (fewest != std::numeric_limits<std::int32_t>::max())
        m_endFrameLimit = fewest - 1;
}

void zvkQZRContainer::giveSettings(zvkQZRDataWindow* item) const
{
    // Without synchronization the item keeps its own sectors.
    if (AreSectorsSynchronized())
        item->SetSectorSet(m_attributes.GetSectorSet());
    item->SetNoiseFilter(m_attributes.GetNoiseFilter());
    item->SetViewScheme(m_attributes.GetViewScheme());
    item->SetCentering(m_attributes.GetCenteringMethod());
}

void zvkQZRContainer::loadItem(zvkQZRDataWindow* item, const std::string& path)
{
    item->LoadFile(path);
    // A window that is not in m_items has no index, and its trailer is not remembered.
    const int index = itemIndexOf(item);
    if (index >= 0)
        rememberTrailer(index);
}

bool zvkQZRContainer::LoadFiles()
{
    destroyItems();
    // An empty list counts as loaded; only a cancelled load returns false.
    if (m_paths.empty())
        return true;
    const int firstId = zvkIds.ContainerItems.GetId();

    if (isListView()) {
        zvkQZRDataWindow* item = createItem(firstId, m_titles.front());
        item->SetNumber(1);
        item->SetToolTip(m_paths.front());
        giveSettings(item);
        m_items.push_back(item);
        // The slot for the trailer is made before loadItem, which stores into it by index.
        m_savedTrailers.emplace_back();
        loadItem(item, m_paths.front());
        m_listBox->SetSelection(0);
        SetMaximalEnlargement();
        m_statusLine->SetCounts(GetItemCount(), 0);
        return true;
    }

    const int limit = m_options.videoMode ? m_parameters.GetMaxItemsForDynamicMode()
                                          : m_parameters.GetMaxItemsForStaticMode();
    int count = static_cast<int>(m_paths.size());
    if (count > limit) {
        zvkMessageBox(this, zvkTranslatedString(dictionary, "CantLoadMoreMaxCount").SetArg("count", limit).GetText(),
                      zvkICON_WARNING);
        // Only the number of windows is limited here; m_paths keeps its length.
        count = limit;
    }

    zvkProgressDialog progress(this, 0, 0);
    progress.AddText(zvkTranslate(dictionary, "FilesLoading"), false, 0);
    progress.AddPleaseWait(0);
    const int gauge = progress.AddGauge(static_cast<unsigned>(count), "", 0);
    progress.AddCancelButton("");
    progress.Show(true);

    // updateGridArea takes the larger of this and the item count, so with 6 files the grid has 6
    // cells from the first item on and is not laid out again for each file.
    m_loadingSlots = count;
    updateGridArea();
    m_grid.LayoutForCells(count, zvkGridPreference::Larger);
    m_grid.SetFirstVisible(0);
    const wxSize cell(m_grid.GetCellWidth(), m_grid.GetCellHeight());
    bool cancelled = false;
    {
        // Items are laid out as they come; the gallery shows them at the
        // screen's pace rather than file by file.
        zvkPaintThrottle painting(m_itemArea);
        for (int i = 0; i < count && !cancelled; ++i) {
            const std::string& path = m_paths[static_cast<std::size_t>(i)];
            // Made at its cell's size, an item is laid out once; placing it
            // only moves it.
            zvkQZRDataWindow* item = createItem(firstId + i, m_titles[static_cast<std::size_t>(i)], cell);
            painting.Hold(item);
            item->SetNumber(static_cast<unsigned>(i + 1));
            item->SetToolTip(path);
            giveSettings(item);
            m_items.push_back(item);
            m_savedTrailers.emplace_back();
            loadItem(item, path);
            if (m_grid.IsItemVisible(i)) {
                placeItem(i);
            } else {
                // The view follows the loading. The items above the first row
                // were hidden as they left the view.
                const int first = m_grid.GetFirstVisible();
                // With 3 columns, 2 rows and the view at item 0, item 6 falls outside. The view
                // moves to item 3, and placing 0 to 6 hides the row that left and moves the others
                // up.
                m_grid.SetFirstVisible(first + m_grid.GetColumns());
                for (int placed = first; placed <= i; ++placed)
                    placeItem(placed);
            }

            // Handlers run before the next file is loaded and get the index of the item just
            // finished.
            wxCommandEvent loaded(zvkEVT_CONTAINER_LOADED, GetId());
            loaded.SetEventObject(this);
            loaded.SetInt(i);
            GetEventHandler()->ProcessEvent(loaded);
            progress.SetGauge(gauge, static_cast<unsigned>(i + 1));
            m_statusLine->SetCounts(count, 0);
            painting.Step();
            // Cancelling takes effect between files, so the current item is always completed
            // first.
            cancelled = progress.IsCancelled();
        }
    }
    progress.Close();
    // From here on the grid counts the real items again, which must hold before the container is
    // cleared or scrolled.
    m_loadingSlots = 0;
    if (cancelled) {
        Clear(false);
        return false;
    }
    // The loaded gallery opens at its first item.
    ScrollTo(0);
    // ScrollTo changes only the grid, so the windows still have to be placed.
    Arrange();
    return true;
}

void zvkQZRContainer::showListRow(int row)
{
    // A list box without a selection gives row -1, which is ignored, as is any row while there is
    // no window to show it.
    if (row < 0 || row >= static_cast<int>(m_paths.size()) || m_items.empty())
        return;
    const std::string& path = m_paths[static_cast<std::size_t>(row)];
    // The one window is used again, so its label, tooltip and file have to change together.
    zvkQZRDataWindow* item = m_items.front();
    item->SetLabel(zvkToWxString(m_titles[static_cast<std::size_t>(row)]));
    item->SetToolTip(path);
    loadItem(item, path);
}
