#pragma once
// The settings a gallery container keeps per named set in the current user's
// key qzr_container\<set name>: the video mode, how many files each mode
// accepts, the folders last used, whether one sector set serves all images,
// and the three processing records it applies to every image it shows.
#include "foundation/named_parameters.h"
#include "imaging/qzr_centering_method_parameters.h"
#include "imaging/qzr_noise_filter_parameters.h"
#include "imaging/qzr_view_scheme_parameters.h"

#include <string>

class zvkQZRContainerParameters : public zvkNamedParameters {
public:
    // Reads the values and the records from the registry at once; a record
    // value the registry lacks keeps the given record's.
    zvkQZRContainerParameters(const std::string& setName, const zvkQZRNoiseFilterParameters& noiseFilter,
                              const zvkQZRViewSchemeParameters& viewScheme,
                              const zvkQZRCenteringMethodParameters& centeringMethod);

    bool GetIsVideoMode() const;
    void SetIsVideoMode(bool videoMode);
    int GetMaxItemsForStaticMode() const;
    int GetMaxItemsForDynamicMode() const;
    bool GetSectorsSynchronized() const;
    void SetSectorsSynchronized(bool synchronized);

    // Saves every declared value at once (not the records), so that the
    // folder survives a program that is killed later.
    void SetLastPathToLoad(const std::string& folder);
    std::string GetLastPathToLoad() const;
    // The stored folder, trimmed; the current "DB_path" when that is empty or
    // names nothing on disk.
    std::string GetFolder(const std::string& valueName) const;

    zvkQZRNoiseFilterParameters GetNoiseFilter() const { return m_noiseFilter; }
    void SetNoiseFilter(const zvkQZRNoiseFilterParameters& noiseFilter) { m_noiseFilter = noiseFilter; }
    const zvkQZRViewSchemeParameters& GetViewScheme() const { return m_viewScheme; }
    void SetViewScheme(const zvkQZRViewSchemeParameters& viewScheme) { m_viewScheme = viewScheme; }
    const zvkQZRCenteringMethodParameters& GetCenteringMethod() const { return m_centeringMethod; }
    void SetCenteringMethod(const zvkQZRCenteringMethodParameters& centeringMethod)
    {
        m_centeringMethod = centeringMethod;
    }

private:
    void SaveExtra() override { SaveAttributeRecords(); }
    // Each record into its own key below the set's: attributes\noise_filter,
    // attributes\view_scheme and attributes\centering_method.
    void SaveAttributeRecords();

    zvkQZRNoiseFilterParameters m_noiseFilter;
    zvkQZRViewSchemeParameters m_viewScheme;
    zvkQZRCenteringMethodParameters m_centeringMethod;
};
