#pragma once
// The program's resources, compiled into it at build time from resources/.
#include <cstddef>
#include <span>

struct EmbeddedResource {
    const char* type; // upper case, e.g. "DICTIONARY"
    const char* name; // upper case, e.g. "TR_LOCALE"
    const unsigned char* bytes;
    std::size_t size;
};

// Every resource of the program, in no particular order.
std::span<const EmbeddedResource> embeddedResources();
