/*
 * Checks that zvkIsDebugMode passes on the installed object's answer and gives false with none
 * installed. DebugServices installs itself while it lives, so each loop pass starts and ends
 * without one.
 */
#include "uikit/application_services.h"

#include <gtest/gtest.h>

namespace {

struct DebugServices : zvkApplicationServices {
    explicit DebugServices(bool debugMode) : debug(debugMode) { zvkSetApplicationServices(this); }
    ~DebugServices() override { zvkSetApplicationServices(nullptr); }
    void ShowHelp() override { }
    void SetExitCode(int) override { }
    bool IsDebugMode() const override { return debug; }
    bool debug;
};

} // namespace

TEST(ApplicationServices, DebugModeIsTheInstalledApplicationsAnswer)
{
    EXPECT_FALSE(zvkIsDebugMode());
    for (bool debug : {true, false}) {
        DebugServices services(debug);
        EXPECT_EQ(zvkIsDebugMode(), debug);
    }
    EXPECT_FALSE(zvkIsDebugMode());
}
