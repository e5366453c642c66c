#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/foundation/core/SingletonBase.h"
#include "game/foundation/core/StaticMember.h"
#include "game/foundation/core/TypeNames.h"

// The generic base of a game-wide service: `class Database : public Singleton<Database>`.
//
// `Instance()` returns the one instance. When there is none yet it is taken, in this order,
// from the live active copies in the loaded scenes (the first one listed wins, the objects
// carrying the others are destroyed), from the template registered under "Singleton/" + the
// class name (instantiated), or from a new object named after the class. The new service has
// run `Ini` before `Instance()` returns. When `Ini` throws, the half-made service is destroyed
// and never becomes the instance: the reader of `Instance()` gets the error, and the next read
// tries again with a fresh service (an `Ini` that fails in a scene load is logged, and the
// next read makes the service anew). A copy created while an instance lives destroys its
// own object in its creation hook and never runs `Ini`. The service's root object is kept
// across scene loads unless the class overrides `_dontDestroyOnLoad()` to answer false.
//
// The fast path of `Instance()` is one pointer test: main loop only, as the game uses it.
template <class S>
class Singleton : public SingletonBase {
public:
    static S* Instance() { return GetInstance(); }

    static S* GetInstance() {
        RegisterSlots();
        if (_instance) return _instance;
        InstanceLock lock(&_instance);
        _failure = nullptr;
        FindLiveCopy();
        if (!_instance && !_failure) LoadFromTemplate();
        if (!_instance && !_failure) {
            engine::GameObject* go = engine::GameObject::Create(TypeName());
            go->template AddComponent<S>();  // its creation hook claims the instance
        }
        if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
        return _instance;
    }

    // The stored instance as it is, without finding or creating anything.
    static S* UnSafeInstance() {
        RegisterSlots();
        return _instance;
    }
    static void SetUnSafeInstance(S* value) {
        RegisterSlots();
        _instance = value;
    }

    // The template the service is made from ("Singleton/" + class name); invalid when none is
    // registered. Templates are builders, so there is no component to hand out before
    // instantiating.
    static engine::Template PrefabInstance() {
        return engine::Templates::Find("Singleton/" + TypeName());
    }

    bool Initialised() const { return _initialised; }

    // Services that override this call the base from their override.
    void OnDestroy() override {
        if (_instance == static_cast<const Singleton*>(this)) _instance = nullptr;
        _destroyed = true;
    }

protected:
    void Awake() final {
        RegisterSlots();
        S* self = static_cast<S*>(this);
        if (_instance && engine::IsAlive(_instance) && _instance != self) {
            engine::Object::Destroy(gameObject());
            return;
        }
        if (!_instance || !engine::IsAlive(_instance)) _instance = self;
        if (!_initialised) {
            _initialised = true;
            try {
                Ini();
            } catch (const std::exception& e) {
                Fail(self, e.what());
                return;
            } catch (...) {
                Fail(self, "unknown exception");
                return;
            }
        }
        if (_dontDestroyOnLoad()) engine::Object::DontDestroyOnLoad(_instance->gameObject());
    }

    virtual bool _dontDestroyOnLoad() const { return true; }

    // The service's one-time set-up, run by the creation hook.
    virtual void Ini() = 0;

private:
    static std::string TypeName() { return Quorvale::Tools::SimpleTypeName<S>(); }

    // A failed Ini: the error is kept for the reader of Instance(), the half-made service goes.
    void Fail(S* self, const char* what) {
        engine::Log::Error("Exception in Ini of " + TypeName() + ": " + what);
        _failure = std::current_exception();
        _initialised = false;
        _destroyed = true;
        if (_instance == self) _instance = nullptr;
        engine::Object::Destroy(gameObject());
    }

    static void FindLiveCopy() {
        for (S* copy : engine::Object::FindObjectsOfType<S>()) {
            if (static_cast<Singleton*>(copy)->_destroyed) continue;
            if (!_instance) {
                _instance = copy;
            } else if (copy != _instance) {
                engine::Object::Destroy(copy->gameObject());
            }
        }
    }

    static void LoadFromTemplate() {
        engine::Template prefab = PrefabInstance();
        if (!prefab) return;
        engine::GameObject* copy = engine::Object::Instantiate(prefab);
        if (S* component = copy ? copy->template GetComponent<S>() : nullptr;
            component && !static_cast<Singleton*>(component)->_destroyed) {
            _instance = component;
        }
        if (!_instance) {
            if (!_failure) {
                engine::Log::Warning("--------------Unable To Load prefab " + TypeName() +
                                     "---------------");
            }
            // The registered builder stays; the tree it built is of no use.
            if (copy) engine::Object::Destroy(copy);
        }
    }

    static inline S* _instance = nullptr;
    static inline std::exception_ptr _failure;
    // The slot and a kept failure are the service's for a whole run; the tests put them back as a
    // fresh process has them, after the objects of the run are gone.
    SALTREIGN_RESET_MEMBER_IN(Services, _instance, _instance = nullptr);
    SALTREIGN_RESET_MEMBER_IN(Services, _failure, _failure = nullptr);
    // A template's inline member exists only where it is used: the members that read the slot
    // name both registrations, so every class that has a slot registers it.
    static void RegisterSlots() {
        (void)_instanceStaticReset;
        (void)_failureStaticReset;
    }
    bool _initialised = false;
    bool _destroyed = false;
};
