// Printing the gallery on a real X server: pages of at most four rows of
// five pictures, captions under them, replayed into bitmaps.
#include "tests/container_gui/container_commands_fixture.h"
#include "tests/support/page_replay.h"

#include "charts/document.h"
#include "charts/page.h"
#include "charts/page_record.h"
#include "tests/support/modal_recorder.h"
#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/text_extent.h"
#include "views/video_frame_grid.h"

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>

#include <filesystem>
#include <memory>

namespace {

// The documents of both tests are built from this data, so the page counts and the pixel areas
// checked below hold for a landscape page.
wxPrintDialogData landscape()
{
    wxPrintDialogData data;
    data.GetPrintData().SetOrientation(wxLANDSCAPE);
    return data;
}

// The right and bottom edges are exclusive. An empty area counts as white without a pixel being
// read, and one coloured pixel is enough for false. The area must lie inside the image, as the
// pixel getters take no other coordinates.
bool allWhite(const wxImage& image, int left, int top, int right, int bottom)
{
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 || image.GetBlue(x, y) != 255)
                return false;
        }
    }
    return true;
}

// Two lines of the heading at 14 points, and its leading empty line.
constexpr int headingRoom = 100;

// Measures the area inside the margins on a page made just for that. The page is deleted on
// return, while the rectangle is handed back by value.
zvkRect contentOf(zvkDocument& document)
{
    std::unique_ptr<zvkPage> page(document.NewPage(true, true, true));
    return page->GetContentRect();
}

// Numbering from 101 keeps the names at three digits, so their alphabetical order is also the
// numeric one: 23 files run from image101.bmp to image123.bmp. The cases share one folder, so the
// smaller ones use names that the first has already written.
std::vector<std::string> numberedStills(const TempDir& dir, int count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back("image" + std::to_string(100 + i) + ".bmp");
    return writeFiles(dir, names, smallStill());
}

} // namespace

TEST(QZRContainerPrint, PagesHoldUpToFourRowsOfFive)
{
    struct Case {
        int items;
        int pages;
        // Of the last page's content below the heading: the first fifth of
        // its width that stays white, and whether the lower half does.
        int firstWhiteFifth;
        // For 23 items the last page holds 23 - 20 = 3 pictures, still in columns a fifth of the
        // width, with nothing in the lower half. Three items alone are expected to reach both the
        // last fifth and the lower half, so a short gallery is not laid out as a full page would
        // be.
        bool lowerHalfWhite;
    };
    TempDir dir;
    ModalRecorder modal;
    for (const Case& c : {Case{23, 2, 3, true}, Case{7, 1, 5, false}, Case{3, 1, 5, false}}) {
        CommandsGallery gallery;
        ASSERT_TRUE(gallery.container->SetFiles(numberedStills(dir, c.items)));
        const wxPrintDialogData data = landscape();
        std::unique_ptr<zvkDocument> document(zvkCreateStandardDocument(&data, "gallery", nullptr));
        ASSERT_TRUE(document);
        ASSERT_TRUE(gallery.container->Print(document.get(), std::string()));
        ASSERT_EQ(document->GetPageCount(), c.pages) << c.items;

        const zvkRect content = contentOf(*document);
        // Pages are counted from 0, so the last one is the page count less one.
        const wxImage last = ReplayOnWhite(document->GetPage(c.pages - 1));
        const int fifth = content.size.x / 5;
        // Half of the content height and ten pixels more, measured from the content's top and not
        // from below the heading: content 600 high at y = 50 gives 50 + 300 + 10 = 360.
        const int middle = content.position.y + content.size.y / 2 + 10;
        const int left = content.position.x;
        // The heading names the folder above the pictures.
        const int top = content.position.y + headingRoom;
        EXPECT_FALSE(allWhite(last, left, top, left + fifth, middle)) << c.items;
        // A value of 5 stands for no white fifth, so there the last fifth must have ink. With 3,
        // all from three fifths rightwards must be white, less two pixels for the edge of the
        // third picture.
        if (c.firstWhiteFifth < 5)
            EXPECT_TRUE(
                allWhite(last, left + c.firstWhiteFifth * fifth + 2, top, content.GetRight(), content.GetBottom()))
                << c.items;
        else
            EXPECT_FALSE(allWhite(last, content.GetRight() - fifth, top, content.GetRight(), content.GetBottom()))
                << c.items;
        // Compared for equality, so a case that expects ink fails on a white half too.
        EXPECT_EQ(allWhite(last, left, middle, content.GetRight(), content.GetBottom()), c.lowerHalfWhite) << c.items;
        // Seven items: the second row holds two of five columns.
        if (c.items == 7) {
            EXPECT_FALSE(allWhite(last, left, middle, left + 2 * fifth, content.GetBottom()));
            EXPECT_TRUE(allWhite(last, left + 2 * fifth + 2, middle, content.GetRight(), content.GetBottom()));
        }
        // The largest case alone has a full first page, with four rows of five, so that one is
        // saved as the picture to look at.
        if (c.items == 23) {
            const wxImage first = ReplayOnWhite(document->GetPage(0));
            const std::filesystem::path folder = std::filesystem::path(ROSTRIX_BINARY_DIR) / "screenshots";
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(first.SaveFile((folder / "container_print_page1.png").string(), wxBITMAP_TYPE_PNG));
        }
    }
    // Without any files Print returns false, whether it is given a document or not.
    CommandsGallery empty;
    const wxPrintDialogData data = landscape();
    zvkDocument document(&data, "t");
    EXPECT_FALSE(empty.container->Print(&document, std::string()));
    EXPECT_FALSE(empty.container->Print(nullptr, std::string()));
}

TEST(QZRContainerPrint, VideoCaptionsHaveTheFrameLine)
{
    TempDir dir;
    ModalRecorder modal;
    CommandsGallery gallery(true);
    // One video: no common folder, so no heading above the picture.
    ASSERT_TRUE(gallery.container->SetFiles(writeFiles(dir, {"1R.avi"}, videoBytes(4))));
    const wxPrintDialogData data = landscape();
    zvkDocument document(&data, "t");
    ASSERT_TRUE(gallery.container->Print(&document, std::string()));
    ASSERT_EQ(document.GetPageCount(), 1);

    // A capital and a letter with a descender give the full height of a line; the caption is
    // expected to take two of them.
    const int line = zvkGetTextHeight("Gg", zvkGetStandardFont());
    const zvkRect content = contentOf(document);
    // The expected places come from the same grid and caption functions that the views offer, not
    // from fixed pixels, so the test follows the page size and the font. Both calls must be given
    // the same caption room of two lines.
    const zvkRect image = zvkVideoFrameGrid(1).GetImageRect(content, 0, 2 * line);
    const zvkRect caption = zvkGetFrameCaptionRect(image, 32, 24, 2 * line);
    const wxImage page = ReplayOnWhite(document.GetPage(0));
    const int right = caption.GetRight();
    // Each caption line is checked by itself: were the frame line missing, the first check would
    // still pass and the second would fail.
    EXPECT_FALSE(allWhite(page, caption.position.x, caption.position.y, right, caption.position.y + line));
    EXPECT_FALSE(allWhite(page, caption.position.x, caption.position.y + line, right, caption.GetBottom()));
    // Nothing may follow the second line, down to the end of the content.
    EXPECT_TRUE(allWhite(page, caption.position.x, caption.GetBottom() + 2, right, content.GetBottom()));
    const std::filesystem::path folder = std::filesystem::path(ROSTRIX_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(page.SaveFile((folder / "container_print_video.png").string(), wxBITMAP_TYPE_PNG));
}
