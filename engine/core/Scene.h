#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene, by handle (a value, cheap to copy). A handle stays valid while its scene
// is loaded; afterwards IsValid() is false and the other queries answer neutrally.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    // Empty for an invalid scene.
    const std::string& name() const;
    const std::string& path() const;
    // The place in the build list, -1 when the scene is not in it.
    int buildIndex() const;
    bool isLoaded() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& other) const { return handle_ == other.handle_; }
    bool operator!=(const Scene& other) const { return handle_ != other.handle_; }

private:
    int handle_ = 0;
};

}  // namespace engine
