#pragma once
// An ordered list of sectors over an image (a sector scheme), held as a
// copy-on-write value: copies share the list until one of them changes it.
#include "foundation/cow_handle.h"
#include "foundation/shared_data.h"
#include "imaging/qzr_sector.h"

#include <cstdint>
#include <string>
#include <vector>

class zvkFrame;

class zvkQZRSectorSet {
public:
    class InternalData : public zvkSharedData {
    public:
        InternalData() = default;
        InternalData(const InternalData&) = default;
        zvkSharedData* Clone() const override { return new InternalData(*this); }

        std::vector<zvkQZRSector> sectors;
    };

    std::uint32_t GetCount() const;
    // Neither checks the index: the caller keeps it below GetCount.
    const zvkQZRSector& GetSector(std::uint32_t i) const;
    zvkQZRSector& operator[](std::uint32_t i);

    void Append(const zvkQZRSector& sector);
    // Before sector i; i = GetCount appends, a larger i does nothing.
    void Insert(std::uint32_t i, const zvkQZRSector& sector);
    // Nothing when i is not below GetCount.
    void Remove(std::uint32_t i);
    void Clear();

    // n sectors dividing the arc of the given width from start evenly, without
    // descriptions. The last sector, or null (and no sectors) when n is 0.
    zvkQZRSector* Divide(std::uint32_t n, double start, double width);
    // Turns every sector clockwise by the angle.
    void Rotate(double angle);
    // Index of the first sector that holds the angle (brought into [0, 2π]),
    // -1 when none does.
    std::int32_t FindSector(double angle) const;

    // The sector file: one line "start; end[; description]" per sector, the
    // angles in degrees. Loading skips lines that are not of that form and
    // fails only when the file cannot be read (the set then stays as it was).
    bool LoadFromTextFile(const std::string& path);
    bool SaveToTextFile(const std::string& path) const;

    // The frame form kept with captures: one sub-frame "Sector<i>" per sector
    // with "start_angle", "end_angle" (radians) and "description".
    bool ReadFromFrame(const zvkFrame& frame);
    zvkFrame WriteToFrame() const;

    // The two built-in schemes of body zones per finger: fingers 0..4 are
    // the thumb to the little finger of the right hand, 5..9 of the left.
    // Appends the sectors of both schemes to the built-in sets, described in
    // the language current at the call: the program calls it once, after
    // choosing its language.
    static void InitBuiltinSchemes();
    // A copy sharing the built-in set of the finger, of scheme 0 when scheme
    // is 0 and of scheme 1 otherwise; an empty set for a finger above 9.
    static zvkQZRSectorSet GetBuiltinScheme(std::uint32_t finger, int scheme);

private:
    const InternalData& GetData() const;
    InternalData& Detach() { return *m_data.Detach(); }

    zvkCowHandle<InternalData> m_data;
};
