#include "model/outlines/roof_plane_height.h"

#include <cmath>

double PlaneHeightAt(double X, double Y, double A, double B, double C, double D) {
    if (std::fabs(C) < 1e-11) return 0;
    return 100.0 * (-(A * X + B * Y + D) / C);
}
