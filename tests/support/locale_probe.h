#pragma once
// Whether the system has a locale, asked without touching the process's own
// locale, so that tests needing one can skip when it is missing.
#include <locale.h>

inline bool systemHasLocale(const char* name)
{
    locale_t probe = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (probe)
        freelocale(probe);
    return probe != nullptr;
}
