/*
 * Carries missing texts through the narrow and wide conversions: null becomes nullopt, and nullopt
 * becomes an empty string.
 */
#include "foundation/bstr.h"

#include "foundation/text_conversion.h"

OleString zvkAnsiToBSTR(const char* text)
{
    if (!text)
        return std::nullopt;
    return zvkNarrowToWide(text);
}

std::string zvkBSTRToAnsi(const OleString& text)
{
    if (!text)
        return std::string();
    return zvkWideToNarrow(std::u16string_view(*text));
}
