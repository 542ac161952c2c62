/*
 * Checks capture processors against a storage whose document the tests fill by hand. markProcessed
 * and addResults write straight to the paths under "Captures>C", so what a processor reports is
 * compared with entries it did not write itself. A processor has to be attached to a storage
 * before its flags mean anything, and attaching also writes a program name into that storage. The
 * last test leaves the storage aside and follows a setting through the registry file.
 */
#include "foundation/reg_file.h"
#include "shell/capture_processor_kinds.h"
#include "shell/capture_results_probe.h"
#include "shell/qzr_capture_storage.h"
#include "tests/shell/subject_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// One capture "C" with the file sets WithoutFilter and WithFilter.
std::shared_ptr<zvkQZRCaptureStorage> storageWithCapture()
{
    // The path is empty and nothing here calls Load: the document lives in memory only.
    auto storage = std::make_shared<zvkQZRCaptureStorage>("", -1);
    storage->GetDocument().SetFrame("Captures>C", captureFrame({}, "x"));
    return storage;
}

// For "Orvano6" and "WithFilter" the flag lands at Captures>C>Orvano6>WithFilter>IsProcessed.
void markProcessed(zvkFrame& document, const std::string& program, const std::string& set)
{
    document.SetBool("Captures>C>" + program + ">" + set + ">IsProcessed", true);
}

// A single value is enough to make the node count as holding results; an empty node does not.
void addResults(zvkFrame& document, const std::string& node)
{
    document.SetLong("Captures>C>" + node + ">Sector1", 1);
}

// Adds only what is needed to create an object, so that the base class's own answer to IsProcessed
// for a whole capture can be tested.
class ProbeBase : public zvkQZRCaptureProcessor {
public:
    ProbeBase() : zvkQZRCaptureProcessor(zvkDiagramProcessorKind) { }
    void OnStorageAttached() override { }
    std::string GetName() const override { return "Orvano6"; }
};

} // namespace

TEST(CaptureProcessor, KindsNamesAndTheNameTheyWriteIntoTheStorage)
{
    zvkDiagramProcessor diagram;
    zvkSpecialDiagramProcessor special;
    zvkEFProcessor energyField;
    zvkChakraProcessor chakra;
    EXPECT_EQ(diagram.GetKind(), 1);
    EXPECT_EQ(special.GetKind(), 1);
    EXPECT_EQ(energyField.GetKind(), 2);
    EXPECT_EQ(chakra.GetKind(), 3);
    EXPECT_EQ(diagram.GetName(), "Orvano6");
    // Shares kind 1 with the diagram processor but starts without a name.
    EXPECT_EQ(special.GetName(), "");
    EXPECT_EQ(energyField.GetName(), "Velquists");
    EXPECT_EQ(chakra.GetName(), "Sindro4");
    EXPECT_EQ(zvkGetDiagramProcessorNames(),
              (Names{"Orvano6", "Orvano5", "Orvano4", "Orvano3", "Orvano2", "Orvano1", "Orvano"}));
    EXPECT_EQ(zvkGetChakraProcessorNames(), (Names{"Sindro4", "Sindro3", "Sindro2", "Sindro"}));

    const auto storage = storageWithCapture();
    chakra.SetName("Sindro2");
    EXPECT_EQ(chakra.GetName(), "Sindro2");
    chakra.AttachStorage(storage);
    // The storage gets the kind's current name, not the one set on the processor: "Sindro2" was
    // set, yet "Sindro4" is written.
    EXPECT_EQ(storage->GetProgramName(), "Sindro4");
    special.SetName("Custom");
    special.AttachStorage(storage);
    EXPECT_EQ(special.GetName(), "Custom");
    EXPECT_EQ(storage->GetProgramName(), "Orvano6");
    energyField.AttachStorage(storage);
    EXPECT_EQ(storage->GetProgramName(), "Velquists");
    energyField.AttachStorage(nullptr);
    EXPECT_EQ(energyField.GetStorage(), nullptr);
    EXPECT_FALSE(energyField.IsProcessed("C", "#0"));
    // Detaching leaves the name written earlier in the storage.
    EXPECT_EQ(storage->GetProgramName(), "Velquists");
}

TEST(CaptureProcessor, ProcessedFlagsAndResults)
{
    // processedCount is the number of file sets flagged as processed, while hasResults is the
    // answer for the whole capture. A diagram processor needs both a flagged set and a filled
    // Diagram node for that; the energy field needs only a flagged set.
    struct Case {
        const char* description;
        std::function<void(zvkFrame&)> prepare;
        std::function<std::unique_ptr<zvkQZRCaptureProcessor>()> make;
        unsigned processedCount;
        bool hasResults;
    };
    const auto diagram = [] { return std::make_unique<zvkDiagramProcessor>(); };
    const auto energyField = [] { return std::make_unique<zvkEFProcessor>(); };
    const auto unnamed = [] { return std::make_unique<zvkSpecialDiagramProcessor>(); };
    const Case cases[] = {
        {"one set processed, no diagram", [](zvkFrame& d) { markProcessed(d, "Orvano6", "WithFilter"); }, diagram, 1,
         false},
        {"one set processed, empty diagram",
         [](zvkFrame& d) {
             markProcessed(d, "Orvano6", "WithFilter");
             d.SetFrame("Captures>C>Orvano6>Diagram", zvkFrame("Diagram"));
         },
         diagram, 1, false},
        {"one set processed, diagram",
         [](zvkFrame& d) {
             markProcessed(d, "Orvano6", "WithFilter");
             addResults(d, "Orvano6>Diagram");
         },
         diagram, 1, true},
        {"diagram without processed sets", [](zvkFrame& d) { addResults(d, "Orvano6>Diagram"); }, diagram, 0, false},
        {"energy field: the program node is the result",
         [](zvkFrame& d) { markProcessed(d, "Velquists", "WithoutFilter"); }, energyField, 1, true},
        {"both sets",
         [](zvkFrame& d) {
             markProcessed(d, "Velquists", "WithoutFilter");
             markProcessed(d, "Velquists", "WithFilter");
         },
         energyField, 2, true},
        {"no file sets", [](zvkFrame& d) { d.Remove("Captures>C>FileSets"); }, energyField, 0, false},
        {"unnamed processor", [](zvkFrame& d) { markProcessed(d, "Orvano6", "WithFilter"); }, unnamed, 0, false},
    };
    for (const Case& c : cases) {
        // Every case gets a new storage and processor, so flags from one case can't reach the
        // next.
        const auto storage = storageWithCapture();
        c.prepare(storage->GetDocument());
        const std::unique_ptr<zvkQZRCaptureProcessor> processor = c.make();
        processor->AttachStorage(storage);
        EXPECT_EQ(processor->GetProcessedCount("C"), c.processedCount) << c.description;
        EXPECT_EQ(processor->IsProcessed("C"), c.hasResults) << c.description;
        EXPECT_FALSE(processor->IsProcessed("Absent")) << c.description;
    }

    ProbeBase base;
    // The base class says yes without any storage attached; the need for results comes from the
    // derived kinds.
    EXPECT_TRUE(base.IsProcessed("C"));
}

TEST(CaptureProcessor, SettingFlagsOnlyInsideAnExistingProgramNode)
{
    const auto storage = storageWithCapture();
    zvkFrame& document = storage->GetDocument();
    zvkDiagramProcessor diagram;
    diagram.AttachStorage(storage);

    // No program node: nothing is created.
    diagram.SetProcessed("C", "#0", true);
    EXPECT_FALSE(document.Exists("Captures>C>Orvano6"));
    EXPECT_FALSE(diagram.IsProcessed("C", "#0"));

    // An empty program node is enough for flags to be accepted.
    document.SetFrame("Captures>C>Orvano6", zvkFrame("Orvano6"));
    // Clearing a flag that was never set creates the set's node but no IsProcessed entry. Once the
    // entry exists, clearing keeps it and stores false, as the steps below show.
    diagram.SetProcessed("C", "#0", false);
    EXPECT_TRUE(document.Exists("Captures>C>Orvano6>WithoutFilter"));
    EXPECT_FALSE(document.Exists("Captures>C>Orvano6>WithoutFilter>IsProcessed"));

    diagram.SetProcessed("C", "#0", true);
    // "#0" and "WithoutFilter" name the same file set, by position and by name.
    EXPECT_TRUE(diagram.IsProcessed("C", "WithoutFilter"));
    diagram.SetProcessed("C", "WithoutFilter", false);
    EXPECT_TRUE(document.Exists("Captures>C>Orvano6>WithoutFilter>IsProcessed"));
    EXPECT_FALSE(diagram.IsProcessed("C", "#0"));

    // A position past the file sets names nothing.
    diagram.SetProcessed("C", "#2", true);
    EXPECT_FALSE(diagram.IsProcessed("C", "#2"));
    // The one slot is WithoutFilter, so the call with "#2" added nothing.
    EXPECT_EQ(document.GetFrame("Captures>C>Orvano6").GetSlotCount(), 1u);
}

TEST(CaptureProcessor, ProbeFindsResultsUnderAnyVersionAndKeepsTheProgramName)
{
    const auto storage = storageWithCapture();
    zvkFrame& document = storage->GetDocument();
    EXPECT_TRUE(zvkProbeCaptureResults(storage, "C").empty());

    markProcessed(document, "Orvano3", "WithFilter");
    addResults(document, "Orvano3>Diagram");
    markProcessed(document, "Orvano", "WithFilter");
    addResults(document, "Orvano>Diagram");
    markProcessed(document, "Sindro", "WithoutFilter");
    addResults(document, "Sindro>Chakras");
    // Attaching a processor overwrites this name, so a probe that tries several versions has to
    // put it back. The value is set here to be compared after the probe.
    storage->SetProgramName("Orvano6");
    // Two Orvano versions hold results, but the name is listed once.
    EXPECT_EQ(zvkProbeCaptureResults(storage, "C"), (Names{"Orvano", "Sindro"}));
    EXPECT_EQ(storage->GetProgramName(), "Orvano6");

    markProcessed(document, "Velquists", "WithFilter");
    // A flagged set is enough for the energy field, without addResults. It is listed as "Velquist"
    // although its node is "Velquists", and it comes before "Sindro" although it was added later.
    EXPECT_EQ(zvkProbeCaptureResults(storage, "C"), (Names{"Orvano", "Velquist", "Sindro"}));
    EXPECT_TRUE(zvkProbeCaptureResults(storage, "Absent").empty());
    EXPECT_TRUE(zvkProbeCaptureResults(nullptr, "C").empty());
}

TEST(CaptureProcessor, DiagramSettingsAreWrittenBackAsRead)
{
    zvkRegFile stored("HKCU", "OrvanoProcessor", 0, "");
    stored.AddInt("entropy_intervals", -1);
    {
        // Creating and destroying the processor is the whole action: afterwards the stored -1 has
        // become 10.
        zvkDiagramProcessor diagram;
    }
    // The object keeps its values in memory, so it has to load again to see what the processor
    // wrote.
    stored.Load();
    EXPECT_EQ(stored.GetInt("entropy_intervals"), 10);

    stored.SetInt("entropy_intervals", 15);
    stored.Save();
    // Changed in memory only and not saved. Reading 15 after the next Load therefore proves that
    // the value comes from the store, where the processor left it as it was.
    stored.SetInt("entropy_intervals", 30);
    {
        zvkSpecialDiagramProcessor special;
    }
    stored.Load();
    EXPECT_EQ(stored.GetInt("entropy_intervals"), 15);
}
