/*
 * Derives socket paths from service names, builds and recognises advice requests, and cleans up
 * text received from a peer. Both sides of a conversation must use the same prefix and naming, so
 * a change here affects each of them.
 */
#include "foundation/ipc_wire.h"

#include "foundation/text_conversion.h"
#include "platform/runtime_dir.h"
#include "platform/safe_file_name.h"

#include <cstring>
#include <sys/un.h>

namespace {

constexpr const char* adviseRequestPrefix = "StartAdvise\n";

} // namespace

std::optional<std::filesystem::path> zvkIPCServicePath(const std::string& serviceName)
{
    const auto folder = runtimeDirectory();
    if (!folder)
        return std::nullopt;
    std::filesystem::path path = *folder / (safeFileName(serviceName) + ".sock");
    // The address holds the path and its terminating zero.
    if (path.native().size() >= sizeof(sockaddr_un::sun_path))
        return std::nullopt;
    return path;
}

std::string zvkIPCAdviseRequest(const std::string& item)
{
    return adviseRequestPrefix + item;
}

std::optional<std::string> zvkIPCAdviseRequestItem(const std::string& text)
{
    const std::size_t prefixLength = std::strlen(adviseRequestPrefix);
    // A text shorter than the prefix simply compares unequal. The prefix alone gives an empty
    // item, not nothing.
    if (text.compare(0, prefixLength, adviseRequestPrefix) != 0)
        return std::nullopt;
    return text.substr(prefixLength);
}

std::string zvkIPCPeerText(const void* data, std::size_t size)
{
    if (!data)
        return {};
    const char* bytes = static_cast<const char*>(data);
    // The search is bounded by size, as the data may lack a zero: the five bytes "ab", zero, "cd"
    // give length 2.
    const void* zero = std::memchr(bytes, 0, size);
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - bytes) : size;
    // The round trip through wide text is what replaces invalid bytes.
    return zvkWideToNarrow(zvkNarrowToWide(std::string_view(bytes, length)));
}
