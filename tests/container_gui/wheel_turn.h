#pragma once
// Turns the mouse wheel through the X server, as a real wheel does.

// Positive notches turn it away from the user, negative ones towards.
void TurnWheel(int notches);
