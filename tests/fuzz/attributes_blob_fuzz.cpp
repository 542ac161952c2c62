// libFuzzer target: any bytes read as an attributes blob must read or fail
// cleanly; a blob that reads must be written again as one that reads, and
// after one such round the bytes must not change any more.
#include "imaging/qzr_attributes.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

std::string rewritten(const std::string& blob)
{
    zvkQZRAttributes attributes;
    if (!attributes.FromString(blob))
        __builtin_trap();
    return attributes.ToString(true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zvkQZRAttributes attributes;
    if (!attributes.FromString(std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    if (!std::isfinite(attributes.GetAngle()))
        __builtin_trap();
    zvkQZRSectorSet sectors;
    sectors.Divide(8, attributes.GetAngle(), 6.283185307179586);
    sectors.FindSector(attributes.GetAngle());

    const std::string once = attributes.ToString(true);
    if (attributes.IsEmpty() != once.empty())
        __builtin_trap();
    if (once.empty())
        return 0;
    const std::string twice = rewritten(once);
    if (rewritten(twice) != twice)
        __builtin_trap();
    return 0;
}
