// The popup menu's commands on the view, the selection and the images
// (extracting frames, fitting ellipses, turning images), and the stored
// calibration.
#include "container/gui/qzr_container.h"

#include "container/gui/avi_extraction_dialog.h"
#include "container/gui/container_status_line.h"
#include "foundation/file_system.h"
#include "foundation/translated_string.h"
#include "imaging/qzr_calibration.h"
#include "uikit/markup_escape.h"
#include "uikit/message_boxes.h"
#include "uikit/message_dialog.h"
#include "uikit/radio_button_value.h"
#include "uikit/window_ids.h"
#include "views/qzr_data_window.h"

#include <wx/radiobut.h>

#include <algorithm>

namespace {

const char* const dictionary = "tr_QZRContainer";
// Where the capture program stores the calibration: the maker's key.
constexpr int calibrationScope = 1;
const char* const calibrationSection = "Common";

// The question with its two choices, the first checked; Yes or No. The
// chosen choice's id comes back through chosen.
int askWithChoices(wxWindow* parent, const std::string& questionKey, int firstId, const std::string& firstKey,
                   int secondId, const std::string& secondKey, int& chosen)
{
    zvkMessageDialog dialog(parent, zvkTranslate(dictionary, questionKey), zvkICON_QUESTION, std::string());
    dialog.AddChoice(firstId, zvkTranslate(dictionary, firstKey), false);
    dialog.AddChoice(secondId, zvkTranslate(dictionary, secondKey), false);
    // Each choice added unchecks those before it: the first is checked last.
    if (auto* first = dynamic_cast<wxRadioButton*>(dialog.FindWindow(firstId)))
        zvkSetRadioButtonValue(first, true);
    dialog.AddYesButton(true);
    dialog.AddNoButton(false);
    const int answer = dialog.ShowModal();
    // The choice is filled in whatever the answer was, so callers have to test the answer before
    // they look at it.
    chosen = dialog.GetChoice();
    return answer;
}

} // namespace

bool zvkQZRContainer::ApplyStoredCalibration()
{
    // With no image loaded there is nothing to calibrate. That counts as success, and the stored
    // data is not even read.
    if (GetLoadedItemCount() == 0)
        return true;
    zvkQZRCalibration calibration;
    calibration.Load(std::string(), calibrationScope, calibrationSection);
    // Returning here leaves the items with the calibration they had.
    if (!calibration.IsValid()) {
        zvkMessageBox(this, zvkTranslate(dictionary, "ThereIsNoCalibrationDataYouNeedToPerformCalibration"),
                      zvkICON_WARNING);
        return false;
    }
    ApplyCalibration(calibration);
    return true;
}

void zvkQZRContainer::OnSelectAll(wxCommandEvent&)
{
    for (zvkQZRDataWindow* item : m_items)
        item->SetSelected(true);
}

void zvkQZRContainer::OnUnselectAll(wxCommandEvent&)
{
    for (zvkQZRDataWindow* item : m_items)
        item->SetSelected(false);
}

void zvkQZRContainer::OnInvertSelection(wxCommandEvent&)
{
    for (zvkQZRDataWindow* item : m_items)
        item->SetSelected(!item->IsSelected());
}

void zvkQZRContainer::OnFitToWindow(wxCommandEvent&)
{
    FitToWindow();
}

void zvkQZRContainer::OnMaximalEnlargement(wxCommandEvent&)
{
    if (m_items.empty())
        return;
    // The first visible cell is set before the enlargement, starting from the highlighted item.
    // Without a highlight the index is -1, and max turns it into 0, the first item.
    m_grid.SetFirstVisible(std::max(GetHighlightedIndex(), 0));
    SetMaximalEnlargement();
}

void zvkQZRContainer::OnZoomIn(wxCommandEvent&)
{
    ZoomIn();
}

void zvkQZRContainer::OnZoomOut(wxCommandEvent&)
{
    if (!m_items.empty())
        ZoomOut();
}

void zvkQZRContainer::OnExtractFrames(wxCommandEvent&)
{
    if (!m_options.videoMode)
        return;
    // The dialog is given file paths only, so attribute changes still held in the windows have to
    // be on disk before it opens.
    SaveAttributes();
    zvkAVIExtractionDialog dialog(this);
    for (const zvkQZRDataWindow* item : m_items) {
        // A file deleted since it was loaded is passed over.
        if (zvkFileExists(item->GetFilePath()))
            dialog.AddFile(item->GetFilePath());
    }
    dialog.ShowModal();
}

void zvkQZRContainer::OnFitEllipse(wxCommandEvent&)
{
    // Without a highlight the index is -1, for which GetItem returns null, and the command does
    // nothing.
    zvkQZRDataWindow* highlighted = GetItem(GetHighlightedIndex());
    if (GetLoadedItemCount() == 0 || !highlighted)
        return;
    int chosen = -1;
    const int answer = askWithChoices(this, "DoYoWantToRecalculateEllipseAutomatically",
                                      zvkIds.ContainerEllipseForCurrentItem.GetId(), "BtnOnlyForCurrItem",
                                      zvkIds.ContainerEllipseForAllItems.GetId(), "BtnForAllItems", chosen);
    if (answer != zvkID_YES)
        return;
    // Anything but the id for all items means the current one, so an unexpected choice touches the
    // fewest images.
    if (chosen != zvkIds.ContainerEllipseForAllItems.GetId()) {
        highlighted->ResetEllipse();
        return;
    }
    // The total counts loaded images, and the loop steps only for those: ten items with eight
    // images make eight steps.
    zvkStatusLineProgress progress(*m_statusLine, GetLoadedItemCount(),
                                   zvkTranslate(dictionary, "RecalculatingEllipses"));
    for (zvkQZRDataWindow* item : m_items) {
        item->ResetEllipse();
        if (item->HasImage())
            progress.Step();
    }
}

void zvkQZRContainer::OnRotate180(wxCommandEvent&)
{
    zvkQZRDataWindow* highlighted = GetItem(GetHighlightedIndex());
    if (GetLoadedItemCount() == 0 || !highlighted)
        return;
    int chosen = -1;
    // Here the choice for all items comes first and is therefore the one checked, unlike in
    // OnFitEllipse, where the current item is.
    const int answer = askWithChoices(this, "DoYoWantToRotate180", zvkIds.ContainerRotateForAllItems.GetId(),
                                      "BtnForAllItems", zvkIds.ContainerRotateForCurrentItem.GetId(),
                                      "BtnOnlyForCurrItem", chosen);
    if (answer != zvkID_YES)
        return;
    if (chosen != zvkIds.ContainerRotateForAllItems.GetId()) {
        RotateItem(highlighted);
        return;
    }
    zvkStatusLineProgress progress(*m_statusLine, GetLoadedItemCount(), zvkTranslate(dictionary, "RotatingImages"));
    for (zvkQZRDataWindow* item : m_items) {
        const bool hasImage = item->HasImage();
        // The first failure ends the run, and images done before it stay turned. If the third of
        // five fails, the first two are already written, the third is turned back and the last two
        // are untouched. Items without an image are skipped and do not end the run.
        if (hasImage && !RotateItem(item))
            break;
        if (hasImage)
            progress.Step();
    }
}

// The image is turned in memory first and then written. Both failure paths turn it once more,
// since two half turns give the original picture, so window and file agree again. True means that
// the file has been written. Videos, null and items without an image are refused without a
// message.
bool zvkQZRContainer::RotateItem(zvkQZRDataWindow* item)
{
    if (!item || !item->HasImage() || m_options.videoMode)
        return false;
    item->Rotate180();
    const std::string path = item->GetFilePath();
    // The message text is read as markup, so a name such as "a&b.bmp" has to be escaped for it.
    // File operations use the plain path.
    const std::string shownPath = zvkMarkupEscape(path);
    if (zvkFileExists(path) && !zvkIsWritable(path) && !zvkSetReadOnly(path, true)) {
        item->Rotate180();
        zvkMessageBox(this,
                      zvkTranslatedString(dictionary, "ImpossibleToRotate180DueToWriteProtection")
                          .SetArg("FileName", shownPath)
                          .GetText(),
                      zvkICON_ERROR);
        return false;
    }
    // One atomic write: the file keeps its old bytes when it fails.
    if (!item->GetImage().SaveToFile(path)) {
        item->Rotate180();
        zvkMessageBox(this,
                      zvkTranslatedString(dictionary, "ImpossibleToRotate180DueToSavingError")
                          .SetArg("FileName", shownPath)
                          .GetText(),
                      zvkICON_ERROR);
        return false;
    }
    // The file now holds the item's present state, so its trailer becomes the one later changes
    // are compared with. A window that is not among the items gives a negative index and has no
    // remembered trailer to update.
    const int index = itemIndexOf(item);
    if (index >= 0)
        rememberTrailer(index);
    return true;
}
