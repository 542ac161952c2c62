#pragma once
// The drawn portrait that the sample subjects name as their photo.
#include <cstdint>
#include <vector>

// A 120 x 150 head-and-shoulders drawing as PNG bytes; the same bytes on
// every run. Needs the toolkit's PNG handler. Empty when it cannot be encoded.
std::vector<std::uint8_t> DrawDemoPortrait(bool female);
