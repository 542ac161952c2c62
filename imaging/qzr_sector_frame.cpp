// The frame form of a sector set, as captures keep it.
#include "foundation/frame.h"
#include "imaging/qzr_sector_set.h"

#include <cmath>

// Entries are taken by position, whatever their names, and the angles stay in radians as stored,
// without the turn into [0, 2π] that the sector constructor makes. A dropped entry moves the later
// sectors down by one index, and the result is still true.
bool zvkQZRSectorSet::ReadFromFrame(const zvkFrame& frame)
{
    Clear();
    std::vector<zvkQZRSector>& sectors = Detach().sectors;
    for (std::uint32_t i = 0; i < frame.GetSlotCount(); ++i) {
        const zvkFrame& entry = frame.GetFrame(zvkSlotPath(static_cast<std::int32_t>(i)));
        zvkQZRSector sector;
        // An entry without angles reads as 0 to 0, which is kept but contains no angle.
        sector.start = entry.GetDouble("start_angle", 0.0);
        sector.end = entry.GetDouble("end_angle", 0.0);
        sector.description = entry.GetString("description", "");
        // An angle that is no finite number stands for no direction.
        if (std::isfinite(sector.start) && std::isfinite(sector.end))
            sectors.push_back(std::move(sector));
    }
    return true;
}

zvkFrame zvkQZRSectorSet::WriteToFrame() const
{
    zvkFrame frame("Frame");
    const std::vector<zvkQZRSector>& sectors = GetData().sectors;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        zvkFrame entry("Frame");
        entry.SetDouble("start_angle", sectors[i].start, "");
        entry.SetDouble("end_angle", sectors[i].end, "");
        entry.SetString("description", sectors[i].description, "");
        // The number gives each entry a name of its own, from Sector0 on.
        frame.SetFrame("Sector" + std::to_string(i), entry, "");
    }
    return frame;
}
