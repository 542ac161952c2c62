// The file sets of a capture and the per-program node beside them.
#include "container/file_name.h"
#include "foundation/translated_string.h"
#include "shell/qzr_capture_storage.h"
#include "shell/subject_image_names.h"
#include "uikit/string_functions.h"

#include <algorithm>

// Fails without a program name or when the capture is missing, and then leaves the path untouched.
// Success does not mean that the program node exists: only the capture is looked up. The setters
// below take a failure as nothing to write, GetMode as 0.
bool zvkQZRCaptureStorage::ProgramNodePath(const std::string& name, zvkSlotPath& path) const
{
    if (m_programName.empty() || !HasCapture(name))
        return false;
    path = Below(CapturePath(name), zvkSlotPath(m_programName));
    return true;
}

// Only puts the path together; the callers test with Exists whether the set is there.
zvkSlotPath zvkQZRCaptureStorage::FileSetPath(const std::string& name, const zvkSlotPath& set)
{
    return Below(Below(CapturePath(name), zvkSlotPath("FileSets")), set);
}

void zvkQZRCaptureStorage::SetMode(const std::string& name, int mode)
{
    if (zvkSlotPath node; ProgramNodePath(name, node))
        m_document.SetLong(Below(node, zvkSlotPath("Mode")), mode);
}

int zvkQZRCaptureStorage::GetMode(const std::string& name) const
{
    zvkSlotPath node;
    if (!ProgramNodePath(name, node))
        return 0;
    const std::int32_t mode = m_document.GetLong(Below(node, zvkSlotPath("Mode")), 0);
    // Only 1 and 2 are passed on: a stored 7 reads as 0, the same as a missing mode. SetMode does
    // not filter, so the check belongs here.
    return mode == 1 || mode == 2 ? mode : 0;
}

void zvkQZRCaptureStorage::SetFrameLimits(const std::string& name, int startFrame, int endFrame)
{
    zvkSlotPath node;
    if (!ProgramNodePath(name, node))
        return;
    m_document.SetLong(Below(node, zvkSlotPath("StartFrameLimit")), startFrame);
    m_document.SetLong(Below(node, zvkSlotPath("EndFrameLimit")), endFrame);
}

void zvkQZRCaptureStorage::SetSectors(const std::string& name, const zvkQZRSectorSet& sectors)
{
    if (zvkSlotPath node; ProgramNodePath(name, node))
        m_document.SetFrame(Below(node, zvkSlotPath("Sectors")), sectors.WriteToFrame());
}

zvkQZRSectorSet zvkQZRCaptureStorage::GetSectors(const std::string& name) const
{
    return GetCapture(name).GetSectors();
}

std::vector<std::string> zvkQZRCaptureStorage::GetFileNames(const std::string& name, const zvkSlotPath& set) const
{
    const zvkSlotPath path = FileSetPath(name, set);
    if (!m_document.Exists(path))
        return {};
    std::vector<std::string> names = zvkReadStoredImageNames(m_document.GetFrame(path));
    // The stored names are resolved against the subject file's path, the counterpart of
    // zvkMakeSubjectImageName in SetFileNames, so callers deal in paths on both sides.
    for (std::string& imageName : names)
        imageName = zvkResolveSubjectImageName(m_subjectFilePath, imageName);
    return names;
}

// Replaces the whole list of an existing set; a missing set is not created but answered with
// false.
bool zvkQZRCaptureStorage::SetFileNames(const std::string& name, const zvkSlotPath& set,
                                        const std::vector<std::string>& paths)
{
    const zvkSlotPath path = FileSetPath(name, set);
    if (!m_document.Exists(path))
        return false;
    zvkVariant names;
    // The array gets its full length first, so that each index written below lies inside it. No
    // paths give an array of length 0.
    names.SetStringArray(static_cast<std::uint32_t>(paths.size()), "");
    for (std::size_t i = 0; i < paths.size(); ++i)
        names.SetArrayString(static_cast<std::int64_t>(i), zvkMakeSubjectImageName(m_subjectFilePath, paths[i]));
    if (m_document.SetValue(Below(path, zvkSlotPath("Filenames")), names) != zvkFrameDone)
        return false;
    // Reached only when the names were stored; a failed write leaves the capture's date and time
    // as they were.
    UpdateCaptureDateTime(name);
    return true;
}

bool zvkQZRCaptureStorage::SetFileSetLabel(const std::string& name, const zvkSlotPath& set, const std::string& label)
{
    const zvkSlotPath path = FileSetPath(name, set);
    if (!m_document.Exists(path))
        return false;
    // The slot's index picks the standard label, so the set at index 1 is compared with labels[1].
    // A label equal to the standard one is stored as empty text. Beyond the standard list the
    // standard is empty, and the label is stored as given.
    const std::string standard = GetStandardFileSets().GetLabel(m_document.GetSlotIndex(path));
    m_document.SetLabel(path, !standard.empty() && label == standard ? std::string() : label);
    return true;
}

// Proposes a folder that does not exist yet and creates nothing, so two calls without creating the
// folder in between give the same path. Whatever is missing, be it the subject file, the capture
// or a usable name, gives an empty text.
std::string zvkQZRCaptureStorage::MakeExportFolder(const std::string& name, const std::string& folderText,
                                                   int position) const
{
    if (m_subjectFilePath.empty() || !HasCapture(name))
        return {};
    zvkFileName base(m_subjectFilePath);
    // The name has to be read before ClearNameAndExt removes it from the base.
    const std::string baseStep = base.GetName() + " (QZRImages)";
    base.ClearNameAndExt();
    if (!base.AppendDir(baseStep))
        return {};
    const std::string captureFolder = zvkMakeFileName(folderText.empty() ? GetCaptureLabel(name) : folderText, true);
    const std::string setName = GetCapture(name).GetFileSetName(position);
    if (captureFolder.empty() || setName.empty())
        return {};
    // Only the standard kinds have a folder name: a set named otherwise in a
    // subject file must not raise a translation error.
    const std::vector<std::string>& standardIds = GetStandardFileSets().ids;
    if (std::find(standardIds.begin(), standardIds.end(), setName) == standardIds.end())
        return {};
    const std::string setFolder = zvkTranslate("tr_CaptureStorage", "FolderName" + setName);
    const auto candidate = [&](const std::string& captureStep) {
        // Works on a copy of the base, so the steps of a rejected candidate do not pile up in the
        // next one.
        zvkFileName folder = base;
        folder.AppendDir(captureStep);
        folder.AppendDir(setFolder);
        return folder;
    };
    // Only the set folder counts, so the second set of a capture finds the
    // capture folder of the first.
    zvkFileName folder = candidate(captureFolder);
    // With the set folder present under "Scan" and "Scan (1)", the loop ends at "Scan (2)".
    for (int number = 1; folder.DirExists(); ++number)
        folder = candidate(captureFolder + " (" + std::to_string(number) + ")");
    return folder.GetPath(false);
}
