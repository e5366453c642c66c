#pragma once

#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// Original → copy for every object of a tree being cloned, so that the copied components can
// point their references at the copy's parts instead of the original's.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    // The copy of `original` when it belongs to the cloned tree, else `original` itself.
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? const_cast<Object*>(original) : it->second;
    }
    template <class T>
    T* Remap(T* original) const {
        if (!original) return nullptr;
        return dynamic_cast<T*>(Find(original));
    }
    template <class T>
    Ref<T> Remap(const Ref<T>& original) const {
        return Ref<T>(Remap(original.Get()));
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
