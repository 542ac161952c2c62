/*
 * Sorts the type tags by three questions, whether a tag is a whole number, how many bytes it takes
 * and whether arrays can hold it.
 */
#include "platform/ole_types.h"

bool oleIsIntegerType(OleType type)
{
    switch (type) {
    case oleI1:
    case oleI2:
    case oleI4:
    case oleInt:
    case oleUI1:
    case oleUI2:
    case oleUI4:
    case oleUInt:
        return true;
    default:
        return false;
    }
}

std::size_t oleNumericSize(OleType type)
{
    switch (type) {
    case oleI1:
    case oleUI1:
        return 1;
    case oleI2:
    case oleUI2:
    case oleBool:
        return 2;
    case oleI4:
    case oleInt:
    case oleUI4:
    case oleUInt:
    case oleR4:
    case oleError:
        return 4;
    case oleR8:
        return 8;
    default:
        return 0;
    }
}

bool oleIsElementType(OleType type)
{
    // Texts have size 0 and errors size 4, so the size alone would get both wrong.
    return type == oleString || (type != oleError && oleNumericSize(type) != 0);
}
