/*
 * Keeps finished pictures in a list ordered by last use, with a hash index over it whose keys view
 * the text stored in the list's own nodes. A lookup moves its node to the front, and an insertion
 * first drops nodes from the back until the new one fits. Source records live in a separate table
 * that lasts for one render number.
 */
#include "picture_cache.h"

namespace tagforge {

std::size_t PictureCache::KeyHash::operator()(const Key& key) const noexcept {
    constexpr std::size_t PIECE = 64, PIECES = 32;
    const std::string_view data = key.data;
    std::size_t hash = std::hash<std::size_t>{}(data.size()) * 31 + static_cast<std::size_t>(key.height);
    // Data of up to 2048 bytes is hashed whole; beyond that the step is at least 64, so the
    // sampled pieces never overlap.
    if (data.size() <= PIECE * PIECES) return hash ^ (std::hash<std::string_view>{}(data) + 0x9e3779b97f4a7c15u);
    // Evenly spread pieces, the last one ending with the data.
    const std::size_t step = (data.size() - PIECE) / (PIECES - 1);
    for (std::size_t i = 0; i < PIECES; ++i)
        hash = hash * 1099511628211u ^ std::hash<std::string_view>{}(data.substr(i * step, PIECE));
    return hash;
}

PictureCache::Entry PictureCache::get(const std::string& data, int height, const std::function<Entry()>& make) {
    if (const auto found = index_.find(Key{data, height}); found != index_.end()) {
        // Splicing relinks the node without moving it, so the index's iterator and string view
        // stay valid.
        slots_.splice(slots_.begin(), slots_, found->second);
        return found->second->entry;
    }
    Entry entry = make();
    const std::size_t pixels =
        entry.picture ? static_cast<std::size_t>(entry.picture->width()) * entry.picture->height() : 0;
    const std::size_t bytes = data.size() + pixels + entry.problem.size();
    // An entry larger than the whole budget is handed out but not kept.
    if (bytes > MAX_BYTES) return entry;
    while (!slots_.empty() && (slots_.size() >= MAX_ENTRIES || bytes_ + bytes > MAX_BYTES)) {
        const Slot& oldest = slots_.back();
        // The key views the slot's string, so the index entry must go before the slot does.
        index_.erase(Key{oldest.data, oldest.height});
        bytes_ -= oldest.bytes;
        slots_.pop_back();
    }
    slots_.push_front(Slot{data, height, entry, bytes});
    // The key must view the slot's copy, since the caller's string may not outlive this call.
    index_.emplace(Key{slots_.front().data, height}, slots_.begin());
    bytes_ += bytes;
    return entry;
}

PictureCache::Source& PictureCache::source(const std::string& data, std::uint64_t render) {
    if (render != sources_render_) {
        sources_.clear();
        sources_render_ = render;
    }
    if (const auto found = sources_.find(data); found != sources_.end()) return found->second;
    // Later insertions leave this reference valid, but a new render number or clear() ends it.
    return sources_.emplace(data, Source{}).first->second;
}

void PictureCache::clear() {
    sources_.clear();
    index_.clear();
    slots_.clear();
    bytes_ = 0;
}

}  // namespace tagforge
