#pragma once
// The canvas's zoom factors, and the choice of the factor that shows the whole label ("Fit").
// Pure arithmetic on pixel sizes; no widgets.

namespace tagforge {

// Screen pixels per label pixel, as the zoom box offers them.
constexpr int MIN_ZOOM = 1;
constexpr int MAX_ZOOM = 8;

struct PixelSize {
    long long w = 0;
    long long h = 0;
};

// The factor a label `label_w` pixels long was always shown at: no wider than 720 screen
// pixels, at most 4, at least 1.
int start_zoom(long long label_w);

// Fit: the largest factor, never above start_zoom, at which the label plus `extra` screen
// pixels (the marks drawn about it) fits `area` both ways; 1 when not even that fits (the area
// then scrolls). An area with an edge of 0 or less is not known yet (a window not laid out):
// start_zoom. Staying at or below start_zoom keeps every label's familiar factor wherever it
// fits; factors above 4 are for zooming in by hand.
int fit_zoom(PixelSize label, PixelSize area, PixelSize extra = {});

// One step in or out from `zoom`, kept within MIN_ZOOM..MAX_ZOOM.
int stepped_zoom(int zoom, int steps);

}  // namespace tagforge
