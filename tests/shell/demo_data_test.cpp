// The sample-data tool as run.sh runs it: a process of its own that finds the
// data folder as the program does.
#include "imaging/qzr_attributes.h"
#include "shell/qzr_capture.h"
#include "shell/qzr_capture_storage.h"
#include "shell/subject_file_listing.h"
#include "shell/subject_image_names.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// ROSTRIX_BINARY_DIR must be a string literal supplied by the build; the tool is looked for
// directly in that folder, so it has to be built before these tests run.
const std::string tool = std::string(ROSTRIX_BINARY_DIR) + "/make_demo_data";

// The tool's exit code with its data folder under home; its error output
// goes to the file.
int runTool(const TempDir& dataHome, const fs::path& errors)
{
    // The child inherits this variable through std::system. The value also stays set in the test
    // process afterwards, so a test that depends on the data folder has to set its own.
    setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1);
    // Single quotes let the shell take paths with spaces as one word; the paths themselves must
    // hold no single quote.
    std::string command = "'";
    command += tool;
    command += "' >/dev/null 2>'";
    command += errors.string();
    command += "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code: on Linux exit code 2 arrives as 512. A
    // tool ended by a signal has no exit code and gives -1, which no real code from 0 to 255 can
    // equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Keys are paths relative to the folder, so the maps of two folders in different places compare
// equal when names and contents agree.
std::map<std::string, std::string> subjectFileBytes(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const std::string& path : zvkListSubjectFiles(folder.string()))
        files[fs::relative(path, folder).string()] = readFileBytes(path);
    return files;
}

} // namespace

TEST(DemoData, WritesTheSameLoadableSubjectsOnEveryRunAndKeepsWhatIsThere)
{
    TempDir home;
    TempDir scratch;
    const fs::path demo = home / "tamzo" / "DemoData";
    ASSERT_EQ(runTool(home, scratch / "first.txt"), 0) << readFileBytes(scratch / "first.txt");
    const std::map<std::string, std::string> first = subjectFileBytes(demo);
    // The order matters: the names come out of a std::map, sorted by bytes. "Eng/Clinic/"
    // therefore falls between Anna and David, and the Cyrillic names follow in the order of their
    // UTF-8 bytes. An extra or missing file fails the comparison too.
    const std::vector<std::string> expectedNames = {
        "Eng/Anna Berg.yeb",     "Eng/Clinic/Irene Jones.yeb", "Eng/Clinic/Karl Lund.yeb",
        "Eng/David Clarke.yeb",  "Eng/Elena Fischer.yeb",      "Eng/George Hall.yeb",
        "Rus/Ирина Петрова.yeb", "Rus/Ольга Смирнова.yeb",     "Rus/Сергей Иванов.yeb",
    };
    std::vector<std::string> names;
    for (const auto& [name, bytes] : first)
        names.push_back(name);
    EXPECT_EQ(names, expectedNames);

    // Present samples are kept as they are: the tool leaves at once.
    writeFileBytes(demo / "Eng" / "Anna Berg.yeb", "kept");
    EXPECT_EQ(runTool(home, scratch / "second.txt"), 0);
    EXPECT_EQ(readFileBytes(demo / "Eng" / "Anna Berg.yeb"), "kept");

    // Without removing the folder the tool would leave at once, as in the second run, and nothing
    // would be written anew to compare with the first run.
    fs::remove_all(demo);
    ASSERT_EQ(runTool(home, scratch / "third.txt"), 0);
    EXPECT_EQ(subjectFileBytes(demo), first);

    // Counted so that the nested loops can't pass by running over empty lists; the total is
    // checked after them.
    int stills = 0;
    for (const std::string& path : zvkListSubjectFiles(demo.string())) {
        SCOPED_TRACE(path);
        auto storage = std::make_shared<zvkQZRCaptureStorage>(path, -1);
        // Stops the test here, since the captures and times below are read from the loaded
        // document.
        ASSERT_TRUE(storage->Load(""));
        EXPECT_GE(storage->GetCaptureCount(), 1u);
        for (const std::string& capture : storage->GetCaptureNames()) {
            const boost::posix_time::ptime captureTime = storage->GetCaptureDateTime(capture);
            for (const char* set : {"WithoutFilter", "WithFilter"}) {
                for (const std::string& image : storage->GetFileNames(capture, zvkSlotPath(set))) {
                    zvkQZRAttributes attributes;
                    ASSERT_TRUE(attributes.ReadFromFile(image)) << image;
                    // The time is kept twice, in the subject file for the capture and in each
                    // image's own attributes, and the two must agree.
                    EXPECT_EQ(attributes.GetCaptureTime(), captureTime) << image;
                    ++stills;
                }
            }
        }
    }
    EXPECT_GT(stills, 100);

    // The capture stored without its time takes the stills' time on loading.
    auto elena = std::make_shared<zvkQZRCaptureStorage>((demo / "Eng" / "Elena Fischer.yeb").string(), -1);
    ASSERT_TRUE(elena->Load(""));
    EXPECT_EQ(boost::posix_time::to_iso_string(elena->GetCaptureDateTime("Capture2")), "20240212T101500");
}

TEST(DemoData, PhotosAreNamedAsImagesAreSoTheSamplesWorkWhereverTheyAreInstalled)
{
    TempDir home;
    TempDir elsewhere;
    TempDir scratch;
    ASSERT_EQ(runTool(home, scratch / "home.txt"), 0) << readFileBytes(scratch / "home.txt");
    ASSERT_EQ(runTool(elsewhere, scratch / "elsewhere.txt"), 0) << readFileBytes(scratch / "elsewhere.txt");
    const fs::path demo = home / "tamzo" / "DemoData";
    // Equal bytes from two different homes show that no file holds the path it was installed
    // under.
    EXPECT_EQ(subjectFileBytes(demo), subjectFileBytes(elsewhere / "tamzo" / "DemoData"));

    int photos = 0;
    for (const std::string& path : zvkListSubjectFiles(demo.string())) {
        auto storage = std::make_shared<zvkQZRCaptureStorage>(path, -1);
        ASSERT_TRUE(storage->Load("")) << path;
        const std::string stored = storage->GetDocument().GetString("MeridaneData>PhotoFilename", "");
        // A photo is optional; subjects without one are passed over, and the exact count after the
        // loop keeps this from hiding a lost photo.
        if (stored.empty())
            continue;
        ++photos;
        // Relative to the subject file taken as a folder, with "\".
        EXPECT_EQ(stored.rfind("..\\", 0), 0u) << stored;
        EXPECT_EQ(stored.find('/'), std::string::npos) << stored;
        // The name is resolved against the subject file's own path, so this also proves that the
        // photo was written where the name points.
        EXPECT_TRUE(fs::is_regular_file(zvkResolveSubjectImageName(path, stored))) << path << ": " << stored;
    }
    EXPECT_EQ(photos, 5);
}

TEST(DemoData, AFailedWriteIsReportedAndTheRestIsWritten)
{
    TempDir home;
    TempDir scratch;
    const fs::path demo = home / "tamzo" / "DemoData";
    fs::create_directories(demo);
    // A plain file under the folder's name makes writing below it fail for every user, root
    // included, which taking away permissions would not.
    writeFileBytes(demo / "Rus", "a file where the Russian folder belongs");

    EXPECT_NE(runTool(home, scratch / "errors.txt"), 0);
    EXPECT_NE(readFileBytes(scratch / "errors.txt").find("cannot write"), std::string::npos);
    // The English samples are complete although the Russian ones failed, so one failure doesn't
    // end the run.
    EXPECT_EQ(zvkListSubjectFiles((demo / "Eng").string()).size(), 6u);
}

TEST(DemoData, WritesIntoTheGivenHomeAndRefusesOtherArguments)
{
    TempDir dataHome;
    TempDir given;
    // Set to a folder other than the given one, so that the checks below can tell whether --home
    // really replaces the default place.
    setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1);
    // The arguments reach the shell unquoted, so the caller does the quoting; "--home ''" thus
    // passes an empty second argument instead of none.
    const auto run = [](const std::string& arguments) {
        std::string command = "'";
        command += tool;
        command += "' ";
        command += arguments;
        command += " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string home = "--home '";
    home += given.path().string();
    home += "'";
    ASSERT_EQ(run(home), 0);
    // With --home, DemoData lies directly in the given folder, without the "tamzo" level used
    // under XDG_DATA_HOME.
    EXPECT_EQ(zvkListSubjectFiles((given / "DemoData" / "Eng").string()).size(), 6u);
    EXPECT_EQ(zvkListSubjectFiles((given / "DemoData" / "Rus").string()).size(), 3u);
    EXPECT_FALSE(fs::exists(dataHome / "tamzo"));

    // In turn: a missing value, an empty value, an unknown option and too many words.
    for (const char* wrong : {"--home", "--home ''", "--folder x", "x y z"})
        EXPECT_EQ(run(wrong), 2) << wrong;
    // A refused call must not fall back to writing into the default folder.
    EXPECT_FALSE(fs::exists(dataHome / "tamzo"));
}
