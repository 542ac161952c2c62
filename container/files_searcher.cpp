#include "container/files_searcher.h"

#include "foundation/path_split.h"
#include "foundation/path_text.h"
#include "platform/case_fold.h"

#include <wx/log.h>

#include <filesystem>
#include <system_error>

namespace {

bool matches(const wxRegEx& expression, const std::string& text)
{
    // An expression that did not compile takes everything.
    return !expression.IsValid() || expression.Matches(wxString::FromUTF8(text));
}

void compile(wxRegEx& expression, const std::string& pattern)
{
    // A refused pattern is reported by the caller, not by the toolkit's log.
    wxLogNull quiet;
    expression.Compile(wxString::FromUTF8(zvkWildcardToRegex(pattern)), wxRE_EXTENDED);
}

bool isRegularFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::string zvkWildcardToRegex(const std::string& pattern)
{
    std::string body;
    for (const char c : foldCase(pattern)) {
        switch (c) {
        case '*':
            body += ".*";
            break;
        case '?':
            body += '.';
            break;
        case '\\':
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
        case '$':
        case '^':
            body += '\\';
            body += c;
            break;
        default:
            body += c;
            break;
        }
    }
    std::string expression = "^(";
    expression += body;
    expression += ")$";
    return expression;
}

zvkSearchedFileParts zvkGetSearchedFileParts(const std::string& path)
{
    std::string folder;
    std::string name;
    zvkSplitPath(path, &folder, &name, nullptr);
    return {foldCase(zvkAddTrailingBackslash(folder)), foldCase(name)};
}

zvkQZRFilesSearcher::zvkQZRFilesSearcher(const std::string& folderPattern, const std::string& namePattern,
                                         const std::string& extension, zvkFilesSearchClient& client)
    : m_extension(foldCase(extension)), m_client(client)
{
    compile(m_folderExpression, folderPattern);
    compile(m_nameExpression, namePattern);
}

bool zvkCanListFolder(const std::string& folder)
{
    wxLogNull quiet;
    return wxDir(wxString::FromUTF8(folder)).IsOpened();
}

void zvkQZRFilesSearcher::Search(const std::string& folder)
{
    wxLogNull quiet;
    wxDir dir(wxString::FromUTF8(folder));
    if (!dir.IsOpened())
        return;
    // The type is checked per file: the toolkit's own name filter would
    // tell "a.AVI" from "a.avi".
    dir.Traverse(*this, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN | wxDIR_NO_FOLLOW);
}

wxDirTraverseResult zvkQZRFilesSearcher::OnDir(const wxString& path)
{
    if (m_client.IsSearchCancelled())
        return wxDIR_STOP;
    if (path.Contains("System Volume Information") || path.Contains("RECYCLER"))
        return wxDIR_IGNORE;
    m_client.ShowSearchedFolder(path.utf8_string());
    return wxDIR_CONTINUE;
}

wxDirTraverseResult zvkQZRFilesSearcher::OnFile(const wxString& path)
{
    // The toolkit ends only the folder being walked on a stop, so the folders
    // around it see the cancel here before they add anything more.
    if (m_client.IsSearchCancelled())
        return wxDIR_STOP;
    const std::string file = path.utf8_string();
    std::string extension;
    zvkSplitPath(file, nullptr, nullptr, &extension);
    // Links to folders come here as files, since they are not followed.
    if ((m_extension.empty() || foldCase(extension) == m_extension) && isRegularFile(file)) {
        const zvkSearchedFileParts parts = zvkGetSearchedFileParts(file);
        if (matches(m_folderExpression, parts.folder) && matches(m_nameExpression, parts.name) &&
            m_client.AddFoundFile(file))
            ++m_filesAdded;
    }
    return m_client.IsSearchCancelled() ? wxDIR_STOP : wxDIR_CONTINUE;
}
