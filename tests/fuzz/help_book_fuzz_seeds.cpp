// Writes the seed inputs of the help book fuzz target into the folder given
// as the only argument: the English manual's project, contents and index,
// once as texts separated by zero bytes and once zipped as a book.
#include "tests/support/file_bytes.h"

#include <wx/init.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    wxInitializer initializer;
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path manual = std::filesystem::path(ROSTRIX_SOURCE_DIR) / "help" / "Eng";
    // The project names its lists as the book check finds them.
    const std::string project = "[OPTIONS]\nTitle=Rostrix Help\nDefault topic=a.html\nContents file=c.hhc\n"
                                "Index file=i.hhk\nCharset=utf-8\n";
    const std::string contents = readFileBytes(manual / "contents.hhc");
    const std::string index = readFileBytes(manual / "index.hhk");
    if (contents.empty() || index.empty())
        return 1;
    writeFileBytes(folder / "texts", project + '\0' + contents + '\0' + index);

    wxFFileOutputStream file(wxString::FromUTF8((folder / "book.htb").string()));
    wxZipOutputStream zip(file, 0);
    for (const auto& [name, bytes] :
         {std::pair<const char*, const std::string&>{"b.hhp", project}, {"c.hhc", contents}, {"i.hhk", index}}) {
        zip.PutNextEntry(name);
        zip.Write(bytes.data(), bytes.size());
    }
    return zip.Close() && file.Close() ? 0 : 1;
}
