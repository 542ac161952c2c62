/*
 * Builds the name and value pairs that describe an image, in display order. Names are looked up in
 * the dictionary, while values are put together here as plain text. Facts that are not known are
 * left out as whole rows, so the number of rows varies and a row's index does not identify its
 * content.
 */
#include "views/image_information_rows.h"

#include "foundation/date_time.h"
#include "foundation/translated_string.h"
#include "views/image_panel_geometry.h"

namespace {

constexpr const char* dictionary = "tr_QZRImageAnalysisPanel";

// "(first, second)" or "first, second".
std::string pairText(int first, int second, bool parenthesised)
{
    std::string text = parenthesised ? "(" : "";
    text += std::to_string(first);
    text += ", ";
    text += std::to_string(second);
    if (parenthesised)
        text += ")";
    return text;
}

} // namespace

std::vector<zvkInformationRow> zvkImageInformationRows(const zvkQZRAttributes& attributes,
                                                       const boost::posix_time::ptime& captureTime, int width,
                                                       int height)
{
    std::vector<zvkInformationRow> rows;
    // Takes the value by value and moves it into the row, so a temporary or a moved string is not
    // copied.
    const auto add = [&rows](const char* key, std::string value) {
        rows.push_back({zvkTranslate(dictionary, key), std::move(value)});
    };
    if (zvkIsValidDateTime(captureTime))
        add("InfoCreationDateTime", zvkDateTimeToText(captureTime));
    if (zvkQZRAttributes::IsValidDeviceModel(attributes.GetDeviceModel()))
        add("InfoQZRDeviceModel", attributes.GetDeviceModel().GetDisplayName());
    add("InfoImageSize", pairText(width, height, true));
    const zvkPoint& centre = attributes.GetCentre();
    // The stored centre counts from 0: a centre at (0, 0) is shown as "(1, 1)".
    add("InfoCenterPosition", pairText(centre.x + 1, centre.y + 1, true));
    // The angle is in radians: π/2 gives "90" before the degree sign is added.
    std::string orientation = std::to_string(zvkWholeDegrees(attributes.GetAngle()));
    orientation += "\u00b0";
    add("InfoEllipseOrientation", std::move(orientation));
    const zvkQZREllipseSemiaxes& semiaxes = attributes.GetEllipseSemiaxes();
    // Both must be positive, otherwise there is no row; b goes before a, without parentheses.
    if (semiaxes.a > 0 && semiaxes.b > 0)
        add("InfoEllipseSemiaxes", pairText(semiaxes.b, semiaxes.a, false));
    return rows;
}
