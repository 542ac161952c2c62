/*
 * Checks the menu, title and error texts of the video and image windows in both languages, by
 * exact comparison. Plain texts come from a table, while those with arguments are built in the
 * test by naming each argument and its value. The language is a setting shared with other tests,
 * so it is switched before each pass and put back to English at the end.
 */
#include "foundation/language.h"
#include "foundation/translated_string.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The unnamed namespace keeps this type local, so another test source can have its own Text in the
// same program.
struct Text {
    const char* dictionary;
    const char* key;
    const char* english;
    const char* russian;
};

// Texts without arguments, then those with, filled in below.
const Text plainTexts[] = {
    {"tr_QZRVideoWindow", "PopupPrintCurrentFrame", "Print current frame...", "Печать текущего кадра..."},
    {"tr_QZRVideoWindow", "PopupPrintSelectedFrames", "Print selected frames...", "Печать выбранных кадров..."},
    {"tr_QZRVideoWindow", "PopupView", "View...", "Просмотр..."},
    {"tr_QZRVideoWindow", "PopupViewCurrentFrame", "View current frame...", "Просмотр текущего кадра..."},
    {"tr_QZRVideoWindow", "PrintingError", "Printing error", "Ошибка печати"},
    {"tr_QZRVideoWindow", "PrintingFramesInProgress", "Printing of frames is in progress...", "Идёт печать кадров..."},
    {"tr_QZRVideoWindow", "TitlePrintFrameRangeDialog", "Frame range for printing", "Диапазон кадров для печати"},
    {"tr_QZRVideoWindow", "TitlePreviewFrame", "Print preview", "Предварительный просмотр"},
    {"tr_QZRImageWindow", "PopupPrintImage", "Print images...", "Печать изображений..."},
    {"tr_QZRImageWindow", "PopupView", "View...", "Просмотр..."},
    {"tr_QZRImageWindow", "PrintingError", "Printing error", "Ошибка печати"},
    {"tr_QZRImageWindow", "TitlePreviewFrame", "Print preview", "Предварительный просмотр"},
};

TEST(VideoAndImageWindowTexts, EveryKeyInEnglishAndRussian)
{
    // The number passed to the switch also picks the expected column: 0 English, 1 Russian.
    for (const int language : {0, 1}) {
        ModalRecorder recorder;
        ASSERT_TRUE(zvkSetLanguage(language));
        for (const Text& text : plainTexts)
            EXPECT_EQ(zvkTranslate(text.dictionary, text.key), language == 0 ? text.english : text.russian)
                << text.dictionary << " " << text.key;

        const char* video = "tr_QZRVideoWindow";
        // This text is the same in both languages, so the expected value does not depend on the
        // pass.
        EXPECT_EQ(zvkTranslatedString(video, "LblPosition")
                      .SetArg("CurrentFrame", 7u)
                      .SetArg("TotalFramesNumber", 120u)
                      .GetText(),
                  "#7 (120)");
        // The number sign is part of the translation: 42 gives "#42" in English and "№42" in
        // Russian.
        EXPECT_EQ(zvkTranslatedString(video, "PrintedFrame").SetArg("FrameNumber", 42u).GetText(),
                  language == 0 ? "Frame #42" : "Кадр №42");
        // The file name is a value: its percent signs stay as they are.
        EXPECT_EQ(zvkTranslatedString(video, "CurrentFrameDialogTitle")
                      .SetArg("FileName", std::string("/data/100% a.avi"))
                      .SetArg("CurrentFrame", 5)
                      .SetArg("TotalFramesNumber", 12)
                      .GetText(),
                  language == 0 ? "/data/100% a.avi (Frame #5 from 12)" : "/data/100% a.avi (кадр №5 из 12)");
        // Looking up and filling in texts must not raise a message, even when the returned text is
        // right.
        EXPECT_TRUE(recorder.messages().empty());
    }
    ASSERT_TRUE(zvkSetLanguage(0));
}

} // namespace
