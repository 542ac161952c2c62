// Every text of the calibration panel and the image and video viewers, in
// English and Russian.
#include "foundation/language.h"
#include "foundation/translated_string.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One expected translation: the dictionary and key to look up, and the exact text for each
// language.
struct Text {
    const char* dictionary;
    const char* key;
    const char* english;
    const char* russian;
};

// Shared by the calibration rows below and by the two calibration texts with arguments, which the
// test checks separately.
constexpr const char* calibration = "tr_QZRCalibrationInfoPanel";

// Only texts without arguments belong here, since the loop compares them as they come from the
// lookup, with nothing filled in. Punctuation counts: a missing colon or trailing dots would fail
// the comparison. To cover a new plain text, add a row; the test needs no change.
const Text plainTexts[] = {
    {calibration, "NoCalibrationData", "No calibration data", "Нет данных калибровки"},
    {calibration, "DependenceOfAreaOnNoiseLevel", "Dependence of the test-object's glow area on noise level",
     "Зависимость площади свечения тест-объекта от уровня шума"},
    {calibration, "NoiseLevelAxisTitle", "Noise level", "Уровень шума"},
    {calibration, "TestObjectAreaAxisTitle", "Area", "Площадь"},
    {calibration, "LblHeaderParameter", "Parameter", "Параметр"},
    {calibration, "LblHeaderValue", "Value", "Значение"},
    {calibration, "LblCalibrationDateTime", "Date and time of calibration", "Дата и время калибровки"},
    {calibration, "LblCaptureDateTime", "Date and time of QZR-images capture", "Дата и время съёмки QZR-изображений"},
    {calibration, "LblCalibrationDeviceModel", "QZR-device model:", "Модель QZR-прибора:"},
    {calibration, "LblQZRImagesPath", "Path to QZR-images files", "Путь к файлам QZR-изображений"},
    {calibration, "LblRadiusRelError", "Radius error", "Погрешность радиуса"},
    {calibration, "LblAreaRelError", "Area error", "Погрешность площади"},
    {calibration, "LblIntensityRelError", "Intensity error", "Погрешность интенсивности"},
    {calibration, "LblImageSize", "QZR-images size", "Размер QZR-изображений"},
    {calibration, "LblRadius", "Inner glow radius", "Внутренний радиус свечения"},
    {calibration, "LblThresholdArea", "Area", "Площадь"},
    {calibration, "LblThresholdIntensity", "Threshold intensity", "Пороговая интенсивность"},
    {calibration, "LblQZRImageFileName", "File name", "Имя файла"},
    {calibration, "LblQZRImageCaptureDateTime", "Date and time of capture", "Дата и время съёмки"},
    {calibration, "LblQZRImageRadiusRelError", "Inner radius irregularity", "Неравномерность внутреннего радиуса"},
    {calibration, "LblQZRImageSectorAreaRelError", "Area error", "Погрешность площади"},
    {calibration, "LblQZRImageSectorIntensityRelError", "Intensity error", "Погрешность интенсивности"},
    {"tr_QZRVideoDialog", "BtnOk", "OK", "ОК"},
    {"tr_QZRImageDialog", "BtnOk", "OK", "ОК"},
    {"tr_QZRImageDialog", "BtnSaveSpectrum", "Save spectrum...", "Сохранить спектр..."},
    {"tr_QZRImageDialog", "TitleSaveSpectrumDialog", "Save spectrum to file", "Сохранить спектр в файл"},
    {"tr_QZRImageDialog", "TextFiles", "Text files (*.txt)", "Текстовые файлы (*.txt)"},
};

} // namespace

// Goes through the same checks once per language, switching the language first and then looking up
// the table's rows and the texts with arguments.
TEST(ViewerTexts, EveryKeyInEnglishAndRussian)
{
    // 0 selects English and 1 Russian; the expected texts below are chosen by the same number.
    for (const int language : {0, 1}) {
        // A new recorder for each language keeps the messages of one pass out of the other. It
        // exists before the language is switched, so the switch is covered as well.
        ModalRecorder recorder;
        // Stops the test if the switch fails, as the texts would otherwise be compared with those
        // of the wrong language.
        ASSERT_TRUE(zvkSetLanguage(language));
        // A mismatch does not end the loop, so one run reports all wrong texts, each with its
        // dictionary and key.
        for (const Text& text : plainTexts)
            EXPECT_EQ(zvkTranslate(text.dictionary, text.key), language == 0 ? text.english : text.russian)
                << text.dictionary << " " << text.key;

        // The limit is passed as a finished string, so its two decimals come from the caller,
        // while the space and percent sign belong to the translated text.
        EXPECT_EQ(zvkTranslatedString(calibration, "ShouldBeLessThen").SetArg("Limit", std::string("5.00")).GetText(),
                  language == 0 ? "should be less then 5.00 %" : "должно быть меньше 5.00 %");
        EXPECT_EQ(zvkTranslatedString(calibration, "Tolerance").SetArg("Limit", std::string("8.00")).GetText(),
                  language == 0 ? "tolerance 8.00 %" : "допуск 8.00 %");
        // The file name is a value: its percent signs stay as they are.
        EXPECT_EQ(zvkTranslatedString("tr_QZRImageDialog", "FileWriteError")
                      .SetArg("FileName", std::string("/data/100% a.txt"))
                      .GetText(),
                  language == 0 ? "Error writing to file /data/100% a.txt.\n"
                                : "Ошибка записи в файл /data/100% a.txt.\n");
        // A text can be right and a message still have been raised on the way, so this is checked
        // apart from the comparisons.
        EXPECT_TRUE(recorder.messages().empty());
    }
    // The chosen language outlives the test, so English is restored for the tests that follow in
    // the same process.
    ASSERT_TRUE(zvkSetLanguage(0));
}
