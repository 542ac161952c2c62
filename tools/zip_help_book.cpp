// Zips the sources of one help book into an .htb file:
//   zip_help_book SOURCE_FOLDER BOOK
// The entries are sorted by name and carry one fixed time and no extra
// fields, so that the same sources give the same bytes on every build (an
// archiver that stores the files' access and change times would not).
#include <wx/datetime.h>
#include <wx/init.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: zip_help_book SOURCE_FOLDER BOOK\n"
                   "Writes every file below SOURCE_FOLDER into the zip file BOOK.\n",
                   stderr);
        return 2;
    }
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    const fs::path sources = argv[1];
    const fs::path book = argv[2];

    std::vector<std::string> names;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(sources, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file())
            names.push_back(fs::relative(entry->path(), sources).generic_string());
    }
    if (error || names.empty()) {
        std::fprintf(stderr, "zip_help_book: cannot list %s\n", sources.c_str());
        return 1;
    }
    std::sort(names.begin(), names.end());

    fs::create_directories(book.parent_path(), error);
    const fs::path partial = book.string() + ".partial";
    {
        wxFFileOutputStream file(wxString::FromUTF8(partial.string()));
        wxZipOutputStream zip(file, 9);
        const wxDateTime fixedTime(1, wxDateTime::Jan, 2000, 0, 0, 0);
        for (const std::string& name : names) {
            std::ifstream input(sources / name, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
            if (!input.good() && !input.eof()) {
                std::fprintf(stderr, "zip_help_book: cannot read %s\n", name.c_str());
                return 1;
            }
            auto* entry = new wxZipEntry(wxString::FromUTF8(name), fixedTime, static_cast<wxFileOffset>(bytes.size()));
            entry->SetSystemMadeBy(wxZIP_SYSTEM_MSDOS);
            if (!zip.PutNextEntry(entry) || !zip.WriteAll(bytes.data(), bytes.size())) {
                std::fprintf(stderr, "zip_help_book: cannot write %s\n", partial.c_str());
                return 1;
            }
        }
        if (!zip.Close() || !file.Close()) {
            std::fprintf(stderr, "zip_help_book: cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    fs::rename(partial, book, error);
    if (error) {
        std::fprintf(stderr, "zip_help_book: cannot write %s\n", book.c_str());
        return 1;
    }
    return 0;
}
