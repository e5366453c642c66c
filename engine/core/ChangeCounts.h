#pragma once

#include <cstdint>

namespace engine {

class GameObject;
class Transform;
namespace detail {
class World;
}  // namespace detail

// Counts that move on every change of one kind anywhere. Whoever keeps what it found out about
// many objects (the physics sync, the contact hooks) can tell from a count that stands that
// nothing of that kind changed since it looked, and pass over the look.
class ChangeCounts {
public:
    // A transform's local pose or its place in the hierarchy.
    static std::uint64_t poses() { return poses_; }
    // A component added to or taken from a game object.
    static std::uint64_t components() { return components_; }
    // A game object's layer.
    static std::uint64_t layers() { return layers_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class detail::World;
    static inline std::uint64_t poses_ = 0;
    static inline std::uint64_t components_ = 0;
    static inline std::uint64_t layers_ = 0;
};

}  // namespace engine
