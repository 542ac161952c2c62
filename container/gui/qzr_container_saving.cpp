// Writing the changed attributes of the items back into their files'
// trailers. The trailer is rewritten in place; a failed write leaves the
// file as it was.
#include "container/gui/qzr_container.h"

#include "container/gui/container_status_line.h"
#include "container/gui/save_failure_question.h"
#include "foundation/file_system.h"
#include "foundation/path_split.h"
#include "foundation/translated_string.h"
#include "uikit/message_dialog.h"
#include "views/qzr_data_window.h"

#include <sys/stat.h>

namespace {

const char* const dictionary = "tr_QZRContainer";

// Read-only means without the owner's write permission.
bool isReadOnly(const std::string& path)
{
    // A file whose state cannot be read does not count as read-only; the write that follows then
    // decides.
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) == 0;
}

} // namespace

// The text form of the attributes, used as the yardstick for changes: hasUnsavedChanges compares
// it with the copy that rememberTrailer stored.
std::string zvkQZRContainer::trailerOf(const zvkQZRDataWindow* item) const
{
    return item->GetImage().GetAttributes().ToString(false);
}

// Items and saved trailers share their index. Where either is absent there is nothing to compare,
// and the answer is no.
bool zvkQZRContainer::hasUnsavedChanges(int index) const
{
    const zvkQZRDataWindow* item = GetItem(index);
    return item && static_cast<std::size_t>(index) < m_savedTrailers.size() &&
        trailerOf(item) != m_savedTrailers[static_cast<std::size_t>(index)];
}

void zvkQZRContainer::rememberTrailer(int index)
{
    if (const zvkQZRDataWindow* item = GetItem(index); item && static_cast<std::size_t>(index) < m_savedTrailers.size())
        m_savedTrailers[static_cast<std::size_t>(index)] = trailerOf(item);
}

bool zvkQZRContainer::AreAllAttributesSaved() const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        if (hasUnsavedChanges(i))
            return false;
    }
    return true;
}

// Returns false only when the user aborts; files skipped after a failure still give true. Files
// written before an abort stay written and are already remembered as saved.
bool zvkQZRContainer::SaveAttributes()
{
    // Only items loaded from a file, with an image and a changed trailer, are written.
    const auto needsSaving = [this](int index) {
        const zvkQZRDataWindow* item = m_items[static_cast<std::size_t>(index)];
        return item->IsImageFromFile() && item->HasImage() && hasUnsavedChanges(index);
    };
    bool anyToSave = false;
    // A first pass that ends at the first hit, so that no progress is shown when there is nothing
    // to write.
    for (int i = 0; i < GetItemCount() && !anyToSave; ++i)
        anyToSave = needsSaving(i);
    if (!anyToSave)
        return true;

    zvkStatusLineProgress progress(*m_statusLine, GetLoadedItemCount(), zvkTranslate(dictionary, "AttributesSaving"));
    bool reportFailures = true;
    for (int i = 0; i < GetItemCount(); ++i) {
        if (!needsSaving(i))
            continue;
        const std::string path = m_items[static_cast<std::size_t>(i)]->GetFilePath();
        std::string folder;
        zvkSplitPath(path, &folder, nullptr, nullptr);
        if (path.empty() || folder.empty() || !zvkFileExists(path))
            continue;
        // Repeats for one file until it is written or given up. A retry starts again from the
        // permission check and fetches the attributes anew.
        for (;;) {
            std::string cause;
            if (isReadOnly(path) && !zvkSetReadOnly(path, true)) {
                cause = "CouldNotRemoveReadOnlyAttribute";
            } else {
                const zvkQZRAttributes attributes = m_items[static_cast<std::size_t>(i)]->GetImage().GetAttributes();
                std::uint64_t blobSize = 0;
                if (attributes.WriteToFile(path, &blobSize)) {
                    // Only after a successful write, or the item would pass for saved while its
                    // file still held the old trailer.
                    rememberTrailer(i);
                    progress.Step();
                    break;
                }
                // The cause is worked out from sizes: if the blob and the trailer's tail together
                // exceed the free space of the file's folder, the disk is blamed, otherwise the
                // error is reported as unknown.
                const std::uint64_t needed = blobSize + zvkQZRAttributes::TrailerTailSize;
                cause = needed > zvkGetDiskFreeSpace(folder) ? "NotEnoughFreeSpaceOnDisk" : "UnknownSavingError";
            }
            if (reportFailures) {
                const int answer = zvkAskAboutSaveFailure(this, dictionary, "ErrorSavingAttributes", path, cause);
                if (answer == zvkID_ABORT)
                    return false;
                if (answer == zvkID_RETRY)
                    continue;
                // From here on further failures pass without a question: each is counted as a step
                // and left behind.
                if (answer == zvkID_SKIP_TO_ALL)
                    reportFailures = false;
            }
            progress.Step();
            break;
        }
    }
    return true;
}
