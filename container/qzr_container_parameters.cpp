/*
 * Declares the set's plain values with their defaults, loads them, then loads the three processing
 * records below the same key path. Getters and setters go through m_registryFile; of the setters
 * here, only SetLastPathToLoad saves by itself. The records are written separately by
 * SaveAttributeRecords, which the SaveExtra override calls.
 */
#include "container/qzr_container_parameters.h"

#include "container/db_path_setting.h"
#include "foundation/file_system.h"
#include "foundation/trim.h"

namespace {

// Loading and saving the records must use the same scope and section, or saved values would not be
// found again.
constexpr int perProgramScope = 0;
const char* const section = "Common";

const char* const isVideoMode = "is_video_mode";
const char* const maxItemsStatic = "max_items_number_for_static_mode";
const char* const maxItemsDynamic = "max_items_number_for_dynamic_mode";
const char* const lastPathToSave = "last_path_to_save";
const char* const lastPathToLoad = "last_path_to_load";
const char* const lastPathToScan = "last_path_to_scan";
const char* const sectorsSynchronized = "sectors_synchronized";

} // namespace

zvkQZRContainerParameters::zvkQZRContainerParameters(const std::string& setName,
                                                     const zvkQZRNoiseFilterParameters& noiseFilter,
                                                     const zvkQZRViewSchemeParameters& viewScheme,
                                                     const zvkQZRCenteringMethodParameters& centeringMethod)
    : zvkNamedParameters("qzr_container", setName, perProgramScope, section),
      m_noiseFilter(noiseFilter),
      m_viewScheme(viewScheme),
      m_centeringMethod(centeringMethod)
{
    // The default of all three folders, taken once at construction; GetFolder asks for the path
    // anew when it has to fall back.
    const std::string dbPath = zvkGetDBPath();
    m_registryFile.AddBool(isVideoMode, false);
    m_registryFile.AddInt(maxItemsStatic, 500, true, 100, 2000);
    m_registryFile.AddInt(maxItemsDynamic, 100, true, 100, 2000);
    m_registryFile.AddString(lastPathToSave, dbPath);
    m_registryFile.AddString(lastPathToLoad, dbPath);
    m_registryFile.AddString(lastPathToScan, dbPath);
    m_registryFile.AddBool(sectorsSynchronized, true);
    // Comes after the declarations, so that each value already has its default when the registry
    // is read.
    m_registryFile.Load();

    const std::string keyPath = GetKeyPath();
    // The temporary copy keeps the caller's values apart from the record being filled, so a value
    // the registry lacks can still fall back to them.
    m_noiseFilter.LoadFromRegistry(zvkQZRNoiseFilterParameters(m_noiseFilter), keyPath, perProgramScope, section);
    m_viewScheme.LoadFromRegistry(zvkQZRViewSchemeParameters(m_viewScheme), keyPath, perProgramScope, section);
    m_centeringMethod.LoadFromRegistry(zvkQZRCenteringMethodParameters(m_centeringMethod), keyPath, perProgramScope,
                                       section);
}

bool zvkQZRContainerParameters::GetIsVideoMode() const
{
    return m_registryFile.GetBool(isVideoMode);
}

void zvkQZRContainerParameters::SetIsVideoMode(bool videoMode)
{
    m_registryFile.SetBool(isVideoMode, videoMode);
}

int zvkQZRContainerParameters::GetMaxItemsForStaticMode() const
{
    return m_registryFile.GetInt(maxItemsStatic);
}

int zvkQZRContainerParameters::GetMaxItemsForDynamicMode() const
{
    return m_registryFile.GetInt(maxItemsDynamic);
}

bool zvkQZRContainerParameters::GetSectorsSynchronized() const
{
    return m_registryFile.GetBool(sectorsSynchronized);
}

void zvkQZRContainerParameters::SetSectorsSynchronized(bool synchronized)
{
    m_registryFile.SetBool(sectorsSynchronized, synchronized);
}

void zvkQZRContainerParameters::SetLastPathToLoad(const std::string& folder)
{
    m_registryFile.SetString(lastPathToLoad, folder);
    m_registryFile.Save();
}

std::string zvkQZRContainerParameters::GetLastPathToLoad() const
{
    // Can differ from what SetLastPathToLoad was given: the folder comes back trimmed, or replaced
    // if it has since been deleted.
    return GetFolder(lastPathToLoad);
}

std::string zvkQZRContainerParameters::GetFolder(const std::string& valueName) const
{
    // Checked on every call and the stored value is left alone: a folder on an unmounted drive
    // yields the database path now and is returned again once the drive is back.
    const std::string folder = zvkTrim(m_registryFile.GetString(valueName));
    if (folder.empty() || !zvkFileExists(folder))
        return zvkGetDBPath();
    return folder;
}

void zvkQZRContainerParameters::SaveAttributeRecords()
{
    // Mirrors the constructor's three loads; a record added there needs its save here, under the
    // same key path.
    const std::string keyPath = GetKeyPath();
    m_noiseFilter.SaveToRegistry(keyPath, perProgramScope, section);
    m_viewScheme.SaveToRegistry(keyPath, perProgramScope, section);
    m_centeringMethod.SaveToRegistry(keyPath, perProgramScope, section);
}
