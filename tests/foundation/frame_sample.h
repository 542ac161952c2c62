#pragma once
// A frame shaped like a subject file, with every kind of value that the
// binary form holds, nested frames, labels and non-ASCII names.
#include "foundation/frame.h"

zvkFrame sampleFrame();
