#include "uikit/folder_removal.h"

#include "foundation/file_system.h"
#include "foundation/path_text.h"
#include "foundation/translated_string.h"
#include "platform/case_fold.h"
#include "uikit/progress_dialog.h"
#include "uikit/window_housekeeping.h"

#include <wx/filefn.h>
#include <wx/string.h>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

zvkEntryRemover& installedRemover()
{
    static zvkEntryRemover remover;
    return remover;
}

bool removeEntry(const std::string& path)
{
    const zvkEntryRemover& remover = installedRemover();
    return remover ? remover(path) : zvkRemoveEntry(path);
}

struct FolderEntry {
    std::string name;
    bool isFolder = false; // a folder itself, not a link to one
};

// The entries but "." and ".."; false when the folder cannot be opened.
bool listEntries(const std::string& folder, std::vector<FolderEntry>& entries)
{
    entries.clear();
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor == -1)
        return false;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(descriptor), ::closedir);
    if (!listing) {
        ::close(descriptor);
        return false;
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string name = entry->d_name;
        struct stat info;
        // An entry removed meanwhile is simply left out.
        if (name != "." && name != ".." && ::fstatat(descriptor, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            entries.push_back({name, S_ISDIR(info.st_mode)});
    }
    return true;
}

// Names that are no valid UTF-8 are matched byte by byte.
wxString toWildCardText(const std::string& text)
{
    const wxString converted = wxString::FromUTF8(text);
    return converted.empty() && !text.empty() ? wxString::From8BitData(text.data(), text.size()) : converted;
}

bool matchesMask(const wxString& foldedMask, const std::string& name)
{
    // The dot is not special: "*" takes hidden files too.
    return wxMatchWild(foldedMask, toWildCardText(foldCase(name)), false);
}

} // namespace

void zvkSetEntryRemover(zvkEntryRemover remover)
{
    installedRemover() = std::move(remover);
}

bool zvkRemoveEntry(const std::string& path)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT;
    const int result = S_ISDIR(info.st_mode) ? ::rmdir(path.c_str()) : ::unlink(path.c_str());
    return result == 0 || errno == ENOENT;
}

bool zvkEmptyDirectory(const std::string& path)
{
    const std::string folder = zvkAddTrailingBackslash(path);
    std::vector<FolderEntry> entries;
    // Each pass removes what the listing showed; the yields may let files
    // appear meanwhile, which the next pass finds.
    for (;;) {
        if (!listEntries(folder, entries))
            return false;
        if (entries.empty())
            return true;
        std::stable_partition(entries.begin(), entries.end(), [](const FolderEntry& entry) { return !entry.isFolder; });
        for (const FolderEntry& entry : entries) {
            zvkYield();
            const std::string entryPath = folder + entry.name;
            if (!(entry.isFolder ? zvkRemoveDirectory(entryPath) : removeEntry(entryPath)))
                return false;
        }
    }
}

bool zvkRemoveDirectory(const std::string& path)
{
    // Without a trailing "/", which would make lstat follow a link.
    const std::string folder = zvkNormalizePath(path);
    struct stat info;
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    return zvkEmptyDirectory(folder) && removeEntry(folder);
}

bool zvkRemoveFiles(const std::string& folder, const std::string& mask, zvkProgressDialog* progress)
{
    if (!zvkIsDirectory(folder))
        return true;
    const std::string prefix = zvkAddTrailingBackslash(folder);
    const wxString foldedMask = toWildCardText(foldCase(mask));
    std::vector<FolderEntry> entries;
    for (;;) {
        // A folder that cannot be read would leave its files behind.
        if (!listEntries(prefix, entries))
            return false;
        std::erase_if(entries,
                      [&](const FolderEntry& entry) { return entry.isFolder || !matchesMask(foldedMask, entry.name); });
        if (entries.empty())
            return true;
        for (const FolderEntry& entry : entries) {
            if (progress) {
                // Lets a click on Cancel through.
                zvkYield();
                if (progress->IsCancelled())
                    return false;
            }
            if (!removeEntry(prefix + entry.name))
                return false;
        }
    }
}

bool zvkRemoveDirectoryTree(const std::string& folder, const std::string& mask, wxWindow* parent)
{
    if (!zvkIsDirectory(folder))
        return true;
    zvkProgressDialog progress(parent, 0, 0);
    progress.AddText(zvkTranslate("tr_Utils", "RemovingFiles"), true, 1);
    progress.AddPleaseWait(1);
    progress.AddCancelButton("");
    progress.Show(true);
    return zvkRemoveFiles(folder, mask, &progress);
}
