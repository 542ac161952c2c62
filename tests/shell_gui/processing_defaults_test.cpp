/*
 * Compares three global processing defaults with expected values without setting them first; the
 * expected view scheme is a default-built one with the energy palette colouring.
 */
#include "shell/processing_defaults.h"

#include <gtest/gtest.h>

// The toolkit initialised its modules before the tests started.
TEST(ProcessingDefaults, ModuleSetsTheProgramDefaultsAtStart)
{
    EXPECT_EQ(zvkDefaultCenteringMethod,
              zvkQZRCenteringMethodParameters(zvkQZRCenteringMethodByInnerContour, 159, 119));
    zvkQZRViewSchemeParameters scheme;
    scheme.coloringType = zvkQZRColoringTypeEnergyPalette;
    EXPECT_EQ(zvkDefaultViewScheme, scheme);
    EXPECT_EQ(zvkDefaultNoiseFilter, zvkQZRNoiseFilterParameters());
}
