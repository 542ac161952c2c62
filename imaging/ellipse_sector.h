#pragma once
// Areas of elliptic sectors, for glow counts normalised by the part of the
// fitted ellipse that a sector covers. Angles are radians clockwise from
// straight up.

// The area of the part of the ellipse with horizontal semi-axis a and
// vertical semi-axis b, centred on the origin, that lies clockwise from the
// start direction to the end direction. 0 for a or b not above 0 and for
// directions no more than 1e-7 apart; a whole turn gives π · a · b.
double zvkEllipseSectorArea(int a, int b, double start, double end);

// The angle in -π/2 .. π/2 with the same tangent. Infinity gives NaN.
double zvkFoldAngle(double angle);
