/*
 * Wraps a pointer to someone else's dictionary: lookups and iteration go directly to it, while all
 * the changing methods end in Refuse. The owner must outlive the view.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

// A read-only view of a dictionary, held by reference: reads pass through (the owner's later
// changes show), every change fails with std::logic_error("This dictionary is read-only").
template <class TKey, class TValue, class Dictionary = std::map<TKey, TValue>>
class ReadOnlyDictionary {
public:
    explicit ReadOnlyDictionary(const Dictionary& dictionary) : _dictionary(&dictionary) {}

    bool ContainsKey(const TKey& key) const { return _dictionary->find(key) != _dictionary->end(); }
    // Needs key and value to match: with {1: 5} held, (1, 5) is found and (1, 6) is not.
    bool Contains(const std::pair<const TKey, TValue>& item) const {
        auto it = _dictionary->find(item.first);
        return it != _dictionary->end() && it->second == item.second;
    }
    // On a missing key `value` keeps what the caller put there.
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = _dictionary->find(key);
        if (it == _dictionary->end()) return false;
        value = it->second;
        return true;
    }
    // Throws std::out_of_range for a missing key.
    const TValue& operator[](const TKey& key) const { return _dictionary->at(key); }
    // A copy in the dictionary's iteration order, as is Values, so equal indexes belong to the
    // same entry. Unlike the view, it doesn't follow later changes.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& entry : *_dictionary) keys.push_back(entry.first);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& entry : *_dictionary) values.push_back(entry.second);
        return values;
    }
    int Count() const { return static_cast<int>(_dictionary->size()); }
    bool IsReadOnly() const { return true; }
    auto begin() const { return _dictionary->begin(); }
    auto end() const { return _dictionary->end(); }

    // The changing methods throw whatever the arguments, even when the change would have no
    // effect, such as removing a missing key.
    void Add(const TKey&, const TValue&) { Refuse(); }
    void Add(const std::pair<const TKey, TValue>&) { Refuse(); }
    bool Remove(const TKey&) { return Refuse(); }
    bool Remove(const std::pair<const TKey, TValue>&) { return Refuse(); }
    void Set(const TKey&, const TValue&) { Refuse(); }
    void Clear() { Refuse(); }

private:
    // Declared bool only so that Remove can return it; it never returns.
    [[noreturn]] static bool Refuse() { throw std::logic_error("This dictionary is read-only"); }

    const Dictionary* _dictionary;
};
