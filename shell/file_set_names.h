#pragma once
// The kinds of file sets a capture holds: their ids (the slot names under
// FileSets) and their display labels, in the same order.
#include <string>
#include <vector>

struct zvkFileSetNames {
    std::vector<std::string> ids;
    std::vector<std::string> labels;

    // The label at the position; empty beyond the list.
    std::string GetLabel(std::size_t position) const
    {
        return position < labels.size() ? labels[position] : std::string();
    }
};
