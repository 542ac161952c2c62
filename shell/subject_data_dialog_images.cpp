// How the subject data dialog gives a capture its images: the capture
// program takes them, or the user picks image files.
#include "foundation/translated_string.h"
#include "media/finger_code.h"
#include "shell/capture_request_events.h"
#include "shell/earliest_image_time.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_container_page.h"
#include "shell/qzr_wizard.h"
#include "shell/subject_data_dialog.h"
#include "uikit/file_dialog_seam.h"
#include "uikit/message_boxes.h"
#include "uikit/text_ctrl.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

namespace {

std::string dialogText(const std::string& key)
{
    return zvkTranslate("tr_SubjectDataDialog", key);
}

// Whether the paths hold an image of each of the ten fingers.
bool formsFingerSet(std::vector<std::string> paths)
{
    // Taking the list by value gives the selection its own copy, so callers can go on to use their
    // paths as they were.
    return zvkSelectFingerSet(paths);
}

} // namespace

void zvkSubjectDataDialog::OnCaptureButton(wxCommandEvent& event)
{
    // Any id other than the first button's counts as the set with filter.
    CaptureImages(event.GetId() == zvkIds.SubjectDataCaptureSet0.GetId() ? WithoutFilter : WithFilter);
}

void zvkSubjectDataDialog::OnLoadButton(wxCommandEvent& event)
{
    OnLoadImages(event.GetId() == zvkIds.SubjectDataLoadSet0.GetId() ? WithoutFilter : WithFilter);
}

// Only starts a capture. The images arrive later in OnCaptureProgramClosed, which finds the file
// set again through the flag set here.
void zvkSubjectDataDialog::CaptureImages(int fileSet)
{
    m_captureRequested[fileSet] = true;
    if (!m_storage || !m_mainWindow)
        return;
    const std::string path = GetSubjectFilePath();
    // The request below carries the storage's path, not the field's, so the two must agree before
    // it is sent.
    if (m_storage->GetSubjectFilePath() != path)
        m_storage->SetSubjectFilePath(path);
    m_mainWindow->SetPendingImageFiles({});
    // The new slot name is kept, so capturing the second file set afterwards goes to the same
    // slot.
    if (m_captureSlotName.empty())
        m_captureSlotName = m_storage->NewCaptureName();
    const std::string folder = m_storage->MakeExportFolder(m_captureSlotName, GetCaptureName(), fileSet);
    m_exportFolders.push_back(folder);
    m_mainWindow->SetCapturePath(folder);
    m_mainWindow->SetCaptureTitle(dialogText(FileSetTitleKey(fileSet)));

    wxCommandEvent request(zvkEVT_CAPTURE_IMAGES, GetId());
    request.SetEventObject(this);
    request.SetString(zvkToWxString(m_storage->GetSubjectFilePath()));
    // ProcessEvent runs the handlers before it returns, so the folder and title must already be
    // set by now.
    m_mainWindow->GetEventHandler()->ProcessEvent(request);
}

void zvkSubjectDataDialog::OnCaptureProgramClosed(wxCommandEvent&)
{
    if (!m_mainWindow)
        return;
    const std::vector<std::string> saved = m_mainWindow->GetSavedImageFiles();
    // Recorded before the finger check, so that a cancel can also take back images of an
    // incomplete set.
    m_reportedImages.insert(m_reportedImages.end(), saved.begin(), saved.end());
    if (!formsFingerSet(saved)) {
        zvkMessageBox(zvkGetDialogParent(this), dialogText("WrongQZRImagesSelected"), zvkICON_WARNING);
        return;
    }
    // With both sets requested, the one without filter is served first. Its flag is then cleared,
    // so the next closing serves the one with filter.
    const int fileSet = m_captureRequested[WithoutFilter] ? WithoutFilter
        : m_captureRequested[WithFilter]                  ? WithFilter
                                                          : -1;
    if (fileSet < 0)
        return;
    TakeImages(fileSet, saved);
    m_captureRequested[fileSet] = false;
    m_imagesTaken[fileSet] = true;
}

void zvkSubjectDataDialog::OnLoadImages(int fileSet)
{
    zvkFileDialogRequest request;
    request.parent = zvkGetDialogParent(this);
    request.title = dialogText("LoadQZRImageFiles");
    request.style = zvkFD_OPEN | zvkFD_MULTIPLE | zvkFD_MUST_EXIST | zvkFD_TEMPLATE | zvkFD_FIXED_NAME |
        zvkFD_CENTRE_ON_OWNER;
    request.filters = {{dialogText("BMPFiles"), "*.bmp"}};
    // The folder the container page last loaded from comes first.
    request.directory = m_mainWindow ? m_mainWindow->GetLastPathToLoad() : std::string();
    if (request.directory.empty())
        request.directory = FieldFolder();
    const zvkFileDialogResult result = zvkRunFileDialog(request);
    if (result.answer != wxID_OK)
        return;
    // Remembered before the finger check, so even a rejected choice moves the folder the next
    // dialog may start in.
    if (m_mainWindow && m_mainWindow->GetContainerPage())
        m_mainWindow->GetContainerPage()->SetLastPathToLoad(result.directory);
    if (!formsFingerSet(result.paths)) {
        zvkMessageBox(zvkGetDialogParent(this), dialogText("WrongQZRImagesSelected"), zvkICON_WARNING);
        return;
    }
    // Unlike captured images, these are the user's own files. They are not entered in
    // m_reportedImages or m_imagesTaken, from which a cancel works.
    TakeImages(fileSet, result.paths);
}

// Shared end of capturing and loading; callers have checked the finger set already.
void zvkSubjectDataDialog::TakeImages(int fileSet, const std::vector<std::string>& paths)
{
    SetFileSetFiles(fileSet, paths);
    // The other set's images count too, so the date is worked out anew from both lists whenever
    // either changes.
    std::vector<std::string> all = m_files[WithoutFilter];
    all.insert(all.end(), m_files[WithFilter].begin(), m_files[WithFilter].end());
    SetCaptureDate(zvkGetEarliestImageTime(all));
}
