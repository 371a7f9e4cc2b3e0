#pragma once

// Height of a roof face plane A·x + B·y + C·z + D = 0 (coefficients for
// millimetres) at a plan point given in millimetres; the result is in
// internal units (hundredths of a millimetre). A plane standing vertical
// (|C| < 1e-11) gives 0.
double PlaneHeightAt(double X, double Y, double A, double B, double C, double D);
