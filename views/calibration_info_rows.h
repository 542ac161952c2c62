#pragma once
// The rows of the calibration panel's two tables: the calibration's values
// with the limits of its errors, and one row per calibration image with its
// own errors and their tolerances. A row is marked when one of its errors is
// over its limit.
#include "imaging/qzr_calibration.h"

#include <string>
#include <vector>

struct zvkCalibrationRow {
    std::vector<std::string> cells;
    bool overLimit = false;
};

// Label and value per row; none for a record that is not valid. The three
// errors of the series appear only for models other than Daskor's, or in
// debug mode.
std::vector<zvkCalibrationRow> zvkCalibrationValueRows(const zvkQZRCalibration& calibration, bool debugMode);

// File name, capture time, and the radius, sector-area and sector-intensity
// errors per image; none for a record that is not valid.
std::vector<zvkCalibrationRow> zvkCalibrationImageRows(const zvkQZRCalibration& calibration);
