#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Quorvale::Utility {

// Small list operations.
class ListHelper {
public:
    ListHelper() = delete;

    // Appends default values until the list has index + 1 elements; the element at index.
    // Throws std::out_of_range for a negative index.
    template <class T>
    static T& CreateElementIfNotExist(std::vector<T>& list, int index) {
        if (index < 0) throw std::out_of_range("index");
        while (static_cast<int>(list.size()) < index + 1) list.push_back(T());
        return list[static_cast<std::size_t>(index)];
    }

    template <class T>
    static T GetDefaultValueIfNotExist(const std::vector<T>& list, int index,
                                       T defaultValue = T()) {
        if (index >= 0 && index < static_cast<int>(list.size())) {
            return list[static_cast<std::size_t>(index)];
        }
        return defaultValue;
    }

    // Moves the element at fromIndex to toIndex (both clamped into the list). Throws
    // std::out_of_range on an empty list.
    template <class T>
    static void MoveElement(std::vector<T>& list, int fromIndex, int toIndex) {
        if (list.empty()) throw std::out_of_range("index");
        const int last = static_cast<int>(list.size()) - 1;
        fromIndex = std::clamp(fromIndex, 0, last);
        toIndex = std::clamp(toIndex, 0, last);
        if (fromIndex == toIndex) return;
        T item = list[static_cast<std::size_t>(fromIndex)];
        if (toIndex < fromIndex) {
            list.erase(list.begin() + fromIndex);
            list.insert(list.begin() + toIndex, item);
        } else {
            list.insert(list.begin() + toIndex + 1, item);
            list.erase(list.begin() + fromIndex);
        }
    }
    // One place towards the end.
    template <class T>
    static void MoveUp(std::vector<T>& list, int index) {
        MoveElement(list, index, index + 1);
    }
    // One place towards the front.
    template <class T>
    static void MoveDown(std::vector<T>& list, int index) {
        MoveElement(list, index, index - 1);
    }
};

}  // namespace Quorvale::Utility
