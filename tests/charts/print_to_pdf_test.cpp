// Printing a document through GTK's print dialog to a PDF file, as a user
// prints on the file printer: the page comes out whole, its content spanning
// the printable area inside the margins as the preview shows it.
#include "charts/document.h"
#include "charts/print_preview.h"
#include "tests/charts/print_test_support.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/print_to_pdf.h"
#include "tests/support/temp_dir.h"
#include "uikit/message_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Millimetres a printed edge may lie from where the preview shows it: the
// page is laid out with 25.1 millimetres to the inch.
constexpr double tolerance = 4;

struct PaperCase {
    wxPrintOrientation orientation;
    double widthMm;
    double heightMm;
};

// Prints a one-page standard document (header, footer and a frame round the
// content) as the preview's Print does; what the print returned.
bool printDocument(const wxPrintDialogData& data, const std::function<void()>& onPressed = {})
{
    std::unique_ptr<zvkDocument> document = MakeDocument(1, true, &data);
    auto* printing = new zvkDocument(*document);
    zvkPrintPreview preview(document.release(), printing, &data);
    return PressPrintInPrintDialog([&] { return preview.Print(true); }, onPressed);
}

} // namespace

TEST(PrintToPdf, ThePrintedPageSpansThePrintableAreaInBothOrientations)
{
    ScopedTemporaryFolder temporary;
    for (const PaperCase& paper : {PaperCase{wxPORTRAIT, 210, 297}, PaperCase{wxLANDSCAPE, 297, 210}}) {
        SCOPED_TRACE(paper.orientation == wxPORTRAIT ? "portrait" : "landscape");
        TempDir folder;
        const std::string path = (folder.path() / "printed.pdf").string();
        ASSERT_TRUE(printDocument(PrintToPdfData(path, paper.orientation)));
        const std::optional<PrintedPage> page = MeasurePrintedPage(path);
        ASSERT_TRUE(page);
        std::printf("%s page %.0f x %.0f mm, content from (%.1f, %.1f) to (%.1f, %.1f) mm\n",
                    paper.orientation == wxPORTRAIT ? "portrait" : "landscape", page->widthMm, page->heightMm,
                    page->leftMm, page->topMm, page->rightMm, page->bottomMm);
        EXPECT_NEAR(page->widthMm, paper.widthMm, 1);
        EXPECT_NEAR(page->heightMm, paper.heightMm, 1);
        // The header's rule and the content's frame reach both margins, the
        // footer's rule the bottom one.
        EXPECT_NEAR(page->leftMm, 10, tolerance);
        EXPECT_NEAR(page->topMm, 10, tolerance);
        EXPECT_NEAR(page->rightMm, paper.widthMm - 10, tolerance);
        EXPECT_NEAR(page->bottomMm, paper.heightMm - 10, tolerance);
    }
}

TEST(PrintToPdf, AFileThatCannotBeWrittenGivesThePrintingError)
{
    ScopedTemporaryFolder temporary;
    TempDir folder;
    const std::string path = (folder.path() / "missing" / "printed.pdf").string();
    std::optional<ModalRecorder> boxes;
    EXPECT_FALSE(printDocument(PrintToPdfData(path, wxLANDSCAPE), [&] { boxes.emplace(zvkID_OK); }));
    ASSERT_TRUE(boxes);
    ASSERT_EQ(boxes->requests.size(), 1u);
    EXPECT_EQ(boxes->requests[0].kind, zvkMessageBoxKind);
    EXPECT_EQ(boxes->requests[0].text, "Printing error");
    EXPECT_FALSE(std::filesystem::exists(path));
}
