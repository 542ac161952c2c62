#pragma once
// The angle at which the isoline plot shows ray number ray (below rayCount)
// of an isoline whose rays are spread evenly round the circle: whole degrees
// from 0, rounded half away from zero.
int zvkIsolineRayAngle(int ray, int rayCount);
