#pragma once
// The first sector of a scheme that holds an angle already in [0, 2π], as
// the sector set's own lookup finds it, by a binary search among the
// sectors' ends instead of a test of every sector. Every angle strictly
// between two neighbouring ends compares alike with all of them, so the ends
// cut the angles into places (the ends themselves and the arcs between and
// beyond them) that each have one first sector. Each sector holds a range of
// places (two for one that wraps through 0); one sweep over the places finds
// the first of the sectors holding each.
#include <cstdint>
#include <vector>

class zvkQZRSectorSet;

class zvkQZRSectorLookup {
public:
    explicit zvkQZRSectorLookup(const zvkQZRSectorSet& scheme);

    // The sector's index; -1 when no sector holds the angle, or for NaN.
    std::int32_t Find(double angle) const;

private:
    std::vector<double> m_ends;
    std::vector<std::int32_t> m_first;
};
