/*
 * Turns two built-in tables of subjects into subject files, finger stills and portraits below one
 * folder per language. A SubjectWriter handles one language: for each subject it builds a frame
 * document, writes the stills while it builds the capture frames, and writes the document last.
 * The paths stored in the document are formed from the same names as the files on disk, so the two
 * must change together. A file that cannot be written adds to a count and the work goes on; the
 * caller gets the sum for both languages.
 */
#include "tools/demo_subjects.h"

#include "foundation/frame.h"
#include "media/finger_code.h"
#include "tools/demo_portrait.h"
#include "tools/frame_writer/frame_writer.h"
#include "tools/synthetic_stills/still_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The tables fill this by position, so adding or moving a member means changing their rows too.
struct DemoCapture {
    std::string label;
    // When the stills were taken, as ISO basic text; with storesTime false
    // the subject file leaves the time out and the program finds it in the
    // stills.
    std::string time;
    bool storesTime = true;
    // Adds a second set of ten stills to the set without filter that every capture gets.
    bool withFilter = false;
    bool allowed = true;
    // The sibling programs whose results the capture holds.
    std::vector<std::string> processedBy;
    std::string remark;
};

// Filled by position as well. The name serves as file stem and as the folder of the stills, so two
// subjects in one folder need different names, or the second subject file is refused as already
// there.
struct DemoSubject {
    std::string subfolder; // below the language's folder; empty for none
    std::string name;      // also the file's stem
    // Also chooses between the two portraits.
    int sex = 0;           // 0 male, 1 female
    std::string birthDay;  // ISO basic date; empty: the age stands instead
    unsigned age = 0;
    std::string category;
    std::string comment;
    bool photo = false;
    std::vector<DemoCapture> captures;
};

// The table is built on the first call and lives until the program ends, so callers may keep
// pointers to it.
const std::vector<DemoSubject>& englishSubjects()
{
    // clang-format off
    static const std::vector<DemoSubject> subjects = {
        {"", "Anna Berg", 1, "19850314", 0, "Athletes", "Regular check before the season.", true,
         {{"Before training", "20240310T093000", true, true, true, {"Orvano6"}, "Rested, morning."},
          {"After training", "20240310T113000", true, false, true, {}, ""}}},
        {"", "David Clarke", 0, "", 42, "Patients", "Age given without a birth date.", true,
         {{"First visit", "20240402T141500", true, false, true, {"Velquists"}, ""}}},
        {"", "Elena Fischer", 1, "19920701", 0, "", "No category chosen.", false,
         {{"January", "20240105T100000", true, false, true, {}, ""},
          {"February", "20240212T101500", false, false, true, {}, "Time kept only in the stills."},
          {"March", "20240320T100000", true, true, true, {"Sindro3"}, ""}}},
        {"", "George Hall", 0, "19600923", 0, "Patients", "Both captures set aside.", false,
         {{"Morning", "20231115T083000", true, false, false, {}, ""},
          {"Evening", "20231115T183000", true, false, false, {}, ""}}},
        {"Clinic", "Irene Jones", 1, "19781130", 0, "Staff", "", true,
         {{"Check-up", "20240118T120000", true, true, true, {"Orvano6", "Sindro3"}, ""}}},
        {"Clinic", "Karl Lund", 0, "20010515", 0, "Athletes", "", false,
         {{"Check-up", "20240119T090000", true, false, true, {}, ""}}},
    };
    // clang-format on
    return subjects;
}

const std::vector<DemoSubject>& russianSubjects()
{
    // clang-format off
    static const std::vector<DemoSubject> subjects = {
        {"", "Ирина Петрова", 1, "19880220", 0, "Спортсмены", "Плановое обследование.", true,
         {{"Утро", "20240305T090000", true, true, true, {"Orvano6"}, "После отдыха."}}},
        {"", "Сергей Иванов", 0, "", 35, "Пациенты", "Возраст указан без даты рождения.", true,
         {{"Первый приём", "20240210T110000", true, false, true, {"Velquists"}, ""},
          {"Второй приём", "20240310T110000", true, false, true, {}, ""}}},
        {"", "Ольга Смирнова", 1, "19950812", 0, "", "", false,
         {{"Обследование", "20240401T150000", true, false, true, {}, ""}}},
    };
    // clang-format on
    return subjects;
}

// Creates the file only when nothing is there; false, saying why, otherwise.
bool writeNewFile(const fs::path& path, const void* bytes, std::size_t size)
{
    // A failure to create the folders is not reported here, because the open below then fails and
    // gives the reason.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // O_EXCL joins the check and the creation in one step: an existing file makes open fail and
    // stays untouched.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool written = file >= 0;
    // Saved at once, since later calls may change errno; it counts only when written is false.
    int error = errno;
    const auto* next = static_cast<const char*>(bytes);
    std::size_t left = size;
    // write may accept fewer bytes than asked, so the loop moves on by what was taken. A size of
    // zero skips it and leaves an empty file.
    while (written && left > 0) {
        const ssize_t count = write(file, next, left);
        if (count <= 0) {
            error = errno;
            written = false;
            break;
        }
        next += count;
        left -= static_cast<std::size_t>(count);
    }
    // Closing can reveal a delayed write error. An earlier error keeps its place, as it is the
    // first cause.
    if (file >= 0 && close(file) != 0 && written) {
        error = errno;
        written = false;
    }
    if (!written)
        std::fprintf(stderr, "make_demo_data: cannot write %s: %s\n", path.c_str(), std::strerror(error));
    return written;
}

// Cuts the text at fixed positions, passing over the T at position 8: "20240310T093000" gives
// 2024, 3, 10, 9, 30, 0. Text that is too short or has no digits at a position makes substr or
// stoi throw.
StillDateTime stillTime(const std::string& iso)
{
    // YYYYMMDDThhmmss
    const auto number = [&](std::size_t at, std::size_t length) { return std::stoi(iso.substr(at, length)); };
    return {number(0, 4), number(4, 2), number(6, 2), number(9, 2), number(11, 2), number(13, 2)};
}

// One still per finger and file set, made once: every capture shows the same
// fingers, told apart by their trailers.
const StillPicture& fingerStill(int finger, bool withFilter)
{
    // Indexed by filter first, then by finger, which must be 0 to 9 because nothing checks it. The
    // returned references stay valid until the program ends.
    static std::array<std::array<StillPicture, 10>, 2> stills;
    StillPicture& still = stills[withFilter ? 1 : 0][finger];
    // Empty pixels mark a still that has not been generated yet.
    if (still.pixels.empty()) {
        StillDescription description = StandardStill(320, 240);
        // Gives seeds 100 to 109 without the filter and 110 to 119 with it, so no two stills share
        // one.
        description.seed = static_cast<std::uint32_t>(100 + finger + (withFilter ? 10 : 0));
        // Steps through -6, -3, 0, 3, 6 and repeats from finger 5 on; finger 7 gives 2 * 3 - 6 =
        // 0. The ring thickness, 30 to 39, still separates fingers with the same offset.
        description.centreOffsetX = finger % 5 * 3 - 6;
        description.ringThickness = 30.0 + finger;
        if (withFilter)
            description.ringPeakLevel = 170;
        still = GenerateStill(description);
    }
    return still;
}

// The texts one after the other (appended, which GCC's release build reads
// without false overlap warnings).
std::string joined(std::initializer_list<std::string_view> parts)
{
    // The parts are copied in here, so they need to live only as long as the call, and temporaries
    // such as to_string results may be passed.
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

// Serves one language folder. The portrait flags and the failure count carry over from one subject
// to the next, so all subjects of a language must go through the same object.
class SubjectWriter {
public:
    explicit SubjectWriter(const fs::path& languageFolder) : m_languageFolder(languageFolder) { }

    // Counts files, not subjects: one capture with both sets can add twenty.
    int failures() const { return m_failures; }

    // Stills and portrait are written on the way, as the document collects their names. The
    // subject file is attempted even when some of them failed.
    void write(const DemoSubject& subject)
    {
        const fs::path folder = subject.subfolder.empty() ? m_languageFolder : m_languageFolder / subject.subfolder;
        zvkFrame document("Frame");
        document.SetString("Name", subject.name);
        document.SetLong("Sex", subject.sex);
        // Exactly one of the two is stored, and an empty birth date is what selects the age.
        if (subject.birthDay.empty())
            document.SetUInt("Age", subject.age);
        else
            document.SetString("BirthDay", subject.birthDay);
        document.SetString("Comment", subject.comment);
        document.SetString("AdditionalData>Category", subject.category);
        if (subject.photo)
            document.SetString("MeridaneData>PhotoFilename", portrait(subject.sex != 0, subject.subfolder));

        // Raised before use, so the first capture is "Capture1". After the loop it equals the
        // number of the last capture, or 0 when there are none, as LastCaptureIndex needs.
        int number = 0;
        for (const DemoCapture& capture : subject.captures) {
            // Names both the folder of the stills and the entry in the document.
            const std::string captureName = joined({"Capture", std::to_string(++number)});
            const zvkFrame frame = captureFrame(folder, subject.name, captureName, capture);
            document.SetFrame(joined({"Captures>", captureName}), frame, capture.label);
        }
        document.SetUInt("LastCaptureIndex", static_cast<std::uint32_t>(number));

        const std::string bytes = writeBinaryFrameFile(document);
        record(writeNewFile(folder / (subject.name + ".yeb"), bytes.data(), bytes.size()));
    }

private:
    void record(bool written) { m_failures += written ? 0 : 1; }

    // One portrait of each kind per language folder. Its name is stored as
    // the capture program stores image names: relative to the subject file
    // taken as a folder, with "\", so that the samples work wherever they are
    // installed.
    std::string portrait(bool female, const std::string& subfolder)
    {
        const std::string fileName = female ? "Portrait female.png" : "Portrait male.png";
        bool& done = female ? m_femalePortrait : m_malePortrait;
        if (!done) {
            // Set before the attempt, so a failure is counted once and not again for the next
            // subject with the same portrait. The name is returned in either case.
            done = true;
            const std::vector<std::uint8_t> bytes = DrawDemoPortrait(female);
            // A portrait that could not be encoded counts as a failure and no file is created for
            // it.
            record(!bytes.empty() && writeNewFile(m_languageFolder / fileName, bytes.data(), bytes.size()));
        }
        // The first step up leaves the subject file, taken as a folder; the loop adds one for each
        // part of the subfolder. An empty subfolder gives "..\Portrait male.png", "Clinic" gives
        // "..\..\Portrait male.png".
        std::string stored = "..\\";
        for ([[maybe_unused]] const fs::path& part : fs::path(subfolder))
            stored = joined({stored, "..\\"});
        return joined({stored, fileName});
    }

    // Besides returning the frame, this writes the capture's stills to disk.
    zvkFrame captureFrame(const fs::path& folder, const std::string& subjectName, const std::string& captureName,
                          const DemoCapture& capture)
    {
        zvkFrame frame("Frame");
        frame.SetBool("IsAllowed", capture.allowed);
        // The stills get the time even when the frame leaves it out, so capture.time must be
        // filled in either way.
        if (capture.storesTime)
            frame.SetString("CaptureDateTime", capture.time);
        frame.SetString("Remark", capture.remark);
        std::vector<std::string> sets = {"WithoutFilter"};
        if (capture.withFilter)
            sets.push_back("WithFilter");
        for (const std::string& set : sets) {
            zvkVariant names;
            // One entry for each finger, set by index in the loop below.
            names.SetStringArray(10, "");
            for (int finger = 0; finger < 10; ++finger) {
                const std::string fileName = zvkGetFingerCode(static_cast<unsigned>(finger)) + ".bmp";
                writeStill(folder / subjectName / captureName / set / fileName, finger, set == "WithFilter",
                           capture.time);
                // Stored as the capture program stores them: relative to the
                // subject file taken as a folder, with "\".
                const std::string stored = joined({"..\\", subjectName, "\\", captureName, "\\", set, "\\", fileName});
                // For Anna Berg's first capture this begins "..\Anna
                // Berg\Capture1\WithoutFilter\". The entry is stored whether or not the still
                // could be written.
                names.SetArrayString(finger, stored);
            }
            frame.SetValue(joined({"FileSets>", set, ">Filenames"}), names);
        }
        // Comes after the sets are settled, because each program marks all of them as processed.
        for (const std::string& program : capture.processedBy)
            addResults(frame, program, sets);
        return frame;
    }

    void writeStill(const fs::path& path, int finger, bool withFilter, const std::string& time)
    {
        StillAttributes attributes = StandardAttributes();
        // The picture is shared between captures; the time set here is what differs in their
        // files.
        attributes.captureTime = stillTime(time);
        const std::vector<std::uint8_t> bytes = StillFileBytes(fingerStill(finger, withFilter), attributes);
        record(writeNewFile(path, bytes.data(), bytes.size()));
    }

    // The processed flags of every file set and the program's results.
    static void addResults(zvkFrame& capture, const std::string& program, const std::vector<std::string>& sets)
    {
        for (const std::string& set : sets)
            capture.SetBool(program + ">" + set + ">IsProcessed", true);
        // A name other than these two gets the single value of the last branch; in the tables that
        // is "Velquists".
        if (program == "Orvano6") {
            capture.SetDouble(program + ">Diagram>Entropy", 0.72, "");
            capture.SetDouble(program + ">Diagram>Area", 14235.0, "");
        } else if (program == "Sindro3") {
            // Gives 0.55 for the first and 0.85 for the seventh.
            for (int chakra = 1; chakra <= 7; ++chakra)
                capture.SetDouble(program + ">Chakras>Chakra" + std::to_string(chakra), 0.5 + chakra * 0.05, "");
        } else {
            capture.SetDouble(program + ">FieldIndex", 1.08, "");
        }
    }

    fs::path m_languageFolder;
    // Kept per writer, so each language folder receives its own portraits.
    bool m_femalePortrait = false;
    bool m_malePortrait = false;
    int m_failures = 0;
};

} // namespace

int WriteDemoData(const fs::path& demoFolder)
{
    int failures = 0;
    // Pointers keep the tables from being copied into the list.
    for (const auto& [label, subjects] : {std::pair{"Eng", &englishSubjects()}, std::pair{"Rus", &russianSubjects()}}) {
        // A fresh writer starts with no portrait drawn and no failures, hence the sum below.
        SubjectWriter writer(demoFolder / label);
        for (const DemoSubject& subject : *subjects)
            writer.write(subject);
        failures += writer.failures();
    }
    return failures;
}
