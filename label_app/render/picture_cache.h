#pragma once
// Pictures of image items, decoded and scaled to an item height, kept so that rendering an
// unchanged picture again costs a lookup instead of a decode. Failures are kept too, so a
// broken picture is not decoded again on every render.

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "image.h"

namespace tagforge {

class PictureCache {
public:
    struct Entry {
        std::shared_ptr<const Image> picture;  // grey, null when the picture cannot be drawn
        std::string problem;                   // why not, in plain words
    };

    // The entry for the picture data at that height, made by `make` the first time. An
    // exception from `make` passes through and nothing is kept.
    Entry get(const std::string& data, int height, const std::function<Entry()>& make);

    std::size_t size() const noexcept { return slots_.size(); }
    void clear();

    // What is kept at most: the least recently used entries go first.
    static constexpr std::size_t MAX_ENTRIES = 64;
    static constexpr std::size_t MAX_BYTES = 64u * 1024 * 1024;

private:
    struct Slot {
        std::string data;
        int height;
        Entry entry;
        std::size_t bytes;
    };
    struct Key {
        std::string_view data;  // points into a Slot's own copy
        int height;
        bool operator==(const Key&) const = default;
    };
    // Hashes a sample of the data, not all of it: a picture's data URI can run to megabytes,
    // and a cached render must not read them all twice. Lookups still compare the whole data.
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

    std::list<Slot> slots_;  // most recently used first
    std::unordered_map<Key, std::list<Slot>::iterator, KeyHash> index_;
    std::size_t bytes_ = 0;
};

}  // namespace tagforge
