#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// A per-type registry of many live components, looked up by their `Id`:
// `class CriticalHitUI : public DynamicSingleton<CriticalHitUI>`. Each instance joins the list
// in its creation hook and leaves it in its destruction hook; lookups walk the list in
// creation order. Main loop only.
template <class S>
class DynamicSingleton : public engine::Behaviour {
public:
    std::string Id;  // set by the scene's author

    // The first live instance whose Id is exactly `id`; nullptr when none.
    static S* GetInstance(std::string_view id) {
        for (S* s : _instances) {
            if (engine::IsAlive(s) && s->Id == id) return s;
        }
        return nullptr;
    }
    // The first instance of class T whose Id is `id`; nullptr when none or destroyed.
    template <class T>
    static T* GetInstance(std::string_view id) {
        for (S* s : _instances) {
            T* t = dynamic_cast<T*>(s);
            if (t && s->Id == id) return engine::IsAlive(s) ? t : nullptr;
        }
        return nullptr;
    }
    // Every listed instance of class T, in creation order.
    template <class T>
    static std::vector<S*> GetInstance() {
        std::vector<S*> out;
        for (S* s : _instances) {
            if (dynamic_cast<T*>(s)) out.push_back(s);
        }
        return out;
    }

protected:
    void Awake() override { _instances.push_back(static_cast<S*>(this)); }
    void OnDestroy() override {
        auto it = std::find(_instances.begin(), _instances.end(), static_cast<S*>(this));
        if (it != _instances.end()) _instances.erase(it);
    }

private:
    static inline std::vector<S*> _instances;
};
