/*
 * Tabulates the sines and cosines of a fan's rays and keeps up to four fans in a list shared by
 * all callers. ForSize moves the requested fan to the front, so the one dropped for a new size is
 * the least recently used.
 */
#include "imaging/qzr_ray_fan.h"

#include "imaging/qzr_sector.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// Pictures of a capture series share their size; a few more cover the views
// that show several series.
constexpr std::size_t keptFans = 4;

} // namespace

double zvkQZRRayFan::Angle(std::uint32_t k, std::uint32_t size)
{
    return zvkTwoPi * k / size;
}

zvkQZRRayFan::zvkQZRRayFan(std::uint32_t size)
    : m_size(size), m_sin(2 * static_cast<std::size_t>(size)), m_cos(2 * static_cast<std::size_t>(size))
{
    for (std::uint32_t k = 0; k < 2 * size; ++k) {
        const double angle = Angle(k, size);
        m_sin[k] = std::sin(angle);
        m_cos[k] = std::cos(angle);
    }
}

std::shared_ptr<const zvkQZRRayFan> zvkQZRRayFan::ForSize(std::uint32_t size)
{
    static std::mutex lock;
    // The latest used first.
    static std::vector<std::shared_ptr<const zvkQZRRayFan>> fans;

    // The lock also covers the building, so two threads asking for the same new size get one fan.
    const std::lock_guard<std::mutex> guard(lock);
    auto found = std::find_if(fans.begin(), fans.end(), [size](const auto& fan) { return fan->GetSize() == size; });
    std::shared_ptr<const zvkQZRRayFan> fan;
    if (found != fans.end()) {
        // Copied before the erase, which destroys the list's own pointer.
        fan = *found;
        fans.erase(found);
    } else {
        fan = std::make_shared<const zvkQZRRayFan>(size);
        if (fans.size() == keptFans)
            fans.pop_back();
    }
    fans.insert(fans.begin(), fan);
    return fan;
}
