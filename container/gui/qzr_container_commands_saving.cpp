// Saving coloured copies of the gallery's images: each picture as it is
// shown, with the item's trailer behind it, into one folder.
#include "container/gui/qzr_container.h"

#include "container/coloured_copy_path.h"
#include "container/gui/qzr_file_dialog.h"
#include "container/gui/save_failure_question.h"
#include "foundation/file_system.h"
#include "foundation/path_split.h"
#include "foundation/translated_string.h"
#include "foundation/trim.h"
#include "imaging/image_with_trailer.h"
#include "uikit/file_dialog_seam.h"
#include "uikit/folder_creation.h"
#include "uikit/markup_escape.h"
#include "uikit/message_boxes.h"
#include "uikit/message_dialog.h"
#include "uikit/progress_dialog.h"
#include "uikit/wx_string.h"
#include "views/qzr_data_window.h"

namespace {

// Writes each loaded image as it is rendered, followed by its attributes text, to a path built
// from the chosen folder, the colouring type's name and the item's own path. The command handler
// asks for the folder and passes it to SaveImages, which walks the items, settles overwriting and
// calls saveColouredImage until that no longer asks for a retry. Two answers last for the rest of
// a run: Yes to all ends the overwrite questions, and Skip to all ends the failure reports. Both
// are kept in locals of SaveImages, so the next run asks again.
const char* const dictionary = "tr_QZRContainer";
constexpr unsigned progressLineFlags = 0; // left, top

// A file or folder that is missing stays so.
void makeWritable(const std::string& path)
{
    if (!zvkIsWritable(path))
        zvkSetReadOnly(path, true);
}

} // namespace

// Tells the caller's loop how to go on: Next after a success or a skipped failure, Retry to write
// the same file again, Stop to end the whole run.
zvkQZRContainer::SaveStep zvkQZRContainer::saveColouredImage(zvkQZRDataWindow* item, const std::string& target,
                                                             bool& reportFailures)
{
    const zvkImageWithTrailer file(item->GetRenderedImage(), item->GetImage().GetAttributesText());
    std::uint64_t needed = 0;
    // Once failures are no longer reported, a failed file is passed over in silence.
    if (file.SaveToFile(target, &needed) || !reportFailures)
        return SaveStep::Next;
    std::string folder;
    zvkSplitPath(target, &folder, nullptr, nullptr);
    // If the save failed before it set the size needed, that is still 0, which exceeds no free
    // space, and the cause is given as unknown.
    const char* cause = needed > zvkGetDiskFreeSpace(folder) ? "NotEnoughFreeSpaceOnDisk" : "UnknownSavingError";
    switch (zvkAskAboutSaveFailure(this, dictionary, "ErrorSavingQZRImages", target, cause)) {
    case zvkID_ABORT:
        return SaveStep::Stop;
    case zvkID_RETRY:
        return SaveStep::Retry;
    case zvkID_SKIP_TO_ALL:
        // The flag is the caller's own variable, so the later items are affected too.
        reportFailures = false;
        return SaveStep::Next;
    default:
        return SaveStep::Next;
    }
}

void zvkQZRContainer::SaveImages(const std::string& folder, bool askBeforeOverwrite)
{
    if (m_options.videoMode)
        return;
    const std::string trimmed = zvkTrim(folder);
    // A missing folder is created; if that fails, nothing is saved and no message appears here.
    if (!zvkIsDirectory(trimmed) && !zvkMakeDirectoryPath(trimmed))
        return;

    zvkProgressDialog progress(this, 0, 0);
    progress.AddText(zvkTranslate(dictionary, "FilesSaving"), true, progressLineFlags);
    progress.AddPleaseWait(progressLineFlags);
    // The gauge runs to the number of loaded items, matching the loop below, which passes over
    // items without an image and does not count them.
    const int gauge = progress.AddGauge(static_cast<unsigned>(GetLoadedItemCount()), "", progressLineFlags);
    progress.Show(true);

    bool ask = askBeforeOverwrite;
    bool reportFailures = true;
    unsigned done = 0;
    for (zvkQZRDataWindow* item : m_items) {
        if (!item->HasImage())
            continue;
        const int coloringType = item->GetImage().GetAttributes().GetViewScheme().coloringType;
        const std::string target = zvkColouredCopyPath(trimmed, zvkQZRImage::GetColoringTypeName(coloringType),
                                                       item->GetFilePath());

        bool write = true;
        if (ask && zvkFileExists(target)) {
            const std::string question = zvkTranslatedString(dictionary, "FileAlreadyExistsOverwrite")
                                             .SetArg("FileName", zvkMarkupEscape(target))
                                             .GetText();
            const int answer = zvkMessageBoxYesAllNoCancel(this, question, zvkICON_WARNING | zvkDEFAULT_YES);
            // Cancel ends the run, not just this file; the copies already written stay.
            if (answer == zvkID_CANCEL || answer == zvkID_ESCAPE)
                return;
            if (answer == zvkID_YES_TO_ALL)
                ask = false;
            // Yes to all also counts as a yes for this file. After a No the file is left alone,
            // but the gauge still moves on.
            write = answer != zvkID_NO;
        }
        if (write) {
            makeWritable(target);
            makeWritable(trimmed);
            // Starting from Retry makes the loop try to save at least once.
            SaveStep step = SaveStep::Retry;
            while (step == SaveStep::Retry)
                step = saveColouredImage(item, target, reportFailures);
            if (step == SaveStep::Stop)
                return;
        }
        progress.SetGauge(gauge, ++done);
    }
}

void zvkQZRContainer::OnSaveColoredImages(wxCommandEvent&)
{
    if (GetLoadedItemCount() == 0 || m_options.videoMode)
        return;
    QZRFileDialog dialog(this, "", 0, wxDefaultPosition);
    dialog.SetTitle(zvkToWxString(zvkTranslate(dictionary, "SaveImages")));
    dialog.SetStyle(zvkFD_SAVE | zvkFD_TEMPLATE | zvkFD_FIXED_NAME | zvkFD_CENTRE_ON_OWNER, ~0u);
    dialog.AddFilter(zvkTranslate(dictionary, "BMPFiles"), "*.bmp");
    dialog.SetPath(zvkTranslate(dictionary, "ColoredQZRImages"));
    dialog.SetDirectory(GetLastPathToLoad());
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Only the folder is taken from the dialog, since the file names come from the items.
    SaveImages(dialog.GetDirectory(), true);
}
