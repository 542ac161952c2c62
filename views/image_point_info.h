#pragma once
// The lines of the image panel's point information, without windows: for
// each line the dictionary key and its integer arguments, plus text that
// follows the translated line. The panel translates and joins them.
#include <string>
#include <utility>
#include <vector>

struct zvkPointInfoValues {
    int column = 0, row = 0; // 0-based image pixel
    int centreX = -1, centreY = -1;
    double schemeAngle = 0.0; // sector-scheme angle, radians
    int semiaxisA = 0, semiaxisB = 0;
    double pointAngle = 0.0; // radians
    double distance = 0.0;   // rounded image pixels
    int intensity = 0;
    int sector = -1; // -1 none
    std::string sectorDescription;
};

struct zvkPointInfoLine {
    std::string key;
    std::vector<std::pair<std::string, int>> arguments;
    // Markup-safe text behind the translated line.
    std::string suffix;
};

std::vector<zvkPointInfoLine> zvkPointInfoLines(const zvkPointInfoValues& values);
