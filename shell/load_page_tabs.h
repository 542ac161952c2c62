#pragma once
// The load page's tabs of the selected subject: personal data with the
// photo, and the captures with the sibling programs that have results for
// the selected one. They only display, read-only; the load page fills them.
#include <wx/image.h>
#include <wx/panel.h>

#include <string>

class wxBoxSizer;
class wxListBox;
class wxListView;
class wxStaticBitmap;
class wxStaticBoxSizer;
class zvkAdvancedButton;
class zvkCetegoryCtrl;
class zvkChoiceCtrl;
class zvkDateTimeCtrl;
class zvkFittingPanel;
class zvkStaticText;
class zvkTextCtrl;

// Disables a control that would write subject files, which the capture
// program writes; its tooltip (after its own text, if any) says so.
void zvkDisableSubjectFileWriting(wxWindow* button);

// The tooltip of the window, and of each of its parts, says after its own
// text (if any) that the capture program writes subject files: the fields
// that show the subject are read-only.
void zvkSayWrittenByCaptureProgram(wxWindow* window);

// A static box with a black bold label, as the tabs' groups have.
wxStaticBoxSizer* zvkCreateGroupSizer(wxWindow* parent, const std::string& label, int orientation);

class NotebookPage1 : public wxPanel {
public:
    NotebookPage1(wxWindow* parent, const wxColour& background);

    // Scales the photo image to the photo bitmap and shows it.
    void ShowScaledPhoto();
    // The category's item, found without regard to case (letter by letter,
    // any alphabet); wxNOT_FOUND when there is none.
    int FindCategory(const std::string& category) const;
    // Appends the category unless it is there in any case.
    void AddCategory(const std::string& category);
    // Shows no subject: no name, category, sex, birth date, remark.
    void ClearSubject();

    zvkTextCtrl* nameField = nullptr;
    zvkCetegoryCtrl* categoryCtrl = nullptr;
    zvkChoiceCtrl* sexChoice = nullptr;
    zvkDateTimeCtrl* birthDateCtrl = nullptr;
    zvkTextCtrl* remarkField = nullptr;
    zvkFittingPanel* photoPanel = nullptr;
    wxStaticBitmap* photoBitmap = nullptr;
    zvkStaticText* noPhotoText = nullptr;
    zvkAdvancedButton* loadPhotoButton = nullptr;
    wxStaticBoxSizer* photoSizer = nullptr;
    // The photo as loaded.
    wxImage photoImage;

private:
    void OnSize(wxSizeEvent& event);
};

class NotebookPage2 : public wxPanel {
public:
    NotebookPage2(wxWindow* parent, const wxColour& background);

    wxListView* captureList = nullptr;
    wxListBox* processedDataList = nullptr;
    zvkTextCtrl* withoutFilterField = nullptr;
    zvkTextCtrl* withFilterField = nullptr;

    // Removes every capture row with its data.
    void DeleteCaptureRows();

private:
    void OnSize(wxSizeEvent& event);
};
