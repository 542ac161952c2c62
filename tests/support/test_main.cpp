// Every test process keeps its registry in a temporary folder of its own, so
// tests never see or change the settings of the user who runs them.
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    TempDir registryDir;
    setenv("ROSTRIX_REGISTRY_DIR", registryDir.path().c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
