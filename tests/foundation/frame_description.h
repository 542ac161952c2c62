#pragma once
// A frame tree as text, one line per frame and slot, so that tests can
// compare whole trees and show where they differ.
#include "foundation/frame.h"

#include <string>

std::string describeFrame(const zvkFrame& frame);
