/*
 * Looks up the last part of a path in its folder and describes what it finds. zvkFindFile splits
 * the path, opens the folder and tries the name as given; failing that, or with wild cards,
 * matchingNames lists the folder and the first name that describe can still read wins. The folder
 * part is opened as it is spelt: wild cards and case folding apply to the last part alone. The
 * existence, size and time queries call zvkFindFile and pick what they need from the result.
 */
#include "foundation/find_file.h"

#include "platform/case_fold.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Starts of the characters of a UTF-8 text (and its end), so that "?"
// stands for one character, not one byte.
std::vector<std::size_t> characterStarts(const std::string& text)
{
    std::vector<std::size_t> starts;
    // Continuation bytes of UTF-8 have the top bits 10 and start no character: the three bytes of
    // "aé" give the starts 0 and 1, then the end 3.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

// "*" matches any run of characters, "?" any one; nothing else is special.
bool matchesWildCards(const std::string& pattern, const std::string& name)
{
    const std::vector<std::size_t> p = characterStarts(pattern);
    const std::vector<std::size_t> n = characterStarts(name);
    const std::size_t patternLength = p.size() - 1;
    const std::size_t nameLength = n.size() - 1;
    auto character = [](const std::string& text, const std::vector<std::size_t>& starts, std::size_t i) {
        return std::string_view(text).substr(starts[i], starts[i + 1] - starts[i]);
    };
    // Greedy matching that goes back to the last "*" on a mismatch.
    std::size_t pi = 0, ni = 0;
    std::size_t starPattern = std::string::npos, starName = 0;
    while (ni < nameLength) {
        // Tested before the literal comparison, so that a "*" in the pattern stays a wild card
        // even where the name holds a "*" itself.
        if (pi < patternLength && character(pattern, p, pi) == "*") {
            starPattern = pi++;
            starName = ni;
        } else if (pi < patternLength &&
                   (character(pattern, p, pi) == "?" || character(pattern, p, pi) == character(name, n, ni))) {
            ++pi;
            ++ni;
        } else if (starPattern != std::string::npos) {
            // Lets the last "*" take one more character and tries again: "*ab" on "aab" fails at
            // the second "a", then gives the first "a" to the "*" and matches.
            pi = starPattern + 1;
            ni = ++starName;
        } else {
            return false;
        }
    }
    while (pi < patternLength && character(pattern, p, pi) == "*")
        ++pi;
    return pi == patternLength;
}

bool hasWildCards(const std::string& name)
{
    return name.find_first_of("*?") != std::string::npos;
}

zvkFileTime fileTime(const struct statx_timestamp& stamp)
{
    return {stamp.tv_sec, static_cast<std::int32_t>(stamp.tv_nsec)};
}

// Describes one entry of the folder; false when it is gone.
bool describe(int folder, const std::string& name, zvkFindData& data)
{
    const unsigned mask = STATX_BASIC_STATS | STATX_BTIME;
    struct statx info;
    if (::statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW, mask, &info) != 0)
        return false;
    // A second look goes through the link; a dangling link, or one to a folder, keeps the link's
    // own data, so isDirectory is false for it.
    if (S_ISLNK(info.stx_mode)) {
        struct statx target;
        if (::statx(folder, name.c_str(), 0, mask, &target) == 0 && !S_ISDIR(target.stx_mode))
            info = target;
    }
    data.name = name;
    data.isDirectory = S_ISDIR(info.stx_mode);
    data.size = data.isDirectory ? 0 : info.stx_size;
    data.modificationTime = fileTime(info.stx_mtime);
    data.accessTime = fileTime(info.stx_atime);
    data.creationTime = (info.stx_mask & STATX_BTIME) ? fileTime(info.stx_btime) : data.modificationTime;
    return true;
}

std::vector<std::string> matchingNames(int folder, const std::string& pattern)
{
    std::vector<std::string> names;
    // A descriptor of its own, because closedir closes the one it works on while the caller still
    // needs folder for describe.
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing == -1)
        return names;
    // The stream owns the descriptor once fdopendir succeeds; after a failure it must be closed by
    // hand.
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(listing), ::closedir);
    if (!entries) {
        ::close(listing);
        return names;
    }
    const std::string foldedPattern = foldCase(pattern);
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && matchesWildCards(foldedPattern, foldCase(name)))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

bool zvkFindFile(const std::string& path, zvkFindData& data)
{
    const std::string normalized = zvkNormalizePath(path);
    const std::size_t slash = normalized.rfind('/');
    // "/a/b*" gives the folder "/a" and the pattern "b*"; "/b" gives "/", and a bare "b" the
    // current folder.
    const std::string folderPath = slash == std::string::npos ? "." : slash == 0 ? "/" : normalized.substr(0, slash);
    const std::string pattern = slash == std::string::npos ? normalized : normalized.substr(slash + 1);
    if (pattern.empty())
        return false;

    const int folder = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder == -1)
        return false;
    bool found = !hasWildCards(pattern) && describe(folder, pattern, data);
    if (!found) {
        // An entry may vanish between the listing and describe, so the next match is tried then.
        for (const std::string& name : matchingNames(folder, pattern))
            if ((found = describe(folder, name, data)))
                break;
    }
    ::close(folder);
    return found;
}

bool zvkFindFileExists(const std::string& path)
{
    zvkFindData scratch;
    return zvkFindFile(path, scratch);
}

std::uint64_t zvkGetFileSize(const std::string& path)
{
    zvkFindData data;
    return zvkFindFile(path, data) ? data.size : 0;
}

boost::posix_time::ptime zvkGetFileCreationTime(const std::string& path)
{
    zvkFindData data;
    return zvkFindFile(path, data) ? zvkFileTimeToLocalTime(data.creationTime) : boost::posix_time::not_a_date_time;
}

boost::posix_time::ptime zvkGetFileModificationTime(const std::string& path)
{
    zvkFindData data;
    return zvkFindFile(path, data) ? zvkFileTimeToLocalTime(data.modificationTime) : boost::posix_time::not_a_date_time;
}
