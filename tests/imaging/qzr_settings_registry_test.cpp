// The three processing-settings records in the test's own registry.
#include "foundation/reg_file.h"
#include "imaging/qzr_centering_method_parameters.h"
#include "imaging/qzr_noise_filter_parameters.h"
#include "imaging/qzr_view_scheme_parameters.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each test keeps to a key of its own, also when the tests share a process.
std::string ownBasePath()
{
    // NoiseFilterRoundTrip, for example, gets "containers\NoiseFilterRoundTrip".
    // current_test_info() is null outside a running test, so call this from a test's body only.
    return std::string("containers\\") + testing::UnitTest::GetInstance()->current_test_info()->name();
}

// Values as another program may have left them: no range applies.
void writeStoredInt(const std::string& path, const std::string& name, int value)
{
    zvkRegFile file("HKCU", path, 0, "");
    file.AddInt(name, value);
    file.Save();
}

int readStoredInt(const std::string& path, const std::string& name, int scope = 0, const std::string& section = "")
{
    zvkRegFile file("HKCU", path, scope, section);
    // No check in these tests expects -12345, so a value that the load leaves untouched fails the
    // comparison instead of passing for a stored 0.
    file.AddInt(name, -12345);
    file.Load();
    return file.GetInt(name);
}

// Compares the seven stored settings one by one instead of using ==, because the records compared
// may differ in computed fields, margins and row spans.
void expectSameSetting(const zvkQZRNoiseFilterParameters& actual, const zvkQZRNoiseFilterParameters& expected)
{
    EXPECT_EQ(actual.absoluteNoiseLevel, expected.absoluteNoiseLevel);
    EXPECT_EQ(actual.relativeNoiseLevel, expected.relativeNoiseLevel);
    EXPECT_EQ(actual.useRelativeNoiseLevel, expected.useRelativeNoiseLevel);
    EXPECT_EQ(actual.baseLevelType, expected.baseLevelType);
    EXPECT_EQ(actual.minimalFragmentArea, expected.minimalFragmentArea);
    EXPECT_EQ(actual.workRadius, expected.workRadius);
    EXPECT_EQ(actual.makeIntensityCorrection, expected.makeIntensityCorrection);
}

// Several values sit on the upper limit that the range tests step over: 255 against 256 for the
// absolute level, 307200 against 307201 for the area, and 1000 against 1001 for the radius.
zvkQZRNoiseFilterParameters changedNoiseFilter()
{
    zvkQZRNoiseFilterParameters filter;
    filter.absoluteNoiseLevel = 255;
    filter.relativeNoiseLevel = 500;
    filter.useRelativeNoiseLevel = false;
    filter.baseLevelType = 2;
    filter.minimalFragmentArea = 307200;
    filter.workRadius = 1000;
    filter.makeIntensityCorrection = false;
    return filter;
}

} // namespace

TEST(QZRSettingsRegistry, ProgramDefaults)
{
    EXPECT_EQ(zvkQZRNoiseFilterParameters::GetProgramDefault(), zvkQZRNoiseFilterParameters());
    EXPECT_EQ(zvkQZRCenteringMethodParameters::GetProgramDefault(), zvkQZRCenteringMethodParameters(2, 159, 119));
    const zvkQZRViewSchemeParameters scheme = zvkQZRViewSchemeParameters::GetProgramDefault();
    EXPECT_EQ(scheme.coloringType, zvkQZRColoringTypeEnergyPalette);
    EXPECT_TRUE(scheme.showNoise && scheme.showEllipse && scheme.showSectors);
    EXPECT_FALSE(scheme.showSplineCurves || scheme.isCaptureMode || scheme.isListView);
}

TEST(QZRSettingsRegistry, NoiseFilterRoundTrip)
{
    const std::string basePath = ownBasePath();
    const zvkQZRNoiseFilterParameters saved = changedNoiseFilter();
    EXPECT_TRUE(saved.SaveToRegistry(basePath, 0, ""));
    // Read through zvkRegFile instead of the record's own loader, so a wrong key or value name
    // that saving and loading had in common would still be noticed.
    EXPECT_EQ(readStoredInt(basePath + "\\attributes\\noise_filter", "work_radius"), 1000);

    // Computed fields, margins and row spans are not the registry's.
    zvkQZRNoiseFilterParameters loaded;
    loaded.noiseLevel = 7;
    loaded.baseLevel = 8;
    loaded.topMargin = 3;
    loaded.BuildFullRowSpans(2, 2);
    // The fallback is a default record on purpose: with changedNoiseFilter() here, the comparison
    // would hold even if nothing had been loaded.
    EXPECT_TRUE(loaded.LoadFromRegistry(zvkQZRNoiseFilterParameters(), basePath, 0, ""));
    expectSameSetting(loaded, saved);
    EXPECT_EQ(loaded.noiseLevel, 7u);
    EXPECT_EQ(loaded.baseLevel, 8u);
    EXPECT_EQ(loaded.topMargin, 3);
    EXPECT_EQ(loaded.rowSpans.size(), 2u);
}

TEST(QZRSettingsRegistry, CenteringMethodAndViewSchemeRoundTrip)
{
    const std::string basePath = ownBasePath();
    // The arguments are method, x and y. A negative x and a large y come back unchanged, so the
    // coordinates are not held to the size of a picture.
    const zvkQZRCenteringMethodParameters centering(zvkQZRCenteringMethodCenterOfDrop, -40, 100000);
    EXPECT_TRUE(centering.SaveToRegistry(basePath, 0, ""));
    zvkQZRCenteringMethodParameters loadedCentering;
    EXPECT_TRUE(
        loadedCentering.LoadFromRegistry(zvkQZRCenteringMethodParameters::GetProgramDefault(), basePath, 0, ""));
    EXPECT_EQ(loadedCentering, centering);

    zvkQZRViewSchemeParameters scheme;
    scheme.coloringType = zvkQZRColoringTypeBluePalette;
    scheme.showNoise = false;
    scheme.showSectors = false;
    scheme.showSplineCurves = true;
    scheme.isListView = true;
    EXPECT_TRUE(scheme.SaveToRegistry(basePath, 0, ""));
    zvkQZRViewSchemeParameters loadedScheme;
    EXPECT_TRUE(loadedScheme.LoadFromRegistry(zvkQZRViewSchemeParameters::GetProgramDefault(), basePath, 0, ""));
    EXPECT_EQ(loadedScheme, scheme);

    // Every record keeps to its own sub-key.
    EXPECT_EQ(readStoredInt(basePath + "\\attributes\\centering_method", "specified_center_y"), 100000);
    // The colouring type is stored as its number: 4 for the blue palette and, as the next test
    // shows, 5 for the energy palette.
    EXPECT_EQ(readStoredInt(basePath + "\\attributes\\view_scheme", "coloring_type"), 4);
}

TEST(QZRSettingsRegistry, EmptyBasePathScopeAndSection)
{
    // All three records are saved with scope 1 and section "Common", and the readings below must
    // name the same pair to find them. Their keys start directly with "attributes", with no
    // separator in front.
    EXPECT_TRUE(changedNoiseFilter().SaveToRegistry("", 1, "Common"));
    EXPECT_TRUE(zvkQZRCenteringMethodParameters(3, 1, 2).SaveToRegistry("", 1, "Common"));
    EXPECT_TRUE(zvkQZRViewSchemeParameters::GetProgramDefault().SaveToRegistry("", 1, "Common"));
    EXPECT_EQ(readStoredInt("attributes\\noise_filter", "relative_noise_level", 1, "Common"), 500);
    EXPECT_EQ(readStoredInt("attributes\\centering_method", "method", 1, "Common"), 3);
    EXPECT_EQ(readStoredInt("attributes\\view_scheme", "coloring_type", 1, "Common"), 5);

    // Nothing went to the program's own key.
    zvkQZRCenteringMethodParameters centering;
    // The record saved above was (3, 1, 2) and the default is (2, 159, 119), so getting the
    // default back shows that scope 0 does not see what was saved under scope 1.
    centering.LoadFromRegistry(zvkQZRCenteringMethodParameters::GetProgramDefault(), "", 0, "");
    EXPECT_EQ(centering, zvkQZRCenteringMethodParameters::GetProgramDefault());
}

TEST(QZRSettingsRegistry, MissingValuesLoadAsTheDefaultsRecord)
{
    zvkQZRNoiseFilterParameters filter;
    // The return value is left unchecked here, so the test settles only what the fields hold after
    // loading from a missing key, not what the call reports.
    filter.LoadFromRegistry(changedNoiseFilter(), "nowhere", 0, "");
    expectSameSetting(filter, changedNoiseFilter());

    zvkQZRCenteringMethodParameters centering;
    centering.LoadFromRegistry({5, 7, 8}, "nowhere", 0, "");
    EXPECT_EQ(centering, zvkQZRCenteringMethodParameters(5, 7, 8));

    zvkQZRViewSchemeParameters scheme;
    scheme.LoadFromRegistry(zvkQZRViewSchemeParameters::GetProgramDefault(), "nowhere", 0, "");
    EXPECT_EQ(scheme, zvkQZRViewSchemeParameters::GetProgramDefault());
}

TEST(QZRSettingsRegistry, OutOfRangeValuesLoadAsTheDefaultsRecord)
{
    const std::string basePath = ownBasePath();
    const std::string noiseKey = basePath + "\\attributes\\noise_filter";
    // Each number is one that the loader refuses, such as 256 where 255 is still accepted, and
    // each is refused by itself in favour of the same field of the defaults record.
    const std::vector<std::pair<const char*, int>> stored = {
        {"base_level_type", 7},        {"relative_noise_level", 600}, {"absolute_noise_level", 256},
        {"minimal_fragment_area", -1}, {"work_radius", 1001},
    };
    for (const auto& [name, value] : stored)
        writeStoredInt(noiseKey, name, value);
    zvkQZRNoiseFilterParameters filter;
    // The replacement comes from the record passed in: the refused relative level of 600 loads as
    // 500, not as the fixed 100 that saving would put in its place.
    filter.LoadFromRegistry(changedNoiseFilter(), basePath, 0, "");
    expectSameSetting(filter, changedNoiseFilter());

    writeStoredInt(basePath + "\\attributes\\centering_method", "method", 9);
    writeStoredInt(basePath + "\\attributes\\centering_method", "specified_center_x", -7);
    zvkQZRCenteringMethodParameters centering;
    centering.LoadFromRegistry(zvkQZRCenteringMethodParameters::GetProgramDefault(), basePath, 0, "");
    // Three outcomes in one load: method 9 is refused and becomes 2, the stored x of -7 is kept,
    // and y, which was never stored, becomes 119.
    EXPECT_EQ(centering, zvkQZRCenteringMethodParameters(2, -7, 119));

    writeStoredInt(basePath + "\\attributes\\view_scheme", "coloring_type", 6);
    zvkQZRViewSchemeParameters scheme;
    scheme.LoadFromRegistry(zvkQZRViewSchemeParameters::GetProgramDefault(), basePath, 0, "");
    EXPECT_EQ(scheme.coloringType, zvkQZRColoringTypeEnergyPalette);
}

TEST(QZRSettingsRegistry, OutOfRangeSettingsAreSavedAsFixedDefaults)
{
    const std::string basePath = ownBasePath();
    zvkQZRNoiseFilterParameters filter = changedNoiseFilter();
    filter.relativeNoiseLevel = 600;
    filter.baseLevelType = 9;
    filter.absoluteNoiseLevel = 300;
    filter.minimalFragmentArea = 307201;
    // This value does not fit a signed 32-bit integer, where it would turn negative, so the range
    // has to be applied before or despite the conversion to the stored type.
    filter.workRadius = 4000000000u;
    filter.SaveToRegistry(basePath, 0, "");
    zvkQZRNoiseFilterParameters loaded;
    // The fallback differs from the fixed defaults in all five changed fields, 500 against 100 for
    // the relative level, for example. Had the save written the bad numbers, the load would have
    // refused them and returned the fallback's values.
    loaded.LoadFromRegistry(changedNoiseFilter(), basePath, 0, "");
    zvkQZRNoiseFilterParameters expected = changedNoiseFilter();
    expected.relativeNoiseLevel = 100;
    expected.baseLevelType = 4;
    expected.absoluteNoiseLevel = 30;
    expected.minimalFragmentArea = 30;
    expected.workRadius = 0;
    expectSameSetting(loaded, expected);

    zvkQZRCenteringMethodParameters(9, 1, 2).SaveToRegistry(basePath, 0, "");
    // Saving turns method 9 into 0, whereas loading a stored 9 gives the method of the defaults
    // record.
    EXPECT_EQ(readStoredInt(basePath + "\\attributes\\centering_method", "method"), 0);

    zvkQZRViewSchemeParameters scheme;
    scheme.coloringType = -1;
    scheme.SaveToRegistry(basePath, 0, "");
    EXPECT_EQ(readStoredInt(basePath + "\\attributes\\view_scheme", "coloring_type"), 0);
}

TEST(QZRSettingsRegistry, SavesTellWhenTheStoreCannotBeWritten)
{
    const std::string basePath = ownBasePath();
    // The saves are kept as callables because each runs twice, first against a store that cannot
    // be written and then against the usual one. They capture basePath by reference, so it must
    // outlive the table.
    const struct {
        const char* record;
        std::function<bool()> save;
    } records[] = {
        {"noise filter", [&] { return changedNoiseFilter().SaveToRegistry(basePath, 0, ""); }},
        {"centering method", [&] { return zvkQZRCenteringMethodParameters(3, 1, 2).SaveToRegistry(basePath, 0, ""); }},
        {"view scheme", [&] { return zvkQZRViewSchemeParameters().SaveToRegistry(basePath, 0, ""); }},
    };
    TempDir dir;
    writeFileBytes(dir / "plain-file", "x");
    // Copied into a string at once, because the setenv call below may invalidate the pointer from
    // getenv. The variable must already be set when the test starts, since a string cannot be
    // built from null.
    const std::string kept = std::getenv("ROSTRIX_REGISTRY_DIR");
    // A folder that cannot be made, even by root.
    setenv("ROSTRIX_REGISTRY_DIR", (dir / "plain-file" / "registry").c_str(), 1);
    // EXPECT rather than ASSERT matters here: a failure must not leave the test before the
    // variable is put back, or later tests in the process would use the unusable folder.
    for (const auto& r : records)
        EXPECT_FALSE(r.save()) << r.record;
    setenv("ROSTRIX_REGISTRY_DIR", kept.c_str(), 1);
    // The same saves now succeed, which shows that the failures came from the folder and not from
    // the records.
    for (const auto& r : records)
        EXPECT_TRUE(r.save()) << r.record;
}
