#pragma once
// A filled elliptic sector drawn the same way on every DC (screen, memory,
// printed pages): a polygon of points on the arc.
class wxDC;

// The sector of the ellipse in the box x .. x + width, y .. y + height,
// counter-clockwise from the ray through p1 to the ray through p2, where
// pN = (cx + trunc(|width| cos aN), cy - trunc(|height| sin aN)) around
// (cx, cy) = (x + width / 2, y + height / 2) in whole pixels; the angles are
// radians counter-clockwise from the positive x axis. Equal rays give the
// whole ellipse. It is filled with the DC's brush without an outline, then
// its arc (no radii) is drawn with the DC's pen.
void zvkDrawPie(wxDC& dc, int x, int y, int width, int height, double startAngle, double endAngle);
