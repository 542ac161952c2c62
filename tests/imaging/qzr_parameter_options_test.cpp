// The parameter options frame, and the display names of the parameters and
// of the image settings' values in English and Russian.
#include "imaging/qzr_image.h"
#include "imaging/qzr_parameter_names.h"
#include "imaging/qzr_parameter_options.h"

#include "foundation/language.h"
#include "foundation/translated_string.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

namespace {

using Keys = std::vector<std::string>;

// A new options frame has one slot per parameter, in the order of the parameter indices, so a
// parameter can be reached by index or by name. The expected values here are those the constructor
// writes, which differ from what is read when a slot is missing.
TEST(QZRParameterOptions, Defaults)
{
    const zvkQZRParameterOptions options;
    EXPECT_EQ(options.GetName(), "Frame");
    // Fatal, because the loop below and the literal indices in these tests rely on exactly 11
    // parameters.
    ASSERT_EQ(zvkQZRParameters::GetCount(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(options.IsUsed(i)) << i;
        EXPECT_EQ(options.GetSlotName(i), zvkQZRParameters::GetName(i)) << i;
    }
    EXPECT_TRUE(options.UsesSpecifiedIntervals());
    EXPECT_EQ(options.GetIntervalCount(), 10);
    // With specified intervals, entropy yields one result. Fractality, index 6, yields its error
    // as a second one.
    EXPECT_EQ(options.GetResultKeys("Entropy"), Keys{"Entropy"});
    EXPECT_EQ(options.GetResultKeys(6), (Keys{"Fractality", "FractalityError"}));
    EXPECT_EQ(options.GetResultKeys(0), Keys{"Area"});
    EXPECT_EQ(options.GetLabel("Area>IsUsed"), "");
    // The slots inside a parameter's frame, in their order.
    const zvkFrame& entropy = options.GetFrame("Entropy");
    ASSERT_EQ(entropy.GetSlotCount(), 4u);
    EXPECT_EQ(entropy.GetSlotName(0), "IsUsed");
    EXPECT_EQ(entropy.GetSlotName(1), "Structure");
    EXPECT_EQ(entropy.GetSlotName(2), "IntervalCount");
    EXPECT_EQ(entropy.GetSlotName(3), "EntropyType");
}

TEST(QZRParameterOptions, Changes)
{
    zvkQZRParameterOptions options;
    // Type 0 turns specified intervals off, and the number of intervals then becomes a result of
    // its own, EntropyIntervals. Type 1 turns them on again and the extra key goes.
    options.SetEntropyType(0);
    EXPECT_FALSE(options.UsesSpecifiedIntervals());
    EXPECT_EQ(options.GetResultKeys("Entropy"), (Keys{"Entropy", "EntropyIntervals"}));
    options.SetEntropyType(1);
    EXPECT_EQ(options.GetResultKeys("Entropy"), Keys{"Entropy"});
    options.SetIntervalCount(250);
    EXPECT_EQ(options.GetIntervalCount(), 250);

    options.SetUsed(4, false);
    // Index 4 and the name FormCoefficient lead to the same slot.
    EXPECT_FALSE(options.IsUsed(4));
    EXPECT_FALSE(options.IsUsed("FormCoefficient"));
    // An unknown name reads as used, yet it has no result keys, as checked below.
    EXPECT_TRUE(options.IsUsed("NoSuchParameter"));

    // Snapshot for showing that indices just outside 0 to 10 change nothing, including the flag of
    // parameter 4 switched off above.
    const zvkQZRParameterOptions before = options;
    options.SetUsed(11, false);
    options.SetUsed(-1, false);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(options.IsUsed(i), before.IsUsed(i)) << i;
    EXPECT_TRUE(options.GetResultKeys(11).empty());
    EXPECT_TRUE(options.GetResultKeys("NoSuchParameter").empty());

    // Missing slots read as their defaults.
    options.Remove("Entropy");
    // These fallbacks are not the constructor's values: without the Entropy slot the intervals are
    // unspecified and their count is 0, where a new frame has them specified and 10.
    EXPECT_FALSE(options.UsesSpecifiedIntervals());
    EXPECT_EQ(options.GetIntervalCount(), 0);
    EXPECT_TRUE(options.IsUsed("Entropy"));
}

struct Name {
    const char* key;
    const char* english;
    const char* russian;
};

// The first 11 entries must stand in the order of the parameter indices, since the test compares
// them by position. The last two, EntropyIntervals and FractalityError, are result keys without an
// index and are reached by key only.
const Name parameterNames[] = {
    {"Area", "Area", "Площадь"},
    {"NormalizedArea", "Area normalized", "Нормированная площадь"},
    {"AverageIntensity", "Average intensity", "Средняя интенсивность"},
    {"FragmentsNumber", "Number of fragments", "Количество фрагментов"},
    {"FormCoefficient", "Form coefficient", "Коэффициент формы"},
    {"Entropy", "Entropy by isoline", "Энтропия по изолинии"},
    {"Fractality", "Spatial fractality", "Пространственная фрактальность"},
    {"MeanIsolineRadius", "Mean radius of isoline", "Средний радиус изолинии"},
    {"NormRMSIsolineRadius", "Normalized RMS of isoline radius", "Нормированное СКО радиуса изолинии"},
    {"IsolineLength", "Length of isoline", "Длина изолинии"},
    {"AverageRadius", "Radius of inscribed circle", "Радиус вписанной окружности"},
    {"EntropyIntervals", "Entropy intervals count", "Число интервалов энтропии"},
    {"FractalityError", "Fractality RMS error", "СКО фрактальности"},
};

// Looked up by key alone, so the order is free. Each key is a key of the table above with
// ShortName added.
const Name shortParameterNames[] = {
    {"AreaShortName", "S", "S"},
    {"NormalizedAreaShortName", "S norm.", "S норм."},
    {"AverageIntensityShortName", "I avg.", "I ср."},
    {"FragmentsNumberShortName", "N frag.", "N фрагм."},
    {"FormCoefficientShortName", "K form", "К формы"},
    {"EntropyShortName", "E", "Э"},
    {"FractalityShortName", "F", "Ф"},
    {"MeanIsolineRadiusShortName", "R mean", "R ср."},
    {"NormRMSIsolineRadiusShortName", "R RMS", "R СКО"},
    {"IsolineLengthShortName", "L", "L"},
    {"AverageRadiusShortName", "R in.", "R впис."},
    {"EntropyIntervalsShortName", "E int.", "Э инт."},
    {"FractalityErrorShortName", "F err.", "Ф погр."},
};

// In this table and the two after it the position is the value passed to the name function. The
// key serves only to label a failure.
const Name centeringNames[] = {
    {"CenteringMethodCenterOfGravity", "In the center of gravity", "В центре тяжести"},
    {"CenteringMethodGeometricCenter", "In the center of the image", "В центре изображения"},
    {"CenteringMethodByInnerContour", "In the center of inner contour", "В центре внутреннего контура"},
    {"CenteringMethodByOuterContour", "In the center of outer contour", "В центре внешнего контура"},
    {"CenteringMethodSpecifiedPoint", "In the specified point", "В заданной точке"},
    {"CenteringMethodCenterOfDrop", "In the center of drop glow", "В центре капельного свечения"},
};

// Same numbering as baseLevelType in the noise filter, where 0 is mean plus RMS and 3 is the peak.
const Name baseLevelNames[] = {
    {"BaseLevelMeanPlusRMS", "Mean + RMS error", "Среднее + СКО"},
    {"BaseLevelMean", "Mean", "Среднее"},
    {"BaseLevelMedian", "Median", "Медиана"},
    {"BaseLevelPeak", "Peak", "Пик"},
    {"BaseLevelThreshold", "Threshold", "Порог"},
};

const Name coloringNames[] = {
    {"ColoringTypeOriginalImage", "Original image", "Исходное изображение"},
    {"ColoringTypeInvertedImage", "Inverted image", "Инвертированное изображение"},
    {"ColoringTypeIntensivePalette", "Intensive palette", "Интенсивная палитра"},
    {"ColoringTypeSolidPalette", "Solid palette", "Сплошная палитра"},
    {"ColoringTypeBluePalette", "Blue palette", "Синяя палитра"},
    {"ColoringTypeEnergyPalette", "Energy palette", "Энергетическая палитра"},
};

template <std::size_t count>
void expectNames(const Name (&names)[count], std::string (*name)(int), int language, int expectedCount)
{
    // The array reference lets the compiler deduce the table's size, so a value added to the
    // program without a row here fails. The assertion leaves only this helper, and the calling
    // test goes on with its next table.
    ASSERT_EQ(static_cast<int>(count), expectedCount);
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_EQ(name(static_cast<int>(i)), language == 0 ? names[i].english : names[i].russian) << names[i].key;
    // The first index past the end and -1 must both give an empty name.
    EXPECT_EQ(name(static_cast<int>(count)), "");
    EXPECT_EQ(name(-1), "");
}

TEST(QZRParameterNames, EveryKeyInEnglishAndRussian)
{
    for (const int language : {0, 1}) {
        // Made before the language is switched, so the check at the end of the loop covers the
        // switch as well as the lookups.
        ModalRecorder recorder;
        ASSERT_TRUE(zvkSetLanguage(language));
        // Stops at index 10. The two result keys after it are covered by the lookup by key that
        // follows.
        for (int i = 0; i < zvkQZRParameters::GetCount(); ++i) {
            EXPECT_EQ(zvkQZRParameters::GetName(i), parameterNames[i].key);
            EXPECT_EQ(zvkQZRParameters::GetTranslatedName(i),
                      language == 0 ? parameterNames[i].english : parameterNames[i].russian);
        }
        for (const Name& name : parameterNames) {
            EXPECT_EQ(zvkQZRParameters::Translate(name.key), language == 0 ? name.english : name.russian);
        }
        for (const Name& name : shortParameterNames)
            EXPECT_EQ(zvkTranslate("tr_QZRParameters", name.key), language == 0 ? name.english : name.russian);
        expectNames(centeringNames, zvkQZRImage::GetCenteringMethodName, language,
                    zvkQZRImage::GetCenteringMethodsCount());
        expectNames(baseLevelNames, zvkQZRImage::GetBaseLevelMethodName, language, zvkQZRBaseLevelMethodCount);
        expectNames(coloringNames, zvkQZRImage::GetColoringTypeName, language, zvkQZRImage::GetColoringTypesCount());
        EXPECT_TRUE(recorder.messages().empty());
    }
    // The language is shared by the whole process, so English, language 0, is put back.
    ASSERT_TRUE(zvkSetLanguage(0));
}

} // namespace
