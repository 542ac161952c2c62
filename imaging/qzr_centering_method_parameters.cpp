/*
 * Moves the centering method and its specified point between the record and the registry. Loading
 * and saving both declare the values through DefineRegistryValues, so key, names and range stay
 * the same in both directions. The declaration has to come before the file is loaded, or before
 * values are set and saved.
 */
#include "imaging/qzr_centering_method_parameters.h"

#include "foundation/reg_file.h"
#include "imaging/qzr_settings_key.h"

bool zvkQZRCenteringMethodParameters::DefineRegistryValues(const zvkQZRCenteringMethodParameters& defaults,
                                                           zvkRegFile& file, const std::string& basePath, int scope,
                                                           const std::string& section)
{
    zvkOpenQZRSettingsKey(file, basePath, "attributes\\centering_method", scope, section);
    // The range ends at the count less one, 0 to 5, so a new method needs the count raised too.
    // The coordinates below have no range.
    file.AddInt("method", defaults.method, true, 0, zvkQZRCenteringMethodCount - 1);
    file.AddInt("specified_center_x", defaults.specifiedCenterX);
    file.AddInt("specified_center_y", defaults.specifiedCenterY);
    return true;
}

bool zvkQZRCenteringMethodParameters::LoadFromRegistry(const zvkQZRCenteringMethodParameters& defaults,
                                                       const std::string& basePath, int scope,
                                                       const std::string& section)
{
    zvkRegFile file;
    DefineRegistryValues(defaults, file, basePath, scope, section);
    file.Load();
    method = file.GetInt("method");
    specifiedCenterX = file.GetInt("specified_center_x");
    specifiedCenterY = file.GetInt("specified_center_y");
    return true;
}

bool zvkQZRCenteringMethodParameters::SaveToRegistry(const std::string& basePath, int scope,
                                                     const std::string& section) const
{
    zvkRegFile file;
    // The defaults here are those of a fresh record, centre of gravity, and not the inner contour
    // of GetProgramDefault.
    DefineRegistryValues(zvkQZRCenteringMethodParameters(), file, basePath, scope, section);
    file.SetInt("method", method);
    file.SetInt("specified_center_x", specifiedCenterX);
    file.SetInt("specified_center_y", specifiedCenterY);
    return file.Save();
}
