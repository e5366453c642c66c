#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "game/foundation/events/HandlerTypes.h"

namespace Quorvale::Tools {

namespace detail {
template <class T>
struct IsGenericType : std::false_type {};
template <template <class...> class C, class... A>
struct IsGenericType<C<A...>> : std::true_type {};
// Text is a template in C++ but a plain class in the original.
template <class C, class Tr, class A>
struct IsGenericType<std::basic_string<C, Tr, A>> : std::false_type {};
}  // namespace detail

// A value that tells its listeners when it is written, and also when it is read if it is a
// collection (lists and dictionaries are changed through what a read hands out) or when asked
// at construction. Every write notifies, also of an equal value. HardSetProperty reads and
// writes the same value without any notification.
//
//   ObservableProperty<int> gold(0);
//   gold.OnChanged.Add(this, &Header::Refresh);
//   gold.SetProperty(gold.Property() + 10);
template <class T>
class ObservableProperty {
public:
    Event OnChanged;

    explicit ObservableProperty(T initialValue = T(), bool changedOnGet = false)
        : property(std::move(initialValue)),
          changedOnGet(changedOnGet || detail::IsGenericType<T>::value) {}
    virtual ~ObservableProperty() = default;

    // The value itself (callers may change a collection in place, as the original's callers do).
    virtual T& Property() {
        if (changedOnGet) OnChanged.Invoke();
        return property;
    }
    virtual void SetProperty(T value) {
        property = std::move(value);
        OnChanged.Invoke();
    }
    virtual T& HardSetProperty() { return property; }
    virtual void SetHardSetProperty(T value) { property = std::move(value); }

    // Reads Property (with its notification).
    operator T&() { return Property(); }  // NOLINT(google-explicit-constructor)

    bool ChangedOnGet() const { return changedOnGet; }

protected:
    T property;
    bool changedOnGet;
};

}  // namespace Quorvale::Tools
