/*
 * Wraps the toolkit's path class, passing the Unix format so that "/" separates the steps, with
 * UTF-8 text going in and out. In that format "C:/Data/1R.bmp" parses as a relative path whose
 * first step is "C:"; driveOf recognises that step, and the volume test, normalizing and relative
 * paths all build on it.
 */
#include "container/file_name.h"

#include "foundation/file_system.h"

#include <algorithm>

namespace {

bool startsWithDriveLetter(const std::string& text)
{
    return text.size() >= 2 && ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z')) &&
        text[1] == ':';
}

std::string driveOf(const wxFileName& path)
{
    // A leading "/" makes the path absolute, so "/C:/x" has no drive; nor has a bare "C:", which
    // is parsed as a name without steps.
    if (!path.IsRelative(wxPATH_UNIX) || path.GetDirCount() == 0)
        return {};
    const std::string first = path.GetDirs()[0].utf8_string();
    return first.size() == 2 && startsWithDriveLetter(first) ? first : std::string();
}

wxString toWx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

wxString nativeText(const std::string& path)
{
    std::string text = path;
    // Elsewhere a backslash is an ordinary character of a Unix name and must survive.
    if (startsWithDriveLetter(text))
        std::replace(text.begin(), text.end(), '\\', '/');
    return toWx(text);
}

} // namespace

zvkFileName::zvkFileName(const std::string& path)
{
    m_path.Assign(nativeText(path), wxPATH_UNIX);
}

bool zvkFileName::HasVolume() const
{
    return !driveOf(m_path).empty();
}

bool zvkFileName::MakeRelativeTo(const std::string& folder)
{
    zvkFileName base;
    base.m_path.AssignDir(nativeText(folder), wxPATH_UNIX);
    // Compared as exact text, so "c:" and "C:" differ; two paths without a drive match as empty
    // strings.
    if (driveOf(m_path) != driveOf(base.m_path))
        return false;
    const wxString currentFolder = wxFileName::GetCwd();
    // Works on a copy, so the member changes only in the final assignment.
    zvkFileName path = *this;
    path.Normalize(currentFolder.utf8_string());
    base.Normalize(currentFolder.utf8_string());

    // Our own walk over the steps: the toolkit's form would also expand
    // environment variables and "~" inside the names.
    const wxArrayString pathDirs = path.m_path.GetDirs();
    const wxArrayString baseDirs = base.m_path.GetDirs();
    std::size_t common = 0;
    while (common < pathDirs.size() && common < baseDirs.size() && pathDirs[common] == baseDirs[common])
        ++common;
    // One ".." for each folder step left over, then the path's own remaining steps: "/a/b/f.png"
    // against "/a/d" shares one step and becomes "../b/f.png".
    wxFileName relative;
    for (std::size_t i = common; i < baseDirs.size(); ++i)
        relative.AppendDir("..");
    for (std::size_t i = common; i < pathDirs.size(); ++i)
        relative.AppendDir(pathDirs[i]);
    relative.SetFullName(path.m_path.GetFullName());
    m_path = relative;
    return true;
}

void zvkFileName::Normalize(const std::string& currentFolder)
{
    // Without this exit the toolkit would take the drive name for a relative path and put the
    // current folder in front.
    if (HasVolume())
        return;
    m_path.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE, toWx(currentFolder), wxPATH_UNIX);
}

std::string zvkFileName::GetFullPath() const
{
    return m_path.GetFullPath(wxPATH_UNIX).utf8_string();
}

std::string zvkFileName::GetName() const
{
    return m_path.GetName().utf8_string();
}

std::string zvkFileName::GetPath(bool trailingSeparator) const
{
    return m_path.GetPath(trailingSeparator ? wxPATH_GET_SEPARATOR : 0, wxPATH_UNIX).utf8_string();
}

bool zvkFileName::AppendDir(const std::string& step)
{
    if (step.empty() || step.find('/') != std::string::npos)
        return false;
    return m_path.AppendDir(toWx(step));
}

void zvkFileName::ClearNameAndExt()
{
    m_path.ClearExt();
    m_path.SetName(wxString());
}

bool zvkFileName::DirExists() const
{
    // Asks about the folder part only: for "/a/b.png" that is "/a/", whatever the name.
    return zvkIsDirectory(GetPath(true));
}
