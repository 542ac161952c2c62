// The gallery's commands that write files, on a real X server: turning
// images, saving coloured copies, and the stored calibration. A write that
// fails leaves the file as it was.
#include "tests/container_gui/container_commands_fixture.h"

#include "imaging/image.h"
#include "imaging/qzr_attributes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/stored_calibration.h"
#include "uikit/window_ids.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The grey pixels of a still as its image holds them.
zvkQZRImage loaded(const std::string& path)
{
    // ASSERT_TRUE needs a function that returns void, so a failed load is only recorded here with
    // its path, and the caller goes on with whatever image results.
    zvkQZRImage image;
    EXPECT_TRUE(image.LoadFromFile(path)) << path;
    return image;
}

// One byte is read per pixel. No bounds are checked, so callers must keep x and y inside the
// image.
std::uint8_t pixel(const zvkImage& image, int x, int y)
{
    return image.GetRowPointer(y)[x];
}

// Whether b is a turned by 180 degrees.
bool isTurned(const zvkImage& a, const zvkImage& b)
{
    // Sizes are compared first, because the loop indexes b with a's width and height and would
    // otherwise read outside b.
    const int w = a.GetWidth();
    const int h = a.GetHeight();
    if (b.GetWidth() != w || b.GetHeight() != h)
        return false;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Both axes are mirrored: in a 4 × 3 image, pixel (0, 0) of a must equal (3, 2) of b,
            // and (1, 0) must equal (2, 2). A mere mirror image fails unless the picture is
            // symmetric.
            if (pixel(a, x, y) != pixel(b, w - 1 - x, h - 1 - y))
                return false;
        }
    }
    return true;
}

// Exact equality of size and pixels. The size check also keeps the loops from reading past b's
// rows.
bool samePixels(const zvkImage& a, const zvkImage& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return false;
    for (int y = 0; y < a.GetHeight(); ++y) {
        for (int x = 0; x < a.GetWidth(); ++x) {
            if (pixel(a, x, y) != pixel(b, x, y))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(QZRContainerFiles, TurningAllStopsAtTheFirstFileThatCannotBeWritten)
{
    TempDir dir;
    // The third file in finger order is larger than the limit of the writes.
    std::vector<std::string> paths = writeFiles(dir, {"1R.bmp", "2R.bmp", "4R.bmp", "5R.bmp"}, smallStill());
    // Must be larger than smallStill().size() + 4096, the limit set below. Otherwise the third
    // write would succeed and nothing would stop the command.
    const std::string large = stillOfSize(128, 96);
    writeFileBytes(dir / "3R.bmp", large);
    // Added last although it belongs third: the container orders the files itself, so later checks
    // take their paths from GetPaths() and not from this list.
    paths.push_back((dir / "3R.bmp").string());

    CommandsGallery gallery;
    zvkQZRContainer& container = *gallery.container;
    {
        ModalRecorder loading;
        ASSERT_TRUE(container.SetFiles(paths));
    }
    // Taken before the command runs, since the checks below compare the items and their files with
    // the unturned pixels.
    std::vector<zvkQZRImage> before;
    for (int i = 0; i < container.GetItemCount(); ++i)
        before.push_back(container.GetItem(i)->GetImage());
    const std::string third = container.GetPaths()[2];
    container.HighlightItem(0);
    {
        // Yes with the checked choice: every image.
        Answers answers({zvkID_YES});
        // The small stills fit with 4096 bytes to spare, the large one does not. The limit ends
        // with this block, so the later RotateItem writes without it.
        const ScopedFileSizeLimit limit(smallStill().size() + 4096);
        gallery.choose(zvkIds.ContainerRotate180);
        const std::vector<std::string> boxes = answers.boxTexts();
        // One question and one error. The count alone does not prove that the command stopped, as
        // turning the two small files after it would succeed without a box; the loop over items 3
        // and 4 shows that.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0], "Do you want to turn image upside-down?");
        EXPECT_EQ(boxes[1],
                  third +
                      "\n\nIt's impossible to rotate this image since an error\noccured while saving "
                      "the file");
    }
    // The first two were done before the failure and stay turned, both in memory and on disk; they
    // are not rolled back.
    for (int i = 0; i < 2; ++i) {
        const std::string& path = container.GetPaths()[static_cast<std::size_t>(i)];
        EXPECT_TRUE(isTurned(before[static_cast<std::size_t>(i)], container.GetItem(i)->GetImage())) << i;
        EXPECT_TRUE(isTurned(before[static_cast<std::size_t>(i)], loaded(path))) << path;
    }
    // The third is turned back and its file untouched; the rest not reached.
    EXPECT_EQ(readFileBytes(third), large);
    // The item in memory must agree with its unchanged file, or the gallery would show a turn that
    // was not saved.
    EXPECT_TRUE(samePixels(before[2], container.GetItem(2)->GetImage()));
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ(readFileBytes(container.GetPaths()[static_cast<std::size_t>(i)]), smallStill());
        EXPECT_TRUE(samePixels(before[static_cast<std::size_t>(i)], container.GetItem(i)->GetImage()));
    }
    // A turned file holds what is shown: no change left to save.
    EXPECT_TRUE(container.AreAllAttributesSaved());

    // A read-only file is made writable and turned.
    std::filesystem::permissions(container.GetPaths()[3], std::filesystem::perms::owner_read);
    // Records what the direct call requests. The question about turning belongs to the menu
    // command, so RotateItem itself must stay silent, even for a read-only file.
    ModalRecorder quiet;
    EXPECT_TRUE(container.RotateItem(container.GetItem(3)));
    EXPECT_TRUE(isTurned(before[3], loaded(container.GetPaths()[3])));
    EXPECT_TRUE(quiet.requests.empty());
    // A null item is refused with false.
    EXPECT_FALSE(container.RotateItem(nullptr));
}

TEST(QZRContainerFiles, TurningIsRefusedForVideos)
{
    TempDir dir;
    ModalRecorder modal;
    CommandsGallery gallery(true);
    zvkQZRContainer& container = *gallery.container;
    ASSERT_TRUE(container.SetFiles(writeFiles(dir, {"1R.avi"}, videoBytes(2))));
    // Makes sure the item does hold an image, so the refusal below cannot come from a video that
    // failed to load.
    ASSERT_TRUE(container.GetItem(0)->HasImage());
    const std::string bytes = readFileBytes(container.GetPaths()[0]);
    EXPECT_FALSE(container.RotateItem(container.GetItem(0)));
    EXPECT_EQ(readFileBytes(container.GetPaths()[0]), bytes);
}

TEST(QZRContainerFiles, ColouredCopiesAskBeforeOverwritingUntilYesToAll)
{
    TempDir dir;
    const std::vector<std::string> paths = writeFiles(dir, {"1R.bmp", "2R.bmp", "3R.bmp", "4R.bmp"}, smallStill());
    CommandsGallery gallery;
    zvkQZRContainer& container = *gallery.container;
    {
        ModalRecorder loading;
        ASSERT_TRUE(container.SetFiles(paths));
    }
    const std::filesystem::path out = dir / "out" / "coloured";
    std::filesystem::create_directories(out);
    std::vector<std::string> targets;
    for (const char* name : {"1R", "2R", "3R", "4R"}) {
        targets.push_back((out / (std::string("Original image ") + name + ".bmp")).string());
        // Every target exists beforehand, so each one would need a question. The content "old"
        // later tells a kept file from an overwritten one.
        writeFileBytes(targets.back(), "old");
    }
    {
        // The file dialog's choice names the folder.
        Answers chosen({zvkID_YES, zvkID_NO, zvkID_YES_TO_ALL}, (out / "Colored QZR-images.bmp").string());
        // Yes replaces 1R, No keeps 2R, and Yes to all at 3R covers 3R and 4R. Hence three
        // questions for four existing files.
        gallery.choose(zvkIds.ContainerSaveColoredImages);
        std::vector<std::string> expected;
        for (int i = 0; i < 3; ++i)
            expected.push_back("File " + targets[static_cast<std::size_t>(i)] + " already exists. Overwrite?");
        EXPECT_EQ(chosen.boxTexts(), expected);
        ASSERT_FALSE(chosen.requests.empty());
        EXPECT_EQ(chosen.requests[0].caption, "Save images");
    }
    // The No holds for this file alone; the later Yes to all does not reach back to it.
    EXPECT_EQ(readFileBytes(targets[1]), "old");
    for (int i : {0, 2, 3}) {
        const std::string& target = targets[static_cast<std::size_t>(i)];
        // The picture as shown, with the item's trailer.
        zvkImage copy;
        ASSERT_TRUE(copy.LoadFromFile(target)) << target;
        const zvkImage shown = container.GetItem(i)->GetRenderedImage();
        EXPECT_EQ(copy.GetWidth(), shown.GetWidth());
        EXPECT_EQ(copy.GetHeight(), shown.GetHeight());
        const std::string trailer = container.GetItem(i)->GetImage().GetAttributesText();
        const std::string bytes = readFileBytes(target);
        // An empty trailer would match the end of any file, so the comparison below would prove
        // nothing without this check.
        ASSERT_FALSE(trailer.empty());
        EXPECT_EQ(bytes.substr(bytes.size() - trailer.size()), trailer);
    }
    // The originals are never touched.
    for (const std::string& path : paths)
        EXPECT_EQ(readFileBytes(path), smallStill());
}

TEST(QZRContainerFiles, FailedCopiesAskRetryAndSkipToAll)
{
    TempDir dir;
    const std::vector<std::string> paths = writeFiles(dir, {"1R.bmp", "2R.bmp", "3R.bmp"}, smallStill());
    CommandsGallery gallery;
    zvkQZRContainer& container = *gallery.container;
    {
        ModalRecorder loading;
        ASSERT_TRUE(container.SetFiles(paths));
    }
    // Neither "new" nor "folder" exists yet, so saving has to create both levels.
    const std::filesystem::path out = dir / "new" / "folder";
    {
        // Retry tries 1R again and fails the same way, giving the second identical box. Skip to
        // all then silences 2R and 3R.
        Answers answers({zvkID_RETRY, zvkID_SKIP_TO_ALL});
        // No still fits into 64 bytes, so each attempt to write fails.
        const ScopedFileSizeLimit limit(64);
        // The spaces around the path must be dropped: the expected error text names the target
        // without them.
        container.SaveImages("  " + out.string() + " ", true);
        const std::string target = (out / "Original image 1R.bmp").string();
        const std::string error = target + "\n\nError saving QZR-image to file\n\nUnknown error";
        EXPECT_EQ(answers.boxTexts(), std::vector<std::string>({error, error}));
    }
    // The folder was made; nothing half-written is left in it.
    ASSERT_TRUE(std::filesystem::is_directory(out));
    EXPECT_TRUE(std::filesystem::is_empty(out));
    {
        // Abort ends the whole run at the first failure. Carrying on would show further boxes for
        // 2R and 3R.
        Answers answers({zvkID_ABORT});
        const ScopedFileSizeLimit limit(64);
        container.SaveImages(out.string(), true);
        EXPECT_EQ(answers.boxTexts().size(), 1u);
    }
    // In video mode nothing is saved.
    CommandsGallery videos(true);
    {
        ModalRecorder loading;
        ASSERT_TRUE(videos.container->SetFiles(writeFiles(dir, {"1R.avi"}, videoBytes(2))));
    }
    // No size limit is active here, so the folder stays empty because of the video mode and not
    // because a write failed. It was empty before, as checked above.
    videos.container->SaveImages(out.string(), false);
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

TEST(QZRContainerFiles, StoredCalibrationIsAppliedOnlyWhenValid)
{
    TempDir dir;
    CommandsGallery gallery;
    zvkQZRContainer& container = *gallery.container;
    {
        // Nothing to calibrate: nothing asked of the registry.
        ModalRecorder none;
        // With no items loaded the call succeeds, although no calibration has been stored at this
        // point.
        EXPECT_TRUE(container.ApplyStoredCalibration());
        EXPECT_TRUE(none.requests.empty());
        ASSERT_TRUE(container.SetFiles(writeFiles(dir, {"1R.bmp", "2R.bmp"}, smallStill())));
    }
    // Kept to show that the failed attempt leaves the item's calibration alone.
    const zvkQZRCalibration before = container.GetItem(0)->GetImage().GetAttributes().GetCalibration();
    {
        // Now there are items but still nothing stored, so the call fails with exactly one
        // message. StoreCalibration must therefore come after this block.
        ModalRecorder empty;
        EXPECT_FALSE(container.ApplyStoredCalibration());
        ASSERT_EQ(empty.requests.size(), 1u);
        EXPECT_EQ(empty.requests[0].text,
                  "QZR-images don't contain calibration data.\nYou need to perform a calibration first");
    }
    EXPECT_EQ(container.GetItem(0)->GetImage().GetAttributes().GetCalibration(), before);

    StoreCalibration();
    ModalRecorder quiet;
    EXPECT_TRUE(container.ApplyStoredCalibration());
    EXPECT_TRUE(quiet.requests.empty());
    EXPECT_TRUE(container.AreAllItemsCalibrated());
    // Looks at the second item, so applying the calibration to the first one alone would not pass.
    EXPECT_EQ(container.GetItem(1)->GetImage().GetAttributes().GetCalibration().radius, 60);
}
