/*
 * Checks the entries of the region choice: the whole image first, then the sectors in order, in
 * both languages. Sector i of the set therefore stands at entry i + 1 and carries that number in
 * its text.
 */
#include "views/analysis_region_texts.h"

#include "foundation/language.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Covers a plain description, an empty one and one with markup characters. The angles do not
// appear in the texts.
zvkQZRSectorSet threeSectors()
{
    zvkQZRSectorSet sectors;
    sectors.Append(zvkQZRSector(0.0, 1.0, "Heart"));
    sectors.Append(zvkQZRSector(1.0, 2.0, ""));
    sectors.Append(zvkQZRSector(2.0, 3.0, "Liver ~b~"));
    return sectors;
}

} // namespace

TEST(AnalysisRegionTexts, WholeImageThenNumberedSectorsWithDescriptions)
{
    ModalRecorder recorder;
    ASSERT_TRUE(zvkSetLanguage(0));
    // An empty set still offers the whole image, so the choice is never empty.
    EXPECT_EQ(zvkAnalysisRegionTexts(zvkQZRSectorSet()), (std::vector<std::string>{"Whole QZR Image"}));
    // The choice shows plain text: a description is taken as it is.
    EXPECT_EQ(zvkAnalysisRegionTexts(threeSectors()),
              (std::vector<std::string>{"Whole QZR Image", "Sector 1 (Heart)", "Sector 2", "Sector 3 (Liver ~b~)"}));
    ASSERT_TRUE(zvkSetLanguage(1));
    EXPECT_EQ(zvkAnalysisRegionTexts(threeSectors()),
              (std::vector<std::string>{"Всё QZR-изображение", "Сектор 1 (Heart)", "Сектор 2",
                                        "Сектор 3 (Liver ~b~)"}));
    zvkSetLanguage(0);
    EXPECT_TRUE(recorder.messages().empty());
}
