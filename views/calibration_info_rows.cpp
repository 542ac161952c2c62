/*
 * Turns a calibration record into ready-made table rows, each a list of cell texts with a mark for
 * a broken limit. One function yields label and value pairs for the record as a whole, the other a
 * row per calibration image. Texts and marks are computed from the same errors and limits, through
 * the shared formatting functions. Both functions return an empty list for an invalid record
 * before reading anything else from it.
 */
#include "views/calibration_info_rows.h"

#include "foundation/date_time.h"
#include "foundation/number_format.h"
#include "foundation/translated_string.h"
#include "imaging/qzr_attributes.h"
#include "views/calibration_value_format.h"

namespace {

constexpr const char* dictionary = "tr_QZRCalibrationInfoPanel";

std::string decimal(std::int32_t value)
{
    zvkNumberFormat format;
    format.value = value;
    return format.Format();
}

std::string decimal(std::uint32_t value)
{
    zvkUnsignedNumberFormat format;
    format.value = value;
    return format.Format();
}

zvkCalibrationRow labelledRow(const char* key, std::string value)
{
    return {{zvkTranslate(dictionary, key), std::move(value)}, false};
}

// The text and the mark come from the same pair of numbers, so they must be changed together. An
// error of 4 against a limit of 5 gives an unmarked row, an error of 6 a marked one.
zvkCalibrationRow errorRow(const char* key, double error, double limit)
{
    return {{zvkTranslate(dictionary, key), zvkFormatLimitValue(error, limit)}, zvkIsOverLimit(error, limit)};
}

} // namespace

std::vector<zvkCalibrationRow> zvkCalibrationValueRows(const zvkQZRCalibration& calibration, bool debugMode)
{
    std::vector<zvkCalibrationRow> rows;
    if (!calibration.IsValid())
        return rows;
    // The dates, the device model and the errors are added only under conditions, so a row's
    // position does not tell which value it holds.
    if (zvkIsValidDateTime(calibration.calibrationTime))
        rows.push_back(labelledRow("LblCalibrationDateTime", zvkDateTimeToText(calibration.calibrationTime)));
    if (zvkIsValidDateTime(calibration.latestCaptureTime))
        rows.push_back(labelledRow("LblCaptureDateTime", zvkDateTimeToText(calibration.latestCaptureTime)));
    if (zvkQZRAttributes::IsValidDeviceModel(calibration.deviceModel))
        rows.push_back(labelledRow("LblCalibrationDeviceModel", calibration.deviceModel.GetDisplayName()));
    rows.push_back(labelledRow("LblQZRImagesPath", calibration.path));
    if (!calibration.deviceModel.IsDaskor() || debugMode) {
        const double radiusLimit = zvkQZRCalibration::GetRadiusErrorLimit();
        // The series' intensity error keeps to the area error's limit.
        const double areaLimit = zvkQZRCalibration::GetAreaErrorLimit();
        rows.push_back(errorRow("LblRadiusRelError", calibration.radiusError, radiusLimit));
        rows.push_back(errorRow("LblAreaRelError", calibration.areaError, areaLimit));
        rows.push_back(errorRow("LblIntensityRelError", calibration.intensityError, areaLimit));
    }
    std::string size = decimal(calibration.width);
    size += " x ";
    size += decimal(calibration.height);
    rows.push_back(labelledRow("LblImageSize", size));
    // The record's own width and height are passed to the scaling calls below, so the radius and
    // the area belong to the image size shown in the row above.
    const int width = static_cast<int>(calibration.width);
    const int height = static_cast<int>(calibration.height);
    rows.push_back(labelledRow("LblRadius", decimal(calibration.GetScaledRadius(width, height))));
    // Read once and used twice: the threshold area is the one for this noise level, and the same
    // level is then shown as the threshold intensity.
    const int noiseLevel = calibration.GetNoiseLevel();
    rows.push_back(labelledRow("LblThresholdArea", decimal(calibration.GetScaledArea(noiseLevel, width, height))));
    rows.push_back(labelledRow("LblThresholdIntensity", decimal(noiseLevel)));
    return rows;
}

std::vector<zvkCalibrationRow> zvkCalibrationImageRows(const zvkQZRCalibration& calibration)
{
    std::vector<zvkCalibrationRow> rows;
    if (!calibration.IsValid())
        return rows;
    for (int index = 0; index < static_cast<int>(calibration.images.size()); ++index) {
        const double radiusError = calibration.GetImageRadiusError(index);
        const double areaError = calibration.GetImageAreaError(index);
        const double intensityError = calibration.GetImageIntensityError(index);
        const double radiusLimit = zvkQZRCalibration::GetImageRadiusErrorLimit();
        const double areaLimit = zvkQZRCalibration::GetImageAreaErrorLimit();
        const double intensityLimit = zvkQZRCalibration::GetImageIntensityErrorLimit();
        zvkCalibrationRow row;
        // The order of the cells fixes the columns, so a new cell has to match the table that
        // shows these rows.
        row.cells = {calibration.GetImageName(index), zvkDateTimeToText(calibration.GetImageTime(index)),
                     zvkFormatToleranceValue(radiusError, radiusLimit), zvkFormatToleranceValue(areaError, areaLimit),
                     zvkFormatToleranceValue(intensityError, intensityLimit)};
        // One broken limit marks the whole row: errors of 1, 7 and 2 against limits of 5 mark it
        // because of the second. Each error is compared with the limit printed in its own cell.
        row.overLimit = zvkIsOverLimit(radiusError, radiusLimit) || zvkIsOverLimit(areaError, areaLimit) ||
            zvkIsOverLimit(intensityError, intensityLimit);
        rows.push_back(std::move(row));
    }
    return rows;
}
