// libFuzzer target: any bytes loaded as a binary frame file must load or fail
// cleanly, and a frame that loads must be readable whole.
#include "tests/fuzz/frame_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    frame_fuzz::load(data, size, 1);
    return 0;
}
