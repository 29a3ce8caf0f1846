#pragma once
// Where a dragged selection comes to rest: on a guide (the label's edges and centre lines,
// other items' edges and centres) when one of its own edges or centre lines comes within
// reach of it, else on the grid when there is one. Pure arithmetic in label pixels.

#include <vector>

#include "model.h"

namespace tagforge {

// A line the selection has come to rest on: x = at when `vertical`, else y = at.
struct Guide {
    bool vertical = true;
    double at = 0;
    bool operator==(const Guide&) const = default;
};

struct SnapTargets {
    std::vector<double> xs;  // vertical lines
    std::vector<double> ys;  // horizontal lines
};

// The label's edges and centre lines, and the edges and centres of `others`.
SnapTargets snap_targets(int label_w, int label_h, const std::vector<Box>& others);

struct Snapped {
    int dx = 0;
    int dy = 0;
    std::vector<Guide> guides;  // the guides it rests on, at most one per direction
};

// `moving` (the selection's bounding box where the drag started) moved by (dx, dy): the
// offset adjusted, per direction, by the nearest guide within `reach` label pixels of the
// moved box's edges or centre line; where no guide is that near and `grid` is positive, by
// the nearest multiple of `grid` to one of them.
Snapped snap_move(const Box& moving, int dx, int dy, const SnapTargets& targets, double reach, int grid);

}  // namespace tagforge
