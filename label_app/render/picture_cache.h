#pragma once
// Pictures of image items, decoded and scaled to an item height, kept so that rendering an
// unchanged picture again costs a lookup instead of a decode. Failures are kept too, so a
// broken picture is not decoded again on every render. Within one render a picture is
// decoded once, whatever the number of heights it is drawn at: the decoded pixels are kept
// until the next render begins.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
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
        // The decoded picture it was scaled from, whose pixels the scaling read.
        int decoded_width = 0;
        int decoded_height = 0;
    };

    // What the render in progress knows of one picture: its file bytes and header size, read
    // on first need, and the decodings made of it (by decoded height, as a JPEG may be
    // decoded reduced) and counted against the render's work.
    struct Source {
        bool read = false;
        std::string bytes;
        int width = 0;
        int height = 0;
        std::string problem;  // why the picture cannot be read
        std::map<int, std::shared_ptr<const Image>> decoded;
        std::set<int> charged;
    };

    // The record of the picture data in render `render`; all records of earlier renders are
    // dropped when a new render asks first.
    Source& source(const std::string& data, std::uint64_t render);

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

    struct SourceHash {
        std::size_t operator()(const std::string& data) const noexcept { return KeyHash{}(Key{data, 0}); }
    };
    std::unordered_map<std::string, Source, SourceHash> sources_;
    std::uint64_t sources_render_ = 0;
};

}  // namespace tagforge
