#include "picture_cache.h"

namespace tagforge {

PictureCache::Entry PictureCache::get(const std::string& data, int height, const std::function<Entry()>& make) {
    if (const auto found = index_.find(Key{data, height}); found != index_.end()) {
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
        index_.erase(Key{oldest.data, oldest.height});
        bytes_ -= oldest.bytes;
        slots_.pop_back();
    }
    slots_.push_front(Slot{data, height, entry, bytes});
    index_.emplace(Key{slots_.front().data, height}, slots_.begin());
    bytes_ += bytes;
    return entry;
}

void PictureCache::clear() {
    index_.clear();
    slots_.clear();
    bytes_ = 0;
}

}  // namespace tagforge
