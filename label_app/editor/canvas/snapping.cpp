/*
 * Adjusts a drag offset so the moved box comes to rest on a guide line or a grid multiple. The
 * caller gathers the target lines with snap_targets and passes them to snap_move, which solves x
 * and y independently through snap_axis. Nothing is kept between calls.
 */
#include "snapping.h"

#include <array>
#include <cmath>
#include <optional>

namespace tagforge {
namespace {

struct AxisSnap {
    int shift = 0;
    std::optional<double> guide;
};

// One direction: the box's edges [low, high) moved by `offset`.
AxisSnap snap_axis(int low, int high, int offset, const std::vector<double>& targets, double reach, int grid) {
    // Low edge, centre, high edge; converting to double first keeps the half pixel and avoids int
    // overflow in the sum.
    const std::array<double, 3> own{double(low) + offset, (double(low) + high) / 2 + offset, double(high) + offset};
    // Starts beyond reach, so a gap of exactly `reach` still counts. Equal gaps keep the earlier
    // target, hence the label's own lines before other items'.
    double best = reach + 1;
    AxisSnap snap;
    for (double target : targets) {
        for (double at : own) {
            const double gap = target - at;
            if (std::abs(gap) <= reach && std::abs(gap) < std::abs(best)) {
                best = gap;
                snap.guide = target;
            }
        }
    }
    if (snap.guide) {
        // A centre line may sit on a half pixel: the nearest whole shift, halves away from 0.
        snap.shift = static_cast<int>(std::lround(best));
        return snap;
    }
    // Reach plays no part here: with grid 10 and edges 13 and 29, the gaps are -3, -1 (centre 21)
    // and 1, so the shift is -1.
    if (grid > 0) {
        double nearest = grid;
        for (double at : own) {
            const double gap = std::round(at / grid) * grid - at;
            if (std::abs(gap) < std::abs(nearest)) nearest = gap;
        }
        snap.shift = static_cast<int>(std::lround(nearest));
    }
    return snap;
}

}  // namespace

SnapTargets snap_targets(int label_w, int label_h, const std::vector<Box>& others) {
    SnapTargets targets;
    targets.xs = {0.0, label_w / 2.0, double(label_w)};
    targets.ys = {0.0, label_h / 2.0, double(label_h)};
    targets.xs.reserve(3 + 3 * others.size());
    targets.ys.reserve(3 + 3 * others.size());
    for (const Box& box : others) {
        targets.xs.insert(targets.xs.end(), {double(box.x0), (double(box.x0) + box.x1) / 2, double(box.x1)});
        targets.ys.insert(targets.ys.end(), {double(box.y0), (double(box.y0) + box.y1) / 2, double(box.y1)});
    }
    return targets;
}

Snapped snap_move(const Box& moving, int dx, int dy, const SnapTargets& targets, double reach, int grid) {
    const AxisSnap across = snap_axis(moving.x0, moving.x1, dx, targets.xs, reach, grid);
    const AxisSnap down = snap_axis(moving.y0, moving.y1, dy, targets.ys, reach, grid);
    // The shifts add to the full offset from the drag's start, so `moving` must stay the starting
    // box.
    Snapped snapped{dx + across.shift, dy + down.shift, {}};
    if (across.guide) snapped.guides.push_back({true, *across.guide});
    if (down.guide) snapped.guides.push_back({false, *down.guide});
    return snapped;
}

}  // namespace tagforge
