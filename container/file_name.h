#pragma once
// A file path taken apart into folder steps, name and extension, with the few
// path operations the program needs: relative and absolute forms against a
// folder, the folder part, and appended folder steps.
//
// Names written by the family's programs on Windows may start with a drive
// letter ("C:/Data/1R.bmp"): such a name counts as absolute on a volume of
// its own, is never resolved against a folder and simply does not exist here.
#include <wx/filename.h>

#include <string>

class zvkFileName {
public:
    zvkFileName() = default;
    // The text after the last "/" is the name; a drive-letter name has its
    // "\" turned into "/" first.
    explicit zvkFileName(const std::string& path);

    bool HasVolume() const;

    // Makes the path relative to the folder (taken as a folder even when it
    // names a file), both made absolute against the current folder first.
    // False, with the path unchanged, when only one of them has a drive or
    // their drives differ.
    bool MakeRelativeTo(const std::string& folder);
    // Resolves "." and ".." and makes a relative path absolute against the
    // folder. A drive-letter name is kept as it is.
    void Normalize(const std::string& currentFolder);

    std::string GetFullPath() const;
    // The name without extension.
    std::string GetName() const;
    // The folder steps, with the drive of a drive-letter name.
    std::string GetPath(bool trailingSeparator) const;
    // False, appending nothing, for an empty step or one holding "/".
    bool AppendDir(const std::string& step);
    void ClearNameAndExt();
    bool DirExists() const;

private:
    wxFileName m_path;
};
