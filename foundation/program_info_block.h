#pragma once
// The fixed block in the program's data that the build stamps with the
// program's identity. Text fields count up to their first NUL.
#include <cstdint>

struct ProgramInfoSourceBlock {
    char tag[16]; // "ZVK_PRODUCT_INFO", no terminator
    char programName[128];
    char companyName[128];
    char shortCompanyName[128];
    char buildDate[128]; // basic ISO form, e.g. "20080226T125756"
    char languages[128]; // comma-separated labels, e.g. "eng,rus"
    std::int32_t versionMajor;
    std::int32_t versionMinor;
    std::int32_t versionBuild;
};

extern const ProgramInfoSourceBlock programInfoSourceBlock;
