/*
 * Holds the hook in a function-local static, so it exists even when set during another file's
 * static initialisation.
 */
#include "foundation/modal_hook.h"

namespace {

zvkModalHook& installedHook()
{
    static zvkModalHook hook;
    return hook;
}

} // namespace

void zvkSetModalHook(zvkModalHook hook)
{
    installedHook() = std::move(hook);
}

std::optional<zvkModalAnswer> zvkAskModalHook(const zvkModalRequest& request)
{
    const zvkModalHook& hook = installedHook();
    if (!hook)
        return std::nullopt;
    return hook(request);
}
