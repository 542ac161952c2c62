#pragma once
// What the fuzz targets assert: a condition that fails ends the run as a
// crash, and the fuzzer keeps the input.
inline void fuzzCheck(bool condition)
{
    if (!condition)
        __builtin_trap();
}
