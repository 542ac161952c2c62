// libFuzzer target: any bytes read as a calibration blob must give a valid
// record or a reset one, and a record that is read must write a blob that
// reads back and is written as the same bytes.
#include "imaging/qzr_calibration.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view blob(reinterpret_cast<const char*>(data), size);
    zvkQZRCalibration calibration;
    if (!calibration.FromBinary(blob)) {
        if (!(calibration == zvkQZRCalibration()))
            __builtin_trap();
        return 0;
    }
    if (!calibration.IsValid()) {
        // An old version: no calibration.
        if (!(calibration == zvkQZRCalibration()))
            __builtin_trap();
        return 0;
    }
    std::int64_t sum = calibration.GetNoiseLevel() + calibration.GetScaledRadius(70000, 70000);
    for (int level = 0; level < zvkQZRCalibration::LevelCount; level += 51)
        sum += calibration.GetScaledArea(level, 641, 70000);

    const std::string written = calibration.ToBinary();
    zvkQZRCalibration again;
    // Bytes, not records: an error may be NaN.
    if (written.empty() || !again.FromBinary(written) || again.ToBinary() != written)
        __builtin_trap();
    return sum == 1 ? 1 : 0;
}
