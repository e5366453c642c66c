#pragma once

#include <string_view>

#include "engine/core/Transform.h"

namespace Quorvale::Utility {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // The direct child the engine's child lookup finds under aName (a name with "/" is a path
    // below aParent), else the first hit of the same search in each child, depth first;
    // nullptr when nothing matches.
    static engine::Transform* FindDeepChild(const engine::Transform* aParent,
                                            std::string_view aName) {
        if (!aParent) return nullptr;
        if (engine::Transform* found = aParent->Find(aName)) return found;
        for (engine::Transform* child : aParent->children()) {
            if (engine::Transform* found = FindDeepChild(child, aName)) return found;
        }
        return nullptr;
    }
};

}  // namespace Quorvale::Utility
