#pragma once
// Changing a value to another type, as the typed values of the program
// expect of the platform: numbers convert among themselves with overflow as
// failure and halves of fractions rounded to even for whole-number types;
// numbers are written and read as text with the given decimal point;
// booleans are -1 or 0 and read and write "True" and "False".
#include "platform/ole_value.h"

// False, with the result untouched, when the value cannot be changed to the
// target type. Arrays, errors and the "variant" type convert to nothing but
// themselves.
bool oleChangeType(const OleValue& source, OleType target, char decimalPoint, OleValue& result);
