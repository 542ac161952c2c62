#pragma once
// The program's open and save dialog behind the toolkit's dialog interface:
// set style, caption, initial path, folder and filters, ShowModal answers
// 5100 or 5101, then read the chosen paths and folder. With the template
// style the dialog is larger, has Create folder, Select all and a Preview
// check box, and leaves room for a preview that a subclass fills through the
// virtual operations below. The window exists only during ShowModal; the
// Preview state is kept in the registry.
#include "foundation/reg_file.h"
#include "uikit/file_dialog_seam.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

class zvkFileDialogWindow;

class zvkFileDialogBase : public wxDialog {
public:
    zvkFileDialogBase(wxWindow* parent, const std::string& caption, unsigned style = 0,
                      const wxPoint& position = wxDefaultPosition);
    // Writes the settings.
    ~zvkFileDialogBase() override;

    // style = (style & ~mask) | (value & mask).
    void SetStyle(unsigned value, unsigned mask);
    unsigned GetStyle() const { return m_style; }
    void SetTitle(const wxString& caption) override;
    wxString GetTitle() const override;
    // Folder, name and default extension of the initial file; an empty path
    // clears all three.
    void SetPath(const std::string& path);
    void SetDirectory(const std::string& folder);
    void AddFilter(const std::string& description, const std::string& pattern);
    // Ignored unless the index names a filter.
    void SetFilterIndex(int index);
    int GetFilterIndex() const { return m_filterIndex; }

    // Asks the modal hook first, else shows the dialog; 5100 or 5101.
    int ShowModal() override;
    // The object stands for its window while that is open.
    bool Show(bool show = true) override;
    bool IsShown() const override { return m_shown; }

    std::size_t GetPathCount() const { return m_paths.size(); }
    // "" past the end.
    std::string GetPath(std::size_t index) const;
    std::vector<std::string> GetPaths() const { return m_paths; }
    // Ends with "/".
    std::string GetDirectory() const { return m_resultDirectory; }

    const std::string& GetInitialName() const { return m_initialName; }
    const std::string& GetInitialDirectory() const { return m_initialDirectory; }
    const std::string& GetDefaultExtension() const { return m_defaultExtension; }
    // Each "description|pattern".
    const std::vector<std::string>& GetFilters() const { return m_filters; }
    bool IsPreviewOn() const { return m_previewOn; }
    // The open window, else null.
    wxDialog* GetOpenWindow() const;

protected:
    // The preview's windows go here while the dialog is open.
    wxWindow* GetPreviewParent() const;
    // The file selected now, "" when none.
    std::string GetSelectedPath() const;

    virtual void DestroyPreviewControls() { }
    virtual void DeletePreviewIcons() { }
    // Rectangles in the client coordinates of the dialog: its client area,
    // the file-type box, the name box and the standard controls' area.
    virtual void CreatePreviewControls(const wxRect& client, const wxRect& typeBox, const wxRect& nameBox,
                                       const wxRect& placeholder, const wxFont& font);
    virtual void ShowPreviewControls() { }
    virtual void HidePreviewControls() { }
    virtual void UpdatePreview() { }
    virtual void ClearPreview() { }
    // Every command and scroll event of the dialog after its own handling;
    // true when handled.
    virtual bool OnPreviewMessage(wxEvent& event);

    // The file shown in the preview now, "" when none; kept for the subclass.
    std::string m_previewedPath;

private:
    friend class zvkFileDialogWindow;

    int runWindow();
    void takeSelection(const std::vector<std::string>& strings);
    int confirmOverwrite();
    void setPreviewOn(bool on);

    wxPoint m_position;
    unsigned m_style = 0;
    std::string m_caption;
    std::string m_initialName;
    std::string m_initialDirectory;
    std::string m_defaultExtension;
    std::vector<std::string> m_paths;
    std::vector<std::string> m_filters;
    std::string m_resultDirectory;
    int m_filterIndex = 0;
    wxWindow* m_owner = nullptr;
    zvkFileDialogWindow* m_window = nullptr;
    bool m_previewOn = true;
    bool m_shown = false;
    zvkRegFile m_settings;
};
