/*
 * Builds the gallery's windows, makes and destroys its data windows, and answers questions about
 * them. Settings are copied from m_parameters into m_attributes at construction; that is the live
 * copy, and the destructor writes it back. Highlight, selection and image state are not recorded
 * here: the methods ask the windows in m_items each time. Those windows and the hidden reference
 * window, which the grid measures, both come from createItem and are children of the item area.
 * The reference is rebuilt whenever options are set, since its class and style follow them.
 */
#include "container/gui/qzr_container.h"

#include "container/gui/container_gallery_panel.h"
#include "container/gui/container_status_line.h"
#include "container/gui/gallery_item_area.h"
#include "foundation/file_system.h"
#include "uikit/scroll_bar.h"
#include "uikit/window_housekeeping.h"
#include "views/qzr_image_panel.h"
#include "views/qzr_image_panel_events.h"
#include "views/qzr_image_window.h"
#include "views/qzr_video_window.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statline.h>

#include <algorithm>

namespace {

const char* const referenceTitle = "Etalon item";
// A minimum above zero also keeps the user from dragging the sash to the edge, which would remove
// a pane.
constexpr int minimumPaneSize = 150;
// Items are made out of sight and placed by the grid.
const wxPoint outOfSight(10000, 10000);
constexpr int itemBaseStyle = zvkDW_NO_VIEW_SCHEME_PANEL;

// Exactly one border style is chosen, and sunken wins: a style of 0x6, with both border flags set,
// gives the sunken border.
long windowStyleFor(int style)
{
    long windowStyle = wxTAB_TRAVERSAL | wxCLIP_CHILDREN;
    if (style & zvkCS_SUNKEN_BORDER)
        windowStyle |= wxSUNKEN_BORDER;
    else if (style & zvkCS_SIMPLE_BORDER)
        windowStyle |= wxSIMPLE_BORDER;
    else
        windowStyle |= wxBORDER_NONE;
    return windowStyle;
}

} // namespace

zvkQZRContainer::zvkQZRContainer(wxWindow* parent, wxWindowID id, const std::string& setName, int style,
                                 const zvkQZRNoiseFilterParameters& noiseFilter,
                                 const zvkQZRViewSchemeParameters& viewScheme,
                                 const zvkQZRCenteringMethodParameters& centering)
    : zvkPanel(parent, id, wxDefaultPosition, wxDefaultSize, windowStyleFor(style), wxString::FromUTF8(setName)),
      m_parameters(setName, noiseFilter, viewScheme, centering),
      m_style(style),
      m_grid(m_reference)
{
    // The values are read back from the parameter set, not taken from the arguments, so that the
    // live settings start out equal to what the set holds. isListView below depends on the view
    // scheme put in here.
    m_options.videoMode = m_parameters.GetIsVideoMode();
    m_attributes.SetNoiseFilter(m_parameters.GetNoiseFilter());
    m_attributes.SetViewScheme(m_parameters.GetViewScheme());
    m_attributes.SetCenteringMethod(m_parameters.GetCenteringMethod());

    m_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxSP_3D | wxSP_LIVE_UPDATE | wxCLIP_CHILDREN);
    m_splitter->SetBackgroundColour(parent ? parent->GetBackgroundColour() : GetBackgroundColour());
    m_splitter->SetMinimumPaneSize(minimumPaneSize);
    m_listBox = new wxListBox(m_splitter, wxID_ANY);
    m_gallery = new zvkContainerGalleryPanel(m_splitter, this, [this] { onGalleryResized(); });
    m_itemArea = m_gallery->GetItemArea();
    m_statusLine = m_gallery->GetStatusLine();
    m_scrollBar = m_gallery->GetScrollBar();
    // The window is split first in either view, so both panes are known to the splitter; grid view
    // then takes the list out again, which hides it without destroying it.
    m_splitter->SplitVertically(m_listBox, m_gallery, m_sashPosition);
    if (isListView())
        SetMaximalEnlargement();
    else
        m_splitter->Unsplit(m_listBox);

    rebuildReferenceItem();
    Bind(zvkEVT_QZR_IMAGE_MOUSE_MOVE, &zvkQZRContainer::OnPointerMoved, this);
    m_divider = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_splitter, 1, wxEXPAND);
    column->Add(m_divider, 0, wxEXPAND);
    column->Add(m_statusLine, 0, wxEXPAND);
    // The line stays in the sizer either way; hidden, it takes up no room.
    column->Show(m_divider, (style & zvkCS_DIVIDER) != 0);
    SetSizer(column);

    // Comes last because Clear uses the grid, the scroll bar, the status line and the list box,
    // and brings them all to the empty state.
    Clear(false);
}

zvkQZRContainer::~zvkQZRContainer()
{
    Clear(false);
    // Settings changed during the run live only in m_attributes, so they have to be copied back
    // before Save.
    m_parameters.SetNoiseFilter(m_attributes.GetNoiseFilter());
    m_parameters.SetViewScheme(m_attributes.GetViewScheme());
    m_parameters.SetCenteringMethod(m_attributes.GetCenteringMethod());
    m_parameters.Save();
    // The reference window is a child too and is destroyed below; the pointer is dropped first so
    // that it is not left dangling.
    m_reference.SetWindow(nullptr);
    // The windows go while the members their handlers use still live.
    DestroyChildren();
}

// Combines the fixed base style with the container's own flags and the current options. It is read
// when a window is created, so m_options must be up to date before createItem is called.
int zvkQZRContainer::itemStyle() const
{
    int style = itemBaseStyle;
    if (m_style & zvkCS_ITEM_SECTOR_EDITOR)
        style |= zvkDW_SECTOR_EDITOR;
    if (m_options.selectionCommands)
        style |= zvkDW_SELECTABLE;
    if (m_options.itemEdit)
        style |= zvkDW_EDIT_SECTOR_EDGES;
    return style;
}

// The new window belongs to the item area as its child. The caller has to keep the pointer, in
// m_items or in m_reference, because nothing is stored here.
zvkQZRDataWindow* zvkQZRContainer::createItem(wxWindowID id, const std::string& title, const wxSize& size)
{
    zvkQZRDataWindow* item = nullptr;
    if (m_options.videoMode)
        item = new zvkQZRVideoWindow(m_itemArea, itemStyle(), title, id, outOfSight, size);
    else
        item = new zvkQZRImageWindow(m_itemArea, itemStyle(), title, id, outOfSight, size);
    item->SetOwnerContainer(this);
    // The picture keeps its clicks for editing; the gallery still takes the
    // keyboard, as it does for a click anywhere else in it, and the wheel,
    // which the picture has no use for.
    zvkQZRImagePanel* picture = item->GetImagePanel();
    picture->Bind(wxEVT_LEFT_DOWN, &zvkQZRContainer::OnItemPicturePress, this);
    picture->Bind(wxEVT_MOUSEWHEEL, &zvkQZRContainer::OnMouseWheel, this);
    return item;
}

void zvkQZRContainer::OnItemPicturePress(wxMouseEvent& event)
{
    m_itemArea->SetFocus();
    // Without Skip the press would end here and the picture could not use it for editing.
    event.Skip();
}

void zvkQZRContainer::rebuildReferenceItem()
{
    if (zvkQZRDataWindow* old = m_reference.GetWindow()) {
        // The grid's rules read through this pointer, so it is cleared before the old window goes;
        // until the new one is set they answer 0.
        m_reference.SetWindow(nullptr);
        old->Hide();
        old->Destroy();
    }
    zvkQZRDataWindow* reference = createItem(wxID_ANY, referenceTitle);
    reference->Hide();
    // Loading no file gives the window the layout of an empty cell: its
    // minimum size and aspect.
    reference->LoadFile(std::string());
    m_reference.SetWindow(reference);
}

bool zvkQZRContainer::Clear(bool saveChangedAttributes)
{
    // Saving needs the items and their remembered trailers, which destroyItems drops further down.
    if (saveChangedAttributes && !AreAllAttributesSaved())
        SaveAttributes();
    m_scrollBar->Enable(false);
    m_commonFolder.clear();
    m_paths.clear();
    m_titles.clear();
    destroyItems();

    m_statusLine->SetCounts(0, 0);
    // The grid is emptied before its scroll bar state is handed to the gallery, so the bar shows
    // the empty grid and not the previous one.
    m_grid.SetItemCount(0);
    m_grid.SetHighlighted(-1);
    m_grid.Reset();
    m_gallery->ApplyScrollBar(m_grid.GetScrollBar());
    FitToWindow();

    m_listBox->Clear();
    wxCommandEvent cleared(zvkEVT_CONTAINER_CLEARED, GetId());
    cleared.SetEventObject(this);
    // Handlers run before Clear returns and already find a container without items, paths or
    // titles.
    GetEventHandler()->ProcessEvent(cleared);
    return true;
}

void zvkQZRContainer::destroyItems()
{
    std::vector<zvkQZRDataWindow*> items;
    // m_items is empty before the first window is stopped or destroyed, so code called back
    // meanwhile finds no items instead of half-destroyed ones.
    items.swap(m_items);
    m_savedTrailers.clear();
    for (zvkQZRDataWindow* item : items) {
        // The cast gives null for a still image window, which has nothing to stop.
        if (auto* video = dynamic_cast<zvkQZRVideoWindow*>(item))
            video->Stop();
        item->Destroy();
    }
}

void zvkQZRContainer::SetOptions(const zvkQZRContainerOptions& options)
{
    // Runs while m_options still holds the old mode, so the changed trailers are saved and the old
    // windows destroyed under the mode they were made for.
    if (options.videoMode != m_options.videoMode)
        Clear(true);
    m_options = options;
    m_parameters.SetIsVideoMode(m_options.videoMode);
    rebuildReferenceItem();
}

void zvkQZRContainer::SetVideoMode(bool videoMode)
{
    zvkQZRContainerOptions options = m_options;
    options.videoMode = videoMode;
    SetOptions(options);
}

int zvkQZRContainer::GetLoadedItemCount() const
{
    return static_cast<int>(
        std::count_if(m_items.begin(), m_items.end(), [](const zvkQZRDataWindow* item) { return item->HasImage(); }));
}

int zvkQZRContainer::GetSelectedItemCount() const
{
    return static_cast<int>(
        std::count_if(m_items.begin(), m_items.end(), [](const zvkQZRDataWindow* item) { return item->IsSelected(); }));
}

zvkQZRDataWindow* zvkQZRContainer::GetItem(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return m_items[static_cast<std::size_t>(index)];
}

void zvkQZRContainer::GetFileNames(std::vector<std::string>& names, bool existingOnly)
{
    names.clear();
    // List view has a single item for the row chosen, so the names come from the path list and
    // include files that are not shown at the moment.
    if (isListView()) {
        for (const std::string& path : m_paths) {
            if (!existingOnly || zvkFileExists(path))
                names.push_back(path);
        }
        return;
    }
    for (const zvkQZRDataWindow* item : m_items) {
        if (!item->HasImage())
            continue;
        // An image that did not come from a file is left out here, even if a file exists at its
        // path.
        if (existingOnly && !(item->IsImageFromFile() && zvkFileExists(item->GetFilePath())))
            continue;
        names.push_back(item->GetFilePath());
    }
}

bool zvkQZRContainer::AreAllItemsCalibrated() const
{
    // Items without an image do not count against the result: with three items, two calibrated and
    // one empty, it is true, and so it is for an empty container.
    return std::none_of(m_items.begin(), m_items.end(), [](const zvkQZRDataWindow* item) {
        return item->HasImage() && !item->GetImage().GetAttributes().GetCalibration().IsValid();
    });
}

int zvkQZRContainer::GetHighlightedIndex() const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->IsHighlighted())
            return static_cast<int>(i);
    }
    return -1;
}

void zvkQZRContainer::HighlightItem(int index)
{
    if (index < 0) {
        for (zvkQZRDataWindow* item : m_items) {
            if (item->IsHighlighted())
                item->SetHighlighted(false);
        }
        return;
    }
    // An index past the last item gives null and leaves the present highlight alone; only a
    // negative one removes it.
    zvkQZRDataWindow* item = GetItem(index);
    if (!item)
        return;
    // The item's event unhighlights the others.
    item->SetHighlighted(true);
    MakeItemVisible(index);
}

void zvkQZRContainer::showCounts(int total)
{
    // The total comes from the caller, while the number selected is counted from the items at each
    // call.
    m_statusLine->SetCounts(total, GetSelectedItemCount());
}

bool zvkQZRContainer::Enable(bool enable)
{
    if (m_items.empty())
        return false;
    // The result tells whether there were items to work on, not whether the state changed as with
    // wxWindow::Enable. Without items m_enabled keeps its old value too.
    m_enabled = enable;
    for (zvkQZRDataWindow* item : m_items)
        item->Enable(enable);
    m_itemArea->Enable(enable);
    m_scrollBar->Enable(enable);
    zvkPanel::Enable(enable);
    return true;
}

bool zvkQZRContainer::SetBackgroundColour(const wxColour& colour)
{
    m_splitter->SetBackgroundColour(colour);
    m_gallery->SetBackgroundColour(colour);
    m_itemArea->SetBackgroundColour(colour);
    // The base class's answer is kept and returned after the items have been coloured; it speaks
    // for the container's own colour only.
    const bool changed = zvkPanel::SetBackgroundColour(colour);
    for (zvkQZRDataWindow* item : m_items)
        item->SetBackgroundColour(colour);
    zvkRedrawWindow(this, false);
    return changed;
}
