#pragma once
// Small exact integer helpers shared by the renderers' inner loops.

namespace tagforge {

// round(value / 255) for value in 0..255², exact and without a division (255 is odd, so
// there are no ties).
constexpr int div255_round(int value) noexcept {
    value += 128;
    return (value + (value >> 8)) >> 8;
}

}  // namespace tagforge
