#pragma once

// Solves A · X = B by Gaussian elimination with complete pivoting. A is
// n × n and B n × m, both stored by columns. B receives X; A is destroyed.
// 0 on success, -2 (B then half-worked) when a pivot's magnitude falls below
// the tolerance.
int zvkSolveLinearSystem(double* b, double* a, int n, int m, double tolerance);
