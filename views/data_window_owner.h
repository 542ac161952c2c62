#pragma once
// What a data window asks of the container that holds it.
#include <string>
#include <vector>

class zvkQZRDataWindowOwner {
public:
    virtual ~zvkQZRDataWindowOwner() = default;

    // The paths of the container's files; with existingOnly only those that
    // exist when asked.
    virtual void GetFileNames(std::vector<std::string>& names, bool existingOnly) = 0;
};
