#pragma once
// How the analysis finds the centre of a finger's glow, with the point that
// the specified-point method uses.
#include <string>

class zvkRegFile;

enum zvkQZRCenteringMethod : int {
    zvkQZRCenteringMethodCenterOfGravity = 0,
    zvkQZRCenteringMethodGeometricCenter = 1,
    zvkQZRCenteringMethodByInnerContour = 2,
    zvkQZRCenteringMethodByOuterContour = 3,
    zvkQZRCenteringMethodSpecifiedPoint = 4,
    zvkQZRCenteringMethodCenterOfDrop = 5,
};
inline constexpr int zvkQZRCenteringMethodCount = 6;

struct zvkQZRCenteringMethodParameters {
    int method = zvkQZRCenteringMethodCenterOfGravity; // a zvkQZRCenteringMethod
    // 0-based column and row, kept as given: the analysis clamps them.
    int specifiedCenterX = 159;
    int specifiedCenterY = 119;

    zvkQZRCenteringMethodParameters() = default;
    zvkQZRCenteringMethodParameters(int centeringMethod, int x, int y)
        : method(centeringMethod), specifiedCenterX(x), specifiedCenterY(y)
    {
    }

    // The setting as the application starts with it.
    static zvkQZRCenteringMethodParameters GetProgramDefault()
    {
        return {zvkQZRCenteringMethodByInnerContour, 159, 119};
    }

    void SetMethod(int centeringMethod) { method = centeringMethod; }
    bool operator==(const zvkQZRCenteringMethodParameters&) const = default;

    // The current user's key basePath\attributes\centering_method with its
    // three values declared on the file, the defaults record's as defaults.
    static bool DefineRegistryValues(const zvkQZRCenteringMethodParameters& defaults, zvkRegFile& file,
                                     const std::string& basePath, int scope, const std::string& section);
    // A missing value, or a method out of range, reads as the defaults record's.
    bool LoadFromRegistry(const zvkQZRCenteringMethodParameters& defaults, const std::string& basePath, int scope,
                          const std::string& section);
    // A method out of range is written as the default-constructed record's.
    // False when the store could not be written.
    bool SaveToRegistry(const std::string& basePath, int scope, const std::string& section) const;
};
