#pragma once
// The dialog in which a subject's personal data or one capture of a subject
// is edited. It only holds the values for its caller, except that it names
// the storage's subject file while no such file exists. It can also give a
// capture its images, through the capture program or from image files.
#include "uikit/wizard.h"
#include "uikit/wizard_page.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

class zvkAdvancedButton;
class zvkChoiceCtrl;
class zvkDateTimeCtrl;
class zvkQZRCaptureStorage;
class zvkQZRWizard;
class zvkTextCtrl;

// The kind under which the dialog asks the modal hook.
inline constexpr const char* zvkSubjectDataDialogKind = "subject data dialog";

// The dialog's only page: Cancel on the left, Done (the OK id) on the right.
class zvkSubjectDataDialogPage : public zvkWizardPage {
public:
    zvkSubjectDataDialogPage(zvkWizard* wizard, const std::string& title);
    void AddLeftButtons() override;
    void AddRightButtons() override;
};

class zvkSubjectDataDialog : public zvkWizard {
public:
    // The file sets of a capture the dialog edits.
    enum FileSet { WithoutFilter = 0, WithFilter = 1 };

    // Without a storage the dialog edits personal data; with one, a capture
    // of that subject, whose name field then starts with a new label.
    zvkSubjectDataDialog(wxWindow* parent, std::shared_ptr<zvkQZRCaptureStorage> storage);
    // Leaves the main window's listeners.
    ~zvkSubjectDataDialog() override;

    // The main window tells the dialog when the capture program ends.
    void SetMainWindow(zvkQZRWizard* mainWindow);
    void ShowSubjectSection(bool show);
    void ShowCaptureSection(bool show);

    // The subject file's folder and name; the name is fixed while the file
    // exists.
    void SetSubjectFilePath(const std::string& path);
    std::string GetSubjectFilePath() const;
    // The starting name, which an emptied name field gets back.
    void SetSubjectName(const std::string& name);
    std::string GetSubjectName() const;
    // 0 male, any other value female.
    void SetSex(int sex);
    int GetSex() const;
    void SetBirthDay(const boost::gregorian::date& date);
    boost::gregorian::date GetBirthDay() const;
    void SetRemark(const std::string& remark);
    std::string GetRemark() const;

    void SetCaptureName(const std::string& name);
    std::string GetCaptureName() const;
    // The slot of the capture edited; a capture requested without one gets a
    // new name.
    void SetCaptureSlotName(const std::string& slotName) { m_captureSlotName = slotName; }
    const std::string& GetCaptureSlotName() const { return m_captureSlotName; }
    // Shown as the locale's text; never handed back.
    void SetCaptureDate(const boost::posix_time::ptime& dateTime);
    void SetCaptureRemark(const std::string& remark);
    std::string GetCaptureRemark() const;
    // The field shows the folder the paths share, else "No data".
    void SetFileSetFiles(int fileSet, const std::vector<std::string>& paths);
    std::vector<std::string> GetFileSetFiles(int fileSet) const;

    // 5100 after Done, 5101 after Cancel. A modal hook answers in place of
    // the window.
    int ShowModal() override;
    // Done closes at once; a cancel after images were taken asks first and
    // takes the captured images back.
    bool CanClose(bool canVeto) override;

    // The dictionary key of the file set's title.
    static const char* FileSetTitleKey(int fileSet);

    // The image buttons' work (the buttons stay disabled).
    void CaptureImages(int fileSet);
    void OnLoadImages(int fileSet);

    // The controls, for tests.
    zvkTextCtrl* GetSubjectFileField() const { return m_subjectFileField; }
    zvkAdvancedButton* GetBrowseButton() const { return m_browseButton; }
    zvkTextCtrl* GetNameField() const { return m_nameField; }
    zvkChoiceCtrl* GetSexChoice() const { return m_sexChoice; }
    zvkDateTimeCtrl* GetBirthDayCtrl() const { return m_birthDayCtrl; }
    zvkTextCtrl* GetCaptureNameField() const { return m_captureNameField; }
    zvkTextCtrl* GetCaptureDateField() const { return m_captureDateField; }
    zvkTextCtrl* GetFileSetField(int fileSet) const { return m_fileSetFields[fileSet]; }
    zvkAdvancedButton* GetCaptureButton(int fileSet) const { return m_captureButtons[fileSet]; }
    zvkAdvancedButton* GetLoadButton(int fileSet) const { return m_loadButtons[fileSet]; }
    wxWindow* GetSubjectSection() const { return m_subjectSection; }
    wxWindow* GetCaptureSection() const { return m_captureSection; }
    bool IsFileNameFree() const { return m_fileNameFree; }

private:
    void BuildSubjectSection();
    void BuildCaptureSection();
    wxSizer* BuildFileSetGroup(int fileSet, const std::string& titleKey);
    void FitToContent();
    // The path the field shows for the name (empty: the subject name made
    // safe), unless the file name is fixed.
    void FileNameStep(const std::string& name);
    std::string FieldFolder() const;
    // Both lists' images give the capture date.
    void TakeImages(int fileSet, const std::vector<std::string>& paths);

    void OnDone(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnCaptureButton(wxCommandEvent& event);
    void OnLoadButton(wxCommandEvent& event);
    void OnNameTyped(wxCommandEvent& event);
    void OnNameCommitted(wxCommandEvent& event);
    void OnCaptureNameTyped(wxCommandEvent& event);
    void OnCaptureNameCommitted(wxCommandEvent& event);
    void OnCaptureProgramClosed(wxCommandEvent& event);

    zvkQZRWizard* m_mainWindow = nullptr;
    std::shared_ptr<zvkQZRCaptureStorage> m_storage;
    std::string m_startingName;
    std::string m_captureSlotName;
    // Ends with "/" unless empty.
    std::string m_folder;
    bool m_fileNameFree = true;
    std::array<bool, 2> m_captureRequested{false, false};
    std::array<bool, 2> m_imagesTaken{false, false};
    std::array<std::vector<std::string>, 2> m_files;
    // What a cancel may take back: the images the capture program reported
    // in this run of the dialog, and the folders it was told to save into.
    std::vector<std::string> m_reportedImages;
    std::vector<std::string> m_exportFolders;

    zvkSubjectDataDialogPage* m_page = nullptr;
    wxWindow* m_subjectSection = nullptr;
    wxWindow* m_captureSection = nullptr;
    zvkTextCtrl* m_subjectFileField = nullptr;
    zvkAdvancedButton* m_browseButton = nullptr;
    zvkTextCtrl* m_nameField = nullptr;
    zvkChoiceCtrl* m_sexChoice = nullptr;
    zvkDateTimeCtrl* m_birthDayCtrl = nullptr;
    zvkTextCtrl* m_remarkField = nullptr;
    zvkTextCtrl* m_captureNameField = nullptr;
    zvkTextCtrl* m_captureDateField = nullptr;
    zvkTextCtrl* m_captureRemarkField = nullptr;
    std::array<zvkTextCtrl*, 2> m_fileSetFields{};
    std::array<zvkAdvancedButton*, 2> m_captureButtons{};
    std::array<zvkAdvancedButton*, 2> m_loadButtons{};

    wxDECLARE_EVENT_TABLE();
};
