/*
 * Finds out which programs left results for a capture by asking one short-lived processor per
 * program. The diagram and chakra processors are tried under each name their versions used, the
 * energy-field one under its default name alone. All three share the caller's storage.
 */
#include "shell/capture_results_probe.h"

#include "shell/capture_processor_kinds.h"
#include "shell/qzr_capture_storage.h"

namespace {

bool processedUnderAnyName(zvkQZRCaptureProcessor& processor, const std::vector<std::string>& names,
                           const std::string& captureName)
{
    for (const std::string& name : names) {
        processor.SetName(name);
        // The first name that matches ends the search, and the processor keeps that name.
        if (processor.IsProcessed(captureName))
            return true;
    }
    return false;
}

} // namespace

std::vector<std::string> zvkProbeCaptureResults(const std::shared_ptr<zvkQZRCaptureStorage>& storage,
                                                const std::string& captureName)
{
    std::vector<std::string> programs;
    if (!storage)
        return programs;
    // Attaching writes each kind's name into the storage; the name its own
    // processor gave it must stay, or its later writes would go astray.
    const std::string programName = storage->GetProgramName();

    // The special kind returns the name exactly as set, without falling back to a default.
    zvkSpecialDiagramProcessor diagram;
    diagram.AttachStorage(storage);
    if (processedUnderAnyName(diagram, zvkGetDiagramProcessorNames(), captureName))
        programs.push_back("Orvano");

    zvkEFProcessor energyField;
    energyField.AttachStorage(storage);
    if (energyField.IsProcessed(captureName))
        programs.push_back("Velquist");

    zvkChakraProcessor chakra;
    chakra.AttachStorage(storage);
    if (processedUnderAnyName(chakra, zvkGetChakraProcessorNames(), captureName))
        programs.push_back("Sindro");

    storage->SetProgramName(programName);
    return programs;
}
