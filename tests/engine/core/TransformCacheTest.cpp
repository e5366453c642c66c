#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ChangeCounts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"

namespace transform_cache_test {

using namespace engine;

namespace {

// The world values worked out from scratch through the parents, in the same order of
// operations as the transform's own, so that kept values must match them bit for bit.
struct Fresh {
    Matrix4x4 matrix;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

Fresh Compute(const Transform* t) {
    const Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    if (!t->parent()) return {local, t->localPosition(), t->localRotation(), t->localScale()};
    const Fresh p = Compute(t->parent());
    return {p.matrix * local, p.matrix.MultiplyPoint3x4(t->localPosition()),
            p.rotation * t->localRotation(), Vector3::Scale(p.scale, t->localScale())};
}

void ExpectSame(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
    EXPECT_EQ(a.z, b.z) << what;
}

void ExpectFresh(const Transform* t, const std::string& step) {
    const Fresh f = Compute(t);
    const std::string what = step + ": " + t->name();
    ExpectSame(t->position(), f.position, what + " position");
    const Quaternion r = t->rotation();
    EXPECT_TRUE(r.x == f.rotation.x && r.y == f.rotation.y && r.z == f.rotation.z &&
                r.w == f.rotation.w)
        << what << " rotation";
    ExpectSame(t->lossyScale(), f.scale, what + " scale");
    EXPECT_TRUE(t->localToWorldMatrix() == f.matrix) << what << " matrix";
    EXPECT_TRUE(t->worldToLocalMatrix() == f.matrix.Inverse()) << what << " inverse";
}

// Root with Mid (Leaf under it, and a chain of five below Leaf) and Side; Other stands alone.
struct Tree {
    Tree() {
        root = GameObject::Create("Root")->transform();
        mid = GameObject::Create("Mid", root)->transform();
        leaf = GameObject::Create("Leaf", mid)->transform();
        side = GameObject::Create("Side", root)->transform();
        other = GameObject::Create("Other")->transform();
        root->SetLocalPosition({1, 2, 3});
        root->SetLocalRotation(Quaternion::Euler(0, 30, 0));
        mid->SetLocalPosition({0, 0, 5});
        mid->SetLocalScale({2, 2, 2});
        leaf->SetLocalPosition({1, 0, 0});
        leaf->SetLocalRotation(Quaternion::Euler(10, 0, 0));
        side->SetLocalPosition({-3, 0, 0});
        other->SetLocalPosition({10, 0, 0});
        other->SetLocalRotation(Quaternion::Euler(0, 0, 45));
        Transform* above = leaf;
        for (int i = 0; i < 5; ++i) {
            Transform* t = GameObject::Create("Deep" + std::to_string(i), above)->transform();
            const float f = static_cast<float>(i + 1);
            t->SetLocalPosition({0.5f * f, -0.25f * f, 1.0f});
            t->SetLocalRotation(Quaternion::Euler(7.0f * f, -11.0f * f, 3.0f * f));
            t->SetLocalScale({1.0f + 0.1f * f, 0.9f, 1.0f / f});
            deep.push_back(t);
            above = t;
        }
    }
    std::vector<Transform*> All() const {
        std::vector<Transform*> all = {root, mid, leaf, side, other};
        all.insert(all.end(), deep.begin(), deep.end());
        return all;
    }
    // Reads everything, so that every transform holds kept values before the next change.
    void ReadAll() const {
        for (Transform* t : All()) ExpectFresh(t, "before");
    }

    Transform* root = nullptr;
    Transform* mid = nullptr;
    Transform* leaf = nullptr;
    Transform* side = nullptr;
    Transform* other = nullptr;
    std::vector<Transform*> deep;  // Deep0 under Leaf, each next one under the one before
};

class TransformCacheTest : public ::testing::Test {
protected:
    EngineTestHarness engine;
};

// Every way of changing a pose or the hierarchy, each after all values were read and kept:
// every transform then reads what a fresh walk through its parents gives.
TEST_F(TransformCacheTest, EveryChangeReachesTheKeptValuesOfTheSubtree) {
    struct Case {
        const char* name;
        std::function<void(Tree&)> change;
    };
    const std::vector<Case> cases = {
        {"root local position",
         [](Tree& t) {
             t.root->SetLocalPosition({4, 0, -2});
         }},
        {"root local rotation",
         [](Tree& t) { t.root->SetLocalRotation(Quaternion::Euler(0, 75, 5)); }},
        {"root local scale",
         [](Tree& t) {
             t.root->SetLocalScale({1, 3, 1});
         }},
        {"mid world position",
         [](Tree& t) {
             t.mid->SetPosition({7, 7, 7});
         }},
        {"mid world rotation", [](Tree& t) { t.mid->SetRotation(Quaternion::Euler(20, 0, 0)); }},
        {"leaf world pose",
         [](Tree& t) {
             t.leaf->SetPositionAndRotation({0, 1, 0}, Quaternion::Euler(0, 0, 90));
         }},
        {"translate and rotate",
         [](Tree& t) {
             t.mid->Translate({1, 0, 0});
             t.root->Rotate({0, 15, 0}, Space::World);
             t.mid->RotateAround({0, 0, 0}, {0, 1, 0}, 40);
         }},
        {"look at", [](Tree& t) { t.mid->LookAt(t.other); }},
        {"reparent keeping the world pose", [](Tree& t) { t.mid->SetParent(t.other); }},
        {"reparent keeping the local pose", [](Tree& t) { t.mid->SetParent(t.other, false); }},
        {"reparent to the root", [](Tree& t) { t.leaf->SetParent(nullptr); }},
        {"reparent under a changed parent",
         [](Tree& t) {
             t.other->SetLocalPosition({0, -4, 0});
             t.leaf->SetParent(t.other, false);
         }},
        {"detach children", [](Tree& t) { t.root->DetachChildren(); }},
        {"sibling moves",
         [](Tree& t) {
             t.mid->SetAsLastSibling();
             t.side->SetSiblingIndex(1);
             t.root->SetLocalPosition({0, 0, 0});
         }},
        {"world pose at several depths",
         [](Tree& t) {
             t.deep[1]->SetPosition({3, -2, 9});
             t.deep[3]->SetRotation(Quaternion::Euler(0, 90, 0));
             t.deep[4]->SetPositionAndRotation({-1, 1, -1}, Quaternion::Euler(45, 0, 0));
         }},
        {"local pose at several depths, deepest first",
         [](Tree& t) {
             t.deep[4]->SetLocalScale({2, 2, 2});
             t.deep[2]->SetLocalRotation(Quaternion::Euler(0, 0, -60));
             t.deep[0]->SetLocalPosition({0, 4, 0});
             t.mid->SetLocalScale({1, 0.5f, 1});
         }},
        {"a deep one read between changes above it",
         [](Tree& t) {
             t.mid->SetLocalPosition({0, 0, 6});
             (void)t.deep[4]->position();
             t.leaf->SetLocalRotation(Quaternion::Euler(0, 30, 0));
             (void)t.deep[2]->localToWorldMatrix();
             t.root->SetLocalScale({2, 1, 1});
         }},
        {"the middle of the chain to the root keeping the world pose",
         [](Tree& t) { t.deep[2]->SetParent(nullptr); }},
        {"the middle of the chain under another keeping the local pose",
         [](Tree& t) { t.deep[1]->SetParent(t.side, false); }},
        {"the chain's end up under the top, then the top moved",
         [](Tree& t) {
             t.deep[4]->SetParent(t.root);
             t.root->SetLocalRotation(Quaternion::Euler(5, 5, 5));
         }},
        {"a chain node destroyed at the end of the frame",
         [](Tree& t) {
             t.deep[3]->SetParent(t.deep[0]);
             Object::Destroy(t.deep[1]->gameObject());
             Engine::Frame(1.0f / 30.0f);
             t.deep.erase(t.deep.begin() + 1, t.deep.begin() + 3);  // Deep1 and Deep2 went
             t.leaf->SetLocalPosition({0, 0, 2});
         }},
        {"a copy of the tree, moved",
         [](Tree& t) {
             GameObject* copy = Object::Instantiate(t.root->gameObject());
             (void)copy->transform()->FindDeep("Deep3")->position();
             copy->transform()->SetLocalPosition({-5, 0, 0});
             t.other = copy->transform()->FindDeep("Deep3");  // checked in Other's place
         }},
        {"parent destroyed at once",
         [](Tree& t) {
             t.leaf->SetParent(t.other, false);
             Object::DestroyImmediate(t.mid->gameObject());
             t.mid = t.side;  // keeps the list of transforms to check alive
             t.other->SetLocalScale({0.5f, 0.5f, 0.5f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case from the same start.
        Engine::Reset();
        Tree tree;
        tree.ReadAll();
        const std::uint64_t changes = ChangeCounts::poses();
        c.change(tree);
        // Whoever skips work while the change count stands must see every one of them.
        EXPECT_NE(ChangeCounts::poses(), changes);
        for (Transform* t : tree.All()) ExpectFresh(t, c.name);
        // A second change after the reads is seen as well.
        tree.root->SetLocalPosition(tree.root->localPosition() + Vector3(0.5f, 0, 0));
        for (Transform* t : tree.All()) ExpectFresh(t, std::string(c.name) + ", then root moved");
    }
}

TEST_F(TransformCacheTest, PoseVersionMovesForTheChangedSubtreeOnly) {
    Tree tree;
    tree.ReadAll();
    Transform* mid = tree.mid;
    Transform* leaf = tree.leaf;
    Transform* side = tree.side;
    auto versions = [&] {
        std::vector<std::uint32_t> v;
        for (Transform* t : tree.All()) v.push_back(t->poseVersion());
        return v;
    };
    const auto before = versions();
    mid->SetLocalPosition({0, 1, 5});
    const auto afterMove = versions();
    EXPECT_EQ(afterMove[0], before[0]);  // root
    EXPECT_NE(afterMove[1], before[1]);  // mid
    EXPECT_NE(afterMove[2], before[2]);  // leaf, under mid
    EXPECT_EQ(afterMove[3], before[3]);  // side
    EXPECT_EQ(afterMove[4], before[4]);  // other

    // Two changes without a read in between still leave the version moved; a read that was
    // not followed by a change leaves it where it is.
    leaf->SetLocalPosition({2, 0, 0});
    const std::uint64_t changes = ChangeCounts::poses();
    leaf->SetLocalPosition({3, 0, 0});  // the change count sees the second one too
    EXPECT_NE(ChangeCounts::poses(), changes);
    EXPECT_NE(leaf->poseVersion(), afterMove[2]);
    const std::uint32_t read = leaf->poseVersion();
    EXPECT_EQ(leaf->poseVersion(), read);

    // A new parent moves it, also when the world pose stays.
    const std::uint64_t hierarchy = Transform::hierarchyVersion();
    side->SetParent(mid);
    EXPECT_NE(side->poseVersion(), afterMove[3]);
    EXPECT_NE(Transform::hierarchyVersion(), hierarchy);
}

}  // namespace
}  // namespace transform_cache_test
