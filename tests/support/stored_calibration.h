#pragma once
// A calibration of 320 x 240 captures with a glow radius of 60, stored in the
// user's settings where the calibration program leaves it.
#include "foundation/reg_file.h"

inline void StoreCalibration()
{
    zvkRegFile stored("HKEY_CURRENT_USER", "calibration", 1, "Common");
    stored.AddInt("version", 4);
    stored.AddInt("min_noise", 12);
    stored.AddInt("max_noise", 180);
    stored.AddInt("radius", 60);
    stored.AddInt("width", 320);
    stored.AddInt("height", 240);
    stored.AddString("path", "/captures");
    stored.AddString("qzr_images", "a.bmp|20080101T120000|1.5|2|3");
    stored.Save();
}
