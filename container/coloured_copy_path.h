#pragma once
// Where the container saves the coloured copy of an image: in the folder,
// named after the colouring and the image file,
// "<folder>/<colouring> <name>.bmp".
#include <string>

// A "/" in the colouring's name, which would make a folder of it, becomes
// "-".
std::string zvkColouredCopyPath(const std::string& folder, const std::string& colouringName,
                                const std::string& imagePath);
