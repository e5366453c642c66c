#include "engine/physics/detail/SwarmBroadphase.h"

#include <algorithm>
#include <vector>

namespace engine::detail {

namespace {

// The base's stage lists are doubly linked through a proxy's links.
void LinkInto(btDbvtProxy* proxy, btDbvtProxy*& list) {
    proxy->links[0] = nullptr;
    proxy->links[1] = list;
    if (list) list->links[0] = proxy;
    list = proxy;
}

void UnlinkFrom(btDbvtProxy* proxy, btDbvtProxy*& list) {
    if (proxy->links[0])
        proxy->links[0]->links[1] = proxy->links[1];
    else
        list = proxy->links[1];
    if (proxy->links[1]) proxy->links[1]->links[0] = proxy->links[0];
    proxy->links[0] = proxy->links[1] = nullptr;
}

// Each pair of leaves the trees' pass finds goes to the pair cache, whose filter decides.
struct PairFinder : btDbvt::ICollide {
    explicit PairFinder(btDbvtBroadphase& tree) : tree(tree) {}
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        if (a == b) return;
        tree.m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(a->data),
                                             static_cast<btDbvtProxy*>(b->data));
        ++tree.m_newpairs;
    }
    btDbvtBroadphase& tree;
};

// Hands each leaf's proxy to a query's callback (a ray's or a box's).
template <class Callback>
struct LeavesTo : btDbvt::ICollide {
    explicit LeavesTo(Callback& callback) : callback(callback) {}
    void Process(const btDbvtNode* leaf) override {
        callback.process(static_cast<btDbvtProxy*>(leaf->data));
    }
    Callback& callback;
};

}  // namespace

SwarmBroadphase::SwarmBroadphase() {
    m_deferedcollide = true;
}

bool SwarmBroadphase::InSwarm(const btBroadphaseProxy* proxy) {
    return proxy && static_cast<const btDbvtProxy*>(proxy)->stage == kSwarmStage;
}

void SwarmBroadphase::NoteLayers(int group, int mask) {
    layersSeen_ |= static_cast<std::uint32_t>(group);
    meetsAll_ &= static_cast<std::uint32_t>(mask);
}

bool SwarmBroadphase::Belongs(int group, int mask) const {
    const auto layers = static_cast<std::uint32_t>(group);
    const auto meets = static_cast<std::uint32_t>(mask);
    return layers != 0 && (layers & ~swarmLayers_) == 0 && (meets & swarmLayers_) == 0;
}

void SwarmBroadphase::SetSwarmLayers(std::uint32_t layers) {
    if (layers == swarmLayers_) return;
    swarmLayers_ = layers;
    struct Collect : btDbvt::ICollide {
        void Process(const btDbvtNode* leaf) override {
            all.push_back(static_cast<btDbvtProxy*>(leaf->data));
        }
        std::vector<btDbvtProxy*> all;
    } found;
    for (btDbvtProxy* list : m_stageRoots) {
        for (btDbvtProxy* p = list; p; p = p->links[1]) found.all.push_back(p);
    }
    if (swarm_.m_root) btDbvt::enumLeaves(swarm_.m_root, found);
    for (btDbvtProxy* p : found.all) Regroup(p);
}

void SwarmBroadphase::Regroup(btBroadphaseProxy* proxy) {
    auto* p = static_cast<btDbvtProxy*>(proxy);
    if (!p) return;
    NoteLayers(p->m_collisionFilterGroup, p->m_collisionFilterMask);
    const bool belongs = Belongs(p->m_collisionFilterGroup, p->m_collisionFilterMask);
    if (belongs == (p->stage == kSwarmStage)) return;
    if (belongs)
        Join(p);
    else
        Leave(p);
}

// The leaf keeps its box: the pairs it has stay as they are, and so does their clean-up.
void SwarmBroadphase::Join(btDbvtProxy* proxy) {
    const btDbvtVolume box = proxy->leaf->volume;
    m_sets[proxy->stage == STAGECOUNT ? FIXED_SET : DYNAMIC_SET].remove(proxy->leaf);
    UnlinkFrom(proxy, m_stageRoots[proxy->stage]);
    proxy->leaf = swarm_.insert(box, proxy);
    proxy->stage = kSwarmStage;
}

// Into the moving set, as a proxy just made: the next pass finds its pairs there.
void SwarmBroadphase::Leave(btDbvtProxy* proxy) {
    const btDbvtVolume box = proxy->leaf->volume;
    swarm_.remove(proxy->leaf);
    proxy->leaf = m_sets[DYNAMIC_SET].insert(box, proxy);
    proxy->stage = m_stageCurrent;
    LinkInto(proxy, m_stageRoots[m_stageCurrent]);
}

btBroadphaseProxy* SwarmBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                int shapeType, void* userPtr,
                                                int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher* dispatcher) {
    NoteLayers(collisionFilterGroup, collisionFilterMask);
    if (!Belongs(collisionFilterGroup, collisionFilterMask)) {
        return btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr,
                                             collisionFilterGroup, collisionFilterMask, dispatcher);
    }
    // Made as the base makes its own (freed by either), in the swarm's tree.
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
        btDbvtProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    proxy->m_uniqueId = ++m_gid;
    proxy->stage = kSwarmStage;
    proxy->leaf = swarm_.insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
    return proxy;
}

void SwarmBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    auto* p = static_cast<btDbvtProxy*>(proxy);
    if (p->stage != kSwarmStage) {
        btDbvtBroadphase::destroyProxy(proxy, dispatcher);
        return;
    }
    swarm_.remove(p->leaf);
    m_paircache->removeOverlappingPairsContainingProxy(p, dispatcher);
    p->~btDbvtProxy();
    btAlignedFree(p);
    m_needcleanup = true;
}

void SwarmBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                              const btVector3& aabbMax, btDispatcher* dispatcher) {
    auto* p = static_cast<btDbvtProxy*>(proxy);
    if (p->stage != kSwarmStage) {
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        return;
    }
    // A leaf still holding the new box stays. One that no longer does is placed anew, grown
    // ahead by the motion since the last box for kStepsAhead more (a shell flies straight, and
    // is placed anew every few steps rather than in every one); one moved off its leaf
    // altogether (placed elsewhere) gets the box alone. A changed leaf has its pairs looked at
    // in the pass.
    btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    bool changed = true;
    if (Intersect(p->leaf->volume, box)) {
        changed = swarm_.update(p->leaf, box, (aabbMin - p->m_aabbMin) * kStepsAhead);
    } else {
        swarm_.update(p->leaf, box);
    }
    p->m_aabbMin = aabbMin;
    p->m_aabbMax = aabbMax;
    if (changed) m_needcleanup = true;
}

void SwarmBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                              btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                              const btVector3& aabbMax) {
    btDbvtBroadphase::rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
    LeavesTo<btBroadphaseRayCallback> leaves(rayCallback);
    swarm_.rayTestInternal(swarm_.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse,
                           rayCallback.m_signs, rayCallback.m_lambda_max, aabbMin, aabbMax,
                           m_rayTestStacks[0], leaves);
}

void SwarmBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                               btBroadphaseAabbCallback& callback) {
    btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
    LeavesTo<btBroadphaseAabbCallback> leaves(callback);
    swarm_.collideTV(swarm_.m_root, btDbvtVolume::FromMM(aabbMin, aabbMax), leaves);
}

void SwarmBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // The swarm's pairs with both of the base's trees, then the base's own pass: its pairs
    // among its trees, and the clean-up of every pair whose boxes parted.
    swarm_.optimizeIncremental(1 + (swarm_.m_leaves * m_dupdates) / 100);
    PairFinder finder(*this);
    if ((layersSeen_ & ~meetsAll_) == 0) {
        // Every proxy meets the layers of every other: the layers keep no part of the trees
        // apart, and Bullet's own passes have nothing to leave out.
        swarm_.collideTTpersistentStack(swarm_.m_root, m_sets[DYNAMIC_SET].m_root, finder);
        swarm_.collideTTpersistentStack(swarm_.m_root, m_sets[FIXED_SET].m_root, finder);
        btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
        return;
    }
    if (swarm_.m_root) {
        Shade(swarm_.m_root, swarmShade_);
        for (const btDbvt* set : {&m_sets[DYNAMIC_SET], &m_sets[FIXED_SET]}) {
            if (!set->m_root) continue;
            Shade(set->m_root, otherShade_);
            FindPairs(swarmShade_, otherShade_, false, finder);
        }
    }
    BasePass(dispatcher, finder);
    performDeferredRemoval(dispatcher);
}

// The base's pass as the base runs it (its trees kept in shape, the proxies that stood still
// for a round of stages moved into the fixed tree, the moving tree's pairs with the fixed one
// and with itself, the clean-up), its pairs found as the swarm's are.
void SwarmBroadphase::BasePass(btDispatcher* dispatcher, btDbvt::ICollide& finder) {
    btDbvt& moving = m_sets[DYNAMIC_SET];
    btDbvt& fixed = m_sets[FIXED_SET];
    moving.optimizeIncremental(1 + (moving.m_leaves * m_dupdates) / 100);
    if (m_fixedleft) {
        const int count = 1 + (fixed.m_leaves * m_fupdates) / 100;
        fixed.optimizeIncremental(count);
        m_fixedleft = std::max(0, m_fixedleft - count);
    }
    m_stageCurrent = (m_stageCurrent + 1) % STAGECOUNT;
    if (btDbvtProxy* still = m_stageRoots[m_stageCurrent]) {
        while (still) {
            btDbvtProxy* next = still->links[1];
            UnlinkFrom(still, m_stageRoots[still->stage]);
            LinkInto(still, m_stageRoots[STAGECOUNT]);
            moving.remove(still->leaf);
            still->leaf =
                fixed.insert(btDbvtVolume::FromMM(still->m_aabbMin, still->m_aabbMax), still);
            still->stage = STAGECOUNT;
            still = next;
        }
        m_fixedleft = fixed.m_leaves;
        m_needcleanup = true;
    }
    if (m_deferedcollide && moving.m_root) {
        Shade(moving.m_root, otherShade_);
        if (fixed.m_root) {
            Shade(fixed.m_root, swarmShade_);
            FindPairs(otherShade_, swarmShade_, false, finder);
        }
        FindPairs(otherShade_, otherShade_, true, finder);
    }
    if (m_needcleanup) CleanUp(dispatcher);
    ++m_pid;
    m_newpairs = 1;
    m_needcleanup = false;
    m_updates_ratio = m_updates_call > 0 ? static_cast<btScalar>(m_updates_done) /
                                               static_cast<btScalar>(m_updates_call)
                                         : 0;
    m_updates_done /= 2;
    m_updates_call /= 2;
}

// From where the last clean-up stopped, the share of the pairs the settings ask for (at least
// those found in this pass): each whose leaves no longer meet is dropped.
void SwarmBroadphase::CleanUp(btDispatcher* dispatcher) {
    btBroadphasePairArray& pairs = m_paircache->getOverlappingPairArray();
    if (pairs.size() == 0) return;
    int looked = std::min(pairs.size(), std::max(m_newpairs, (pairs.size() * m_cupdates) / 100));
    for (int i = 0; i < looked;) {
        btBroadphasePair& pair = pairs[(m_cid + i) % pairs.size()];
        auto* a = static_cast<btDbvtProxy*>(pair.m_pProxy0);
        auto* b = static_cast<btDbvtProxy*>(pair.m_pProxy1);
        if (Intersect(a->leaf->volume, b->leaf->volume)) {
            ++i;
            continue;
        }
        // Its place is taken by the last pair, which is looked at next.
        m_paircache->removeOverlappingPair(a, b, dispatcher);
        --looked;
    }
    m_cid = pairs.size() > 0 ? (m_cid + looked) % pairs.size() : 0;
}

// The nodes in the order they are reached from the root, parents first, each with the layers
// of the proxies below it.
void SwarmBroadphase::Shade(const btDbvtNode* root, std::vector<Shaded>& out) {
    out.clear();
    out.push_back({root});
    for (std::size_t i = 0; i < out.size(); ++i) {
        const btDbvtNode* node = out[i].node;
        if (node->isleaf()) continue;
        out[i].child[0] = static_cast<int>(out.size());
        out[i].child[1] = static_cast<int>(out.size()) + 1;
        out.push_back({node->childs[0]});
        out.push_back({node->childs[1]});
    }
    for (std::size_t i = out.size(); i-- > 0;) {
        Shaded& n = out[i];
        if (n.child[0] < 0) {
            const auto* proxy = static_cast<const btDbvtProxy*>(n.node->data);
            n.layers = static_cast<std::uint32_t>(proxy->m_collisionFilterGroup);
            n.meets = static_cast<std::uint32_t>(proxy->m_collisionFilterMask);
        } else {
            const Shaded& c0 = out[static_cast<std::size_t>(n.child[0])];
            const Shaded& c1 = out[static_cast<std::size_t>(n.child[1])];
            n.layers = c0.layers | c1.layers;
            n.meets = c0.meets | c1.meets;
        }
    }
}

// Bullet's persistent-stack pass of two trees, visiting the node pairs in the same order, but
// for those below which no proxy of one side is on a layer that a proxy of the other side
// meets: the pair filter turns down every pair of their leaves, so their pass is left out, and
// the pairs that are found reach the cache in the order Bullet's pass gives them.
void SwarmBroadphase::FindPairs(const std::vector<Shaded>& a, const std::vector<Shaded>& b,
                                bool self, btDbvt::ICollide& finder) {
    stack_.clear();
    stack_.emplace_back(0, 0);
    while (!stack_.empty()) {
        const auto [i, j] = stack_.back();
        stack_.pop_back();
        const Shaded& na = a[static_cast<std::size_t>(i)];
        const Shaded& nb = b[static_cast<std::size_t>(j)];
        if ((na.layers & nb.meets) == 0 || (nb.layers & na.meets) == 0) continue;
        if (self && i == j) {
            // A node with itself: each child with itself, then the two children.
            if (na.child[0] >= 0) {
                stack_.emplace_back(na.child[0], na.child[0]);
                stack_.emplace_back(na.child[1], na.child[1]);
                stack_.emplace_back(na.child[0], na.child[1]);
            }
            continue;
        }
        if (!Intersect(na.node->volume, nb.node->volume)) continue;
        if (na.child[0] >= 0) {
            if (nb.child[0] >= 0) {
                stack_.emplace_back(na.child[0], nb.child[0]);
                stack_.emplace_back(na.child[1], nb.child[0]);
                stack_.emplace_back(na.child[0], nb.child[1]);
                stack_.emplace_back(na.child[1], nb.child[1]);
            } else {
                stack_.emplace_back(na.child[0], j);
                stack_.emplace_back(na.child[1], j);
            }
        } else if (nb.child[0] >= 0) {
            stack_.emplace_back(i, nb.child[0]);
            stack_.emplace_back(i, nb.child[1]);
        } else {
            finder.Process(na.node, nb.node);
        }
    }
}

void SwarmBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    btDbvtBroadphase::getBroadphaseAabb(aabbMin, aabbMax);
    if (swarm_.empty()) return;
    if (m_sets[DYNAMIC_SET].empty() && m_sets[FIXED_SET].empty()) {
        aabbMin = swarm_.m_root->volume.Mins();
        aabbMax = swarm_.m_root->volume.Maxs();
        return;
    }
    aabbMin.setMin(swarm_.m_root->volume.Mins());
    aabbMax.setMax(swarm_.m_root->volume.Maxs());
}

void SwarmBroadphase::resetPool(btDispatcher* dispatcher) {
    // The base starts its numbering again when it holds nothing: only when the swarm is empty
    // too, so that no two proxies share a number.
    if (!swarm_.empty()) return;
    swarm_.clear();
    if (m_sets[DYNAMIC_SET].empty() && m_sets[FIXED_SET].empty()) {
        layersSeen_ = 0;
        meetsAll_ = ~std::uint32_t{0};
    }
    btDbvtBroadphase::resetPool(dispatcher);
    m_deferedcollide = true;
}

}  // namespace engine::detail
