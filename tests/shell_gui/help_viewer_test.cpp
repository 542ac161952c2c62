#include "tests/shell_gui/program_runner.h"
#include "tests/support/temp_dir.h"

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const std::string viewer = std::string(ROSTRIX_BINARY_DIR) + "/rostrix-help";

void addEntry(wxZipOutputStream& zip, const char* name, const std::string& text)
{
    zip.PutNextEntry(name);
    zip.Write(text.data(), text.size());
}

} // namespace

// A book that cannot be read is named in a box: see help_books_test.cpp.
TEST(HelpViewer, OpensABookAndEndsWithoutOne)
{
    TempDir folder;
    const std::string book = (folder / "tiny book.htb").string();
    {
        wxFFileOutputStream file(book);
        wxZipOutputStream zip(file);
        addEntry(zip, "tiny.hhp",
                 "[OPTIONS]\nTitle=Tiny\nDefault topic=index.html\nContents file=tiny.hhc\n\n[FILES]\nindex.html\n");
        addEntry(zip, "tiny.hhc",
                 "<html><body><ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Start\">"
                 "<param name=\"Local\" value=\"index.html\"></object></ul></body></html>\n");
        addEntry(zip, "index.html",
                 "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>"
                 "<body><p>Manual</p></body></html>\n");
    }

    // A viewer that finds another one running hands over to it and ends: the
    // viewers of this test keep their single-instance mark apart from those
    // of tests running beside it.
    TempDir runtime;
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    Program showing({viewer, book});
    EXPECT_FALSE(showing.endsWithin(1500));

    Program failing({viewer});
    EXPECT_TRUE(failing.endsWithin(60000));
}
