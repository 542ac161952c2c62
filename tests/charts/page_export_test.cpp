/*
 * Exercises the export of print preview pages to BMP and PDF files, from the choice of a name to
 * the bytes on disk. Export builds a preview over a document with a given number of pages, and
 * SaveToFiles(nullptr) is then run with a PrintHook in place that answers the modal requests with
 * a path and a button. Results are read from three sides: the files in a TempDir, the requests
 * kept by the hook, and the settings loaded again through previewSettings(). The hook has to exist
 * before the save starts, because without one a real file dialog opens, which the last test relies
 * on.
 */
#include "charts/document.h"
#include "charts/print_preview.h"
#include "foundation/reg_file.h"
#include "tests/charts/print_test_support.h"
#include "tests/support/file_dialog_driver.h"
#include "uikit/file_dialog_seam.h"
#include "uikit/message_dialog.h"

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/image.h>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

// The preview owns both documents; only the printing copy is exported.
struct Export {
    explicit Export(int pages)
    {
        // The raw pointer is taken out of its owner because the preview takes over both documents.
        // The printing copy is made from this one in the same call.
        zvkDocument* document = MakeDocument(pages, true).release();
        wxPrintDialogData data;
        data.GetPrintData().SetOrientation(wxLANDSCAPE);
        preview = std::make_unique<zvkPrintPreview>(document, new zvkDocument(*document), &data);
    }
    // Declared before the preview, so it is set up first and outlives the preview when the struct
    // is destroyed.
    ScopedTemporaryFolder temporary;
    std::unique_ptr<zvkPrintPreview> preview;
};

// Loads the stored values anew on each call, so a test sees what was really saved. Where nothing
// has been stored, the declared defaults "" and 0 come back, and the tests for No and for a
// cancelled choice expect just those.
zvkRegFile previewSettings()
{
    zvkRegFile settings;
    zvkPrintPreview::DeclareSettings(settings);
    settings.AddString("save_path", "", "print_preview_frame");
    settings.AddInt("file_type", 0, true, 0, 1, "print_preview_frame");
    settings.Load();
    return settings;
}

wxImage loadImage(const fs::path& path)
{
    wxImage image;
    // A failed load leaves the image invalid, which the callers find with IsOk().
    image.LoadFile(path.string());
    return image;
}

// The share of pixels whose colours differ by more than a quarter.
double differingShare(const wxImage& a, const wxImage& b)
{
    // The loops run over the size of a and read b at the same places, so b must be at least as
    // large and a must not be empty. A channel difference of 64 does not count yet, 65 does.
    int differing = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (std::abs(a.GetRed(x, y) - b.GetRed(x, y)) > 64 || std::abs(a.GetBlue(x, y) - b.GetBlue(x, y)) > 64)
                ++differing;
    // Without the conversion to double the integer division would give 0 for a share below one.
    return double(differing) / (a.GetWidth() * a.GetHeight());
}

TEST(PageExport, OnePageWritesTheChosenFileInEachFormat)
{
    Export run(1);
    TempDir target;
    // The extension says the format without regard to case.
    for (const char* name : {"a.bmp", "a.pdf", "b.PDF", "b.Bmp"}) {
        PrintHook hook((target / name).string(), zvkID_YES);
        run.preview->SaveToFiles(nullptr);
        EXPECT_TRUE(fs::exists(target / name)) << name;
    }
    // A single page keeps the chosen name; the number is added when there are several pages.
    EXPECT_FALSE(fs::exists(target / "a_0.bmp"));
    // A PDF file begins with "%PDF" and a bitmap with "BM", so the first byte shows which format
    // the upper-case or mixed-case extension led to.
    EXPECT_EQ(std::ifstream(target / "b.PDF").get(), '%');
    EXPECT_EQ(std::ifstream(target / "b.Bmp").get(), 'B');

    const wxImage bmp = loadImage(target / "a.bmp");
    ASSERT_TRUE(bmp.IsOk());
    EXPECT_EQ(bmp.GetWidth(), 1135);
    EXPECT_EQ(bmp.GetHeight(), 803);
    // The corners lie 5 pixels in from the edges: 1135 - 5 = 1130 and 803 - 5 = 798.
    for (const wxPoint corner : {wxPoint(5, 5), wxPoint(1130, 5), wxPoint(5, 798), wxPoint(1130, 798)})
        EXPECT_TRUE(IsWhite(bmp, corner.x, corner.y));

    // The PDF shows the same page.
    const std::string prefix = (target / "pdf").string();
    // With -singlefile no page number is added, so the result is exactly prefix + ".png". At 96
    // dots per inch the page must have the same pixel size as the bitmap, or the two could not be
    // compared point by point. The test needs pdftoppm on the path.
    ASSERT_EQ(std::system(
                  ("pdftoppm -r 96 -png -singlefile '" + (target / "a.pdf").string() + "' '" + prefix + "'").c_str()),
              0);
    const wxImage pdf = loadImage(prefix + ".png");
    ASSERT_TRUE(pdf.IsOk());
    EXPECT_EQ(pdf.GetWidth(), 1135);
    EXPECT_EQ(pdf.GetHeight(), 803);
    // Of 1135 * 803 = 911405 pixels at most 9114 may differ, which leaves room for differently
    // smoothed edges.
    EXPECT_LT(differingShare(bmp, pdf), 0.01);
}

// Only PDF and BMP pages are written: any other extension is refused with a
// message naming it, before anything is written or remembered.
TEST(PageExport, AnotherExtensionIsRefusedWithAMessage)
{
    Export run(2);
    TempDir target;
    for (const char* name : {"a.png", "a.svg", "a.emf", "a.pdf.txt"}) {
        PrintHook hook((target / name).string(), zvkID_OK);
        run.preview->SaveToFiles(nullptr);
        // The first request is the choice of the file, the second the refusal. The assertion stops
        // the test before requests[1] is read from a shorter list.
        ASSERT_EQ(hook.requests.size(), 2u) << name;
        EXPECT_EQ(hook.requests[1].kind, zvkMessageBoxKind);
        // substr(1) drops the dot. For "a.pdf.txt" this gives "txt", so the last extension decides
        // and the "pdf" before it does not help.
        const std::string extension = fs::path(name).extension().string().substr(1);
        EXPECT_NE(hook.requests[1].text.find("\"" + extension + "\""), std::string::npos) << hook.requests[1].text;
    }
    EXPECT_TRUE(fs::is_empty(target.path()));
    EXPECT_NE(previewSettings().GetString("save_path", "print_preview_frame"), target.path().string());

    // Asked directly, the document refuses the same way.
    const std::unique_ptr<zvkDocument> document = MakeDocument(1, true);
    // SavePages gets its name as an argument, so the hook needs no path and the refusal is the
    // single request.
    PrintHook hook("", zvkID_OK);
    document->SavePages((target / "c.png").string(), nullptr);
    ASSERT_EQ(hook.requests.size(), 1u);
    EXPECT_EQ(hook.requests[0].kind, zvkMessageBoxKind);
    EXPECT_TRUE(fs::is_empty(target.path()));
}

TEST(PageExport, SeveralPagesGetNumberedNamesAndTheSettingsRemember)
{
    Export run(3);
    TempDir target;
    {
        // The block ends this hook before the next one is put up further down.
        PrintHook hook((target / "a.bmp").string(), zvkID_YES);
        run.preview->SaveToFiles(nullptr);
        ASSERT_FALSE(hook.requests.empty());
        EXPECT_EQ(hook.requests.front().text, "Report");
    }
    // Numbering starts at 0 and goes between the stem and the extension.
    for (const char* name : {"a_0.bmp", "a_1.bmp", "a_2.bmp"})
        EXPECT_TRUE(fs::exists(target / name)) << name;
    EXPECT_FALSE(fs::exists(target / "a.bmp"));
    zvkRegFile settings = previewSettings();
    EXPECT_EQ(settings.GetString("save_path", "print_preview_frame"), target.path().string());
    // The .bmp name has stored type 1, and the save of "b" below, which gives b_0.bmp, agrees with
    // it.
    EXPECT_EQ(settings.GetInt("file_type", "print_preview_frame"), 1);

    // A name without a known extension takes the chosen filter's.
    PrintHook hook((target / "b").string(), zvkID_YES);
    run.preview->SaveToFiles(nullptr);
    EXPECT_TRUE(fs::exists(target / "b_0.bmp"));
}

TEST(PageExport, AnExistingPageFileIsOverwrittenOnlyOnYes)
{
    Export run(3);
    TempDir target;
    // The three bytes serve as a mark: a size of 3 later means the file was left alone, a larger
    // one that it was replaced. The existing file is a_0.bmp, yet the question names a.bmp, the
    // name that was chosen.
    std::ofstream(target / "a_0.bmp") << "old";
    {
        PrintHook hook((target / "a.bmp").string(), zvkID_NO);
        run.preview->SaveToFiles(nullptr);
        ASSERT_GE(hook.requests.size(), 2u);
        EXPECT_EQ(hook.requests[1].kind, zvkMessageBoxKind);
        EXPECT_NE(hook.requests[1].text.find("\"" + (target / "a.bmp").string() + "\""), std::string::npos);
    }
    // No ends the whole export, so the pages without an existing file are not written either.
    EXPECT_FALSE(fs::exists(target / "a_1.bmp"));
    EXPECT_EQ(fs::file_size(target / "a_0.bmp"), 3u);
    EXPECT_EQ(previewSettings().GetString("save_path", "print_preview_frame"), "");

    PrintHook hook((target / "a.bmp").string(), zvkID_YES);
    run.preview->SaveToFiles(nullptr);
    EXPECT_GT(fs::file_size(target / "a_0.bmp"), 3u);
}

TEST(PageExport, PagesThatCannotBeWrittenAreListedInOneBox)
{
    Export run(2);
    TempDir target;
    // The folder is not created, so neither page can be opened for writing.
    const std::string folder = (target / "missing").string();
    PrintHook hook(folder + "/a.bmp", zvkID_OK);
    run.preview->SaveToFiles(nullptr);
    std::vector<std::string> boxes;
    // The choice of the file is among the requests too, so the boxes are picked out by their kind.
    for (const zvkModalRequest& request : hook.requests)
        if (request.kind == zvkMessageBoxKind)
            boxes.push_back(request.text);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(folder + "/a_0.bmp\n" + folder + "/a_1.bmp"), std::string::npos) << boxes[0];
}

TEST(PageExport, CancelledChoiceWritesNothing)
{
    Export run(1);
    // An empty path stands for a cancelled choice. The one request is then the choice itself, with
    // no question or error after it.
    PrintHook hook("", zvkID_YES);
    run.preview->SaveToFiles(nullptr);
    EXPECT_EQ(hook.requests.size(), 1u);
    EXPECT_EQ(previewSettings().GetInt("file_type", "print_preview_frame"), 0);
}

// Without a modal hook the program's own file dialog opens, in the folder of
// the last export; cancelled, it writes and stores nothing.
TEST(PageExport, SaveToFileOpensTheProgramsFileDialog)
{
    TempDir last;
    // Saved before the preview is built, so the folder is in place whenever the preview reads it.
    zvkRegFile settings = previewSettings();
    settings.SetString("save_path", last.path().string() + "/", "print_preview_frame");
    settings.Save();
    Export run(1);
    const ShownFileDialog shown = RunWithFileDialog([&] { run.preview->SaveToFiles(nullptr); });
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ(shown.title, "Save printed document into file");
    EXPECT_EQ(fs::path(shown.folder), last.path());
    EXPECT_TRUE(fs::is_empty(last.path()));
    // An export stores the folder without a closing slash, so the slash still being there shows
    // that the setting was not rewritten.
    EXPECT_EQ(previewSettings().GetString("save_path", "print_preview_frame"), last.path().string() + "/");
}

} // namespace
