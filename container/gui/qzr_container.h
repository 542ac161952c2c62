#pragma once
// The gallery of one file set: one data window per image file, laid out in a
// grid of equal cells that keep the images' aspect, scrolled by whole rows
// and zoomed by changing the number of cells, with one highlighted item that
// follows the keyboard and a set of selected items. Stills and videos never
// mix: the container is in static or in video mode. In list view a file list
// on the left chooses the one file shown at full size on the right. One set
// of processing settings applies to every item; they live in the
// container's parameter set between runs.
#include "container/container_grid.h"
#include "container/gui/container_events.h"
#include "container/gui/grid_reference_window.h"
#include "container/qzr_container_parameters.h"
#include "imaging/qzr_attributes.h"
#include "uikit/panel.h"
#include "uikit/size_tracker.h"
#include "views/data_window_owner.h"

#include <string>
#include <vector>

class wxListBox;
class wxScrollEvent;
class wxSplitterEvent;
class wxSplitterWindow;
class wxStaticLine;
class zvkContainerGalleryPanel;
class zvkDocument;
class zvkGalleryItemArea;
class zvkMenu;
class zvkQZRContainerStatusLine;
class zvkQZRDataWindow;
class zvkQZRImageMouseMoveEvent;
class zvkScrollBar;

// Style flags of the container.
enum zvkQZRContainerStyle : int {
    zvkCS_SIMPLE_BORDER = 0x2,
    zvkCS_SUNKEN_BORDER = 0x4,
    // Items offer the sector editor in their popup menus.
    zvkCS_ITEM_SECTOR_EDITOR = 0x8,
    // A line between the gallery and the status line.
    zvkCS_DIVIDER = 0x40,
};

struct zvkQZRContainerOptions {
    bool videoMode = true;
    // Selection commands and the Insert key; items offer Select / Unselect.
    bool selectionCommands = false;
    // Items edit the edges of their sectors.
    bool itemEdit = false;

    bool operator==(const zvkQZRContainerOptions&) const = default;
};

class zvkQZRContainer : public zvkPanel, public zvkQZRDataWindowOwner {
public:
    // The window's name is the set's name.
    zvkQZRContainer(wxWindow* parent, wxWindowID id, const std::string& setName, int style,
                    const zvkQZRNoiseFilterParameters& noiseFilter, const zvkQZRViewSchemeParameters& viewScheme,
                    const zvkQZRCenteringMethodParameters& centering);
    // Clears without saving and writes the parameter set with the settings
    // in force.
    ~zvkQZRContainer() override;

    // Files.

    // Sorted by finger, cut to the mode's limit, loaded; false for an empty
    // list or a cancelled load.
    bool SetFiles(const std::vector<std::string>& paths);
    // (Re)creates the items for the path list; false when cancelled.
    bool LoadFiles();
    // Always true.
    bool Clear(bool saveChangedAttributes);
    // Writes the trailers that changed; false only when the user chose Abort.
    bool SaveAttributes();

    const zvkQZRContainerOptions& GetOptions() const { return m_options; }
    // A change of the video mode clears the container first.
    void SetOptions(const zvkQZRContainerOptions& options);
    void SetVideoMode(bool videoMode);

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Items whose window holds an image.
    int GetLoadedItemCount() const;
    int GetSelectedItemCount() const;
    // Null out of range.
    zvkQZRDataWindow* GetItem(int index) const;
    void GetFileNames(std::vector<std::string>& names, bool existingOnly) override;
    bool AreAllItemsCalibrated() const;
    bool AreAllAttributesSaved() const;
    const std::vector<std::string>& GetPaths() const { return m_paths; }
    const std::vector<std::string>& GetTitles() const { return m_titles; }
    std::string GetCommonFolder() const { return m_commonFolder; }
    // The first and last frame every video of the container has.
    int GetStartFrameLimit() const { return m_startFrameLimit; }
    int GetEndFrameLimit() const { return m_endFrameLimit; }

    // Settings given to every item.

    void ApplyNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter);
    // With recalculate every item finds its centre anew.
    void ApplyCenteringMethod(const zvkQZRCenteringMethodParameters& centering, bool recalculateCentres);
    // Switches between list view and grid view when its flag changed.
    void ApplyViewScheme(const zvkQZRViewSchemeParameters& viewScheme);
    void ApplyCalibration(const zvkQZRCalibration& calibration);
    zvkQZRNoiseFilterParameters GetNoiseFilter() const { return m_attributes.GetNoiseFilter(); }
    zvkQZRViewSchemeParameters GetViewScheme() const { return m_attributes.GetViewScheme(); }
    zvkQZRCenteringMethodParameters GetCenteringMethod() const { return m_attributes.GetCenteringMethod(); }

    // Sectors: with synchronised sectors one set serves every item.
    const zvkQZRSectorSet& GetSectorSet() const { return m_attributes.GetSectorSet(); }
    void SetSectorSet(const zvkQZRSectorSet& sectorSet);
    void SetSectorsSynchronized(bool synchronized);
    bool AreSectorsSynchronized() const { return m_parameters.GetSectorsSynchronized(); }
    // Only while sectors are not synchronised.
    void SetItemSectorSet(int index, const zvkQZRSectorSet& sectorSet);
    zvkQZRSectorSet GetItemSectorSet(int index) const;

    void AddPreferredLayout(int cells, int columns);
    std::string GetLastPathToLoad() const { return m_parameters.GetLastPathToLoad(); }
    void SetLastPathToLoad(const std::string& folder) { m_parameters.SetLastPathToLoad(folder); }

    // The grid.

    void LayoutForCells(int cells, zvkGridPreference preference);
    void Arrange();
    void ScrollTo(int index);
    void MakeItemVisible(int index);
    void FitToWindow();
    void SetMaximalEnlargement();
    void ZoomIn();
    void ZoomOut();
    // True when the key was the gallery's.
    bool HandleKey(const wxKeyEvent& event);
    const zvkContainerGrid& GetGrid() const { return m_grid; }
    // -1 for none.
    int GetHighlightedIndex() const;
    // Highlights the item and makes it visible; -1 removes the highlight.
    void HighlightItem(int index);

    // Without items: nothing, false.
    bool Enable(bool enable = true) override;
    bool IsContainerEnabled() const { return m_enabled; }
    bool SetBackgroundColour(const wxColour& colour) override;
    bool IsPopupOpen() const { return m_popupOpen; }

    wxSplitterWindow* GetSplitter() const { return m_splitter; }
    wxListBox* GetListBox() const { return m_listBox; }
    zvkContainerGalleryPanel* GetGalleryPanel() const { return m_gallery; }
    zvkGalleryItemArea* GetItemArea() const { return m_itemArea; }
    zvkQZRContainerStatusLine* GetStatusLine() const { return m_statusLine; }
    zvkScrollBar* GetScrollBar() const { return m_scrollBar; }
    zvkQZRDataWindow* GetReferenceItem() const { return m_reference.GetWindow(); }
    const zvkQZRContainerParameters& GetParameters() const { return m_parameters; }

private:
    bool isListView() const { return m_attributes.GetViewScheme().isListView; }
    int itemStyle() const;
    zvkQZRDataWindow* createItem(wxWindowID id, const std::string& title, const wxSize& size = wxDefaultSize);
    void rebuildReferenceItem();
    // The container's settings, before the file is loaded.
    void giveSettings(zvkQZRDataWindow* item) const;
    void loadItem(zvkQZRDataWindow* item, const std::string& path);
    void destroyItems();
    // The single item of list view shows the file of the row.
    void showListRow(int row);
    void setFrameLimits();
    void showCounts(int total);
    void splitForListView(bool listView);
    int itemIndexOf(const wxObject* object) const;
    // The re-addressed event goes on to the container's parents.
    void passOn(wxCommandEvent& event);

    // The engine works on the current sizes, item count and highlight.
    void updateGridArea();
    // The highlight the engine moved goes to its item.
    void takeGridHighlight();
    void placeItem(int index);
    void onGalleryResized();

    // Trailers as loaded or last written, one per item: a differing trailer
    // is a change not yet saved.
    std::string trailerOf(const zvkQZRDataWindow* item) const;
    bool hasUnsavedChanges(int index) const;
    void rememberTrailer(int index);

    void OnPointerMoved(zvkQZRImageMouseMoveEvent& event);
    void OnVideoPlay(wxCommandEvent& event);
    void OnVideoStop(wxCommandEvent& event);
    void OnItemNotice(wxCommandEvent& event);
    void OnItemSelection(wxCommandEvent& event);
    void OnItemHighlighted(wxCommandEvent& event);
    void OnItemDoubleClick(wxCommandEvent& event);
    void OnItemRightDoubleClick(wxCommandEvent& event);
    void OnPopupOpening(wxCommandEvent& event);
    void OnPopupClosed(wxCommandEvent& event);
    void OnListBox(wxCommandEvent& event);
    void OnSectorsChanged(wxCommandEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnItemPicturePress(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnScroll(wxScrollEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnSashMoved(wxSplitterEvent& event);

    zvkQZRContainerParameters m_parameters;
    int m_style;
    zvkQZRContainerOptions m_options;
    zvkQZRAttributes m_attributes;
    bool m_enabled = true;
    bool m_popupOpen = false;

    wxSplitterWindow* m_splitter = nullptr;
    wxListBox* m_listBox = nullptr;
    zvkContainerGalleryPanel* m_gallery = nullptr;
    zvkGalleryItemArea* m_itemArea = nullptr;
    zvkQZRContainerStatusLine* m_statusLine = nullptr;
    zvkScrollBar* m_scrollBar = nullptr;
    wxStaticLine* m_divider = nullptr;
    int m_sashPosition = 300;
    int m_splitterWidth = 0;
    zvkSizeTracker m_size;

    std::vector<std::string> m_paths;
    std::vector<std::string> m_titles;
    std::string m_commonFolder;
    std::vector<zvkQZRDataWindow*> m_items;
    std::vector<std::string> m_savedTrailers;
    // The files being loaded; 0 outside the loading.
    int m_loadingSlots = 0;
    int m_startFrameLimit = 0;
    int m_endFrameLimit = 0;

    zvkGridReferenceWindow m_reference;
    zvkContainerGrid m_grid;
    // What the wheel turned short of a whole notch.
    int m_wheelRotation = 0;

    wxDECLARE_EVENT_TABLE();

    // The commands of the popup menu, and those the container page calls.
public:
    // The free area's menu at a point of the container's client area;
    // (-1, -1) opens it in the middle of the item area.
    void ShowPopupMenu(int x = -1, int y = -1);
    // Pages of at most 4 rows of 5 images with their captions under the
    // heading (or the common folder); false without a document or items.
    bool Print(zvkDocument* document, const std::string& heading);
    // The calibration the capture program stored, given to every item; false
    // with a message when none valid is stored.
    bool ApplyStoredCalibration();
    // Each image as shown, with its trailer, as "<colouring> <name>.bmp" in
    // the folder, made when missing. Nothing in video mode.
    void SaveImages(const std::string& folder, bool askBeforeOverwrite);
    // itemPopupOpen: the call comes from the item's own popup menu, which
    // destroys the item once it has closed.
    void RemoveItem(zvkQZRDataWindow* item, bool ask, bool itemPopupOpen, bool notify, bool relayout);
    void RemoveSelectedItems(bool ask, bool itemPopupOpen, bool notify);
    // Turns the image by 180 degrees and writes it to its file; a failure
    // turns it back, says why and leaves the file as it was.
    bool RotateItem(zvkQZRDataWindow* item);

protected:
    // Runs the menu at the point of the client area until it closes.
    virtual void PopupMenuAt(zvkMenu* menu, const wxPoint& position);

private:
    void addPopupEntries(zvkMenu& menu);
    // After items left: numbers, counts, highlight and grid follow.
    void renumberItemsFrom(int index);
    void removeFromLists(int index);
    void afterRemoval(int index, bool relayout);
    void notifyRemoved(const std::string& path);
    void removeItemsByKey();
    // One item's copy as shown, written with its trailer; asks on failure.
    enum class SaveStep { Next, Retry, Stop };
    SaveStep saveColouredImage(zvkQZRDataWindow* item, const std::string& target, bool& reportFailures);

    void OnRightUp(wxMouseEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnUnselectAll(wxCommandEvent& event);
    void OnInvertSelection(wxCommandEvent& event);
    void OnRemoveCurrent(wxCommandEvent& event);
    void OnRemoveSelected(wxCommandEvent& event);
    void OnFitToWindow(wxCommandEvent& event);
    void OnMaximalEnlargement(wxCommandEvent& event);
    void OnZoomIn(wxCommandEvent& event);
    void OnZoomOut(wxCommandEvent& event);
    void OnExtractFrames(wxCommandEvent& event);
    void OnFitEllipse(wxCommandEvent& event);
    void OnRotate180(wxCommandEvent& event);
    void OnPrintAllImages(wxCommandEvent& event);
    void OnSaveColoredImages(wxCommandEvent& event);

    // The item whose own popup menu is open; null for the free area's.
    zvkQZRDataWindow* m_popupItem = nullptr;
};
