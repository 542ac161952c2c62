/*
 * Checks the three outcomes of a translation error: a box that asks whether to continue, the end
 * of the program when the answer is No, and a line on standard error when there is no GUI.
 * ModalRecorder answers in place of the user; the last test makes none.
 */
#include "foundation/translation_error.h"
#include "tests/support/modal_recorder.h"

#include <gtest/gtest.h>

TEST(TranslationError, BoxAsksToContinue)
{
    ModalRecorder recorder;
    const std::string longName(5000, 'n');
    // The long name rules out a short fixed buffer, and the %s inside an argument must not be
    // formatted again.
    zvkTranslationError("DICTIONARY: %s\nERROR: %s", longName.c_str(), "%s is not a format here");
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.requests[0].kind, zvkTranslationErrorBoxKind);
    EXPECT_EQ(recorder.requests[0].caption, "Translation error");
    EXPECT_EQ(recorder.requests[0].text,
              "DICTIONARY: " + longName + "\nERROR: %s is not a format here\n\nContinue program execution?");
}

TEST(TranslationErrorDeathTest, NoEndsTheProgramAtOnce)
{
    // In this style the child process runs the test binary afresh, which avoids forking while
    // other threads run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ModalRecorder recorder(wxNO);
            zvkTranslationError("ERROR: %s", "stop");
        },
        "");
}

TEST(TranslationError, WithoutGuiWritesToStandardErrorAndContinues)
{
    testing::internal::CaptureStderr();
    zvkTranslationError("DICTIONARY: %s\nERROR: %s", "tr_Test", "missing");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Translation error: DICTIONARY: tr_Test\nERROR: missing\n");
}
