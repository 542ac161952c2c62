#include "shell/program/help_book_check.h"

#include "platform/case_fold.h"
#include "shell/program/help_project.h"
#include "shell/program/help_sitemap.h"
#include "uikit/wx_string.h"

#include <wx/fontmap.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

namespace {

// Far above what a manual holds.
constexpr std::size_t maximumEntries = 10000;
constexpr std::size_t maximumPartSize = 4 * 1024 * 1024;

bool endsWithFolded(std::string_view name, std::string_view ending)
{
    return name.size() >= ending.size() && equalsFolded(name.substr(name.size() - ending.size()), ending);
}

// A name the toolkit opens inside the zip exactly as written: no protocol,
// anchor, escape, way up or absolute path.
bool isPlainPartName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos)
        return false;
    for (char character : name) {
        const bool plain = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
            (character >= '0' && character <= '9') || character == '.' || character == '_' || character == '-' ||
            character == ' ' || character == '/';
        if (!plain)
            return false;
    }
    return true;
}

bool isKnownCharset(const std::string& charset)
{
    // The toolkit asks the user about a charset it does not know.
    return charset.empty() ||
        wxFontMapperBase::Get()->CharsetToEncoding(zvkToWxString(charset), false) != wxFONTENCODING_SYSTEM;
}

class BookReader {
public:
    explicit BookReader(const std::string& path) : m_path(zvkToWxString(path)) { }

    // Every entry's name; with the bytes of those wanted (all projects and
    // the named parts). False for a damaged zip or one beyond the limits.
    bool Read(const std::set<std::string>& wanted)
    {
        m_names.clear();
        m_parts.clear();
        wxFFileInputStream file(m_path);
        if (!file.IsOk())
            return false;
        wxZipInputStream zip(file);
        if (!zip.IsOk())
            return false;
        std::set<std::string> folded;
        while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()}) {
            const std::string name = zvkToStdString(entry->GetName(wxPATH_UNIX));
            if (m_names.size() >= maximumEntries || !folded.insert(foldCase(name)).second)
                return false;
            m_names.insert(name);
            if (!entry->IsDir() && (wanted.count(name) != 0 || endsWithFolded(name, ".hhp"))) {
                std::optional<std::string> bytes = ReadPart(zip);
                if (!bytes)
                    return false;
                m_parts[name] = std::move(*bytes);
            }
        }
        return zip.Eof() && !m_names.empty();
    }

    const std::set<std::string>& Names() const { return m_names; }
    const std::map<std::string, std::string>& Parts() const { return m_parts; }

private:
    static std::optional<std::string> ReadPart(wxZipInputStream& zip)
    {
        std::string bytes;
        char buffer[16384];
        while (zip.Read(buffer, sizeof buffer).LastRead() > 0) {
            bytes.append(buffer, zip.LastRead());
            if (bytes.size() > maximumPartSize)
                return std::nullopt;
        }
        if (!zip.Eof())
            return std::nullopt;
        return bytes;
    }

    wxString m_path;
    std::set<std::string> m_names;
    std::map<std::string, std::string> m_parts;
};

// The entry a project names, beside the project; nothing for a name that is
// not plain.
std::optional<std::string> partBeside(const std::string& project, const std::string& name)
{
    if (!isPlainPartName(name))
        return std::nullopt;
    const std::size_t slash = project.rfind('/');
    return slash == std::string::npos ? name : project.substr(0, slash + 1) + name;
}

} // namespace

bool zvkIsSoundHelpBook(const std::string& path)
{
    // A damaged zip would be reported in a log window of the toolkit's own.
    const wxLogNull quiet;
    BookReader book(path);
    if (!book.Read({}))
        return false;

    std::set<std::string> sitemaps;
    bool anyProject = false;
    for (const auto& [name, bytes] : book.Parts()) {
        anyProject = true;
        if (book.Names().count(name + ".cached") != 0)
            return false;
        const zvkHelpProject project = zvkReadHelpProject(bytes);
        if (!isKnownCharset(project.charset))
            return false;
        for (const std::string& file : {project.contentsFile, project.indexFile}) {
            if (file.empty())
                continue;
            const std::optional<std::string> part = partBeside(name, file);
            if (!part || book.Names().count(*part) == 0)
                return false;
            sitemaps.insert(*part);
        }
    }
    if (!anyProject)
        return false;
    if (sitemaps.empty())
        return true;
    if (!book.Read(sitemaps))
        return false;
    for (const std::string& sitemap : sitemaps) {
        const auto part = book.Parts().find(sitemap);
        if (part == book.Parts().end() || !zvkIsSoundHelpSitemap(part->second))
            return false;
    }
    return true;
}
