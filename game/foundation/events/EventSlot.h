#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "game/foundation/events/HandlerTypes.h"

// One event of a static event hub: the event's current handler list, process-wide.
//
// The list is never changed in place. Subscribing and unsubscribing build a new list from the
// current one and publish it with a compare-and-swap (retrying when another thread changed the
// slot meanwhile), so they may come from any thread. A raise reads the slot once and calls the
// handlers of that snapshot in order: a handler added during a raise is first called by the
// next raise, one removed during a raise is still called by the current one. A handler that
// throws ends the raise and the error reaches the raiser's caller; the list is unchanged.
//
//   static inline EventSlot<GenericDelegate<int>> OnWaveStart;
//   OnWaveStart.Add(this, &Waves::EventManager_OnWaveStart);
//   OnWaveStart.Remove(this, &Waves::EventManager_OnWaveStart);
template <class Handler>
class EventSlot {
public:
    EventSlot() = default;
    EventSlot(const EventSlot&) = delete;
    EventSlot& operator=(const EventSlot&) = delete;

    // Subscribes: the handler goes to the end of the list. Takes the same forms as the
    // handler type's Add (object and member function, owner and lambda, free function).
    // Subscribing no handler (a null function) changes nothing.
    template <class... A>
    void Add(const A&... handler) {
        if (IsNoHandler(handler...)) return;
        Change([&](Handler& list) { list.Add(handler...); });
    }
    // Unsubscribes: the last equal handler leaves the list; nothing changes when none equals.
    template <class... A>
    void Remove(const A&... handler) {
        Change([&](Handler& list) { list.Remove(handler...); });
    }
    // Every handler of one owner leaves the list.
    void RemoveAll(const void* owner) {
        Change([&](Handler& list) { list.RemoveAll(owner); });
    }
    // Empties the slot (tests start from the program-start state this way).
    void Clear() { list_.store(nullptr, std::memory_order_release); }

    bool HasListeners() const { return Count() > 0; }
    int Count() const {
        std::shared_ptr<const Handler> snapshot = list_.load(std::memory_order_acquire);
        return snapshot ? snapshot->Count() : 0;
    }

    // Calls every handler of the current list in order.
    template <class... A>
    void Raise(A&&... args) const {
        std::shared_ptr<const Handler> snapshot = list_.load(std::memory_order_acquire);
        if (snapshot) snapshot->Invoke(std::forward<A>(args)...);
    }
    // Calls every handler and gives the last one's answer, or `fallback` when none listens.
    template <class R, class... A>
    R Request(R fallback, A&&... args) const {
        std::shared_ptr<const Handler> snapshot = list_.load(std::memory_order_acquire);
        if (!snapshot) return fallback;
        auto answer = snapshot->Invoke(std::forward<A>(args)...);
        return answer ? R(std::move(*answer)) : fallback;
    }

private:
    template <class F>
    void Change(F&& change) {
        std::shared_ptr<const Handler> current = list_.load(std::memory_order_acquire);
        for (;;) {
            auto next = current ? std::make_shared<Handler>(*current) : std::make_shared<Handler>();
            change(*next);
            std::shared_ptr<const Handler> publish;
            if (!next->Empty()) publish = std::move(next);
            if (list_.compare_exchange_weak(current, publish, std::memory_order_acq_rel,
                                            std::memory_order_acquire)) {
                return;
            }
        }
    }

    template <class T>
    struct IsStdFunction : std::false_type {};
    template <class S>
    struct IsStdFunction<std::function<S>> : std::true_type {};

    template <class T>
    static bool IsNull(const T& value) {
        if constexpr (std::is_pointer_v<T> && std::is_function_v<std::remove_pointer_t<T>>) {
            return value == nullptr;
        } else if constexpr (std::is_member_function_pointer_v<T>) {
            return value == nullptr;
        } else if constexpr (IsStdFunction<T>::value) {
            return !value;
        } else {
            return false;
        }
    }
    template <class... A>
    static bool IsNoHandler(const A&... handler) {
        // The operation is the last part of a subscription.
        bool none = false;
        ((none = IsNull(handler)), ...);
        return none;
    }

    std::atomic<std::shared_ptr<const Handler>> list_;
};
