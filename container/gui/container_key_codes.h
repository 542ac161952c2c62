#pragma once
// The toolkit's key codes as the gallery's keys.
#include "container/container_grid_keys.h"

zvkGridKey zvkGridKeyFromKeyCode(int keyCode);
