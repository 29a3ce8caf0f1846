#pragma once
// The canvas's zoom factors, and the choice of the factor that shows the whole label ("Fit").
// Pure arithmetic on pixel sizes; no widgets.

#include <array>

namespace tagforge {

// Screen pixels per label pixel, as the zoom box offers them: below 1 the label is shown
// averaged to grey, from 1 up every label pixel is a square of whole screen pixels.
inline constexpr std::array<double, 11> ZOOM_STEPS{0.25, 0.5, 0.75, 1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr double MIN_ZOOM = ZOOM_STEPS.front();
inline constexpr double MAX_ZOOM = ZOOM_STEPS.back();

struct PixelSize {
    long long w = 0;
    long long h = 0;
};

// The factor a label `label_w` pixels long was always shown at: no wider than 720 screen
// pixels, at most 4, at least 1.
int start_zoom(long long label_w);

// Fit: the largest step, never above start_zoom, at which the label plus `extra` screen
// pixels (the marks drawn about it) fits `area` both ways; MIN_ZOOM when not even that fits
// (the area then scrolls). An area with an edge of 0 or less is not known yet (a window not
// laid out): start_zoom. Staying at or below start_zoom keeps every label's familiar factor
// wherever it fits; factors above 4 are for zooming in by hand.
double fit_zoom(PixelSize label, PixelSize area, PixelSize extra = {});

// `steps` steps in (positive) or out from `zoom` along ZOOM_STEPS, kept within them. A
// factor between two steps counts as the step below it.
double stepped_zoom(double zoom, int steps);

// A screen length of `label_px` label pixels at `zoom`, rounded up so that nothing is cut.
long long screen_extent(long long label_px, double zoom);

}  // namespace tagforge
