#pragma once

// The nearest integer, halves away from zero, as a double.
double zvkRound(double value);
