// libFuzzer target: any bytes taken as a help book must be refused or pass
// the book check, and a book that passes must be one the toolkit's help
// reads safely into entries whose levels and parents agree. An input that
// begins like a zip is the book itself; any other is the project, contents
// and index texts separated by zero bytes, put into a book.
#include "shell/program/help_book.h"
#include "shell/program/help_book_check.h"
#include "tests/fuzz/frame_fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"

#include <wx/html/helpdata.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

void writeBook(const std::string& path, std::string_view input)
{
    if (input.substr(0, 2) == "PK") {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file || std::fwrite(input.data(), 1, input.size(), file) != input.size() || std::fclose(file) != 0)
            std::abort();
        return;
    }
    wxFFileOutputStream file(wxString::FromUTF8(path));
    wxZipOutputStream zip(file, 0);
    std::size_t start = 0;
    for (const char* name : {"b.hhp", "c.hhc", "i.hhk"}) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        const std::string_view part = start <= input.size() ? input.substr(start, end - start) : std::string_view();
        zip.PutNextEntry(name);
        zip.Write(part.data(), part.size());
        start = end + 1;
    }
    zip.PutNextEntry("a.html");
    zip.Write("<html><body>a</body></html>", 27);
    if (!zip.Close() || !file.Close())
        std::abort();
}

// Each entry of a list hangs on an entry one level up, or on none at the top
// (the contents hold each book's own entry at level 0 besides).
void checkEntries(const wxHtmlHelpDataItems& items, int topLevel)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        const wxHtmlHelpDataItem& item = items[i];
        fuzzCheck(item.level >= topLevel);
        if (item.level <= 1)
            fuzzCheck(item.parent == nullptr);
        else
            fuzzCheck(item.parent != nullptr && item.parent->level == item.level - 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    // The toolkit asserts when its help asks for the user's font mapper in a
    // program without windows; the book check never needs one.
    wxSetAssertHandler(nullptr);
    zvkEnableZipReading();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = frame_fuzz::inputPath() + ".htb";
    writeBook(path, std::string_view(reinterpret_cast<const char*>(data), size));
    if (!zvkIsSoundHelpBook(path))
        return 0;
    wxHtmlHelpData help;
    help.AddBook(wxString::FromUTF8(path));
    checkEntries(help.GetContentsArray(), 0);
    checkEntries(help.GetIndexArray(), 1);
    return 0;
}
