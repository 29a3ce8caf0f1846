#include "zoom.h"

#include <algorithm>

namespace tagforge {

int start_zoom(long long label_w) {
    if (label_w <= 0) return 4;
    return static_cast<int>(std::max(1LL, std::min(4LL, 720 / label_w)));
}

int fit_zoom(PixelSize label, PixelSize area, PixelSize extra) {
    const int start = start_zoom(label.w);
    if (area.w <= 0 || area.h <= 0) return start;
    for (int zoom = start; zoom > MIN_ZOOM; --zoom) {
        // Label edges are far below LLONG_MAX / MAX_ZOOM (widgets cap them much earlier).
        if (label.w * zoom + extra.w <= area.w && label.h * zoom + extra.h <= area.h) return zoom;
    }
    return MIN_ZOOM;
}

int stepped_zoom(int zoom, int steps) {
    return std::clamp(zoom + steps, MIN_ZOOM, MAX_ZOOM);
}

}  // namespace tagforge
