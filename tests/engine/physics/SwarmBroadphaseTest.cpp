// The broadphase with a swarm misses none of the pairs, nor the ray and box query hits, that
// Bullet's own tree broadphase finds given the same boxes and the same layer filter.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/detail/SwarmBroadphase.h"

namespace swarm_broadphase_test {
namespace {

using engine::detail::SwarmBroadphase;

constexpr std::uint32_t kHull = 1u << 1;
constexpr std::uint32_t kShotA = 1u << 9;  // meets hulls only
constexpr std::uint32_t kShotB = 1u << 10;
constexpr std::uint32_t kCone = 1u << 3;    // rides beside a hull, meets the probes only
constexpr std::uint32_t kProbe = 1u << 11;  // meets the cones only
constexpr std::uint32_t kSwarm = kShotA | kShotB | kProbe;

// The pair rule of the world's filter: each side is on a layer the other meets.
struct LayerRule : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
               (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
    }
};

struct Thing {
    int id;
    btVector3 centre;
    btVector3 half;
    std::uint32_t layers;
    std::uint32_t meets;
};

using Pairs = std::set<std::pair<int, int>>;

// A thing's number, carried as its proxy's client pointer.
void* Tag(int id) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(id) + 1);
}
int IdOf(const btBroadphaseProxy* p) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(p->m_clientObject) - 1);
}

// What a box or ray query of a broadphase came across.
template <class Callback>
struct Found : Callback {
    bool process(const btBroadphaseProxy* p) override {
        ids.insert(IdOf(p));
        return true;
    }
    std::set<int> ids;
};

// One broadphase with its pair cache, fed the same things as the other.
struct Side {
    explicit Side(std::unique_ptr<btDbvtBroadphase> tree) : tree(std::move(tree)) {
        // As the world runs it: pairs found in the step's pass, every pair whose boxes parted
        // dropped in that pass.
        this->tree->m_deferedcollide = true;
        this->tree->m_cupdates = 100;
        this->tree->getOverlappingPairCache()->setOverlapFilterCallback(&rule);
    }
    ~Side() {
        for (btBroadphaseProxy* p : proxies) {
            if (p) tree->destroyProxy(p, nullptr);
        }
    }
    Side(const Side&) = delete;
    Side& operator=(const Side&) = delete;
    void Add(const Thing& t) {
        if (proxies.size() <= static_cast<std::size_t>(t.id)) proxies.resize(t.id + 1);
        proxies[t.id] =
            tree->createProxy(t.centre - t.half, t.centre + t.half, 0, Tag(t.id),
                              static_cast<int>(t.layers), static_cast<int>(t.meets), nullptr);
    }
    void Move(const Thing& t) {
        tree->setAabb(proxies[t.id], t.centre - t.half, t.centre + t.half, nullptr);
    }
    void Remove(int id) {
        tree->destroyProxy(proxies[id], nullptr);
        proxies[id] = nullptr;
    }
    Pairs Step() {
        tree->calculateOverlappingPairs(nullptr);
        Pairs out;
        const btBroadphasePairArray& pairs =
            tree->getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            const int a = IdOf(pairs[i].m_pProxy0);
            const int b = IdOf(pairs[i].m_pProxy1);
            out.emplace(std::min(a, b), std::max(a, b));
        }
        return out;
    }
    // The pairs in the cache's order, which is the order the narrow phase meets them in.
    std::vector<std::pair<int, int>> InOrder() const {
        std::vector<std::pair<int, int>> out;
        const btBroadphasePairArray& pairs =
            tree->getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i)
            out.emplace_back(IdOf(pairs[i].m_pProxy0), IdOf(pairs[i].m_pProxy1));
        return out;
    }
    std::set<int> Box(const btVector3& lo, const btVector3& hi) {
        Found<btBroadphaseAabbCallback> found;
        tree->aabbTest(lo, hi, found);
        return found.ids;
    }
    std::set<int> Ray(const btVector3& from, const btVector3& to) {
        Found<btBroadphaseRayCallback> found;
        const btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            found.m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(1e30) : 1 / dir[i];
            found.m_signs[i] = found.m_rayDirectionInverse[i] < 0 ? 1 : 0;
        }
        found.m_lambda_max = dir.dot(to - from);
        tree->rayTest(from, to, found);
        return found.ids;
    }

    LayerRule rule;
    std::unique_ptr<btDbvtBroadphase> tree;
    std::vector<btBroadphaseProxy*> proxies;
};

// A battle in small: still and moving hulls, shots flying in rows through them and past each
// other, shots made and removed as they go.
class SwarmBroadphaseTest : public ::testing::Test {
protected:
    SwarmBroadphaseTest()
        : plain(std::make_unique<btDbvtBroadphase>()),
          swarmed(std::make_unique<SwarmBroadphase>()),
          swarm(static_cast<SwarmBroadphase*>(swarmed.tree.get())) {
        swarm->SetSwarmLayers(kSwarm);
    }

    void Add(const Thing& t) {
        things.push_back(t);
        plain.Add(t);
        swarmed.Add(t);
    }
    void AddHull(const btVector3& at) {
        Add({static_cast<int>(things.size()), at, btVector3(4, 2, 8), kHull, kHull | kSwarm});
    }
    void AddShot(const btVector3& at, std::uint32_t layer) {
        Add({static_cast<int>(things.size()), at, btVector3(0.3f, 0.3f, 0.3f), layer, kHull});
    }
    // A moving shot's leaf in the swarm reaches ahead of it: the swarm finds every pair the
    // plain tree finds, and more only where such a leaf meets another; each pair it keeps has
    // leaves that meet. Its queries see what the plain tree's see, and what lies in the leaves
    // ahead.
    void ExpectNothingMissed(const char* when) {
        const Pairs a = plain.Step();
        const Pairs b = swarmed.Step();
        EXPECT_TRUE(std::includes(b.begin(), b.end(), a.begin(), a.end())) << when;
        EXPECT_FALSE(a.empty()) << when;
        for (const auto& [x, y] : b) {
            const auto* px = static_cast<const btDbvtProxy*>(swarmed.proxies[x]);
            const auto* py = static_cast<const btDbvtProxy*>(swarmed.proxies[y]);
            EXPECT_TRUE(Intersect(px->leaf->volume, py->leaf->volume)) << when;
            if (a.count({x, y}) == 0) {
                EXPECT_TRUE(SwarmBroadphase::InSwarm(px) || SwarmBroadphase::InSwarm(py)) << when;
            }
        }
        const auto includes = [](const std::set<int>& all, const std::set<int>& some) {
            return std::includes(all.begin(), all.end(), some.begin(), some.end());
        };
        const btVector3 lo(-20, -5, -20), hi(20, 5, 20);
        const std::set<int> inBox = plain.Box(lo, hi);
        EXPECT_FALSE(inBox.empty()) << when;
        EXPECT_TRUE(includes(swarmed.Box(lo, hi), inBox)) << when;
        const btVector3 from(-60, 0.1f, -3), to(60, 0.1f, 4);
        EXPECT_TRUE(includes(swarmed.Ray(from, to), plain.Ray(from, to))) << when;
    }

    Side plain;
    Side swarmed;
    SwarmBroadphase* swarm;
    std::vector<Thing> things;
};

TEST_F(SwarmBroadphaseTest, MissesNoPairAndNoQueryHitOfThePlainTree) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> spread(-40.0f, 40.0f);
    for (int i = 0; i < 6; ++i) AddHull(btVector3(spread(random), 0, spread(random)));
    for (int row = 0; row < 8; ++row) {
        for (int i = 0; i < 10; ++i) {
            AddShot(btVector3(-50.0f + 0.4f * static_cast<float>(i), 0, -30.0f + 8.0f * row),
                    row % 2 == 0 ? kShotA : kShotB);
        }
    }
    const std::size_t firstShot = 6;
    EXPECT_TRUE(SwarmBroadphase::InSwarm(swarmed.proxies[firstShot]));
    EXPECT_FALSE(SwarmBroadphase::InSwarm(swarmed.proxies[0]));
    ExpectNothingMissed("as placed");
    for (int step = 0; step < 60; ++step) {
        for (std::size_t i = 0; i < things.size(); ++i) {
            Thing& t = things[i];
            if (!plain.proxies[i]) continue;
            // The first hull lies still (into the fixed tree), the others sail; the shots fly.
            if (i == 0) continue;
            t.centre += i < firstShot ? btVector3(0.2f, 0, 0.1f) : btVector3(1.7f, 0, 0.05f);
            plain.Move(t);
            swarmed.Move(t);
        }
        if (step % 7 == 3) {  // a shot lands, another is fired
            const int gone = static_cast<int>(firstShot) + step;
            plain.Remove(gone);
            swarmed.Remove(gone);
            AddShot(btVector3(-50, 0, spread(random) * 0.5f), kShotA);
        }
        ExpectNothingMissed("in flight");
    }
}

// The pass leaves out the parts of the trees whose proxies' layers cannot pair: the cones
// riding beside the hulls meet no shot, only the one proxy of the swarm that looks for them (a
// probe amid the shots), which the pass must still reach below nodes full of shots; and a cone
// whose layers change where it is pairs with the shots from the next pass on. Every pair whose
// boxes meet and whose layers allow it is found, and none that the layers turn down.
TEST_F(SwarmBroadphaseTest, PassesOverWhatTheLayersKeepApartAndFindsTheRest) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> spread(-30.0f, 30.0f);
    for (int i = 0; i < 5; ++i) {
        const btVector3 at(spread(random), 0, spread(random));
        AddHull(at);
        Add({static_cast<int>(things.size()), at + btVector3(10, 0, 0), btVector3(10, 2, 4), kCone,
             kHull | kProbe});
    }
    for (int i = 0; i < 60; ++i) {
        AddShot(btVector3(spread(random), 0, spread(random)), i % 2 == 0 ? kShotA : kShotB);
    }
    const int probe = static_cast<int>(things.size());
    Add({probe, btVector3(0, 0, 0), btVector3(25, 2, 25), kProbe, kCone});
    EXPECT_TRUE(SwarmBroadphase::InSwarm(swarmed.proxies[static_cast<std::size_t>(probe)]));
    const auto isShot = [](const Thing& t) { return t.meets == kHull; };
    const auto meet = [](const Thing& a, const Thing& b) {
        return (a.layers & b.meets) != 0 && (b.layers & a.meets) != 0;
    };
    int coneMetShot = 0;
    for (int step = 0; step < 30; ++step) {
        for (Thing& t : things) {
            t.centre += isShot(t) ? btVector3(-1.1f, 0, 0.4f) : btVector3(0.3f, 0, 0.2f);
            swarmed.Move(t);
        }
        if (step == 10) {
            things[1].layers = kCone | kHull;
            things[1].meets = kHull | kSwarm;
            swarmed.proxies[1]->m_collisionFilterGroup = static_cast<int>(things[1].layers);
            swarmed.proxies[1]->m_collisionFilterMask = static_cast<int>(things[1].meets);
            swarm->Regroup(swarmed.proxies[1]);
        }
        const Pairs found = swarmed.Step();
        for (const auto& [x, y] : found) {
            EXPECT_TRUE(
                meet(things[static_cast<std::size_t>(x)], things[static_cast<std::size_t>(y)]))
                << step;
            if (x == 1 && isShot(things[static_cast<std::size_t>(y)])) ++coneMetShot;
        }
        bool probeMet = false;
        for (const Thing& a : things) {
            for (const Thing& b : things) {
                if (a.id >= b.id || !meet(a, b)) continue;
                const btVector3 gap = (a.centre - b.centre).absolute() - a.half - b.half;
                if (gap.x() > 0 || gap.y() > 0 || gap.z() > 0) continue;
                EXPECT_EQ(found.count({a.id, b.id}), 1u) << step << ": " << a.id << " " << b.id;
                probeMet = probeMet || b.id == probe;
            }
        }
        EXPECT_TRUE(probeMet) << step;
    }
    EXPECT_GT(coneMetShot, 0);
}

// Without a swarm, the pass gives the pairs of Bullet's own tree broadphase in the same order
// (the order the narrow phase and the solver take them in), both while every proxy meets every
// other and once the layers keep parts of the trees apart (cones that come to meet only each
// other beside hulls that meet only hulls), which the pass then passes over: some proxies
// still (into the fixed tree), some coming and going.
TEST_F(SwarmBroadphaseTest, WithoutASwarmFindsBulletsPairsInBulletsOrder) {
    swarm->SetSwarmLayers(0);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> spread(-40.0f, 40.0f);
    const auto add = [&](int i, const btVector3& at, bool apart) {
        const bool cone = i % 3 == 0;
        const std::uint32_t layer = cone ? kCone : kHull;
        Add({static_cast<int>(things.size()), at, cone ? btVector3(12, 2, 3) : btVector3(4, 2, 8),
             layer, apart ? layer : kCone | kHull});
    };
    for (int i = 0; i < 40; ++i) add(i, btVector3(spread(random), 0, spread(random)), false);
    for (int step = 0; step < 80; ++step) {
        for (Thing& t : things) {
            if (!plain.proxies[static_cast<std::size_t>(t.id)] || t.id % 4 == 1) continue;
            t.centre += btVector3(0.4f * static_cast<float>(t.id % 5) - 0.8f, 0, 0.3f);
            plain.Move(t);
            swarmed.Move(t);
        }
        if (step == 30) {
            for (Thing& t : things) {
                if (!plain.proxies[static_cast<std::size_t>(t.id)]) continue;
                t.meets = t.layers;
                for (Side* side : {&plain, &swarmed})
                    side->proxies[static_cast<std::size_t>(t.id)]->m_collisionFilterMask =
                        static_cast<int>(t.meets);
                swarm->Regroup(swarmed.proxies[static_cast<std::size_t>(t.id)]);
            }
        }
        if (step % 9 == 4) {
            const int gone = step / 9;
            plain.Remove(gone);
            swarmed.Remove(gone);
            add(1, btVector3(spread(random), 0, spread(random)), step > 30);
        }
        EXPECT_EQ(plain.Step(), swarmed.Step()) << step;
        EXPECT_EQ(plain.InOrder(), swarmed.InOrder()) << step;
        EXPECT_FALSE(plain.InOrder().empty()) << step;
    }
}

TEST_F(SwarmBroadphaseTest, AProxyChangingLayersOrTheSwarmsLayersChangingMovesItBetweenTrees) {
    AddHull(btVector3(0, 0, 0));
    AddShot(btVector3(0, 0, 0), kShotA);
    AddShot(btVector3(0.2f, 0, 0), kShotA);
    AddShot(btVector3(0.4f, 0, 0), kShotB);
    ExpectNothingMissed("three shots in a hull");
    EXPECT_EQ(swarmed.Step().size(), 3u);

    // A shot that is now on the hulls' layer as well, and meets the other shots, leaves the
    // swarm and pairs with them in the next pass, though nothing moved. (The plain tree finds
    // no new pair between still proxies until one of them moves.)
    for (Side* side : {&plain, &swarmed}) {
        side->proxies[2]->m_collisionFilterGroup = static_cast<int>(kShotA | kHull);
        side->proxies[2]->m_collisionFilterMask = static_cast<int>(kHull | kSwarm);
    }
    swarm->Regroup(swarmed.proxies[2]);
    EXPECT_FALSE(SwarmBroadphase::InSwarm(swarmed.proxies[2]));
    const Pairs met = swarmed.Step();
    EXPECT_EQ(met, (Pairs{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}}));

    // Back in the swarm: the pairs the filter now turns down stay until the boxes part, as
    // every pair does.
    for (Side* side : {&plain, &swarmed}) {
        side->proxies[2]->m_collisionFilterGroup = static_cast<int>(kShotA);
        side->proxies[2]->m_collisionFilterMask = static_cast<int>(kHull);
    }
    swarm->Regroup(swarmed.proxies[2]);
    EXPECT_TRUE(SwarmBroadphase::InSwarm(swarmed.proxies[2]));
    EXPECT_EQ(swarmed.Step(), met);
    things[2].centre = btVector3(30, 0, 0);
    plain.Move(things[2]);
    swarmed.Move(things[2]);
    ExpectNothingMissed("the shot flew out of the hull");
    EXPECT_EQ(swarmed.Step(), (Pairs{{0, 1}, {0, 3}}));

    // No swarm: every proxy in the base's trees, the same pairs.
    swarm->SetSwarmLayers(0);
    for (btBroadphaseProxy* p : swarmed.proxies) EXPECT_FALSE(SwarmBroadphase::InSwarm(p));
    ExpectNothingMissed("without a swarm");
    swarm->SetSwarmLayers(kSwarm);
    EXPECT_TRUE(SwarmBroadphase::InSwarm(swarmed.proxies[1]));
    ExpectNothingMissed("with the swarm again");
    for (int id : {1, 2, 3, 0}) {
        plain.Remove(id);
        swarmed.Remove(id);
    }
    EXPECT_TRUE(swarmed.Step().empty());
    EXPECT_TRUE(swarm->swarm().empty());
}

}  // namespace
}  // namespace swarm_broadphase_test
