/*
 * Turns the start of an image's file name into a finger index, and orders and filters lists of
 * paths by it. zvkParseFingerCode does the reading; the functions that take paths cut off the
 * folder first. zvkSelectFingerSet sorts through zvkCompareFingerPaths and then keeps the first
 * path of each finger.
 */
#include "media/finger_code.h"

#include <set>
#include <string_view>

const std::array<const char*, zvkFingerCount> zvkFingerCode = {"1R", "2R", "3R", "4R", "5R",
                                                               "1L", "2L", "3L", "4L", "5L"};

namespace {

struct SplitPath {
    std::string_view folder;
    std::string_view fileName;
};

// A path without any separator is its own folder part and its own name.
SplitPath splitAtLastSeparator(std::string_view path)
{
    // Both parts are views into path, so its text must outlive them.
    const std::size_t separator = path.find_last_of("\\/");
    if (separator == std::string_view::npos)
        return {path, path};
    return {path.substr(0, separator), path.substr(separator + 1)};
}

int compareBytes(std::string_view a, std::string_view b)
{
    const int result = a.compare(b);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

} // namespace

std::string zvkGetFingerCode(unsigned fingerIndex)
{
    return fingerIndex < zvkFingerCount ? zvkFingerCode[fingerIndex] : "";
}

bool zvkIsRightHandFinger(unsigned fingerIndex)
{
    // False for zvkNoFinger too, so false alone does not mean the left hand.
    return fingerIndex < 5;
}

unsigned zvkParseFingerCode(const std::string& fileName, std::string* rest)
{
    // Set first, so that each early return below leaves the whole name in rest.
    if (rest)
        *rest = fileName;
    if (fileName.size() < 2)
        return zvkNoFinger;
    const char digit = fileName[0];
    if (digit < '1' || digit > '5')
        return zvkNoFinger;
    // "3R" becomes 3 - 1 = 2 and "3L" becomes 3 + 4 = 7.
    const unsigned number = static_cast<unsigned>(digit - '0');
    unsigned index = zvkNoFinger;
    switch (fileName[1]) {
    case 'R':
    case 'r':
        index = number - 1;
        break;
    case 'L':
    case 'l':
        index = number + 4;
        break;
    default:
        return zvkNoFinger;
    }
    if (rest)
        *rest = fileName.substr(2);
    return index;
}

unsigned zvkGetPathFingerIndex(const std::string& path)
{
    return zvkParseFingerCode(std::string(splitAtLastSeparator(path).fileName));
}

int zvkCompareFingerPaths(const std::string& a, const std::string& b)
{
    const SplitPath first = splitAtLastSeparator(a);
    const SplitPath second = splitAtLastSeparator(b);
    if (const int folders = compareBytes(first.folder, second.folder); folders != 0)
        return folders;
    std::string firstRest;
    std::string secondRest;
    const unsigned firstIndex = zvkParseFingerCode(std::string(first.fileName), &firstRest);
    const unsigned secondIndex = zvkParseFingerCode(std::string(second.fileName), &secondRest);
    // A name without a code has index 10 and so follows the coded names of its folder. "a/1R.bmp"
    // and "a/1r.bmp" rank equal, as the case of the hand letter is lost in the index.
    if (firstIndex != secondIndex)
        return firstIndex < secondIndex ? -1 : 1;
    return compareBytes(firstRest, secondRest);
}

bool zvkSelectFingerSet(std::vector<std::string>& paths)
{
    if (paths.size() < zvkFingerCount) {
        paths.clear();
        return false;
    }
    const auto before = [](const std::string& a, const std::string& b) { return zvkCompareFingerPaths(a, b) < 0; };
    // A path that ranks equal to one entered before it is not entered.
    std::set<std::string, decltype(before)> coded(before);
    for (const std::string& path : paths) {
        if (zvkGetPathFingerIndex(path) < zvkFingerCount)
            coded.insert(path);
    }
    paths.clear();
    std::array<unsigned, zvkFingerCount> taken{};
    for (const std::string& path : coded) {
        if (paths.size() == zvkFingerCount)
            break;
        // The set is ordered by folder first, so a finger found in several folders is taken from
        // the first of them. The result keeps that order: place and finger index agree when all
        // ten come from one folder. The index is below 10 here because only coded paths were
        // inserted.
        const unsigned finger = zvkGetPathFingerIndex(path);
        if (taken[finger]++ == 0)
            paths.push_back(path);
    }
    if (paths.size() < zvkFingerCount)
        paths.clear();
    return paths.size() == zvkFingerCount;
}
