#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a layer of an Animator is playing.
struct AnimatorStateInfo {
    std::string name;       // the state's own name
    std::string layerName;  // for full paths ("Base Layer.Idle")
    std::string tag;
    float normalizedTime = 0.0f;  // whole part: loops done; fraction: progress in the loop
    float length = 0.0f;          // seconds
    float speed = 1.0f;
    bool loop = false;
    int shortNameHash = 0;
    int fullPathHash = 0;

    // True for the state's name or its full path.
    bool IsName(std::string_view n) const {
        return !name.empty() && (n == name || (n.size() == layerName.size() + 1 + name.size() &&
                                               n.substr(0, layerName.size()) == layerName &&
                                               n[layerName.size()] == '.' &&
                                               n.substr(layerName.size() + 1) == name));
    }
    bool IsTag(std::string_view t) const { return !tag.empty() && t == tag; }
};

}  // namespace engine
