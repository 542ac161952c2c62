/*
 * Checks how zvkAnalysisResultFrame turns computed results into one record with a sub-frame for
 * the whole image and one for each sector. The input nests values under their parameter, while the
 * record lists them directly under the region, so each test builds nested frames and reads flat
 * ones. The sector count and the parameter options decide which slots exist; the results only
 * supply values.
 */
#include "views/analysis_result_frame.h"

#include "imaging/qzr_parameter_names.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The order counts, since it is compared with the slots as they stand. Fractality supplies two
// keys, its value and its error, so there is one key more than there are parameters.
const std::vector<std::string> everyKey = {
    "Area",       "NormalizedArea",  "AverageIntensity",  "FragmentsNumber",      "FormCoefficient", "Entropy",
    "Fractality", "FractalityError", "MeanIsolineRadius", "NormRMSIsolineRadius", "IsolineLength",   "AverageRadius",
};

// Returns the names in slot order, so a comparison also fails when slots are merely rearranged.
std::vector<std::string> slotNames(const zvkFrame& frame)
{
    std::vector<std::string> names;
    for (std::uint32_t slot = 0; slot < frame.GetSlotCount(); ++slot)
        names.push_back(frame.GetSlotName(static_cast<std::int32_t>(slot)));
    return names;
}

// Results as the computation leaves them: a sub-frame per parameter.
zvkFrame results(const std::vector<std::pair<std::string, std::vector<std::pair<std::string, double>>>>& parameters)
{
    // The pair "Fractality" with 1.5 and an error of 0.25 becomes one slot "Fractality" holding a
    // sub-frame with two numbers.
    zvkFrame frame("Frame");
    for (const auto& [parameter, values] : parameters) {
        zvkFrame sub("Frame");
        for (const auto& [key, value] : values)
            sub.SetDouble(key, value, "");
        frame.SetFrame(parameter, sub, "");
    }
    return frame;
}

// Fills in the result frames alone; a frame's position in the list is the number of its sector.
std::vector<zvkQZRSectorResult> sectorResults(const std::vector<zvkFrame>& frames)
{
    std::vector<zvkQZRSectorResult> sectors(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        sectors[i].resultFrame = frames[i];
    return sectors;
}

} // namespace

// Region names count sectors from 0, and every region gets the full set of keys, whether or not
// its results contain them.
TEST(AnalysisResultFrame, WholeImageThenOneSubFramePerSector)
{
    ModalRecorder recorder;
    const zvkFrame image = results(
        {{"Area", {{"Area", 1200.0}}}, {"Fractality", {{"Fractality", 1.5}, {"FractalityError", 0.25}}}});
    // Sector 0 has an empty frame, and the other two have a different parameter each, so values
    // placed in the wrong sector would show.
    const auto sectors = sectorResults(
        {zvkFrame("Frame"), results({{"Entropy", {{"Entropy", 3.5}}}}), results({{"Area", {{"Area", 7.0}}}})});
    const zvkFrame record = zvkAnalysisResultFrame(image, sectors, 3, zvkQZRParameterOptions());

    EXPECT_EQ(slotNames(record), (std::vector<std::string>{"WholeImage", "Sector0", "Sector1", "Sector2"}));
    for (const std::string& region : slotNames(record)) {
        EXPECT_EQ(record.GetLabel(region), "") << region;
        const zvkFrame& sub = record.GetFrame(region);
        EXPECT_EQ(slotNames(sub), everyKey) << region;
        for (const std::string& key : everyKey)
            EXPECT_EQ(sub.GetLabel(key), zvkQZRParameters::Translate(key)) << key;
    }
    const zvkFrame& whole = record.GetFrame("WholeImage");
    // The -1 passed to GetDouble differs from all expected values, so a 0 further down is a stored
    // 0.
    EXPECT_EQ(whole.GetDouble("Area", -1), 1200.0);
    EXPECT_EQ(whole.GetDouble("Fractality", -1), 1.5);
    EXPECT_EQ(whole.GetDouble("FractalityError", -1), 0.25);
    // What the results lack reads 0.
    EXPECT_EQ(whole.GetDouble("Entropy", -1), 0.0);
    EXPECT_EQ(record.GetFrame("Sector1").GetDouble("Entropy", -1), 3.5);
    EXPECT_EQ(record.GetFrame("Sector2").GetDouble("Area", -1), 7.0);
    for (const std::string& key : everyKey)
        EXPECT_EQ(record.GetFrame("Sector0").GetDouble(key, -1), 0.0) << key;
    // Fixes one label to a literal, because the comparison with Translate would also hold if both
    // sides were empty.
    EXPECT_EQ(whole.GetLabel("Area"), "Area");
    EXPECT_TRUE(recorder.messages().empty());
}

// The count argument decides alone: 0 ignores a result that is present, and 2 with an empty list
// must not read past its end.
TEST(AnalysisResultFrame, SectorCountComesFromTheSectorSet)
{
    const zvkFrame image = results({{"Area", {{"Area", 5.0}}}});
    // No sectors: the whole image alone, even with stale sector results.
    const auto stale = sectorResults({results({{"Area", {{"Area", 9.0}}}})});
    EXPECT_EQ(slotNames(zvkAnalysisResultFrame(image, stale, 0, zvkQZRParameterOptions())),
              (std::vector<std::string>{"WholeImage"}));
    // Sectors without results of their own get zeros.
    const zvkFrame record = zvkAnalysisResultFrame(image, {}, 2, zvkQZRParameterOptions());
    EXPECT_EQ(slotNames(record), (std::vector<std::string>{"WholeImage", "Sector0", "Sector1"}));
    EXPECT_EQ(record.GetFrame("Sector1").GetDouble("Area", -1), 0.0);
}

TEST(AnalysisResultFrame, OnlyParametersInUse)
{
    const zvkFrame image = results({{"Area", {{"Area", 5.0}}}, {"Fractality", {{"Fractality", 1.25}}}});
    const auto sectors = sectorResults({image});

    zvkQZRParameterOptions someOff;
    // Parameters 0 and 6 stay in use, which are Area and Fractality. Fractality brings its error
    // along, so three keys remain.
    for (int parameter : {1, 2, 3, 4, 5, 7, 8, 9, 10})
        someOff.SetUsed(parameter, false);
    const zvkFrame some = zvkAnalysisResultFrame(image, sectors, 1, someOff);
    for (const char* region : {"WholeImage", "Sector0"}) {
        EXPECT_EQ(slotNames(some.GetFrame(region)),
                  (std::vector<std::string>{"Area", "Fractality", "FractalityError"}));
        EXPECT_EQ(some.GetFrame(region).GetDouble("Fractality", -1), 1.25);
    }

    // With every parameter off the regions themselves remain, each with no slots.
    zvkQZRParameterOptions allOff;
    for (int parameter = 0; parameter < zvkQZRParameters::GetCount(); ++parameter)
        allOff.SetUsed(parameter, false);
    const zvkFrame none = zvkAnalysisResultFrame(image, sectors, 1, allOff);
    EXPECT_EQ(slotNames(none), (std::vector<std::string>{"WholeImage", "Sector0"}));
    EXPECT_EQ(none.GetFrame("WholeImage").GetSlotCount(), 0u);
    EXPECT_EQ(none.GetFrame("Sector0").GetSlotCount(), 0u);
}
