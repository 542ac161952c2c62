// libFuzzer target: any bytes taken as a packed DIB must build a picture or
// leave the image empty, and a picture that is built must be readable whole.
#include "imaging/image.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zvkImage image;
    image.FromPackedDIB(data, size, false);
    if (image.IsEmpty())
        return 0;
    if (image.GetBitCount() != 8 && image.GetBitCount() != 24)
        __builtin_trap();
    int sum = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x)
            sum += image.GetGreyValue(x, y);
    }
    zvkImage grey = image.GetResized(image.GetWidth() * 2 % 97 + 1, image.GetHeight() % 89 + 1);
    grey.ConvertToGrey();
    image.ConvertToGrey();
    return sum < 0 ? 1 : 0;
}
