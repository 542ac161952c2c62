#pragma once
// The walk behind the file list's folder scan: two wildcard patterns, one for
// the folder and one for the file name, turned into anchored expressions;
// every file of the wanted type below a folder whose parts match is handed to
// the client, which also shows progress and may cancel.
#include <wx/dir.h>
#include <wx/regex.h>

#include <string>

// The pattern folded as names are, "*" and "?" as their expression forms,
// the expression's other special characters but ".", "+" and "|" escaped,
// and the whole wrapped as "^(" ... ")$" so that "|" cannot take a name that
// only begins or ends with one side.
std::string zvkWildcardToRegex(const std::string& pattern);

// What the expressions are matched against: the path's folder with a
// trailing "/" and its name without extension, both folded.
struct zvkSearchedFileParts {
    std::string folder;
    std::string name;
};
zvkSearchedFileParts zvkGetSearchedFileParts(const std::string& path);

// Whether the folder can be opened for listing.
bool zvkCanListFolder(const std::string& folder);

class zvkFilesSearchClient {
public:
    virtual ~zvkFilesSearchClient() = default;
    virtual bool IsSearchCancelled() = 0;
    // The folder about to be entered.
    virtual void ShowSearchedFolder(const std::string& folder) = 0;
    // False when the file was listed already.
    virtual bool AddFoundFile(const std::string& path) = 0;
};

class zvkQZRFilesSearcher : public wxDirTraverser {
public:
    // An empty extension takes files of any extension.
    zvkQZRFilesSearcher(const std::string& folderPattern, const std::string& namePattern, const std::string& extension,
                        zvkFilesSearchClient& client);

    bool IsFolderPatternValid() const { return m_folderExpression.IsValid(); }
    bool IsNamePatternValid() const { return m_nameExpression.IsValid(); }
    // Hidden entries are walked; symbolic links to folders are never entered.
    void Search(const std::string& folder);
    int GetFilesAdded() const { return m_filesAdded; }

    wxDirTraverseResult OnDir(const wxString& path) override;
    wxDirTraverseResult OnFile(const wxString& path) override;

private:
    wxRegEx m_folderExpression;
    wxRegEx m_nameExpression;
    std::string m_extension;
    zvkFilesSearchClient& m_client;
    int m_filesAdded = 0;
};
