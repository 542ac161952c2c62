// A subject file of many captures (about 10 MB and 84,000 slots), loaded
// into a frame tree as the register reads every subject file; and, as the
// floor, a frame file of the same size holding one byte array, which is read
// in one block.
#include "tools/bench/bench_stills.h"
#include "tools/bench/stages.h"

#include "foundation/frame.h"
#include "media/finger_code.h"
#include "tools/frame_writer/frame_writer.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// Sets the size of the file. If every step of a ">" path counts as a slot, a capture built by
// captureFrame comes to 36 with its own, and 2334 x 36 = 84,024.
constexpr int captureCount = 2334;

std::string numbered(const char* prefix, int number)
{
    std::string text = prefix;
    text += std::to_string(number);
    return text;
}

void addFileSet(zvkFrame& capture, const std::string& captureName, const std::string& set)
{
    zvkVariant names;
    // The array gets its full length first, because the loop below fills it by index from 0 to 9.
    names.SetStringArray(10, "");
    for (int finger = 0; finger < 10; ++finger) {
        const std::string name = "..\\Subject of many captures\\" + captureName + "\\" + set + "\\" +
            zvkGetFingerCode(static_cast<unsigned>(finger)) + ".bmp";
        names.SetArrayString(finger, name);
    }
    capture.SetValue("FileSets>" + set + ">Filenames", names);
}

// The slots the capture program and three sibling programs write.
zvkFrame captureFrame(int number)
{
    const std::string name = numbered("Capture", number);
    zvkFrame capture("Frame");
    // Every seventh capture is marked as not allowed, which makes 333 of the 2334.
    capture.SetBool("IsAllowed", number % 7 != 0);
    capture.SetString("CaptureDateTime", "2023-04-" + std::to_string(1 + number % 28) + "T10:15:00");
    capture.SetString("Remark",
                      "Control capture after the course of treatment; the subject rested for twenty "
                      "minutes before the capture and reported no complaints. " +
                          name);
    for (const char* set : {"WithoutFilter", "WithFilter"})
        addFileSet(capture, name, set);
    for (const char* program : {"Orvano6", "Sindro3", "Velquist2"}) {
        const std::string prefix = std::string(program) + ">";
        for (const char* set : {"WithoutFilter", "WithFilter"})
            capture.SetBool(prefix + set + ">IsProcessed", true);
    }
    capture.SetDouble("Orvano6>Diagram>Entropy", 0.72, "");
    capture.SetDouble("Orvano6>Diagram>Area", 14235.0, "");
    // Gives seven values rising in steps of 0.05, from 0.55 for the first to 0.85 for the last.
    for (int chakra = 1; chakra <= 7; ++chakra)
        capture.SetDouble(numbered("Sindro3>Chakras>Chakra", chakra), 0.5 + chakra * 0.05, "");
    capture.SetDouble("Velquist2>FieldIndex", 1.08, "");
    return capture;
}

zvkFrame manyCaptures()
{
    zvkFrame subject("Subject");
    subject.SetString("Name", "Subject of many captures");
    subject.SetLong("Sex", 1);
    subject.SetUInt("Age", 47);
    subject.SetString("Comment", "Followed weekly for several years.");
    subject.SetString("AdditionalData>Category", "Long-term");
    for (int number = 1; number <= captureCount; ++number)
        subject.SetFrame("Captures>" + numbered("Capture", number), captureFrame(number), numbered("Week ", number));
    // The captures are numbered from 1, so the last index equals their count.
    subject.SetUInt("LastCaptureIndex", captureCount);
    return subject;
}

// A frame of one slot whose byte array fills the same number of bytes.
zvkFrame oneBlob(std::size_t bytes)
{
    zvkVariant blob;
    // The length is narrowed to 32 bits, so the requested size has to stay below 4 GiB; the file
    // it is modelled on is about 10 MB.
    blob.SetByteArray(static_cast<std::uint32_t>(bytes), 0x5a);
    zvkFrame frame("Subject");
    frame.SetValue("Blob", blob);
    return frame;
}

std::string writeFile(const std::string& name, const zvkFrame& frame)
{
    const std::string path = (BenchTemporaryFolder() / name).string();
    const std::string bytes = writeBinaryFrameFile(frame);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the path is handed to a reader.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

const std::string& manyCapturesFile()
{
    // Built on the first call and shared by both benchmarks, so the costly frame tree is made and
    // written only once.
    static const std::string path = writeFile("many-captures.yeb", manyCaptures());
    return path;
}

// The frame read is let go outside the timing: the register keeps it.
void load(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        zvkFrame frame("Frame");
        if (!frame.LoadFromFile(path, 1))
            throw std::runtime_error("cannot load " + path);
        state.PauseTiming();
        // Assigning an empty frame destroys the loaded tree while the clock is stopped. Left to
        // the end of the loop body, the destruction would fall after ResumeTiming and be counted.
        frame = zvkFrame("Frame");
        state.ResumeTiming();
    }
}

void loadManyCaptures(benchmark::State& state)
{
    const std::string& path = manyCapturesFile();
    load(state, path);
    // The timed frames are gone by now, so the file is loaded once more, outside the timing, to
    // count its slots for the report.
    zvkFrame frame("Frame");
    frame.LoadFromFile(path, 1);
    state.counters["slots"] = countSlots(frame);
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

void loadOneBlob(benchmark::State& state)
{
    // The blob's size is taken from the many-captures file, so that file is built here if the
    // other benchmark was filtered out. Being static, the path is worked out once, before the
    // timed loop.
    static const std::string path = writeFile("one-blob.yeb", oneBlob(std::filesystem::file_size(manyCapturesFile())));
    load(state, path);
}

} // namespace

void RegisterSubjectFileStages()
{
    benchmark::RegisterBenchmark("SubjectFileLoad/ManyCaptures", loadManyCaptures)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SubjectFileLoad/OneBlob", loadOneBlob)->Unit(benchmark::kMillisecond);
}
