#pragma once
#include <cstddef>
#include <string>

// The bytes of the resource of that type and name (both compared without
// regard to case), or nullptr. The module name selects the program itself
// when empty; the program loads no other modules, so any other name finds
// nothing. When found and size is given, it receives the size in bytes. The
// bytes belong to the program and are never freed.
const void* zvkLoadResource(const std::string& name, const std::string& type, std::size_t* size = nullptr,
                            const std::string& moduleName = {});
