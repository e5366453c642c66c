#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace Tindrel::Networking {

// A value with a changed flag: a write through SetValue stores it, marks it dirty and then
// tells OnChanged (when set) the new value; Clean stores a value and clears the flag without
// telling anyone.
template <class T>
class DirtyValue {
public:
    bool Dirty = false;
    engine::Event<T> OnChanged;  // after each change through SetValue

    DirtyValue() = default;
    explicit DirtyValue(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        Dirty = true;
        OnChanged.Invoke(_value);
    }
    void Clean(T value) {
        _value = std::move(value);
        Dirty = false;
    }

private:
    T _value{};
};

}  // namespace Tindrel::Networking
