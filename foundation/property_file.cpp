#include "foundation/property_file.h"

#include <wx/confbase.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/textfile.h>

#include <algorithm>
#include <charconv>

namespace {

// Groups nest by "/" in section names. Deep nesting is handled recursively,
// in time and memory that grow much faster than the depth (a line of 100000
// "/" takes minutes): a file with deeper nesting than this is not read at all.
constexpr std::size_t maximumNesting = 256;

// Whether some group line of the file holds more "/" than the nesting limit.
// The lines are those the configuration class reads (same encoding detection
// and line ends); "/" in keys and values nests nothing.
bool nestsTooDeep(const wxString& path)
{
    // The configuration class reads regular files only.
    wxTextFile file;
    if (!wxFileName::FileExists(path) || !file.Open(path, wxConvAuto()))
        return false; // nothing to read: the configuration stays empty
    for (std::size_t i = 0; i < file.GetLineCount(); ++i) {
        const wxString& line = file[i];
        auto c = line.begin();
        while (c != line.end() && wxIsspace(*c))
            ++c;
        if (c != line.end() && *c == '[' && static_cast<std::size_t>(std::count(c, line.end(), '/')) > maximumNesting)
            return true;
    }
    return false;
}

// A group path in the form the configuration uses: "/" + parts, with "." and
// ".." resolved, in lower case as its name comparison folds case.
std::wstring normalizedGroup(const wxString& path)
{
    wxArrayString parts;
    wxSplitPath(parts, path);
    wxString joined;
    for (const wxString& part : parts)
        joined << '/' << part;
    return joined.Lower().ToStdWstring();
}

} // namespace

zvkPropertyFile::zvkPropertyFile(const std::string& path)
{
    // An empty name would make the configuration class invent a file in the
    // user's home; it names no file, so there is nothing to read.
    if (!path.empty()) {
        // A relative name is taken from the current folder, not from the
        // user's home as the configuration class would otherwise do (which
        // also needs the application object).
        wxFileName file(wxString::FromUTF8(path));
        file.MakeAbsolute();
        const wxString fullPath = file.GetFullPath();
        wxLogNull quiet;
        if (!nestsTooDeep(fullPath)) {
            // The file is only read: no system-wide file adds keys behind it,
            // and values are taken as stored, without expanding environment
            // variables.
            m_configuration = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, fullPath, wxEmptyString,
                                                             wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH, wxConvAuto());
            m_configuration->SetExpandEnvVars(false);
            IndexGroups();
        }
    }
    SetGroup("PROPERTIES");
}

zvkPropertyFile::~zvkPropertyFile() = default;

void zvkPropertyFile::IndexGroups()
{
    // Before anything selects a group: selecting a missing one adds it.
    std::vector<wxString> pending{"/"};
    while (!pending.empty()) {
        const wxString parent = pending.back();
        pending.pop_back();
        m_configuration->SetPath(parent);
        wxString name;
        long cookie = 0;
        for (bool more = m_configuration->GetFirstGroup(name, cookie); more;
             more = m_configuration->GetNextGroup(name, cookie)) {
            ++m_groupCount;
            const wxString path = (parent == "/" ? parent : parent + "/") + name;
            pending.push_back(path);
            const std::wstring folded = path.Lower().ToStdWstring();
            const std::size_t digits = folded.size() - 1 - folded.find_last_not_of(L"0123456789");
            if (digits == 0 || (digits > 1 && folded[folded.size() - digits] == L'0'))
                continue;
            const std::string number(folded.end() - static_cast<std::ptrdiff_t>(digits), folded.end());
            long value = 0;
            if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc())
                m_numberedGroups[folded.substr(0, folded.size() - digits)].push_back(value);
        }
    }
    for (auto& [prefix, numbers] : m_numberedGroups) {
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }
}

void zvkPropertyFile::SetGroup(const std::string& name)
{
    if (!m_configuration)
        return;
    wxLogNull quiet; // a path with too many ".." is only warned about
    m_configuration->SetPath("/" + wxString::FromUTF8(name));
}

std::string zvkPropertyFile::ReadString(const std::string& key, const std::string& defaultValue) const
{
    wxString value;
    if (!m_configuration || !m_configuration->Read(wxString::FromUTF8(key), &value))
        return defaultValue;
    return value.utf8_string();
}

long zvkPropertyFile::ReadLong(const std::string& key, long defaultValue) const
{
    long value = 0;
    if (!m_configuration || !m_configuration->Read(wxString::FromUTF8(key), &value))
        return defaultValue;
    return value;
}

std::vector<long> zvkPropertyFile::GetGroupNumbers(const std::string& prefix) const
{
    const auto found = m_numberedGroups.find(normalizedGroup("/" + wxString::FromUTF8(prefix)));
    return found == m_numberedGroups.end() ? std::vector<long>() : found->second;
}
