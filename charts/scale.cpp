#include "charts/scale.h"

#include <algorithm>

zvkScale::zvkScale(const std::string& name, const std::string& title)
    : title(title)
    , name(name)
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
