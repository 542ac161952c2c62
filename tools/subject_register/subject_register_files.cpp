/*
 * Builds a reproducible register on disk: the shared stills first, then one binary frame file per
 * subject. WriteSubjectRegisterFiles drives the work; subjectOf makes each document and asks
 * captureOf for its captures. What a subject contains follows from remainders of its number, with
 * no random draw, so each trait can be predicted from the number. Captures hold names of stills,
 * not pixels, so storedStillNames has to spell the same folders and finger codes as writeStills.
 */
#include "tools/subject_register/subject_register_files.h"

#include "foundation/frame.h"
#include "foundation/variant.h"
#include "media/finger_code.h"
#include "tools/frame_writer/frame_writer.h"
#include "tools/synthetic_stills/still_file.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr int subjectsPerFolder = 100;
// Order matters: captureOf takes entry 0 for the unfiltered names and entry 1 for the filtered
// ones, and writeStills derives seeds from the position.
constexpr std::array<const char*, 2> fileSets = {"WithoutFilter", "WithFilter"};
constexpr std::array<const char*, 12> firstNames = {"Anna",  "Boris", "Clara", "David", "Elena", "Felix",
                                                    "Greta", "Hugo",  "Irene", "Jonas", "Karin", "Lars"};
constexpr std::array<const char*, 10> lastNames = {"Berg", "Clarke", "Fischer", "Hall",  "Jones",
                                                   "Lund", "Moreau", "Novak",   "Olsen", "Petrov"};
// The empty entry leaves every fourth subject (3, 7, 11, ...) without a category.
constexpr std::array<const char*, 4> categories = {"Athletes", "Patients", "Staff", ""};

// The number in decimal, with leading zeros up to the width.
std::string padded(int number, std::size_t width)
{
    std::string text = std::to_string(number);
    // A number already wider than the width is kept whole: 7 at width 3 gives "007", 1234 stays
    // "1234".
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// Ten stills per file set, each finger its own, written once.
void writeStills(const fs::path& folder)
{
    for (std::size_t set = 0; set < fileSets.size(); ++set) {
        fs::create_directories(folder / fileSets[set]);
        for (unsigned finger = 0; finger < zvkFingerCount; ++finger) {
            StillDescription description = StandardStill(320, 240);
            // With ten fingers the seeds of the two sets do not overlap: finger 3 gets 103 without
            // the filter and 113 with it.
            description.seed = 100 + finger + 10 * static_cast<unsigned>(set);
            WriteStillFile(folder / fileSets[set] / (zvkGetFingerCode(finger) + ".bmp"), GenerateStill(description),
                           StandardAttributes());
        }
    }
}

// Names as the capture program stores them: relative to the subject file
// taken as a folder, with "\".
zvkVariant storedStillNames(const char* set)
{
    zvkVariant names;
    names.SetStringArray(zvkFingerCount, "");
    for (unsigned finger = 0; finger < zvkFingerCount; ++finger) {
        // The first step up leaves the subject file's own name, the second its group folder, which
        // ends beside "Stills".
        std::string name = "..\\..\\Stills\\";
        name += set;
        name += '\\';
        name += zvkGetFingerCode(finger);
        name += ".bmp";
        names.SetArrayString(finger, name);
    }
    return names;
}

// Numbers start at 1. A subject with remainder 5 by 6 has remainder 2 by 3 and so three captures,
// which is why number 3 is there to go without a time. The day stays within 1 to 28, valid for
// March.
zvkFrame captureOf(int subject, int number)
{
    zvkFrame capture("Frame");
    // As in the samples, one subject in six has a capture that leaves its
    // time to the stills' trailers: its last one, of ten stills.
    if (!(subject % 6 == 5 && number == 3))
        capture.SetString("CaptureDateTime", "202403" + padded(1 + (subject + number) % 28, 2) + "T101500");
    capture.SetString("Remark", number == 1 ? "First visit." : "");
    // Every eleventh subject has its first capture set aside.
    capture.SetBool("IsAllowed", !(number == 1 && subject % 11 == 0));
    capture.SetValue("FileSets>WithoutFilter>Filenames", storedStillNames(fileSets[0]));
    if (number == 1 && subject % 2 == 0)
        capture.SetValue("FileSets>WithFilter>Filenames", storedStillNames(fileSets[1]));
    // Multiples of four are even, so processed results appear only in captures that also have the
    // filtered set.
    if (number == 1 && subject % 4 == 0) {
        capture.SetBool("Orvano6>WithoutFilter>IsProcessed", true);
        capture.SetDouble("Orvano6>Diagram>Entropy", 0.72, "");
    }
    return capture;
}

zvkFrame subjectOf(int subject)
{
    zvkFrame document("Frame");
    std::string name = firstNames[static_cast<std::size_t>(subject) % firstNames.size()];
    name += ' ';
    // Stepping by 7 through ten names visits each of them before repeating. Subject 13 becomes
    // "Boris Clarke 13"; the number keeps names distinct when the pairs recur after 60 subjects.
    name += lastNames[static_cast<std::size_t>(subject * 7) % lastNames.size()];
    name += ' ';
    name += std::to_string(subject);
    document.SetString("Name", name);
    document.SetLong("Sex", subject % 2);
    // Birth years run from 1940 to 1999, so two digits suffice after "19".
    document.SetString("BirthDay", "19" + padded(40 + subject % 60, 2) + "0314");
    document.SetString("Comment", subject % 3 == 0 ? "Regular check." : "");
    document.SetString("AdditionalData>Category", categories[static_cast<std::size_t>(subject) % categories.size()]);
    const int captures = 1 + subject % 3;
    for (int number = 1; number <= captures; ++number)
        document.SetFrame("Captures>Capture" + std::to_string(number), captureOf(subject, number),
                          "Capture " + std::to_string(number));
    // Captures count from 1, so their number is also the index of the last one.
    document.SetUInt("LastCaptureIndex", static_cast<std::uint32_t>(captures));
    return document;
}

} // namespace

std::vector<std::string> WriteSubjectRegisterFiles(const fs::path& folder, int count)
{
    writeStills(folder / "Stills");
    std::vector<std::string> paths;
    for (int subject = 0; subject < count; ++subject) {
        const fs::path group = folder / ("Group " + padded(subject / subjectsPerFolder, 3));
        fs::create_directories(group);
        const fs::path path = group / ("Subject " + padded(subject, 5) + ".yeb");
        // The temporary stream closes at the end of the statement, before the path is recorded.
        // Binary mode keeps newline translation away from the frame bytes.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << writeBinaryFrameFile(subjectOf(subject));
        paths.push_back(path.string());
    }
    // Needed once numbers outgrow their padding: "Group 1000" sorts before "Group 101".
    std::sort(paths.begin(), paths.end());
    return paths;
}
