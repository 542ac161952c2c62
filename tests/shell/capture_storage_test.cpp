/*
 * Checks a single zvkQZRCaptureStorage: its captures, labels, image names, export folders and the
 * values kept for each program. Most tests put frames straight into the document, which skips the
 * repairs that Load makes, then call the storage and look at both its answers and the document's
 * slots. Image names are stored relative to the subject file, so they depend on the storage having
 * a path. Mode, frame limits and sectors lie in a node named after the current program, so
 * SetProgramName has to come before them.
 */
#include "imaging/qzr_sector_set.h"
#include "shell/qzr_capture_storage.h"
#include "tests/shell/subject_files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// A document without images or a current capture. It is assigned to the storage directly, so no
// capture gets selected along the way.
zvkFrame threeCaptures()
{
    zvkFrame subject("Frame");
    subject.SetString("Name", "Ivanov");
    for (const char* name : {"Capture1", "Capture2", "Capture3"})
        subject.SetFrame(std::string("Captures>") + name, captureFrame({}, "20080226T125756"));
    return subject;
}

} // namespace

TEST(CaptureStorage, AllowedCapturesAndTheWalkToAnAllowedCurrentOne)
{
    zvkQZRCaptureStorage storage("", -1);
    storage.GetDocument() = threeCaptures();
    EXPECT_EQ(storage.GetCaptureCount(), 3u);
    EXPECT_EQ(storage.GetAllowedCaptureCount(), 3);
    // A capture that does not exist reads as allowed, and forbidding it below must not create it.
    EXPECT_TRUE(storage.IsCaptureAllowed("Absent"));

    storage.SetCaptureAllowed("Capture2", false);
    storage.SetCaptureAllowed("Capture3", false);
    storage.SetCaptureAllowed("Absent", false);
    EXPECT_FALSE(storage.HasCapture("Absent"));
    EXPECT_EQ(storage.GetAllowedCaptureNames(), Names{"Capture1"});

    storage.SelectCapture("Capture2");
    // Selecting an unknown name is ignored, whereas Capture2 could be selected although it is not
    // allowed.
    storage.SelectCapture("Absent");
    EXPECT_EQ(storage.GetCurrentCaptureName(), "Capture2");
    // On from the current one, wrapping round; no flag changes.
    storage.EnsureCurrentCaptureAllowed();
    EXPECT_EQ(storage.GetCurrentCaptureName(), "Capture1");
    EXPECT_EQ(storage.GetAllowedCaptureNames(), Names{"Capture1"});
    storage.EnsureCurrentCaptureAllowed();
    EXPECT_EQ(storage.GetCurrentCaptureName(), "Capture1");

    // With none allowed, the last one is allowed and made current.
    storage.SetCaptureAllowed("Capture1", false);
    storage.EnsureCurrentCaptureAllowed();
    EXPECT_EQ(storage.GetCurrentCaptureName(), "Capture3");
    EXPECT_EQ(storage.GetAllowedCaptureNames(), Names{"Capture3"});

    // A storage without a current capture walks from the start.
    zvkQZRCaptureStorage fresh("", -1);
    fresh.GetDocument() = threeCaptures();
    fresh.EnsureCurrentCaptureAllowed();
    EXPECT_EQ(fresh.GetCurrentCaptureName(), "Capture1");
    zvkQZRCaptureStorage second("", -1);
    second.GetDocument() = threeCaptures();
    second.SetCaptureAllowed("Capture1", false);
    // Capture1 is not allowed and there is no current capture, so the walk from the start ends at
    // Capture2.
    second.EnsureCurrentCaptureAllowed();
    EXPECT_EQ(second.GetCurrentCaptureName(), "Capture2");
}

TEST(CaptureStorage, LabelsTitlesAndRemarks)
{
    zvkQZRCaptureStorage storage("", -1);
    storage.GetDocument() = threeCaptures();
    // Without a label of its own a capture shows its name.
    EXPECT_EQ(storage.GetCaptureLabel("Capture1"), "Capture1");
    storage.SetCaptureLabel("Capture1", "First visit");
    EXPECT_EQ(storage.GetCaptureLabel("Capture1"), "First visit");
    EXPECT_EQ(storage.GetCaptureTitle("Capture1"), "Ivanov - First visit");

    storage.SetRemark("Capture1", "calm");
    storage.SetRemark("Absent", "lost");
    EXPECT_EQ(storage.GetCapture("Capture1").GetRemark(), "calm");
    EXPECT_FALSE(storage.HasCapture("Absent"));

    storage.AddHolderProgram("Orvano");
    storage.AddHolderProgram("Sindro");
    // Adding a program twice keeps one entry, so one removal is enough and the second finds
    // nothing and gives -1.
    storage.AddHolderProgram("Orvano");
    EXPECT_EQ(storage.GetHolderPrograms(), (Names{"Orvano", "Sindro"}));
    EXPECT_EQ(storage.RemoveHolderProgram("Orvano"), 0);
    EXPECT_EQ(storage.RemoveHolderProgram("Orvano"), -1);
    EXPECT_TRUE(storage.Save("", true, nullptr, ""));
}

TEST(CaptureStorage, NewCapturesFromTheirRecord)
{
    zvkQZRCaptureStorage storage("", -1);
    storage.SetProgramName("Orvano6");
    // An unknown name gives a capture with the two standard sets, both empty. It gets no node for
    // the program although a program name is set.
    const zvkQZRCapture absent = storage.GetCapture("Absent");
    EXPECT_EQ(absent.GetFileSetCount(), 2);
    EXPECT_EQ(absent.GetFileSetName(0), "WithoutFilter");
    EXPECT_EQ(absent.GetFileSetName(1), "WithFilter");
    EXPECT_EQ(absent.GetFileSetName(2), "");
    EXPECT_FALSE(absent.IsFileSetFilled(0));
    EXPECT_FALSE(absent.GetFrame().Exists("Orvano6"));

    const std::string name = storage.NewCaptureName();
    ASSERT_TRUE(storage.AddCapture(name, zvkQZRCapture(storage.GetProgramName())));
    // AddCapture leaves the index to the caller. A missing index counts as 1, so the first
    // increment stores 2.
    storage.IncrementLastCaptureIndex();
    // The name is taken, so the call is refused and the first capture stays as it was: its Orvano6
    // node is still there afterwards, which the second capture did not have.
    EXPECT_FALSE(storage.AddCapture(name, zvkQZRCapture("")));
    EXPECT_EQ(storage.GetCurrentCaptureName(), "Capture1");
    EXPECT_EQ(storage.GetCaptureNames(), Names{"Capture1"});
    EXPECT_TRUE(storage.GetDocument().GetBool("Captures>Capture1>IsAllowed", false));
    EXPECT_TRUE(storage.GetDocument().Exists("Captures>Capture1>Orvano6"));
    EXPECT_EQ(storage.GetDocument().GetUInt("LastCaptureIndex", 0), 2u);
    EXPECT_EQ(storage.NewCaptureName(), "Capture2");
    EXPECT_EQ(storage.CountCapturesWithImages(), 0);
}

TEST(CaptureStorage, ImageNamesAreRelativeToTheSubjectFileTakenAsAFolder)
{
    TempDir temp;
    const std::string folder = temp.path().string();
    zvkFrame subject("Frame");
    subject.SetFrame("Captures>Capture1",
                     captureFrame({"..\\2R.bmp", "..\\x\\..\\1L.bmp", "..\\1R.bmp", "D:\\Old\\5L.bmp"}, "x"));
    zvkQZRCaptureStorage storage("", -1);
    ASSERT_TRUE(storage.Load(writeSubjectFile(temp / "S01.yeb", subject)));

    const Names stored = {folder + "/2R.bmp", folder + "/1L.bmp", folder + "/1R.bmp", "D:/Old/5L.bmp"};
    EXPECT_EQ(storage.GetFileNames("Capture1", "WithoutFilter"), stored);
    // "#0" addresses a set by its position instead of its name.
    EXPECT_EQ(storage.GetFileNames("Capture1", "#0"), stored);
    // GetFileNames keeps the stored order, while the capture sorts its set: the R images by number
    // first, then the L images.
    EXPECT_EQ(storage.GetCapture("Capture1").GetFileSet(0),
              (Names{folder + "/1R.bmp", folder + "/2R.bmp", folder + "/1L.bmp", "D:/Old/5L.bmp"}));
    EXPECT_TRUE(storage.GetFileNames("Capture1", "Missing").empty());
    EXPECT_EQ(storage.CountCapturesWithImages(), 1);

    const Names given = {folder + "/sub/3R.bmp", folder + "/img01.bmp", "E:\\Other\\4R.bmp", "/elsewhere/2L.bmp"};
    ASSERT_TRUE(storage.SetFileNames("Capture1", "WithFilter", given));
    const zvkVariant& names = storage.GetDocument().GetValue("Captures>Capture1>FileSets>WithFilter>Filenames");
    ASSERT_EQ(names.GetArraySize(), 4u);
    EXPECT_EQ(names.GetArrayString(0, ""), "../sub/3R.bmp");
    EXPECT_EQ(names.GetArrayString(1, ""), "../img01.bmp");
    EXPECT_EQ(names.GetArrayString(2, ""), "E:/Other/4R.bmp");
    // How many steps up are needed depends on where the temporary folder lies, so only the
    // beginning is compared. Reading the name back gives the full path again.
    EXPECT_EQ(names.GetArrayString(3, "").substr(0, 3), "../");
    EXPECT_EQ(storage.GetFileNames("Capture1", "WithFilter"),
              (Names{folder + "/sub/3R.bmp", folder + "/img01.bmp", "E:/Other/4R.bmp", "/elsewhere/2L.bmp"}));
    // Setting the names works the capture time out again: none of them exists.
    EXPECT_EQ(storage.GetDocument().GetString("Captures>Capture1>CaptureDateTime", "absent"), "");
    // Neither a set nor a capture is created for names that have nowhere to go.
    EXPECT_FALSE(storage.SetFileNames("Capture1", "Third", given));
    EXPECT_FALSE(storage.SetFileNames("Absent", "WithFilter", given));

    // Without a subject file path, names are kept as given.
    zvkQZRCaptureStorage unnamed("", -1);
    unnamed.GetDocument().SetFrame("Captures>C", captureFrame({"..\\1R.bmp"}, "x"));
    EXPECT_EQ(unnamed.GetFileNames("C", "WithoutFilter"), Names{"..\\1R.bmp"});
    ASSERT_TRUE(unnamed.SetFileNames("C", "WithoutFilter", Names{"/a/1R.bmp"}));
    EXPECT_EQ(unnamed.GetFileNames("C", "WithoutFilter"), Names{"/a/1R.bmp"});
}

TEST(CaptureStorage, FileSetLabels)
{
    zvkQZRCaptureStorage storage("", -1);
    storage.GetDocument().SetFrame("Captures>C", captureFrame({}, "x"));
    storage.GetDocument().SetFrame("Captures>C>FileSets>Infrared", zvkFrame("Infrared"));

    EXPECT_TRUE(storage.SetFileSetLabel("C", "WithFilter", "QZR-images with filter"));
    // A label equal to the set's standard one is not stored; the display name on the next line
    // supplies it.
    EXPECT_EQ(storage.GetDocument().GetLabel("Captures>C>FileSets>WithFilter"), "");
    EXPECT_EQ(storage.GetCapture("C").GetFileSetDisplayName(1), "QZR-images with filter");
    EXPECT_TRUE(storage.SetFileSetLabel("C", "#0", "Left hand only"));
    EXPECT_EQ(storage.GetCapture("C").GetFileSetDisplayName(0), "Left hand only");

    // A third set has no standard label: its slot name shows, and a label
    // is stored as given.
    EXPECT_EQ(storage.GetCapture("C").GetFileSetDisplayName(2), "Infrared");
    EXPECT_TRUE(storage.SetFileSetLabel("C", "Infrared", "QZR-images with filter"));
    EXPECT_EQ(storage.GetCapture("C").GetFileSetDisplayName(2), "QZR-images with filter");
    // A position past the last set gives empty text.
    EXPECT_EQ(storage.GetCapture("C").GetFileSetDisplayName(3), "");
    EXPECT_FALSE(storage.SetFileSetLabel("C", "Missing", "x"));
}

TEST(CaptureStorage, ExportFolders)
{
    TempDir temp;
    const std::string subjectPath = (temp / "S01.yeb").string();
    zvkQZRCaptureStorage storage(subjectPath, -1);
    storage.GetDocument().SetFrame("Captures>Capture1", captureFrame({}, "x"));
    // Differs from the capture's name by a space, so the paths below show that the label is used
    // when no folder name is passed.
    storage.SetCaptureLabel("Capture1", "Capture 1");
    // The export folder lies beside the subject file and takes its name without the extension.
    const std::filesystem::path base = temp / "S01 (QZRImages)";

    EXPECT_EQ(storage.MakeExportFolder("Capture1", "", 1), (base / "Capture 1" / "With filter").string());
    // Characters that cannot stand in a folder name become spaces. The path is only worked out:
    // nothing exists on disk afterwards.
    EXPECT_EQ(storage.MakeExportFolder("Capture1", "a/b:c", 0), (base / "a b c" / "Without filter").string());
    EXPECT_FALSE(std::filesystem::exists(base));

    std::filesystem::create_directories(base / "Capture 1" / "With filter");
    std::filesystem::create_directories(base / "Capture 1 (1)" / "With filter");
    // A number is added to the capture folder until the set folder inside it is free. "Capture 1"
    // and "Capture 1 (1)" both have "With filter", so the result is "(2)".
    EXPECT_EQ(storage.MakeExportFolder("Capture1", "", 1), (base / "Capture 1 (2)" / "With filter").string());
    // Only the set folder counts.
    EXPECT_EQ(storage.MakeExportFolder("Capture1", "", 0), (base / "Capture 1" / "Without filter").string());

    // Nothing usable is left of this name, and empty text reports that. The same answer is given
    // for a set position without an export folder, an unknown capture and a storage without a
    // path.
    EXPECT_EQ(storage.MakeExportFolder("Capture1", "./:", 0), "");
    EXPECT_EQ(storage.MakeExportFolder("Capture1", "", 2), "");
    EXPECT_EQ(storage.MakeExportFolder("Absent", "x", 0), "");
    zvkQZRCaptureStorage unnamed("", -1);
    unnamed.GetDocument().SetFrame("Captures>Capture1", captureFrame({}, "x"));
    EXPECT_EQ(unnamed.MakeExportFolder("Capture1", "x", 0), "");
}

TEST(CaptureStorage, PerProgramNodeReadsStrictly)
{
    zvkQZRCaptureStorage storage("", -1);
    storage.GetDocument().SetFrame("Captures>C", captureFrame({}, "x"));
    // Without a program name there is no node to write to, so the mode is dropped and reads as 0.
    storage.SetMode("C", 2);
    EXPECT_EQ(storage.GetMode("C"), 0);
    EXPECT_FALSE(storage.GetDocument().Exists("Captures>C>Mode"));

    storage.SetProgramName("Orvano6");
    struct Case {
        const char* description;
        // A plain function pointer is enough, as the lambdas capture nothing. They work on one
        // shared document, and each overwrites or removes what the case before it left.
        void (*store)(zvkFrame&);
        int mode;
    };
    // Only a signed 1 or 2 is taken as a mode. The value 3 is out of range and an unsigned 1 has
    // the wrong type, so both read as 0, like an absent slot.
    const Case cases[] = {
        {"one", [](zvkFrame& d) { d.SetLong("Captures>C>Orvano6>Mode", 1); }, 1},
        {"two", [](zvkFrame& d) { d.SetLong("Captures>C>Orvano6>Mode", 2); }, 2},
        {"three", [](zvkFrame& d) { d.SetLong("Captures>C>Orvano6>Mode", 3); }, 0},
        {"unsigned", [](zvkFrame& d) { d.SetUInt("Captures>C>Orvano6>Mode", 1); }, 0},
        {"absent", [](zvkFrame& d) { d.Remove("Captures>C>Orvano6>Mode"); }, 0},
    };
    for (const Case& c : cases) {
        c.store(storage.GetDocument());
        EXPECT_EQ(storage.GetMode("C"), c.mode) << c.description;
    }
    storage.SetMode("C", 2);
    EXPECT_EQ(storage.GetMode("C"), 2);
    // As with the other setters, an unknown capture is ignored and not created.
    storage.SetMode("Absent", 1);
    EXPECT_FALSE(storage.HasCapture("Absent"));

    storage.SetFrameLimits("C", 3, 40);
    EXPECT_EQ(storage.GetDocument().GetLong("Captures>C>Orvano6>StartFrameLimit", 0), 3);
    EXPECT_EQ(storage.GetDocument().GetLong("Captures>C>Orvano6>EndFrameLimit", 0), 40);

    EXPECT_EQ(storage.GetSectors("C").GetCount(), 0u);
    zvkQZRSectorSet sectors;
    sectors.Divide(4, 0.0, 6.0);
    storage.SetSectors("C", sectors);
    // Compared with the count of the set that was stored, so the test does not depend on how
    // Divide splits the range.
    EXPECT_EQ(storage.GetSectors("C").GetCount(), sectors.GetCount());
    // The sectors were stored under the Orvano6 node; without a program name that node is not
    // consulted and an empty set comes back.
    storage.SetProgramName("");
    EXPECT_EQ(storage.GetSectors("C").GetCount(), 0u);
}
