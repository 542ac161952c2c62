// libFuzzer target: any bytes read as a subject file must load or fail
// cleanly, and a subject that loads must be usable whole, as the load page
// and the subjects panel use it.
#include "shell/capture_results_probe.h"
#include "shell/human_personal_data.h"
#include "shell/qzr_capture_storage.h"
#include "tests/fuzz/frame_fuzz_input.h"

#include <cstdlib>
#include <memory>

// The diagram processor writes its settings back: into a registry of the
// run's own, never the user's.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string& input = frame_fuzz::inputPath();
    setenv("ROSTRIX_REGISTRY_DIR", input.substr(0, input.rfind('/')).c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(frame_fuzz::inputPath().c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();
    const auto storage = std::make_shared<zvkQZRCaptureStorage>("", -1);
    if (!storage->Load(frame_fuzz::inputPath()))
        return 0;

    const zvkHumanPersonalData person(storage);
    person.GetName();
    person.GetSex();
    person.GetAge();
    storage->CountCapturesWithImages();
    storage->EnsureCurrentCaptureAllowed();
    storage->SetProgramName("Orvano6");
    for (const std::string& name : storage->GetCaptureNames()) {
        storage->GetCaptureTitle(name);
        storage->GetCaptureDateTime(name);
        storage->GetMode(name);
        storage->GetSectors(name);
        storage->MakeExportFolder(name, "", 0);
        const zvkQZRCapture capture = storage->GetCapture(name);
        for (int position = 0; position < capture.GetFileSetCount() && position < 8; ++position) {
            capture.GetFileSetDisplayName(position);
            capture.GetFileSet(position);
            storage->GetFileNames(name, zvkSlotPath(position));
        }
    }
    // Once: each probe writes the diagram program's settings back.
    zvkProbeCaptureResults(storage, storage->GetCurrentCaptureName());
    return 0;
}
