// Tests never see or change the settings of the user who runs them: the
// process keeps its registry in a temporary folder of its own, and every test
// in one of its own (test_isolation.h).
#include "tests/support/temp_dir.h"
#include "tests/support/test_isolation.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    TempDir registryDir;
    setenv("ROSTRIX_REGISTRY_DIR", registryDir.path().c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    isolateEachTest();
    return RUN_ALL_TESTS();
}
