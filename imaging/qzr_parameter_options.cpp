/*
 * Builds and queries the option frame, in which a parameter is reached either by key or by slot
 * position. The constructor lays down the slots in index order, and the flags read or set by index
 * depend on that order staying. Result keys are the slot names under "Structure", so a change of
 * the entropy type also changes what GetResultKeys returns for "Entropy".
 */
#include "imaging/qzr_parameter_options.h"

#include "imaging/qzr_parameter_names.h"

namespace {

const char* const entropyType = "Entropy>EntropyType";
const char* const intervalCount = "Entropy>IntervalCount";
const char* const entropyIntervalsKey = "Entropy>Structure>EntropyIntervals";

bool isParameterIndex(int index)
{
    return index >= 0 && index < zvkQZRParameters::GetCount();
}

// By position: the parameters' slots stand in index order.
std::string usedKeyOf(int index)
{
    std::string key(1, '#');
    key += std::to_string(index);
    key += ">IsUsed";
    return key;
}

} // namespace

zvkQZRParameterOptions::zvkQZRParameterOptions() : zvkFrame("Frame")
{
    zvkFrame parameter("Frame");
    parameter.SetBool("IsUsed", true, "");
    parameter.SetFrame("Structure", zvkFrame("Frame"), "");
    for (int i = 0; i < zvkQZRParameters::GetCount(); ++i) {
        const std::string key = zvkQZRParameters::GetName(i);
        SetFrame(key, parameter, "");
        // The parameter's own key is one of its result keys; "Fractality" gets "FractalityError"
        // as a second one below.
        SetString(key + ">Structure>" + key, "", "");
    }
    SetLong(intervalCount, 10);
    SetLong(entropyType, SpecifiedIntervals);
    SetString("Fractality>Structure>FractalityError", "", "");
    UpdateEntropyStructure();
    for (int i = 0; i < zvkQZRParameters::GetCount(); ++i)
        SetUsed(i, true);
}

bool zvkQZRParameterOptions::IsUsed(int index) const
{
    return GetBool(usedKeyOf(index), true);
}

bool zvkQZRParameterOptions::IsUsed(const std::string& key) const
{
    return GetBool(key + ">IsUsed", true);
}

void zvkQZRParameterOptions::SetUsed(int index, bool on)
{
    if (isParameterIndex(index))
        SetBool(usedKeyOf(index), on);
}

std::vector<std::string> zvkQZRParameterOptions::GetResultKeys(int index) const
{
    if (!isParameterIndex(index))
        return {};
    return GetResultKeys(zvkQZRParameters::GetName(index));
}

std::vector<std::string> zvkQZRParameterOptions::GetResultKeys(const std::string& key) const
{
    std::vector<std::string> keys;
    if (!Exists(key))
        return keys;
    const zvkFrame& structure = GetFrame(key + ">Structure");
    for (std::uint32_t i = 0; i < structure.GetSlotCount(); ++i)
        keys.push_back(structure.GetSlotName(static_cast<std::int32_t>(i)));
    return keys;
}

bool zvkQZRParameterOptions::UsesSpecifiedIntervals() const
{
    // A missing type reads as 0, MaximumEntropySearch, so the answer is then false.
    return GetLong(entropyType, 0) == SpecifiedIntervals;
}

std::int32_t zvkQZRParameterOptions::GetIntervalCount() const
{
    return GetLong(intervalCount, 0);
}

void zvkQZRParameterOptions::SetEntropyType(std::int32_t type)
{
    // The type has to be stored first, because UpdateEntropyStructure reads it back from the
    // frame.
    SetLong(entropyType, type);
    UpdateEntropyStructure();
}

void zvkQZRParameterOptions::SetIntervalCount(std::int32_t count)
{
    SetLong(intervalCount, count);
}

void zvkQZRParameterOptions::UpdateEntropyStructure()
{
    // A type other than 0 drops the key, even one that matches neither constant, such as 2; a
    // missing type counts as 0 and adds it.
    if (GetLong(entropyType, 0) != MaximumEntropySearch)
        Remove(entropyIntervalsKey);
    else
        SetString(entropyIntervalsKey, "");
}
