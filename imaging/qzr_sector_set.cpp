/*
 * Reading goes through GetData, which yields the shared list or an empty one when the handle has
 * no block; changes go through Detach, so copies of the set keep their own view. Insert and Remove
 * test the index before detaching, so a call that does nothing leaves the sharing alone. Divide
 * and Rotate store their angles normalized.
 */
#include "imaging/qzr_sector_set.h"

const zvkQZRSectorSet::InternalData& zvkQZRSectorSet::GetData() const
{
    static const InternalData empty;
    const InternalData* block = m_data.GetBlock();
    return block ? *block : empty;
}

std::uint32_t zvkQZRSectorSet::GetCount() const
{
    return static_cast<std::uint32_t>(GetData().sectors.size());
}

const zvkQZRSector& zvkQZRSectorSet::GetSector(std::uint32_t i) const
{
    return GetData().sectors[i];
}

zvkQZRSector& zvkQZRSectorSet::operator[](std::uint32_t i)
{
    // Detaches even if the caller only reads. The reference lasts until the list is next resized.
    return Detach().sectors[i];
}

void zvkQZRSectorSet::Append(const zvkQZRSector& sector)
{
    Detach().sectors.push_back(sector);
}

void zvkQZRSectorSet::Insert(std::uint32_t i, const zvkQZRSector& sector)
{
    if (i > GetCount())
        return;
    std::vector<zvkQZRSector>& sectors = Detach().sectors;
    sectors.insert(sectors.begin() + i, sector);
}

void zvkQZRSectorSet::Remove(std::uint32_t i)
{
    if (i >= GetCount())
        return;
    std::vector<zvkQZRSector>& sectors = Detach().sectors;
    sectors.erase(sectors.begin() + i);
}

void zvkQZRSectorSet::Clear()
{
    // Swapping with a temporary also releases the list's memory, which clear() would keep.
    std::vector<zvkQZRSector>().swap(Detach().sectors);
}

zvkQZRSector* zvkQZRSectorSet::Divide(std::uint32_t n, double start, double width)
{
    if (n == 0) {
        Clear();
        return nullptr;
    }
    std::vector<zvkQZRSector>& sectors = Detach().sectors;
    sectors.resize(n);
    start = zvkNormalizeAngle(start);
    width = zvkNormalizeAngle(width);
    sectors[0].start = start;
    for (std::uint32_t k = 1; k < n; ++k) {
        // Neighbours get the same value, so rounding opens no gap. With start 270°, width 180° and
        // n = 4, the third boundary is 405°, stored as 45°.
        const double boundary = zvkNormalizeAngle(start + (k * width) * (1.0 / n));
        sectors[k - 1].end = boundary;
        sectors[k].start = boundary;
    }
    sectors[n - 1].end = zvkNormalizeAngle(start + width);
    // resize keeps the sectors already there, along with their old descriptions.
    for (zvkQZRSector& sector : sectors)
        sector.description.clear();
    return &sectors[n - 1];
}

void zvkQZRSectorSet::Rotate(double angle)
{
    for (zvkQZRSector& sector : Detach().sectors) {
        sector.start = zvkNormalizeAngle(sector.start + angle);
        sector.end = zvkNormalizeAngle(sector.end + angle);
    }
}

std::int32_t zvkQZRSectorSet::FindSector(double angle) const
{
    angle = zvkNormalizeAngle(angle);
    const std::vector<zvkQZRSector>& sectors = GetData().sectors;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        if (sectors[i].Contains(angle))
            return static_cast<std::int32_t>(i);
    }
    return -1;
}
