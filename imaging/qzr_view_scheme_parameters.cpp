/*
 * Loading and saving both start with DefineRegistryValues, which opens the key and declares each
 * value's name, type and default. Loading then reads the store and copies the values into the
 * record; saving sets them from the record and writes them out. The value names are spelled out in
 * all three methods, so a renamed or added value must be changed in each.
 */
#include "imaging/qzr_view_scheme_parameters.h"

#include "foundation/reg_file.h"
#include "imaging/qzr_settings_key.h"

bool zvkQZRViewSchemeParameters::DefineRegistryValues(const zvkQZRViewSchemeParameters& defaults, zvkRegFile& file,
                                                      const std::string& basePath, int scope,
                                                      const std::string& section)
{
    zvkOpenQZRSettingsKey(file, basePath, "attributes\\view_scheme", scope, section);
    // Accepts 0 to 5; a new colouring type is kept only once zvkQZRColoringTypeCount grows with
    // it.
    file.AddInt("coloring_type", defaults.coloringType, true, 0, zvkQZRColoringTypeCount - 1);
    file.AddBool("show_noise", defaults.showNoise);
    file.AddBool("show_ellipse", defaults.showEllipse);
    file.AddBool("show_sectors", defaults.showSectors);
    file.AddBool("show_spline_curves", defaults.showSplineCurves);
    file.AddBool("is_capture_mode", defaults.isCaptureMode);
    file.AddBool("is_list_view", defaults.isListView);
    return true;
}

bool zvkQZRViewSchemeParameters::LoadFromRegistry(const zvkQZRViewSchemeParameters& defaults,
                                                  const std::string& basePath, int scope, const std::string& section)
{
    zvkRegFile file;
    DefineRegistryValues(defaults, file, basePath, scope, section);
    file.Load();
    // From here each field is replaced, whatever the record held before.
    coloringType = file.GetInt("coloring_type");
    showNoise = file.GetBool("show_noise");
    showEllipse = file.GetBool("show_ellipse");
    showSectors = file.GetBool("show_sectors");
    showSplineCurves = file.GetBool("show_spline_curves");
    isCaptureMode = file.GetBool("is_capture_mode");
    isListView = file.GetBool("is_list_view");
    return true;
}

bool zvkQZRViewSchemeParameters::SaveToRegistry(const std::string& basePath, int scope,
                                                const std::string& section) const
{
    zvkRegFile file;
    // These defaults differ from GetProgramDefault: an out-of-range colouring type becomes 0, the
    // original image, not 5, the energy palette.
    DefineRegistryValues(zvkQZRViewSchemeParameters(), file, basePath, scope, section);
    file.SetInt("coloring_type", coloringType);
    file.SetBool("show_noise", showNoise);
    file.SetBool("show_ellipse", showEllipse);
    file.SetBool("show_sectors", showSectors);
    file.SetBool("show_spline_curves", showSplineCurves);
    file.SetBool("is_capture_mode", isCaptureMode);
    file.SetBool("is_list_view", isListView);
    return file.Save();
}
