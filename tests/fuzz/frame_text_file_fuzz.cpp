// libFuzzer target: any bytes loaded as a text frame file must load or fail
// cleanly, and a frame that loads must be readable.
#include "tests/fuzz/frame_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    frame_fuzz::load(data, size, 0);
    return 0;
}
