#include "foundation/property_file.h"

#include "foundation/file.h"

#include <wx/confbase.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

// Groups nest by "/" in section names. Deep nesting is handled recursively,
// in time and memory that grow much faster than the depth (a line of 100000
// "/" takes minutes): a file with deeper nesting than this is not read at all.
constexpr std::size_t maximumNesting = 256;

// The "[" of a group line; the end when the line is no group line.
wxString::const_iterator groupStart(const wxString& line)
{
    auto c = line.begin();
    while (c != line.end() && wxIsspace(*c))
        ++c;
    return c != line.end() && *c == '[' ? c : line.end();
}

// Characters that the configuration class never escapes when it writes a
// group name: a backslash before one of them can only be meant as itself.
// Other alphabets are not among them: in some locales the class escapes
// their letters.
bool neverEscaped(wxUniChar c)
{
    if (!c.IsAscii())
        return false;
    const char ascii = static_cast<char>(c.GetValue());
    return (ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z') || (ascii >= '0' && ascii <= '9') ||
        std::string_view("@_/-!.*%()").find(ascii) != std::string_view::npos;
}

// A group line as the configuration class should read it. The class takes
// every backslash in a group name as an escape, so "[Frame\Slot0]", as a
// person or another program writes it, would name "FrameSlot0": a backslash
// before a character that is never escaped is doubled, so that it reads as
// itself. The escapes that the class writes ("\\", "\ ", "\]", ...) stay.
wxString withLiteralBackslashes(const wxString& line, wxString::const_iterator bracket)
{
    wxString out(line.begin(), bracket + 1);
    for (auto c = bracket + 1; c != line.end(); ++c) {
        if (*c == ']') {
            out.append(wxString(c, line.end()));
            break;
        }
        if (*c != '\\') {
            out += *c;
        } else if (c + 1 != line.end() && !neverEscaped(*(c + 1))) {
            out += *c;
            out += *++c;
        } else {
            out += "\\\\";
        }
    }
    return out;
}

// Adds one line of the file to the text for the configuration class; false
// when it is a group line that nests too deeply.
bool appendLine(wxString& text, wxString line)
{
    // The class reads each line as a C string.
    if (const std::size_t nul = line.find(wxUniChar(0)); nul != wxString::npos)
        line.Truncate(nul);
    const wxString::const_iterator bracket = groupStart(line);
    if (bracket != line.end()) {
        if (static_cast<std::size_t>(std::count(bracket, line.cend(), '/')) > maximumNesting)
            return false;
        text += withLiteralBackslashes(line, bracket);
    } else {
        text += line;
    }
    text += '\n';
    return true;
}

// The text that the configuration class is to read from the file: its lines
// as the class's own file reading gives them (encoding detected, lines ended
// by CR LF, CR or LF), with the group lines mended as above. False when there
// is nothing to read: no regular file, a text that does not convert, or
// nesting that is too deep.
bool configurationText(const std::string& path, wxString& text)
{
    zvkBuffer<std::uint8_t> bytes;
    if (!zvkReadRegularFile(path, bytes))
        return false;
    const char* data = reinterpret_cast<const char*>(bytes.GetData());
    const wxString decoded(data ? data : "", wxConvAuto(), bytes.GetCount());
    if (bytes.GetCount() > 4 && decoded.empty())
        return false;
    auto start = decoded.begin();
    const auto end = decoded.end();
    for (auto c = start; c != end; ++c) {
        if (*c != '\r' && *c != '\n')
            continue;
        if (!appendLine(text, wxString(start, c)))
            return false;
        if (*c == '\r' && c + 1 != end && *(c + 1) == '\n')
            ++c;
        start = c + 1;
    }
    return start == end || appendLine(text, wxString(start, end));
}

// A group path in the form the configuration uses: "/" + parts, with "." and
// ".." resolved, in lower case as its name comparison folds case.
std::wstring normalizedGroup(const wxString& path)
{
    wxLogNull quiet; // too many ".." are only warned about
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
    wxLogNull quiet; // lines the class cannot read are only warned about
    wxString text;
    if (configurationText(path, text)) {
        // The configuration reads the mended text, never the file itself, and
        // so never writes it back either.
        const std::string utf8 = text.utf8_string();
        wxMemoryInputStream stream(utf8.data(), utf8.size());
        m_configuration = std::make_unique<wxFileConfig>(stream, wxConvUTF8);
        // Values are taken as stored, without expanding environment variables.
        m_configuration->SetExpandEnvVars(false);
        IndexGroups();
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
            const wxString path = (parent == "/" ? parent : parent + "/") + name;
            pending.push_back(path);
            ++m_groupCount;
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
    const auto found = m_numberedGroups.find(GetGroupIdentity(prefix));
    return found == m_numberedGroups.end() ? std::vector<long>() : found->second;
}

std::wstring zvkPropertyFile::GetGroupIdentity(const std::string& name)
{
    return normalizedGroup("/" + wxString::FromUTF8(name));
}
