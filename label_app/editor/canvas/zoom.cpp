/*
 * Picks zoom factors for a label from pixel sizes and the fixed step table, with no state, so
 * calls may come in any order.
 */
#include "zoom.h"

#include <algorithm>
#include <cmath>

namespace tagforge {

int start_zoom(long long label_w) {
    if (label_w <= 0) return 4;
    return static_cast<int>(std::max(1LL, std::min(4LL, 720 / label_w)));
}

long long screen_extent(long long label_px, double zoom) {
    // The small subtraction absorbs rounding error, so a product a hair above 200 stays 200
    // instead of becoming 201.
    return static_cast<long long>(std::ceil(static_cast<double>(label_px) * zoom - 1e-9));
}

double fit_zoom(PixelSize label, PixelSize area, PixelSize extra) {
    const double start = start_zoom(label.w);
    if (area.w <= 0 || area.h <= 0) return start;
    for (auto step = ZOOM_STEPS.rbegin(); step != ZOOM_STEPS.rend(); ++step) {
        if (*step > start) continue;
        if (screen_extent(label.w, *step) + extra.w <= area.w && screen_extent(label.h, *step) + extra.h <= area.h)
            return *step;
    }
    return MIN_ZOOM;
}

double stepped_zoom(double zoom, int steps) {
    // The index of the largest step not above `zoom` (the first when it is below them all).
    const auto above = std::upper_bound(ZOOM_STEPS.begin(), ZOOM_STEPS.end(), zoom + 1e-9);
    const long long at = std::max<long long>(0, (above - ZOOM_STEPS.begin()) - 1);
    const long long last = static_cast<long long>(ZOOM_STEPS.size()) - 1;
    // The clamp stops at both ends of the table: 2.5 counts as step 2, so one step in gives 3.
    return ZOOM_STEPS[static_cast<std::size_t>(std::clamp<long long>(at + steps, 0, last))];
}

}  // namespace tagforge
