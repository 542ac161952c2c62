#pragma once
// A list of measured values with a description of their scale. The plots
// read only the values; the rest travels with them for the owners.
#include "foundation/frame.h"

#include <vector>

struct zvkValueScale {
    zvkValueScale(int scaleKind, double lowest, double highest) : kind(scaleKind), low(lowest), high(highest) { }

    std::vector<double> values;
    int kind;
    double low;
    double high;
    zvkFrame frame{"Frame"};
};
