#pragma once
// What is wrong with the layout of a shown window and the windows in it.
#include <string>
#include <vector>

class wxWindow;

// Adds a line for each shown window, the given one and those in it, that
// has no room, is smaller than the least size it was given, lies out of its
// parent's sight or over a sibling, or is a button or a field smaller than
// its contents need.
void collectLayoutFaults(wxWindow* window, std::vector<std::string>& faults);
