/*
 * Builds a scale whose zones refer to shared styles by index: adding zones with styles A, B, A
 * stores two styles and the indices 0, 1, 0.
 */
#include "charts/scale.h"

#include <algorithm>

zvkScale::zvkScale(const std::string& scaleName, const std::string& scaleTitle) : title(scaleTitle), name(scaleName)
{
}

bool zvkScale::AddZone(const zvkZoneStyle& style, const zvkRange& range)
{
    auto found = std::find(styles.begin(), styles.end(), style);
    if (found == styles.end()) {
        styles.push_back(style);
        found = styles.end() - 1;
    }
    zones.push_back({range.from, range.to, static_cast<int>(found - styles.begin())});
    return true;
}
