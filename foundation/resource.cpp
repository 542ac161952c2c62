/*
 * Searches the embedded resources in order and hands out the first match's own bytes, without
 * copying them.
 */
#include "foundation/resource.h"

#include "platform/case_fold.h"
#include "platform/embedded_resources.h"

const void* zvkLoadResource(const std::string& name, const std::string& type, std::size_t* size,
                            const std::string& moduleName)
{
    if (!moduleName.empty())
        return nullptr;
    for (const EmbeddedResource& resource : embeddedResources()) {
        if (equalsFolded(resource.type, type) && equalsFolded(resource.name, name)) {
            // Written only on a match, so a failed lookup leaves the caller's size unchanged.
            if (size)
                *size = resource.size;
            return resource.bytes;
        }
    }
    return nullptr;
}
