#pragma once
// How the image views show a picture: its colouring, which overlays are
// drawn, and two switches of the container's layout.
#include <string>

class zvkRegFile;

enum zvkQZRColoringType : int {
    zvkQZRColoringTypeOriginalImage = 0,
    zvkQZRColoringTypeInvertedImage = 1,
    zvkQZRColoringTypeIntensivePalette = 2,
    zvkQZRColoringTypeSolidPalette = 3,
    zvkQZRColoringTypeBluePalette = 4,
    zvkQZRColoringTypeEnergyPalette = 5,
};
inline constexpr int zvkQZRColoringTypeCount = 6;

struct zvkQZRViewSchemeParameters {
    int coloringType = zvkQZRColoringTypeOriginalImage; // a zvkQZRColoringType
    bool showNoise = true;
    bool showEllipse = true; // the centre and the ellipse
    bool showSectors = true; // the centre and the sectors
    bool showSplineCurves = false;
    bool isCaptureMode = false;
    bool isListView = false; // the container lists its images beside the gallery

    // The setting as the application starts with it.
    static zvkQZRViewSchemeParameters GetProgramDefault()
    {
        zvkQZRViewSchemeParameters scheme;
        scheme.coloringType = zvkQZRColoringTypeEnergyPalette;
        return scheme;
    }

    bool operator==(const zvkQZRViewSchemeParameters&) const = default;

    // The current user's key basePath\attributes\view_scheme with its seven
    // values declared on the file, the defaults record's as defaults.
    static bool DefineRegistryValues(const zvkQZRViewSchemeParameters& defaults, zvkRegFile& file,
                                     const std::string& basePath, int scope, const std::string& section);
    // A missing value, or a colouring type out of range, reads as the
    // defaults record's.
    bool LoadFromRegistry(const zvkQZRViewSchemeParameters& defaults, const std::string& basePath, int scope,
                          const std::string& section);
    // A colouring type out of range is written as the default-constructed
    // record's.
    // False when the store could not be written.
    bool SaveToRegistry(const std::string& basePath, int scope, const std::string& section) const;
};
