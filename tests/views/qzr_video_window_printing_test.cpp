/*
 * Prints frames of small test videos into documents, replays the recorded pages onto white images
 * and judges them by their pixels. Expected places come from the frame grid functions, and
 * expected captions from pages the tests draw themselves. Most tests call the window's print
 * methods directly on a document it has created. The menu test goes the whole way instead, from
 * the command through the range dialog to the preview frame, and closes each preview before it
 * looks for the next. Frame indexes count from 0 and ranges include both ends, while titles and
 * captions count from 1.
 */
#include "charts/document.h"
#include "charts/page.h"
#include "charts/page_record.h"
#include "tests/support/gui_test.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/page_replay.h"
#include "tests/views/video_test_files.h"
#include "uikit/fonts.h"
#include "uikit/markup_text_box.h"
#include "uikit/text_extent.h"
#include "uikit/window_ids.h"
#include "views/frame_range_dialog.h"
#include "views/frame_range_panel.h"
#include "views/qzr_video_window.h"
#include "views/video_frame_grid.h"

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/prntbase.h>
#include <wx/weakref.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Answers the frame range dialog with a chosen range.
class RangeVideoWindow : public zvkQZRVideoWindow {
public:
    using zvkQZRVideoWindow::zvkQZRVideoWindow;

    // Must be set before a command that opens the range dialog, since calling an empty
    // std::function throws.
    std::function<int(zvkQZRFrameRangeDialog&)> rangeAnswer;

protected:
    // The callback can fill in the dialog's panel; its result stands for the button that ended the
    // dialog.
    int RunFrameRangeDialog(zvkQZRFrameRangeDialog& dialog) override { return rangeAnswer(dialog); }
};

struct PrintFixture {
    // Tests declare their TempDir before the fixture, so the window is destroyed before the
    // directory object.
    explicit PrintFixture(const std::string& path)
        : frame(new wxFrame(nullptr, wxID_ANY, "Video printing", wxPoint(0, 0), wxSize(360, 420)))
    {
        // A frame stretches its only child over its whole client area, so a panel takes that place
        // and the window keeps its 320 x 380.
        window = new RangeVideoWindow(new wxPanel(frame.get()), 0, "", wxID_ANY, wxPoint(10, 10), wxSize(320, 380));
        frame->Show();
        EXPECT_TRUE(WaitFor([this] { return window->IsShownOnScreen(); }));
        EXPECT_TRUE(window->LoadFile(path));
    }

    std::unique_ptr<zvkDocument> document()
    {
        // Portrait is set first, so landscape afterwards proves that CreateDocument wrote it into
        // the caller's data.
        data.GetPrintData().SetOrientation(wxPORTRAIT);
        std::unique_ptr<zvkDocument> made(window->CreateDocument(&data));
        EXPECT_EQ(data.GetPrintData().GetOrientation(), wxLANDSCAPE);
        return made;
    }

    // ProcessEvent runs the handler at once, so whatever the command opens can be looked for as
    // soon as this returns.
    void menu(const zvkWindowID& id)
    {
        wxCommandEvent event(wxEVT_MENU, id.GetId());
        window->GetEventHandler()->ProcessEvent(event);
    }

    ScopedWindow<wxFrame> frame;
    RangeVideoWindow* window = nullptr;
    wxPrintDialogData data;
};

bool isWhite(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

// Right and bottom are taken as one past the last pixel. An empty rectangle counts as white.
bool allWhite(const wxImage& image, const zvkRect& rect)
{
    for (int y = rect.position.y; y < rect.GetBottom(); ++y)
        for (int x = rect.position.x; x < rect.GetRight(); ++x)
            if (!isWhite(image, x, y))
                return false;
    return true;
}

// The content rectangle of the document's pages.
zvkRect contentOf(zvkDocument& document)
{
    // The page is never added to the document, so it is deleted here and the page count stays as
    // it was.
    std::unique_ptr<zvkPage> page(document.NewPage(true, true, true));
    return page->GetContentRect();
}

int captionHeight()
{
    // The sample has a capital and a descender, so the height covers the whole line.
    return zvkGetTextHeight("Gg", zvkGetStandardFont());
}

// A page holding nothing but the caption text at the rectangle, as the
// frame grid draws its captions.
wxImage captionPage(zvkDocument& document, const std::string& text, const zvkRect& rect)
{
    // The page is appended to the document under test. Page counts have to be checked before this
    // is called, while pages printed earlier keep their indexes.
    zvkPage* page = document.NewPage(true, true, true);
    zvkMarkupTextBox box(text, 0x04, zvkGetStandardFont(), *wxBLACK, false, *wxBLACK_PEN, wxNullBrush, true);
    box.Draw(*page, rect);
    document.AddPage(page);
    return ReplayOnWhite(document.GetPage(document.GetPageCount() - 1));
}

// Whether the two pages show the same pixels in the rectangle.
bool sameBand(const wxImage& a, const wxImage& b, const zvkRect& rect)
{
    const wxRect band(rect.position.x, rect.position.y, rect.size.x, rect.size.y);
    const wxImage first = a.GetSubImage(band);
    const wxImage second = b.GetSubImage(band);
    // Sizes are compared first so that memcmp reads equally long buffers, 3 bytes for each pixel.
    return first.GetSize() == second.GetSize() &&
        std::memcmp(first.GetData(), second.GetData(), std::size_t(band.width) * band.height * 3) == 0;
}

// The preview frames open now.
std::vector<wxPreviewFrame*> previews()
{
    std::vector<wxPreviewFrame*> frames;
    // A closed top-level window stays in this list until it is really deleted, so those already on
    // their way out are skipped.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<wxPreviewFrame*>(window); preview && !preview->IsBeingDeleted())
            frames.push_back(preview);
    return frames;
}

// Null when the preview shows a printout that is not a zvkDocument.
zvkDocument* previewDocument(wxPreviewFrame* frame)
{
    return dynamic_cast<zvkDocument*>(frame->GetControlBar()->GetPrintPreview()->GetPrintout());
}

void closePreview(wxPreviewFrame* frame)
{
    // Close only schedules the deletion. The weak reference turns null once the frame is gone, and
    // waiting for that keeps it out of the next call of previews().
    wxWeakRef<wxPreviewFrame> gone(frame);
    frame->Close(true);
    EXPECT_TRUE(WaitFor([&] { return !gone; }));
}

TEST(VideoFramePrinting, TheShownFrameFillsOnePageCaptionedWithItsNumber)
{
    TempDir dir;
    PrintFixture fixture(glowVideo(dir));
    fixture.window->ShowFrame(2);
    std::unique_ptr<zvkDocument> document = fixture.document();
    ASSERT_TRUE(document);
    const zvkRect content = contentOf(*document);
    fixture.window->PrintFrame(document.get());
    ASSERT_EQ(document->GetPageCount(), 1);
    EXPECT_EQ(document->GetDocumentTitle(), "glow (Frame3)");

    const wxImage page = ReplayOnWhite(document->GetPage(0));
    const int th = captionHeight();
    // 32 x 24 is the size of the video's frames. The content is wider than 4:3, so the height is
    // the limit: content 600 high and text 15 high would leave 600 - 3 * 5 - 15 = 570, and a
    // picture 760 wide.
    const zvkRect picture = zvkGetSingleFrameImageRect(content, th).FitAspect(32, 24);
    // The picture as large as the content allows, its aspect kept.
    EXPECT_EQ(picture.size.y, content.size.y - 3 * 5 - th);
    EXPECT_FALSE(isWhite(page, picture.position.x + picture.size.x / 2, picture.position.y + picture.size.y / 2));
    // One pixel in from the left edge at half height is beside the picture, which does not fill
    // the content's width.
    EXPECT_TRUE(isWhite(page, content.position.x + 1, content.position.y + content.size.y / 2));
    const zvkRect caption = zvkGetFrameCaptionRect(zvkGetSingleFrameImageRect(content, th), 32, 24, th);
    // Checked before the comparison below, because two blank bands would be equal as well.
    EXPECT_FALSE(allWhite(page, caption));
    EXPECT_TRUE(sameBand(page, captionPage(*document, "Frame #3", caption), caption));
}

TEST(VideoFramePrinting, RangesFillTheCellsOfTheGrid)
{
    TempDir dir;
    PrintFixture fixture(bgrVideo(dir, "video.avi", 45));
    const int th = captionHeight();
    struct Case {
        unsigned first, last;
        const char* title;
    };
    // The last range runs past the 45 frames and ends at index 44, so its title says 41-45.
    const Case cases[] = {
        {0, 0, "video (Frames1-1)"},   {0, 2, "video (Frames1-3)"},   {4, 10, "video (Frames5-11)"},
        {0, 19, "video (Frames1-20)"}, {3, 23, "video (Frames4-24)"}, {40, 100, "video (Frames41-45)"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<zvkDocument> document = fixture.document();
        ASSERT_TRUE(document);
        const zvkRect content = contentOf(*document);
        fixture.window->PrintFrames(document.get(), c.first, c.last);
        EXPECT_EQ(document->GetDocumentTitle(), c.title);

        // The frames really printed: 40 to 100 gives 44 - 40 + 1 = 5, and 3 to 23 gives 21.
        const unsigned frames = std::min(c.last, 44u) - c.first + 1;
        const zvkVideoFrameGrid grid(frames);
        ASSERT_EQ(unsigned(document->GetPageCount()), grid.GetPages()) << c.title;
        for (unsigned p = 0; p < grid.GetPages(); ++p) {
            const wxImage page = ReplayOnWhite(document->GetPage(int(p)));
            // Goes through the unused cells too, so a picture or caption drawn in a spare cell
            // fails just as a missing one does.
            for (unsigned cell = 0; cell < grid.GetRows() * grid.GetColumns(); ++cell) {
                const zvkRect rect = grid.GetImageRect(content, cell, th);
                const bool filled = cell < grid.GetFramesOnPage(p);
                EXPECT_EQ(allWhite(page, rect.FitAspect(32, 24)), !filled)
                    << c.title << " page " << p << " cell " << cell;
                EXPECT_EQ(allWhite(page, zvkGetFrameCaptionRect(rect, 32, 24, th)), !filled)
                    << c.title << " page " << p << " cell " << cell;
            }
        }
    }
}

TEST(VideoFramePrinting, EachCaptionNamesItsFrame)
{
    TempDir dir;
    PrintFixture fixture(bgrVideo(dir, "video.avi", 45));
    std::unique_ptr<zvkDocument> document = fixture.document();
    const zvkRect content = contentOf(*document);
    fixture.window->PrintFrames(document.get(), 41, 41);
    ASSERT_EQ(document->GetPageCount(), 1);
    const wxImage page = ReplayOnWhite(document->GetPage(0));
    const int th = captionHeight();
    const zvkRect caption = zvkGetFrameCaptionRect(zvkVideoFrameGrid(1).GetImageRect(content, 0, th), 32, 24, th);
    EXPECT_TRUE(sameBand(page, captionPage(*document, "Frame #42", caption), caption));
    // The wrong number must differ, which shows that the comparison can tell captions apart by a
    // single digit.
    EXPECT_FALSE(sameBand(page, captionPage(*document, "Frame #41", caption), caption));
}

TEST(VideoFramePrinting, TitlesTakeTheFileNameAsItIs)
{
    TempDir dir;
    // The percent sign would start a conversion if the name were used as a format string; "% a" is
    // even a valid one.
    PrintFixture fixture(glowVideo(dir, "100% a.avi"));
    std::unique_ptr<zvkDocument> single = fixture.document();
    fixture.window->PrintFrame(single.get());
    EXPECT_EQ(single->GetDocumentTitle(), "100% a (Frame1)");
    std::unique_ptr<zvkDocument> range = fixture.document();
    fixture.window->PrintFrames(range.get(), 0, 2);
    EXPECT_EQ(range->GetDocumentTitle(), "100% a (Frames1-3)");
}

TEST(VideoFramePrinting, ReversedOrMissingRangesPrintNothing)
{
    TempDir dir;
    PrintFixture fixture(glowVideo(dir));
    std::unique_ptr<zvkDocument> document = fixture.document();
    for (const auto& [first, last] : {std::pair{5u, 3u}, {12u, 20u}, {1u, 0u}})
        fixture.window->PrintFrames(document.get(), first, last);
    // The video has 12 frames. Taken as unsigned, the count for 5 to 3 would wrap to 4294967295,
    // and 12 to 20 starts just past the last index, so both have to be turned away before any page
    // is made.
    EXPECT_EQ(document->GetPageCount(), 0);
    // A null document has to be accepted quietly; returning from both calls is the whole check.
    fixture.window->PrintFrames(nullptr, 0, 3);
    fixture.window->PrintFrame(nullptr);
}

TEST(VideoFramePrinting, TheMenuPrintsTheChosenRangeIntoAPreview)
{
    TempDir dir;
    PrintFixture fixture(glowVideo(dir));
    ModalRecorder recorder;
    struct Case {
        unsigned from, to;
        int answer;
        int pages;
        const char* title;
    };
    const Case cases[] = {
        {10, 10, wxID_OK, 1, "glow (Frames11-11)"},
        {0, 11, wxID_OK, 1, "glow (Frames1-12)"},
        {5, 3, wxID_OK, 0, ""},
        {0, 11, wxID_CANCEL, 0, ""},
    };
    for (const Case& c : cases) {
        // Runs inside the menu command. It returns an int, so only EXPECT fits here, as ASSERT
        // returns nothing.
        fixture.window->rangeAnswer = [&](zvkQZRFrameRangeDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle().utf8_string(), "Frame range for printing");
            zvkQZRFrameRangePanel* range = dialog.GetPanel();
            EXPECT_EQ(range->GetFromFrame(), 0u);
            EXPECT_EQ(range->GetToFrame(), 0u);
            range->SetToFrame(20);
            // The panel limits the end to the last index of the 12 frames.
            EXPECT_EQ(range->GetToFrame(), 11u);
            range->SetFromFrame(c.from);
            range->SetToFrame(c.to);
            return c.answer;
        };
        fixture.menu(zvkIds.VideoPrintSelectedFrames);
        const std::vector<wxPreviewFrame*> open = previews();
        // A reversed range confirmed with OK opens no preview, just like a cancelled dialog.
        ASSERT_EQ(int(open.size()), c.pages > 0 ? 1 : 0) << c.from << ".." << c.to;
        if (open.empty())
            continue;
        zvkDocument* shown = previewDocument(open[0]);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->GetPageCount(), c.pages);
        EXPECT_EQ(shown->GetDocumentTitle(), c.title);
        closePreview(open[0]);
    }

    // Printing the current frame takes the frame on view; index 4 becomes Frame5 in the title.
    fixture.window->ShowFrame(4);
    fixture.menu(zvkIds.VideoPrintCurrentFrame);
    const std::vector<wxPreviewFrame*> open = previews();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(previewDocument(open[0])->GetPageCount(), 1);
    EXPECT_EQ(previewDocument(open[0])->GetDocumentTitle(), "glow (Frame5)");
    EXPECT_EQ(open[0]->GetTitle().utf8_string(), "Print preview");
    closePreview(open[0]);
    // No message box; the progress of each printed range, without Cancel.
    ASSERT_EQ(recorder.requests.size(), 2u);
    // Two requests come from the two ranges that printed. The reversed range, the cancelled dialog
    // and the single current frame show no progress.
    for (const zvkModalRequest& request : recorder.requests) {
        EXPECT_EQ(request.kind, "progress dialog");
        EXPECT_EQ(request.text, "Printing of frames is in progress...\nPlease wait...");
    }
}

TEST(VideoFramePrinting, ScreenshotOfASevenFramePage)
{
    TempDir dir;
    PrintFixture fixture(glowVideo(dir));
    std::unique_ptr<zvkDocument> document = fixture.document();
    // Indexes 2 to 8 are 8 - 2 + 1 = 7 frames.
    fixture.window->PrintFrames(document.get(), 2, 8);
    ASSERT_EQ(document->GetPageCount(), 1);
    const std::filesystem::path folder = std::filesystem::path(ROSTRIX_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const wxString path = wxString::FromUTF8((folder / "video_frames_7.png").string());
    EXPECT_TRUE(ReplayOnWhite(document->GetPage(0)).SaveFile(path, wxBITMAP_TYPE_PNG));
}

} // namespace
