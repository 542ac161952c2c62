#pragma once
// Which of the eleven image parameters are computed, how the entropy is
// taken, and the result keys each parameter writes. Kept as a frame, so that
// options are copied and passed like any other frame: one sub-frame per
// parameter key with "IsUsed", "Structure" (the result keys as slot names)
// and, for "Entropy", "IntervalCount" and "EntropyType".
#include "foundation/frame.h"

#include <cstdint>
#include <string>
#include <vector>

class zvkQZRParameterOptions : public zvkFrame {
public:
    // Entropy types.
    static constexpr std::int32_t MaximumEntropySearch = 0;
    static constexpr std::int32_t SpecifiedIntervals = 1;

    // Every parameter used, entropy over 10 intervals.
    zvkQZRParameterOptions();

    // A parameter without its slot or flag counts as used.
    bool IsUsed(int index) const;
    bool IsUsed(const std::string& key) const;
    // Nothing for an index outside 0..10.
    void SetUsed(int index, bool on);

    // Empty for an index outside 0..10 or a key without a slot.
    std::vector<std::string> GetResultKeys(int index) const;
    std::vector<std::string> GetResultKeys(const std::string& key) const;

    bool UsesSpecifiedIntervals() const;
    // 0 when not set.
    std::int32_t GetIntervalCount() const;
    // "EntropyIntervals" is a result key exactly when the search is used.
    void SetEntropyType(std::int32_t type);
    void SetIntervalCount(std::int32_t count);
    void UpdateEntropyStructure();
};
