#pragma once
// The tests of a suite share one process. So that no test sees what another
// left behind, every test gets a registry folder of its own, and the
// environment and the C library's locale are put back as they were after
// each test and after each suite.
void isolateEachTest();
