#include "flip_keys.h"

#include <string>
#include <utility>

namespace tagforge {

bool kind_flips(const ItemKind& kind) {
    return kind.key(FLIP_H_KEY.key) != nullptr && kind.key(FLIP_V_KEY.key) != nullptr;
}

Flips item_flips(const Item& item, const ItemKind& kind) {
    const auto flag = [&](std::string_view name) {
        const std::string key(name);
        return kind.key(key) != nullptr && kind.read_key(key, item.option(key)).get<bool>();
    };
    return {flag(FLIP_H_KEY.key), flag(FLIP_V_KEY.key)};
}

Image flipped_by(Image sprite, Flips flips) {
    if (!flips.horizontally && !flips.vertically) return sprite;
    return flipped(sprite, flips.horizontally, flips.vertically);
}

Item flipped_on_label(Item item, bool horizontally) {
    const ItemKind& kind = kind_of(item.kind);
    const Flips flips = item_flips(item, kind);
    // A mirror after a turn by a is a turn by -a after the same mirror; at a quarter turn
    // that equals the unturned item mirrored the other way, then turned by a.
    const long long turn = ((static_cast<long long>(item.angle) % 360) + 360) % 360;
    const bool quarter = turn % 180 == 90;
    const bool flag_h = quarter ? !horizontally : horizontally;
    if (flag_h) {
        item.set_option(std::string(FLIP_H_KEY.key), !flips.horizontally);
    } else {
        item.set_option(std::string(FLIP_V_KEY.key), !flips.vertically);
    }
    if (!quarter && turn % 180 != 0) item.angle = static_cast<int>(360 - turn);
    return item;
}

}  // namespace tagforge
