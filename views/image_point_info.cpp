/*
 * Lists what the panel tells about one image pixel as dictionary keys with integer arguments, in
 * display order. The semi-axes and the sector get a line only when present. Since translation is
 * left to the caller, the only ready-made text here is the sector description in the suffix.
 */
#include "views/image_point_info.h"

#include "uikit/markup_escape.h"
#include "views/image_panel_geometry.h"

std::vector<zvkPointInfoLine> zvkPointInfoLines(const zvkPointInfoValues& v)
{
    std::vector<zvkPointInfoLine> lines;
    // Pixels count from 0 inside the program and from 1 on display, so column 0 is shown as 1.
    lines.push_back({"PointPosition", {{"x", v.column + 1}, {"y", v.row + 1}}, {}});
    lines.push_back({"CenterPosition", {{"x", v.centreX + 1}, {"y", v.centreY + 1}}, {}});
    lines.push_back({"EllipseOrientation", {{"Angle", zvkWholeDegrees(v.schemeAngle)}}, {}});
    if (v.semiaxisA > 0 && v.semiaxisB > 0)
        lines.push_back({"EllipseSemiaxes", {{"MajorSemiaxis", v.semiaxisB}, {"MinorSemiaxis", v.semiaxisA}}, {}});
    lines.push_back({"PointAngle", {{"Angle", zvkWholeDegrees(v.pointAngle)}}, {}});
    // The cast drops any fraction, so the distance has to arrive already rounded.
    lines.push_back({"PointDistance", {{"Distance", static_cast<int>(v.distance)}}, {}});
    lines.push_back({"PointIntensity", {{"Intensity", v.intensity}}, {}});
    // Sector 0 is a real sector, shown as 1; only negative values mean none.
    if (v.sector >= 0) {
        zvkPointInfoLine line{"SectorNumber", {{"SectorNumber", v.sector + 1}}, {}};
        // Descriptions come from sector files: no markup of theirs may act.
        if (!v.sectorDescription.empty()) {
            line.suffix = " (";
            line.suffix += zvkMarkupEscape(v.sectorDescription);
            line.suffix += ")";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
