#pragma once

// Private to engine/physics: the broadphase of the Bullet world.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace engine::detail {

// Bullet's tree broadphase with a third tree, the swarm's: the objects that can never pair
// with one another. In a battle those are the shells: no shell meets another, and a shell
// flying beside the others of its broadside overlaps their boxes for all of its flight. The
// step's pass finds the pairs of the swarm with everything else and never looks for pairs
// within it, which the pair filter would all turn down.
//
// A proxy is in the swarm when the layers it is on (its filter group) are all swarm layers and
// none of those it meets (its filter mask) is one: of two such proxies neither meets the
// other's layers, and the pair filter's first test turns the pair down. A proxy whose group or
// mask changed is sorted again (Regroup), and so is every proxy when the swarm's layers change.
//
// The pairs are found in the step's pass only (deferred, as the world sets the broadphase up).
class SwarmBroadphase : public btDbvtBroadphase {
public:
    SwarmBroadphase();

    // Any set of layers is sound; the most is gained with layers none of which meets another
    // or itself, whose objects move (the base's trees keep still objects apart).
    void SetSwarmLayers(std::uint32_t layers);
    std::uint32_t swarmLayers() const { return swarmLayers_; }
    // After the proxy's filter group or mask was written.
    void Regroup(btBroadphaseProxy* proxy);
    static bool InSwarm(const btBroadphaseProxy* proxy);
    const btDbvt& swarm() const { return swarm_; }

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                   int shapeType, void* userPtr, int collisionFilterGroup,
                                   int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                 btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                 const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void resetPool(btDispatcher* dispatcher) override;

private:
    // A swarm proxy's stage: in none of the base's stage lists (its links are unused).
    static constexpr int kSwarmStage = STAGECOUNT + 1;
    // How far ahead a moving swarm leaf reaches, in its last motions.
    static constexpr btScalar kStepsAhead = 3;
    bool Belongs(int group, int mask) const;
    // Keeps the layers any proxy was given and those every proxy met (since the broadphase was
    // last empty), which tell whether the layers can keep any part of the trees apart.
    void NoteLayers(int group, int mask);
    void Join(btDbvtProxy* proxy);   // from the base's trees into the swarm's
    void Leave(btDbvtProxy* proxy);  // from the swarm's tree into the base's moving one
    // A tree's node with the layers of the proxies below it: those they are on and those they
    // meet (their filter groups and masks), and its children's places (-1 for a leaf).
    struct Shaded {
        const btDbvtNode* node = nullptr;
        std::uint32_t layers = 0;
        std::uint32_t meets = 0;
        int child[2] = {-1, -1};
    };
    static void Shade(const btDbvtNode* root, std::vector<Shaded>& out);
    // The pairs of two trees' nodes (of a tree with itself: `self`, `a` and `b` the same).
    void FindPairs(const std::vector<Shaded>& a, const std::vector<Shaded>& b, bool self,
                   btDbvt::ICollide& finder);
    void BasePass(btDispatcher* dispatcher, btDbvt::ICollide& finder);
    void CleanUp(btDispatcher* dispatcher);

    btDbvt swarm_;
    std::uint32_t swarmLayers_ = 0;
    std::uint32_t layersSeen_ = 0;
    std::uint32_t meetsAll_ = ~std::uint32_t{0};
    // Scratch of the pass.
    std::vector<Shaded> swarmShade_;
    std::vector<Shaded> otherShade_;
    std::vector<std::pair<int, int>> stack_;
};

}  // namespace engine::detail
