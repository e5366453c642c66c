#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A multicast delegate with the original platform's semantics:
// - the same handler added twice runs twice; Remove takes out the last matching entry;
// - raising walks a snapshot: handlers added or removed while raising take effect next time;
// - a returning delegate gives the last handler's answer (std::nullopt when none answered);
// - text, callback and other heavy arguments are passed on by const reference, so a raise
//   copies nothing (a handler that takes one by value makes its own copy); small plain values
//   go by value.
// Handlers are identified by (object, member function), by a free function, or by an explicit
// owner key with a lambda. A handler whose owner is an engine::Object is skipped once that
// object is destroyed (and dropped at the next change), so it is never called on freed memory.
//
//   Delegate<int(int)> score;
//   score.Add(this, &Hud::OnScore);            // member function
//   score.Add(this, [this](int v) { ... });    // lambda with an owner key
//   score.Remove(this, &Hud::OnScore);
//   std::optional<int> last = score.Invoke(3);
template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
    // How a raise passes an argument on: small plain values by value, references as they
    // are, anything else (text, callbacks, containers) by const reference.
    template <class A, bool = std::is_reference_v<A>>
    struct ParamOf {
        using type = A;
    };
    template <class A>
    struct ParamOf<A, false> {
        using type =
            std::conditional_t<std::is_trivially_copyable_v<A> && sizeof(A) <= 2 * sizeof(void*), A,
                               const A&>;
    };
    template <class A>
    using Param = typename ParamOf<A>::type;

public:
    using Function = std::function<R(Param<Args>...)>;

    // A member function of `object` (its own, a base's, const or not).
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> && std::invocable<M, T*, Param<Args>...>
    void Add(T* object, M member) {
        Push(MakeKey(object, member), Track(object), [object, member](Param<Args>... args) -> R {
            return static_cast<R>(std::invoke(member, object, args...));
        });
    }
    void Add(R (*function)(Args...)) {
        Push(MakeKey(nullptr, function), {},
             [function](Param<Args>... args) -> R { return function(args...); });
    }
    // A lambda (or any callable) under an owner key; an Object owner is tracked.
    template <class F>
    requires std::invocable<F&, Param<Args>...>
    void Add(const Object* owner, F&& fn) {
        Push(MakeKey(owner, nullptr), Track(owner), Function(std::forward<F>(fn)));
    }
    template <class F>
    requires std::invocable<F&, Param<Args>...>
    void Add(const void* ownerKey, F&& fn) {
        Push(MakeKey(ownerKey, nullptr), {}, Function(std::forward<F>(fn)));
    }
    // A lambda without a key: it can only be removed by Clear (or Remove(nullptr), which
    // takes the last keyless one).
    template <class F>
    requires std::invocable<F&, Param<Args>...> &&
        (!std::is_pointer_v<std::decay_t<F>>)void Add(F&& fn) {
        Push(MakeKey(nullptr, nullptr), {}, Function(std::forward<F>(fn)));
    }

    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    bool Remove(T* object, M member) { return RemoveKey(MakeKey(object, member)); }
    bool Remove(R (*function)(Args...)) { return RemoveKey(MakeKey(nullptr, function)); }
    // Removes the last lambda added under this owner key.
    bool Remove(const void* ownerKey) { return RemoveKey(MakeKey(ownerKey, nullptr)); }
    // Removes every handler of this owner (member functions and lambdas).
    void RemoveAll(const void* ownerKey) {
        Mutate([&](std::vector<Entry>& list) {
            std::erase_if(list, [&](const Entry& e) { return e.key.object == ownerKey; });
        });
    }
    void Clear() { list_.reset(); }

    bool Empty() const { return Count() == 0; }
    // Live handlers.
    int Count() const {
        if (!list_) return 0;
        int n = 0;
        for (const Entry& e : *list_) n += e.Live() ? 1 : 0;
        return n;
    }

    // Raises the delegate; returns the last live handler's answer.
    auto Invoke(Param<Args>... args) const {
        std::shared_ptr<std::vector<Entry>> snapshot = list_;
        if constexpr (std::is_void_v<R>) {
            if (!snapshot) return;
            for (const Entry& e : *snapshot) {
                if (e.Live()) e.fn(args...);
            }
        } else {
            std::optional<R> answer;
            if (!snapshot) return answer;
            for (const Entry& e : *snapshot) {
                if (e.Live()) answer = e.fn(args...);
            }
            return answer;
        }
    }
    auto operator()(Param<Args>... args) const { return Invoke(args...); }

private:
    struct Key {
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> member{};
        bool operator==(const Key&) const = default;
    };
    struct Tracker {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        bool tracked = false;
    };
    struct Entry {
        Key key;
        Tracker tracker;
        Function fn;
        bool Live() const {
            return !tracker.tracked || ObjectSlots::Alive(tracker.slot, tracker.generation);
        }
    };

    template <class P>
    static Key MakeKey(const void* object, P member) {
        Key key;
        key.object = object;
        if constexpr (!std::is_null_pointer_v<P>) {
            static_assert(sizeof(P) <= sizeof(key.member), "member pointer too large");
            std::memcpy(key.member.data(), &member, sizeof(P));
        }
        return key;
    }
    template <class T>
    static Tracker Track(const T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (object) {
                const Object* o = object;
                return {o->HandleSlot(), o->HandleGeneration(), true};
            }
        }
        return {};
    }

    template <class F>
    void Mutate(F&& change) {
        // Copy on write: a raise in progress keeps walking its own snapshot.
        if (!list_) {
            list_ = std::make_shared<std::vector<Entry>>();
        } else if (list_.use_count() > 1) {
            list_ = std::make_shared<std::vector<Entry>>(*list_);
        }
        std::erase_if(*list_, [](const Entry& e) { return !e.Live(); });
        change(*list_);
    }
    void Push(Key key, Tracker tracker, Function fn) {
        Mutate([&](std::vector<Entry>& list) {
            list.push_back(Entry{key, tracker, std::move(fn)});
        });
    }
    bool RemoveKey(const Key& key) {
        bool removed = false;
        if (!list_) return false;
        Mutate([&](std::vector<Entry>& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (it->key == key) {
                    list.erase(std::next(it).base());
                    removed = true;
                    return;
                }
            }
        });
        return removed;
    }

    std::shared_ptr<std::vector<Entry>> list_;
};

}  // namespace engine
