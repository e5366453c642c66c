#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

namespace engine::detail {

// Whoever keeps what it found about a few transforms (the physics sync keeps its colliders' and
// bodies') watches them, and hears which moved instead of looking at all of them. A watched
// transform whose world pose may have changed (its own move, a parent's, a change of parent) is
// put on the list of moved transforms, once until the list is taken. Watches are counted: each
// watch is ended by one unwatch, at the latest when its keeper lets the transform go (before
// the transform is destroyed). Watching is no change of the transform; it reads its pose.
void WatchPose(const Transform& t);
void UnwatchPose(const Transform& t);

struct MovedPose {
    Transform* transform;
    bool reparented;  // its place in the hierarchy changed since it was last handed over
};
// Hands over the watched transforms moved since the list was last taken, in the order they
// first moved, and starts a new list.
void TakeMovedPoses(std::vector<MovedPose>& out);

// Moves when a watched transform's object takes another transform in its place (the
// interface's RectTransform): its keepers look for the object's transform again.
std::uint64_t WatchedTransformsReplaced();

}  // namespace engine::detail
