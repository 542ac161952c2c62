// The built-in sector schemes: for each of the ten fingers two ways of
// dividing its glow into body zones. Sector k of a finger's set is described
// by the text of the key "<stem>_<k>" in the image dictionary.
#include "imaging/qzr_sector_set.h"

#include "foundation/translated_string.h"

#include <array>
#include <initializer_list>
#include <numbers>
#include <string>

namespace {

// Holds two tables of zone angles for ten fingers and turns them into ready sector sets.
// InitBuiltinSchemes converts each arc to radians, looks up its text and appends the sector to one
// of the 20 shared sets behind builtinSets; GetBuiltinScheme then returns a set by finger and
// scheme. Until the first has run, the second returns empty sets.
constexpr std::uint32_t fingerCount = 10;

// Degrees clockwise from straight up; start > end wraps through 0.
struct ZoneArc {
    // A full turn is written as 360 when it is an end: {315, 360} does not wrap, while {315, 45}
    // covers 90 degrees through the top.
    double start;
    double end;
};

// The list does not own its arcs. They live as long as the static table below, so an entry must
// not be built from a temporary list and kept.
struct FingerZones {
    const char* stem;
    std::initializer_list<ZoneArc> arcs;
};

// The order of the arcs matters: the position of an arc, counted from 1, is the number in its text
// key. Inserting or moving one shifts the texts of those behind it.
const FingerZones schemeZones[2][fingerCount] = {
    {
        {"Tervanik_1R", {{280, 315}, {260, 280}, {225, 260}, {135, 225}, {100, 135}, {80, 100}, {45, 80}, {315, 45}}},
        {"Tervanik_2R",
         {{280, 315}, {260, 280}, {220, 260}, {190, 220}, {170, 190}, {130, 170}, {100, 130}, {80, 100}, {315, 80}}},
        {"Tervanik_3R", {{280, 330}, {260, 280}, {210, 260}, {180, 210}, {150, 180}, {30, 150}, {330, 30}}},
        {"Tervanik_4R",
         {{280, 315}, {250, 280}, {230, 250}, {210, 230}, {135, 210}, {100, 135}, {80, 100}, {45, 80}, {315, 45}}},
        {"Tervanik_5R", {{270, 315}, {225, 270}, {135, 225}, {90, 135}, {45, 90}, {315, 45}}},
        {"Tervanik_1L", {{280, 315}, {260, 280}, {225, 260}, {135, 225}, {100, 135}, {80, 100}, {45, 80}, {315, 45}}},
        {"Tervanik_2L",
         {{260, 280}, {220, 260}, {190, 220}, {170, 190}, {140, 170}, {100, 140}, {80, 100}, {45, 80}, {280, 45}}},
        {"Tervanik_3L", {{210, 330}, {180, 210}, {150, 180}, {100, 150}, {80, 100}, {30, 80}, {330, 30}}},
        {"Tervanik_4L",
         {{280, 315}, {260, 280}, {225, 260}, {150, 225}, {130, 150}, {110, 130}, {80, 110}, {45, 80}, {315, 45}}},
        {"Tervanik_5L", {{270, 315}, {225, 270}, {135, 225}, {90, 135}, {45, 90}, {315, 45}}},
    },
    {
        {"Dovrin_1R", {{315, 360}, {270, 315}, {225, 270}, {180, 225}, {135, 180}, {45, 135}, {0, 45}}},
        {"Dovrin_2R", {{315, 360}, {240, 315}, {210, 240}, {180, 210}, {150, 180}, {120, 150}, {0, 120}}},
        {"Dovrin_3R", {{180, 360}, {135, 180}, {90, 135}, {45, 90}, {0, 45}}},
        {"Dovrin_4R", {{180, 360}, {0, 180}}},
        {"Dovrin_5R", {{180, 360}, {135, 180}, {45, 135}, {0, 45}}},
        {"Dovrin_1L", {{315, 360}, {270, 315}, {225, 270}, {180, 225}, {135, 180}, {45, 135}}},
        {"Dovrin_2L", {{270, 360}, {240, 270}, {210, 240}, {180, 210}, {150, 180}, {120, 150}, {0, 120}}},
        {"Dovrin_3L", {{315, 360}, {270, 315}, {225, 270}, {180, 225}, {0, 180}}},
        {"Dovrin_4L", {{180, 360}, {0, 180}}},
        {"Dovrin_5L", {{225, 315}, {0, 180}}},
    },
};

// Scheme by scheme, finger by finger; released at exit.
std::array<zvkQZRSectorSet, 2 * fingerCount>& builtinSets()
{
    // Created empty on the first call, so there is no dependence on the order in which other
    // static objects are built.
    static std::array<zvkQZRSectorSet, 2 * fingerCount> sets;
    return sets;
}

double radians(double degrees)
{
    return std::numbers::pi * degrees * (1.0 / 180);
}

} // namespace

// Meant to run once: it appends to the shared sets without clearing them, so a second run would
// double the sectors.
void zvkQZRSectorSet::InitBuiltinSchemes()
{
    for (std::size_t scheme = 0; scheme < 2; ++scheme) {
        for (std::uint32_t finger = 0; finger < fingerCount; ++finger) {
            const FingerZones& zones = schemeZones[scheme][finger];
            zvkQZRSectorSet& set = builtinSets()[scheme * fingerCount + finger];
            int k = 0;
            for (const ZoneArc& arc : zones.arcs) {
                // The counter rises before use, so the first arc of "Tervanik_1R", 280 to 315
                // degrees, gets the key "Tervanik_1R_1".
                const std::string key = std::string(zones.stem) + "_" + std::to_string(++k);
                set.Append(zvkQZRSector(radians(arc.start), radians(arc.end),
                                        zvkTranslatedString("tr_QZRImage", key).GetText()));
            }
        }
    }
}

zvkQZRSectorSet zvkQZRSectorSet::GetBuiltinScheme(std::uint32_t finger, int scheme)
{
    // Fingers count from 0 in table order; a larger index gives an empty set.
    if (finger >= fingerCount)
        return zvkQZRSectorSet();
    // Every scheme number except 0 selects the second table: finger 3 with scheme 1 gives index
    // 13, the set of "Dovrin_4R".
    return builtinSets()[(scheme != 0 ? fingerCount : 0) + finger];
}
