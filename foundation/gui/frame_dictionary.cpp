/*
 * Looks up a key through zvkTranslate in the dictionary named by zvkFrameDictionary.
 */
#include "foundation/gui/frame_dictionary.h"

#include "foundation/translated_string.h"

std::string zvkFrameText(const char* key)
{
    return zvkTranslate(zvkFrameDictionary, key);
}
