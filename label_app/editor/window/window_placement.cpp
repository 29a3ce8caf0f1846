/*
 * Turns a window's geometry into a small JSON object and back, and applies it to a widget. Reading
 * passes each number through one range-checked reader; a bad size rejects the whole placement,
 * while a bad position or maximised flag costs only itself. Capturing and restoring mirror each
 * other, so a position taken by one can be handed straight to the other. Restoring sizes the
 * window first, because the on-screen test measures the strip from the width the window really
 * got.
 */
#include "window_placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace tagforge {
namespace {

// Far beyond any screen, small enough that sums of them stay in range.
constexpr int MAX_EXTENT = 100'000;

// The range is checked at 64 bits before narrowing: 4294967297 is refused instead of wrapping to
// 1. `high` must not be negative, since the unsigned branch casts it. A number written as 800.0 is
// a float to the JSON library and is refused.
std::optional<int> whole_number(const nlohmann::ordered_json& object, const char* key, int low, int high) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(high)) return std::nullopt;
        const int number = static_cast<int>(value);
        return number >= low ? std::optional<int>(number) : std::nullopt;
    }
    const auto value = it->get<std::int64_t>();
    if (value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

// Enough of the window's top edge shows on some screen to take hold of it.
bool shows_on_a_screen(const QRect& frame) {
    const QRect title_strip(frame.topLeft(), QSize(frame.width(), 32));
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Both limits must be met on one screen: a strip showing 40 px on each of two neighbours
        // fails.
        const QRect seen = screen->availableGeometry().intersected(title_strip);
        if (seen.width() >= 64 && seen.height() >= 8) return true;
    }
    return false;
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::from_json(const nlohmann::ordered_json& value) {
    if (!value.is_object()) return std::nullopt;
    const std::optional<int> width = whole_number(value, "width", 1, MAX_EXTENT);
    const std::optional<int> height = whole_number(value, "height", 1, MAX_EXTENT);
    if (!width || !height) return std::nullopt;
    WindowPlacement placement;
    placement.size = QSize(*width, *height);
    const std::optional<int> x = whole_number(value, "x", -MAX_EXTENT, MAX_EXTENT);
    const std::optional<int> y = whole_number(value, "y", -MAX_EXTENT, MAX_EXTENT);
    // Half a position is dropped, as one coordinate alone cannot place a window.
    if (x && y) placement.position = QPoint(*x, *y);
    const auto maximized = value.find("maximized");
    placement.maximized = maximized != value.end() && maximized->is_boolean() && maximized->get<bool>();
    return placement;
}

nlohmann::ordered_json WindowPlacement::to_json() const {
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
    if (position) {
        value["x"] = position->x();
        value["y"] = position->y();
    }
    value["width"] = size.width();
    value["height"] = size.height();
    value["maximized"] = maximized;
    return value;
}

WindowPlacement placement_of(const QWidget& window) {
    const QRect normal = window.isMaximized() || window.isFullScreen() ? window.normalGeometry() : window.geometry();
    // Positions are the frame's, as move() takes them; sizes are the inside's, as resize() does.
    const QPoint frame_offset = window.geometry().topLeft() - window.pos();
    WindowPlacement placement;
    placement.size = normal.size();
    // With the inside at (108, 130) and the frame at (100, 100), the offset is (8, 30), so a
    // normal corner of (208, 230) is stored as (200, 200).
    placement.position = normal.topLeft() - frame_offset;
    placement.maximized = window.isMaximized();
    return placement;
}

void restore_placement(QWidget& window, const WindowPlacement& placement) {
    window.resize(placement.size.expandedTo(window.minimumSize().expandedTo(window.minimumSizeHint())));
    if (placement.position && shows_on_a_screen(QRect(*placement.position, window.size()))) window.move(*placement.position);
    // Adding the flag keeps the other state bits, and coming last it leaves the size and position
    // above as the normal geometry.
    if (placement.maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

}  // namespace tagforge
