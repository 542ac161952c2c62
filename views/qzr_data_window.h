#pragma once
// The framed view of one image file: the item of a container's grid and the
// base of the image and video windows. It keeps the image panel at the
// image's aspect ratio inside a frame, with a caption row of an optional
// number and a title; colours show whether it is selected or highlighted;
// its popup menu is filled by itself, its owner and its subclasses; the
// panel's edit notifications go on as the window's own. The virtual
// interface lets a container apply settings without knowing whether the
// window shows a still image or a video.
#include "uikit/fitting_panel.h"
#include "views/data_window_events.h"
#include "views/qzr_image_panel.h"

#include <memory>
#include <string>

class wxBoxSizer;
class zvkAVIFile;
class zvkMenu;
class zvkQZRDataWindowInterior;
class zvkQZRDataWindowOwner;
class zvkSectorsDialog;
class zvkStaticText;

// Style flags of the window, besides the toolkit's.
enum zvkQZRDataWindowStyle : int {
    zvkDW_NO_VIEW_SCHEME_PANEL = 0x1000,
    // With zvkDW_EDIT_SECTOR_EDGES, the popup offers the sector editor.
    zvkDW_SECTOR_EDITOR = 0x2000,
    // The popup offers Select / Unselect.
    zvkDW_SELECTABLE = 0x4000,
    // A rotation with a highlighted sector moves that sector's edge.
    zvkDW_EDIT_SECTOR_EDGES = 0x8000,
    zvkDW_NO_VIDEO_CONTROLLER = 0x10000,
};

class zvkQZRDataWindow : public zvkFittingPanel {
public:
    zvkQZRDataWindow(wxWindow* parent, int style, const std::string& title, wxWindowID id = wxID_ANY,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // The interface for containers and the analysis panel.

    // The open video of a video window; null otherwise.
    virtual zvkAVIFile* GetAVIFile() { return nullptr; }
    // Each replaces the setting of the shown image and redraws it.
    virtual void SetAttributes(const zvkQZRAttributes& attributes) = 0;
    virtual void SetNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter) = 0;
    virtual void SetCentering(const zvkQZRCenteringMethodParameters& centering) = 0;
    // Nothing is redrawn.
    virtual void SetCalibration(const zvkQZRCalibration& calibration) = 0;
    // Not marked as placed by hand.
    virtual void SetCenter(int x, int y) = 0;
    // Centre, orientation and ellipse back to their initial values.
    virtual void ResetEllipse() = 0;
    virtual void Rotate180() = 0;
    virtual void SetEllipseSemiaxes(int a, int b) = 0;
    // Radians.
    virtual void SetEllipseAngle(double angle) = 0;
    virtual void SetViewScheme(const zvkQZRViewSchemeParameters& viewScheme) = 0;
    virtual const zvkQZRViewSchemeParameters* GetViewScheme() const;
    virtual void SetSectorSet(const zvkQZRSectorSet& sectorSet) = 0;
    // The file at the stored path into the panel; false when it cannot be read.
    virtual bool Load() = 0;
    // Drops what Load opened.
    virtual void Unload() = 0;

    // Clears the panel and loads the file; the layout follows the image.
    bool LoadFile(const std::string& path);
    void SetFilePath(const std::string& path) { m_filePath = path; }
    std::string GetFilePath() const { return m_filePath; }
    bool HasImage() const;
    // The shown image, and the picture as shown, with colours and overlays.
    const zvkQZRImage& GetImage() const { return m_imagePanel->GetImage(); }
    zvkImage GetRenderedImage() { return m_imagePanel->GetScreenImage(); }
    zvkQZRImagePanel* GetImagePanel() const { return m_imagePanel; }

    // Each sends its event every time.
    void SetSelected(bool selected);
    void SetHighlighted(bool highlighted);
    bool IsSelected() const { return m_selected; }
    bool IsHighlighted() const { return m_highlighted; }

    // 0 shows no number.
    void SetNumber(unsigned number);
    unsigned GetNumber() const { return m_number; }
    // Trimmed; the same title again changes nothing.
    void SetLabel(const wxString& title) override;
    wxString GetLabel() const override;
    std::string GetTitle() const { return m_title; }
    // The same tooltip on the window and on both labels.
    void SetToolTip(const std::string& text);

    // The item removes itself once its popup menu has closed.
    void DestroyAfterPopup() { m_destroyAfterPopup = true; }
    // Puts the pointer on the middle of the image, or of the title.
    void MoveMouseToCentre();
    // (-1, -1) opens the menu at the window's centre.
    void ShowPopupMenu(int x, int y);

    bool SetBackgroundColour(const wxColour& colour) override;

    // The container that holds the window; not owned.
    void SetOwnerContainer(zvkQZRDataWindowOwner* owner) { m_owner = owner; }
    zvkQZRDataWindowOwner* GetOwnerContainer() const { return m_owner; }
    // Whether the shown image is the window's file as stored.
    bool IsImageFromFile() const { return m_imageFromFile; }
    void SetImageFromFile(bool fromFile) { m_imageFromFile = fromFile; }
    int GetStyle() const { return m_style; }

    zvkStaticText* GetNumberLabel() const { return m_numberLabel; }
    zvkStaticText* GetTitleLabel() const { return m_titleLabel; }
    zvkQZRDataWindowInterior* GetInterior() const { return m_interior; }
    // The shown part of the title, "..." where it was cut.
    std::string GetShownTitle() const { return m_shownTitle; }

protected:
    // After loading, and when a subclass changed its extras.
    void UpdateLayout();
    // Room for a subclass's controls under the image.
    wxBoxSizer* GetExtrasSizer() const { return m_extrasSizer; }
    void UpdateColours();
    // Runs the menu at the point of the client area until it closes.
    virtual void PopupMenuAt(zvkMenu* menu, const wxPoint& position);
    // Runs the sector editor until it ends; its answer.
    virtual int RunSectorsDialog(zvkSectorsDialog& dialog);
    void PlaceContent(int x, int y, int width, int height) override;

private:
    int captionMargin() const;
    bool hasCaption() const { return !m_title.empty() || m_number != 0; }
    void showCaption();
    void UpdateBorders();
    bool isOutsideParent() const;
    void FitTitle();
    void sendEvent(wxEventType type);

    void OnLeftUp(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnRightDClick(wxMouseEvent& event);
    void OnImageEdit(wxCommandEvent& event);
    void OnPopupOpening(wxCommandEvent& event);
    void OnEditSectors(wxCommandEvent& event);
    void OnSelect(wxCommandEvent& event);
    void OnUnselect(wxCommandEvent& event);
    void OnCopyToClipboard(wxCommandEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnSize(wxSizeEvent& event);

    zvkQZRDataWindowOwner* m_owner = nullptr;
    zvkQZRDataWindowInterior* m_interior = nullptr;
    zvkStaticText* m_numberLabel = nullptr;
    zvkStaticText* m_titleLabel = nullptr;
    zvkFittingPanel* m_placeholder = nullptr;
    zvkQZRImagePanel* m_imagePanel = nullptr;
    wxBoxSizer* m_extrasSizer = nullptr;
    wxBoxSizer* m_labelsSizer = nullptr;
    std::string m_filePath;
    bool m_selected = false;
    bool m_highlighted = false;
    std::string m_title;
    std::string m_shownTitle;
    // The title and label width of the last fit.
    std::string m_titleFittedFor;
    int m_titleFittedWidth = -1;
    unsigned m_number = 0;
    bool m_destroyAfterPopup = false;
    int m_style;
    bool m_imageFromFile = true;
    // The outer margins last set, for placing the interior.
    int m_outerMargin = 0;

    wxDECLARE_EVENT_TABLE();
};
