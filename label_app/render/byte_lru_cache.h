#pragma once
// A map that holds at most a given number of bytes: each entry states what it costs, and
// inserting evicts the least recently used entries until the new one fits. Values are
// meant to be cheap handles (shared pointers), so a caller keeps using what it got even
// after the entry has been evicted. Not thread-safe: a cache belongs to one render context.

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace tagforge {

template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<>>
class ByteLruCache {
public:
    explicit ByteLruCache(std::size_t capacity_bytes) : capacity_(capacity_bytes) {}
    ByteLruCache(const ByteLruCache&) = delete;
    ByteLruCache& operator=(const ByteLruCache&) = delete;

    // The cached value, now the most recently used, or nullptr. `key` may be any type the
    // hash and equality accept (transparent lookup).
    template <class K>
    Value* find(const K& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, found->second);
        return &found->second->value;
    }

    // Stores `value` as the most recently used entry, replacing one of the same key, and
    // evicts the least recently used others until the bytes fit. An entry larger than the
    // whole capacity is not stored; returns whether it was.
    bool insert(Key key, Value value, std::size_t bytes) {
        erase(key);
        if (bytes > capacity_) return false;
        while (used_ + bytes > capacity_) evict_oldest();
        order_.push_front(Entry{key, std::move(value), bytes});
        index_.emplace(std::move(key), order_.begin());
        used_ += bytes;
        return true;
    }

    template <class K>
    void erase(const K& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return;
        used_ -= found->second->bytes;
        order_.erase(found->second);
        index_.erase(found);
    }

    void clear() {
        index_.clear();
        order_.clear();
        used_ = 0;
    }

    // Shrinking the capacity evicts at once.
    void set_capacity(std::size_t capacity_bytes) {
        capacity_ = capacity_bytes;
        while (used_ > capacity_) evict_oldest();
    }

    std::size_t bytes_used() const noexcept { return used_; }
    std::size_t capacity() const noexcept { return capacity_; }
    std::size_t size() const noexcept { return index_.size(); }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t bytes;
    };
    using Order = std::list<Entry>;

    void evict_oldest() {
        const auto oldest = std::prev(order_.end());
        used_ -= oldest->bytes;
        index_.erase(oldest->key);
        order_.erase(oldest);
    }

    std::size_t capacity_;
    std::size_t used_ = 0;
    Order order_;  // most recently used first
    std::unordered_map<Key, typename Order::iterator, Hash, Equal> index_;
};

}  // namespace tagforge
