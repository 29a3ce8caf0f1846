// Item sprites and the label image: each item's grey sprite, turned by its angle, pasted in
// item order onto a white label through its own inverse.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "compose.h"
#include "errors.h"
#include "item_kinds.h"
#include "pixel_math.h"
#include "model.h"
#include "render_context.h"

namespace tagforge {
namespace {

constexpr int angle_mod_360(int angle) noexcept {
    const int rest = angle % 360;
    return rest < 0 ? rest + 360 : rest;
}

struct PlacedSprite {
    std::shared_ptr<const Image> image;
    std::string problem;  // see KindSprite
    std::string warning;
};

std::string size_text(std::int64_t width, std::int64_t height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// An item's sprite before it is placed: the cached emoji tile itself when the item is an
// unturned emoji (only read), otherwise an image of its own. Every sprite's pixels, and a
// turned sprite's again after turning, count against the render's work budget, charged
// before the work where the size is known beforehand.
PlacedSprite sprite_of(const Item& item, RenderContext& context) {
    KindSprite drawn = kind_of(item.kind).draw(item, context);
    // A placeholder (the item could not be drawn) is a plain fill of a bounded size; it must
    // still show even when the failed attempt used up the budget.
    if (drawn.problem.empty() && !drawn.charged) {
        context.charge_work(std::int64_t{drawn.image.width()} * drawn.image.height(),
                            "Item sprite of " + size_text(drawn.image.width(), drawn.image.height()));
    }
    std::shared_ptr<const Image> sprite =
        drawn.shared ? std::move(drawn.shared) : std::make_shared<const Image>(std::move(drawn.image));
    std::string problem = std::move(drawn.problem);
    if (const int angle = angle_mod_360(item.angle); angle != 0) {
        const auto [width, height] = rotated_size(sprite->width(), sprite->height(), angle);
        context.charge_work(width * height, "Sprite turned to " + size_text(width, height));
        sprite = std::make_shared<const Image>(rotate(*sprite, angle, Resample::Bicubic, 255));
    }
    return {std::move(sprite), std::move(problem), std::move(drawn.warning)};
}

int saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int mm_to_dots(double mm) { return static_cast<int>(std::nearbyint(mm * PX_PER_MM)); }

// The label of a design whose length follows its content. Every sprite is drawn once onto a
// strip as long as the sprites that reach the tape, the strip's 1-bit form tells the first
// and the last inked column, and the label is cut to the length those give plus the margins,
// the strip moved so that the first inked column lies one margin from the start. White
// columns carry no error in the 1-bit conversion, so the dots of the content come out the
// same on the strip and on the label (up to a light grey edge cut off before the ink).
RenderResult render_auto_length(const Design& design, int height, RenderContext& context) {
    struct Placed {
        std::shared_ptr<const Image> sprite;
        std::int64_t x0 = 0, y0 = 0;
    };
    RenderResult result;
    std::vector<Placed> placed;
    placed.reserve(design.items.size());
    std::int64_t strip_begin = std::numeric_limits<std::int64_t>::max();
    std::int64_t strip_end = std::numeric_limits<std::int64_t>::min();
    for (std::size_t index = 0; index < design.items.size(); ++index) {
        const Item& item = design.items[index];
        PlacedSprite drawn = sprite_of(item, context);
        if (!drawn.problem.empty())
            result.problems.push_back("Item " + std::to_string(index + 1) + ": " + drawn.problem);
        if (!drawn.warning.empty())
            result.warnings.push_back("Item " + std::to_string(index + 1) + ": " + drawn.warning);
        Placed one{std::move(drawn.image), 0, 0};
        one.x0 = static_cast<std::int64_t>(item.x) - one.sprite->width() / 2;
        one.y0 = static_cast<std::int64_t>(item.y) - one.sprite->height() / 2;
        // Only what reaches the tape counts towards the length.
        if (one.y0 < height && one.y0 + one.sprite->height() > 0) {
            strip_begin = std::min(strip_begin, one.x0);
            strip_end = std::max(strip_end, one.x0 + one.sprite->width());
        }
        placed.push_back(std::move(one));
    }

    const AutoLength& automatic = *design.auto_length;
    const int max_length = MAX_AUTO_LENGTH_MM * PX_PER_MM;
    const int margin = std::clamp(mm_to_dots(automatic.margin_mm), 0, max_length / 2);
    const int min_length = std::clamp(mm_to_dots(automatic.min_mm), 1, max_length);

    Image strip;
    int first_ink = -1, last_ink = -1;  // columns of the strip
    if (strip_begin < strip_end) {
        const std::int64_t strip_width = strip_end - strip_begin;
        if (strip_width * height > Image::max_pixels())
            throw InvalidValueError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "The content of this label is too long to render")));
        context.charge_work(strip_width * height, "Label strip of " + size_text(strip_width, height));
        strip = Image::grey(static_cast<int>(strip_width), height, 255);
        for (const Placed& one : placed) _paste_sprite(strip, *one.sprite, one.x0 - strip_begin, one.y0);
        const Image dots = to_1bit(strip);
        std::vector<bool> inked(static_cast<std::size_t>(dots.width()), false);
        for (int y = 0; y < dots.height(); ++y) {
            const std::uint8_t* row = dots.row(y);
            for (int x = 0; x < dots.width(); ++x)
                if (row[x] == 0) inked[static_cast<std::size_t>(x)] = true;
        }
        for (int x = 0; x < dots.width(); ++x) {
            if (!inked[static_cast<std::size_t>(x)]) continue;
            if (first_ink < 0) first_ink = x;
            last_ink = x;
        }
    }

    int length = min_length;
    std::int64_t shift = 0;  // label x = item x + shift
    if (first_ink >= 0) {
        const std::int64_t ink_width = std::int64_t{last_ink} - first_ink + 1;
        const std::int64_t needed = ink_width + 2 * std::int64_t{margin};
        std::int64_t start = margin;
        if (needed > max_length) {
            length = max_length;
            result.length_capped = true;
        } else if (needed < min_length) {
            // A short content sits in the middle of the shortest label.
            start = (min_length - ink_width) / 2;
        } else {
            length = static_cast<int>(needed);
        }
        shift = start - (strip_begin + first_ink);
    }
    if (static_cast<std::int64_t>(length) * height > Image::max_pixels())
        throw InvalidValueError(Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "Label of %1 mm width is too large to render"), design.width_mm));

    result.image = Image::grey(length, height, 255);
    result.layout_shift = saturate(shift);
    if (!strip.empty()) copy_into(result.image, strip, static_cast<int>(strip_begin + shift), 0);
    result.boxes.reserve(placed.size());
    for (const Placed& one : placed) {
        const std::int64_t x0 = one.x0 + shift;
        result.boxes.push_back({saturate(x0), saturate(one.y0), saturate(x0 + one.sprite->width()),
                                saturate(one.y0 + one.sprite->height())});
    }
    return result;
}

}  // namespace

void _paste_sprite(Image& label, const Image& sprite, std::int64_t x0, std::int64_t y0) {
    const std::int64_t x_begin = std::max<std::int64_t>(0, -x0);
    const std::int64_t x_end = std::min<std::int64_t>(sprite.width(), label.width() - x0);
    const std::int64_t y_begin = std::max<std::int64_t>(0, -y0);
    const std::int64_t y_end = std::min<std::int64_t>(sprite.height(), label.height() - y0);
    for (std::int64_t y = y_begin; y < y_end; ++y) {
        const std::uint8_t* src = sprite.row(static_cast<int>(y));
        std::uint8_t* dst = label.row(static_cast<int>(y0 + y)) + x0;
        // No test for white sprite pixels: 255 leaves the label's pixel as it is anyway, and a
        // loop without a branch is one the compiler turns into vector code.
        for (std::int64_t x = x_begin; x < x_end; ++x) {
            const int s = src[x];
            dst[x] = static_cast<std::uint8_t>(div255_round(s * (dst[x] + 255 - s)));
        }
    }
}

Image Item::sprite() const { return sprite(RenderContext::for_this_thread()); }

Image Item::sprite(RenderContext& context) const {
    const RenderContext::WorkScope scope(context);
    return *sprite_of(*this, context).image;
}

RenderResult Design::render() const { return render(RenderContext::for_this_thread()); }

RenderResult Design::render(RenderContext& context) const {
    const auto [width, height] = size_px();
    const RenderContext::WorkScope scope(context);
    if (auto_length) {
        // The stored length is only the last one measured; the content decides.
        if (height < 1)
            throw InvalidValueError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error",
                                          "Label of %1 mm width cannot be rendered: the width must be at least 1 mm"),
                        width_mm));
        return render_auto_length(*this, height, context);
    }
    if (width < 1 || height < 1) {
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error",
                                      "Label of %1 x %2 mm cannot be rendered: width and length must be at least 1 mm"),
                    width_mm, length_mm));
    }
    if (static_cast<std::int64_t>(width) * height > Image::max_pixels()) {
        throw InvalidValueError(Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "Label of %1 x %2 mm is too large to render"), width_mm, length_mm));
    }

    RenderResult result{Image::grey(width, height, 255), {}, {}, {}, {}, {}};
    result.boxes.reserve(items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        PlacedSprite placed = sprite_of(item, context);
        if (!placed.problem.empty())
            result.problems.push_back("Item " + std::to_string(index + 1) + ": " + placed.problem);
        if (!placed.warning.empty())
            result.warnings.push_back("Item " + std::to_string(index + 1) + ": " + placed.warning);
        const std::shared_ptr<const Image>& sprite = placed.image;
        // Sprite sizes are positive, so w / 2 is already the floor; the centre may lie far
        // outside the label, hence 64-bit arithmetic.
        const std::int64_t x0 = static_cast<std::int64_t>(item.x) - sprite->width() / 2;
        const std::int64_t y0 = static_cast<std::int64_t>(item.y) - sprite->height() / 2;
        _paste_sprite(result.image, *sprite, x0, y0);
        result.boxes.push_back(
            {saturate(x0), saturate(y0), saturate(x0 + sprite->width()), saturate(y0 + sprite->height())});
    }
    return result;
}

}  // namespace tagforge
