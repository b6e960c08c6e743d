// Small helpers shared by the readers of resource files (region files, animation sets).
#pragma once

#include <cfloat>
#include <cmath>

// A number read from a file as a float: values beyond the float range become +-FLT_MAX
// (the plain conversion is undefined there); NaN stays NaN.
inline float resource_to_float(double value) {
    if (value > static_cast<double>(FLT_MAX))
        return FLT_MAX;
    if (value < -static_cast<double>(FLT_MAX))
        return -FLT_MAX;
    return static_cast<float>(value);
}
