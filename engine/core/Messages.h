#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MessageArg.h"

namespace engine {

class Component;

// Named operations of component types, the engine's calls by name (there is no reflection):
// delayed calls (`Invoke("Fire", 2)`), SendMessage / BroadcastMessage, animation events and
// authored event lists all look operations up here.
//
//   Messages::Register<Cannon>("Fire", &Cannon::Fire);            // void Fire()
//   Messages::Register<Cannon>("SetPower", &Cannon::SetPower);    // void SetPower(float)
//
// An operation registered for a base class serves its subclasses; a subclass may register the
// same name again to take it over (the most derived registration wins, in whatever order the
// classes registered). Operations take no argument or one of: bool, int, float,
// std::string (by value or const&), or a pointer to an Object subclass.
class Messages {
public:
    using Handler = std::function<void(Component&, const MessageArg&)>;
    // What the registry knows of a registered class: whether a component is one, and whether
    // the class derives from another registered one (tested by throwing a pointer of it and
    // catching as the other, once per registration).
    struct Kind {
        std::type_index type;
        bool (*matches)(const Component&);
        void (*throwPointer)();
        bool (*catchesPointer)(void (*)());
        template <class T>
        static Kind Of() {
            return Kind{typeid(T), &IsA<T>, &ThrowPointer<T>, &CatchesPointer<T>};
        }
        bool DerivesFrom(const Kind& base) const { return base.catchesPointer(throwPointer); }
    };

    template <class T>
    static void Register(std::string name, void (T::*fn)()) {
        Add(
            std::move(name), Kind::Of<T>(),
            [fn](Component& c, const MessageArg&) { (static_cast<T&>(c).*fn)(); }, false);
    }
    template <class T, class A>
    static void Register(std::string name, void (T::*fn)(A)) {
        Add(
            std::move(name), Kind::Of<T>(),
            [fn](Component& c, const MessageArg& arg) {
                using Plain = std::remove_cvref_t<A>;
                (static_cast<T&>(c).*fn)(Convert<Plain>(arg));
            },
            true, &Accepts<std::remove_cvref_t<A>>);
    }
    // Registers a free-form handler (for operations that are not plain member functions).
    template <class T>
    static void RegisterHandler(std::string name, std::function<void(T&, const MessageArg&)> fn) {
        Add(
            std::move(name), Kind::Of<T>(),
            [fn = std::move(fn)](Component& c, const MessageArg& arg) {
                fn(static_cast<T&>(c), arg);
            },
            false);
    }

    // Runs the operation `name` of `target` with `arg`. Returns true when one ran; false when
    // the type has no such operation or the argument does not fit (that is logged).
    static bool Call(Component& target, std::string_view name, const MessageArg& arg = {});
    static bool Has(const Component& target, std::string_view name);
    // Forgets every registration (tests).
    static void Clear();

private:
    using ArgCheck = bool (*)(const MessageArg&);
    static void Add(std::string name, Kind kind, Handler handler, bool takesArg,
                    ArgCheck accepts = nullptr);

    template <class T>
    static bool IsA(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    template <class T>
    static void ThrowPointer() {
        throw static_cast<T*>(nullptr);
    }
    template <class T>
    static bool CatchesPointer(void (*thrower)()) {
        try {
            thrower();
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }
    template <class P>
    static bool Accepts(const MessageArg& arg) {
        if constexpr (std::is_same_v<P, float>) {
            return std::holds_alternative<float>(arg) || std::holds_alternative<int>(arg);
        } else if constexpr (std::is_pointer_v<P>) {
            return std::holds_alternative<Object*>(arg);
        } else {
            return std::holds_alternative<P>(arg);
        }
    }
    template <class P>
    static P Convert(const MessageArg& arg) {
        if constexpr (std::is_same_v<P, float>) {
            if (const int* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
            return std::get<float>(arg);
        } else if constexpr (std::is_pointer_v<P>) {
            Object* o = std::get<Object*>(arg);
            return o ? dynamic_cast<P>(o) : nullptr;
        } else {
            return std::get<P>(arg);
        }
    }
};

}  // namespace engine
