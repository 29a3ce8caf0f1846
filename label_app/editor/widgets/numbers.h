#pragma once
// Whole-number helpers for editor arithmetic on values the user may have typed: any size is
// accepted, so sums saturate instead of overflowing.

#include <climits>
#include <cmath>

namespace tagforge {

inline int saturate_int(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

inline int saturating_add(int a, long long b) { return saturate_int(static_cast<long long>(a) + b); }

// Division rounding toward negative infinity; `divisor` must be positive.
inline long long floor_div(long long value, long long divisor) {
    long long q = value / divisor;
    if (value % divisor != 0 && value < 0) --q;
    return q;
}

// The remainder that is never negative; `divisor` must be positive.
inline long long floor_mod(long long value, long long divisor) {
    long long r = value % divisor;
    return r < 0 ? r + divisor : r;
}

// Nearest whole number, ties to the even one (2.5 → 2, 3.5 → 4), saturated to int.
inline int round_half_even(double value) {
    if (std::isnan(value)) return 0;
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(whole);
}

}  // namespace tagforge
