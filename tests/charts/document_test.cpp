/*
 * Exercises a print document from page setup to printing: the page size, the room taken by header
 * and footer, the PDF file kept for each page, and output to a DC. Pages come from NewPage and go
 * in through AddPage, after which OnPrintPage draws them on the DC given by SetDC. Page numbers
 * count from 1 there and in HasPage, while GetPage takes an index from 0. Tests that make pages
 * first set up a ScopedTemporaryFolder, whose pageFiles lists the files written.
 */
#include "charts/document.h"
#include "charts/page.h"
#include "tests/charts/print_test_support.h"
#include "uikit/markup_text_box.h"

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>

#include <array>
#include <cstdio>
#include <memory>

namespace {

std::string commandOutput(const std::string& command)
{
    // Stays empty when the pipe cannot be opened. fgets hands over at most 255 characters at a
    // time, so longer lines are joined from pieces; the exit status is not looked at.
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer;
        while (fgets(buffer.data(), buffer.size(), pipe))
            output += buffer.data();
        pclose(pipe);
    }
    return output;
}

int textHeight(zvkPage& page, const std::string& text, const wxFont& font)
{
    zvkMarkupTextBox box(text, 0, font, *wxBLACK, false, *wxBLACK_PEN, wxNullBrush, false);
    return box.GetExtent(page, page.GetContentRect()).y;
}

TEST(Document, PaperAndOrientationGiveThePage)
{
    struct Case {
        wxPaperSize paper;
        wxPrintOrientation orientation;
        int width, height;
    };
    // wxPAPER_NONE has to give the A4 size. The conversion to int below drops any fraction of a
    // unit.
    for (const Case& c : {Case{wxPAPER_A4, wxLANDSCAPE, 1135, 803}, Case{wxPAPER_A4, wxPORTRAIT, 803, 1135},
                          Case{wxPAPER_NONE, wxLANDSCAPE, 1135, 803}, Case{wxPAPER_LETTER, wxPORTRAIT, 822, 1067}}) {
        wxPrintDialogData data;
        data.GetPrintData().SetPaperId(c.paper);
        data.GetPrintData().SetOrientation(c.orientation);
        zvkDocument document(&data, "t");
        EXPECT_TRUE(document.IsValid());
        EXPECT_EQ(int(document.GetGeometry().pageWidthLU), c.width);
        EXPECT_EQ(int(document.GetGeometry().pageHeightLU), c.height);
    }
}

TEST(Document, HeaderAndFooterTakeTheirTextTheRuleAndOnePixel)
{
    ScopedTemporaryFolder temporary;
    wxPrintDialogData data;
    data.GetPrintData().SetOrientation(wxLANDSCAPE);
    zvkDocument document(&data, "t");
    const wxFont font(wxFontInfo(12).Family(wxFONTFAMILY_SWISS));
    document.SetHeader("Header", 0, font, *wxBLACK, true, wxPen(*wxBLACK, 3));
    // Rules of different widths, 3 and 5, make a mix-up of header and footer visible in the sums
    // below.
    document.SetFooter("Footer", 2, font, *wxBLACK, true, wxPen(*wxBLACK, 5));

    std::unique_ptr<zvkPage> page(document.NewPage(true, true, true));
    const int h = textHeight(*page, "Header", font);
    ASSERT_GT(h, 5);
    const zvkRect content = page->GetContentRect();
    EXPECT_EQ(content.position.x, 38);
    EXPECT_EQ(content.position.y, 38 + h + 3 + 1);
    // The landscape A4 width less both margins: 1135 - 2 * 38.
    EXPECT_EQ(content.size.x, 1059);
    EXPECT_EQ(content.size.y, 726 - (h + 3 + 1) - (h + 5 + 1));

    // Without text a ruled header is the rule and one pixel.
    document.SetHeader("", 0, font, *wxBLACK, true, wxPen(*wxBLACK, 3));
    std::unique_ptr<zvkPage> ruleOnly(document.NewPage(true, false, false));
    EXPECT_EQ(ruleOnly->GetContentRect().position.y, 38 + 3 + 1);
    EXPECT_EQ(ruleOnly->GetContentRect().size.y, 726 - 4);
}

TEST(Document, PagesAreOnePagePdfFilesThatTheLastDocumentRemoves)
{
    ScopedTemporaryFolder temporary;
    std::unique_ptr<zvkDocument> document = MakeDocument(3, false);
    ASSERT_EQ(document->GetPageCount(), 3);
    const std::vector<std::string> files = temporary.pageFiles();
    ASSERT_EQ(files.size(), 3u);
    const std::string info = commandOutput("pdfinfo '" + files[0] + "'");
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    // Points are three quarters of the page units: 1135 * 0.75 = 851.25 and 803 * 0.75 = 602.25.
    EXPECT_NE(info.find("851.25 x 602.25 pts"), std::string::npos) << info;

    auto copy = std::make_unique<zvkDocument>(*document);
    EXPECT_EQ(copy->GetPageCount(), 3);
    // The files are shared between the copies: they have to survive the first document and go with
    // the second.
    document.reset();
    EXPECT_EQ(temporary.pageFiles().size(), 3u);
    copy.reset();
    EXPECT_TRUE(temporary.pageFiles().empty());
}

TEST(Document, PageWithoutItsFileStillPrintsFromMemory)
{
    ScopedTemporaryFolder temporary;
    const TempDir target;
    // The folder does not exist, so no page file can be created there; this must be set before
    // MakeDocument records the page.
    setenv("TMPDIR", (temporary.path() / "missing").c_str(), 1);
    std::unique_ptr<zvkDocument> document = MakeDocument(1, false);
    ASSERT_EQ(document->GetPageCount(), 1);
    EXPECT_FALSE(document->GetPage(0).HasFile());

    ASSERT_TRUE(zvkWritePageBmp(document->GetPage(0), (target / "p.bmp").string()));
    const wxImage image((target / "p.bmp").string());
    // The frame round the content.
    EXPECT_LT(image.GetRed(38, 400), 64);
    EXPECT_TRUE(zvkWritePagePdf(document->GetPage(0), (target / "p.pdf").string()));
}

TEST(Document, OnlyRecordedPagesPrintAndOnlyOnADC)
{
    ScopedTemporaryFolder temporary;
    std::unique_ptr<zvkDocument> document = MakeDocument(2, false);
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    document->GetPageInfo(&minPage, &maxPage, &from, &to);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((std::array<int, 4>{minPage, maxPage, from, to}), (std::array<int, 4>{1, 2, 1, 2}));
    EXPECT_FALSE(document->OnPrintPage(1)); // no DC

    wxBitmap bitmap(100, 100);
    wxMemoryDC dc(bitmap);
    document->SetDC(&dc);
    for (const int page : {0, -1, 3})
        EXPECT_FALSE(document->OnPrintPage(page)) << page;
    EXPECT_TRUE(document->OnPrintPage(2));
    EXPECT_TRUE(document->HasPage(2));
    EXPECT_FALSE(document->HasPage(3));
    // dc is declared after document and so destroyed before it; the document must not keep its
    // address.
    document->SetDC(nullptr);

    wxPrintDialogData data;
    zvkDocument empty(&data, "t");
    empty.GetPageInfo(&minPage, &maxPage, &from, &to);
    // Without pages the range runs from 1 to 0, that is, it is empty.
    EXPECT_EQ((std::array<int, 4>{minPage, maxPage, from, to}), (std::array<int, 4>{1, 0, 1, 0}));
}

TEST(Document, AddPageTakesEveryPageAndRefusesBrokenOnes)
{
    ScopedTemporaryFolder temporary;
    wxPrintDialogData data;
    zvkDocument document(&data, "t");
    EXPECT_EQ(document.AddPage(nullptr), -1);
    auto* broken = document.NewPage(false, false, false);
    broken->SetGraphicsContext(nullptr);
    // The test does not delete the page, so AddPage has to take it over even when it refuses it
    // with -1.
    EXPECT_EQ(document.AddPage(broken), -1);
    EXPECT_EQ(document.GetPageCount(), 0);
    EXPECT_EQ(document.AddPage(document.NewPage(false, false, false)), 1);
}

TEST(Document, PagePrintsScaledOnAFinerDeviceAsInAPrintRun)
{
    ScopedTemporaryFolder temporary;
    wxPrintDialogData data;
    data.GetPrintData().SetOrientation(wxLANDSCAPE);
    zvkDocument document(&data, "t");
    const wxFont font(wxFontInfo(14).Family(wxFONTFAMILY_SWISS));
    const int w = 4;
    document.SetHeader("Title", 0, font, *wxBLACK, true, wxPen(*wxBLACK, w));
    zvkPage* page = document.NewPage(true, false, false);
    const int h = textHeight(*page, "Title", font);
    document.AddPage(page);

    // A 150-dpi device the size of the page, as a print run sets it up.
    const int width = 297 * 150 * 10 / 254, height = 210 * 150 * 10 / 254;
    wxBitmap bitmap(width, height, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    document.SetDC(&dc);
    document.SetPPIPrinter(150, 150);
    document.SetPageSizePixels(width, height);
    ASSERT_TRUE(document.OnPrintPage(1));
    document.SetDC(nullptr);
    dc.SelectObject(wxNullBitmap);

    const wxImage image = bitmap.ConvertToImage();
    const int x = width / 2;
    // From the top come the margin of 38, the text and half the rule, scaled from 96 to 150 units
    // per inch. With h = 20 that is 60 * 150 / 96 = 93.75, rounded to 94.
    const int rule = int((38 + h + w / 2) * 150.0 / 96.0 + 0.5);
    EXPECT_LT(image.GetRed(x, rule), 64) << rule;
    // The rule is 4 * 150 / 96 = 6.25 pixels thick, so 8 pixels from its middle the page is white
    // again.
    EXPECT_EQ(image.GetRed(x, rule - 8), 255);
    EXPECT_EQ(image.GetRed(x, rule + 8), 255);
    // The margin stays white.
    EXPECT_EQ(image.GetRed(20, 20), 255);
}

} // namespace
