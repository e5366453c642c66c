/*
 * Keeps the pairs in a vector, in insertion order, beside a hash map from each key to its position
 * there. Lookups go through the map. TryAdd is the single place that appends, and Add, Set and
 * operator[] rely on it to keep both containers in step. K must work with std::hash as well as
 * `==`.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::serial {

// A dictionary that enumerates in insertion order, as the original platform's generic
// dictionary does when nothing is removed. Keys compare with `==` (ordinal for text).
template <typename K, typename V>
class Dictionary {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    Dictionary() = default;
    // On a repeated key the last value wins but the first position stays: {a,1},{b,2},{a,3} gives
    // (a,3),(b,2).
    Dictionary(std::initializer_list<value_type> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    std::size_t size() const { return entries_.size(); }
    std::size_t Count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
    // The pointer leads into the vector, so a later add or Remove can invalidate it.
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    // Leaves `out` untouched when the key is missing.
    bool TryGetValue(const K& key, V& out) const {
        const V* v = Find(key);
        if (v) out = *v;
        return v != nullptr;
    }
    // Adds a new key; false (and no change) when the key is present already.
    bool TryAdd(const K& key, V value) {
        if (ContainsKey(key)) return false;
        // size() is the position the new pair is about to take, so the index must be filled before
        // the append.
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    // Adds a new key; throws std::invalid_argument when it is present already.
    void Add(const K& key, V value) {
        if (!TryAdd(key, std::move(value)))
            throw std::invalid_argument("An item with the same key has already been added");
    }
    // Adds or replaces.
    void Set(const K& key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return;
        }
        TryAdd(key, std::move(value));
    }
    // A missing key is inserted with a value-initialised V, which is then the last entry.
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        TryAdd(key, V{});
        return entries_.back().second;
    }
    const V& at(const K& key) const {
        const V* v = Find(key);
        if (!v) throw std::out_of_range("key not found");
        return *v;
    }
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        std::size_t pos = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
        // Positions behind the gap move down one: removing b from a=0, b=1, c=2 leaves c=1. This
        // makes Remove linear in the number of entries.
        for (auto& [k, i] : index_)
            if (i > pos) --i;
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    void reserve(std::size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }

    // Order counts: equal pairs inserted in a different order compare unequal.
    bool operator==(const Dictionary& o) const { return entries_ == o.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace engine::serial
