#pragma once
// The finger that an image file shows, read from the first two characters of
// its file name: a finger number "1" to "5" and the hand, "R" or "L". Lists
// of image paths are ordered by folder, finger and the rest of the name.
#include <array>
#include <string>
#include <vector>

// Finger indexes: 0 to 4 the right hand's "1R" to "5R", 5 to 9 the left
// hand's "1L" to "5L".
constexpr unsigned zvkFingerCount = 10;
// The index of a name without a finger code.
constexpr unsigned zvkNoFinger = 10;

extern const std::array<const char*, zvkFingerCount> zvkFingerCode;

// The code text of the index; empty from 10 up.
std::string zvkGetFingerCode(unsigned fingerIndex);
bool zvkIsRightHandFinger(unsigned fingerIndex);

// The finger index 0 to 10 of a file name without folder. The rest is what
// follows the code, or the whole name when it has none.
unsigned zvkParseFingerCode(const std::string& fileName, std::string* rest = nullptr);
// The index of the file name after the last "\" or "/".
unsigned zvkGetPathFingerIndex(const std::string& path);

// Negative when a comes first, zero when both rank equal, positive when b
// comes first: folder text first, then the finger, then the rest of the name.
int zvkCompareFingerPaths(const std::string& a, const std::string& b);

// Leaves one path per finger in comparator order and answers true; a list
// that does not hold all ten fingers is emptied (false).
bool zvkSelectFingerSet(std::vector<std::string>& paths);
