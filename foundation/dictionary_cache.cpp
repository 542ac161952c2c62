/*
 * Builds the one shared cache on the first call and returns that same object afterwards.
 */
#include "foundation/dictionary_cache.h"

zvkDictionaryCache& zvkGetDictionaryCache()
{
    static zvkDictionaryCache cache;
    return cache;
}
