/*
 * Checks object handles, the transform tree, component lookups, layers and the scene's root list
 * against a running engine harness. Most tests build a small tree, change it and read it back
 * through several routes, such as paths, sibling indices and searches, which have to agree.
 * Destruction comes in two forms that matter throughout: Destroy takes effect once the harness has
 * stepped a frame, DestroyImmediate at once. Change counters are compared before and after a
 * change, since other code may rely on them to skip work.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ChangeCounts.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace handle_and_hierarchy_test {

using namespace engine;

namespace {

// Not derived from Behaviour, so a lookup by this type has to find it beside a component's own
// base. Hull answers 1 and TopSail 2, which tells the found parts apart.
struct IDamageable {
    virtual ~IDamageable() = default;
    virtual int Hits() const = 0;
};
struct Hull : Behaviour, IDamageable {
    int Hits() const override { return 1; }
};
struct Sail : Behaviour {};
struct TopSail : Sail, IDamageable {
    int Hits() const override { return 2; }
};

class HierarchyTest : public ::testing::Test {
protected:
    EngineTestHarness engine;
};

TEST_F(HierarchyTest, StaleHandlesReadEmptyAndNeverCrash) {
    GameObject* go = GameObject::Create("Ship");
    Sail* sail = go->AddComponent<Sail>();
    Ref<GameObject> goRef = go;
    Ref<Sail> sailRef = sail;
    // Converting a handle to a base type must keep it tied to the same object, so this one has to
    // go empty together with sailRef.
    Ref<Behaviour> asBase = sailRef;
    Ref<Sail> copy = sailRef;
    EXPECT_TRUE(goRef && sailRef && asBase);
    EXPECT_EQ(copy, sailRef);

    Object::Destroy(go);
    EXPECT_TRUE(sailRef);  // deferred: still answers during the frame
    engine.Step();
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(sailRef);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(sailRef.Get(), nullptr);
    EXPECT_TRUE(sailRef == nullptr);
    // Compares the address only; the object behind it is gone after the step, so this pointer must
    // not be followed.
    EXPECT_EQ(sailRef.Raw(), sail);  // identity survives for plain reference tests
    EXPECT_EQ(sailRef.As<Behaviour>().Get(), nullptr);

    // A new object in the freed slot does not revive old handles.
    GameObject* next = GameObject::Create("Next");
    Ref<GameObject> nextRef = next;
    EXPECT_FALSE(goRef);
    EXPECT_TRUE(nextRef);
    EXPECT_FALSE(goRef == nextRef);
    EXPECT_FALSE(Ref<GameObject>());
}

TEST_F(HierarchyTest, ParentingKeepsWorldPoseOrLocalValues) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale({2, 2, 2});

    GameObject* kept = GameObject::Create("Kept");
    kept->transform()->SetPosition({10, 0, 5});
    kept->transform()->SetParent(parent->transform());
    EXPECT_TRUE(kept->transform()->position() == Vector3(10, 0, 5));
    // World +z is the parent's local -x after a 90° turn about y; scale halves the offset.
    EXPECT_TRUE(kept->transform()->localPosition() == Vector3(-2.5f, 0, 0));
    // The parent's scale of 2 is made up for in the child's local scale, so its size in the world
    // stays 1.
    EXPECT_TRUE(kept->transform()->lossyScale() == Vector3(1, 1, 1));

    GameObject* local = GameObject::Create("Local");
    local->transform()->SetLocalPosition({0, 0, 1});
    // Passing false keeps the local values, so the object moves in the world instead.
    local->transform()->SetParent(parent->transform(), false);
    EXPECT_TRUE(local->transform()->localPosition() == Vector3(0, 0, 1));
    // Local (0, 0, 1) is doubled by the scale, turned onto +x by the 90° rotation and added to the
    // parent's (10, 0, 0), which gives 12.
    EXPECT_TRUE(local->transform()->position() == Vector3(12, 0, 0));
    EXPECT_TRUE(local->transform()->forward() == Vector3(1, 0, 0));
    EXPECT_TRUE(parent->transform()->InverseTransformPoint({12, 0, 0}) == Vector3(0, 0, 1));
    // A direction is turned but not scaled, so its length stays 1; the vector on the next line
    // takes the scale too and becomes 2.
    EXPECT_TRUE(parent->transform()->TransformDirection({0, 0, 1}) == Vector3(1, 0, 0));
    EXPECT_TRUE(parent->transform()->TransformVector({0, 0, 1}) == Vector3(2, 0, 0));

    Transform* t = GameObject::Create("Mover")->transform();
    t->Translate({0, 0, 1});
    t->Rotate({0, 90, 0});
    t->Translate({0, 0, 1});  // along its own forward, now +x
    EXPECT_TRUE(t->position() == Vector3(1, 0, 1));
    // The target differs from the position (1, 0, 1) only along z, so forward must turn from +x
    // back to +z.
    t->LookAt(Vector3(1, 0, 5));
    EXPECT_TRUE(t->forward() == Vector3(0, 0, 1));
    const Matrix4x4 m = parent->transform()->localToWorldMatrix();
    EXPECT_TRUE(m.MultiplyPoint3x4({0, 0, 1}) == Vector3(12, 0, 0));
}

TEST_F(HierarchyTest, ChildrenSiblingsAndFind) {
    GameObject* root = GameObject::Create("Root");
    Transform* r = root->transform();
    GameObject* a = GameObject::Create("A", r);
    GameObject* b = GameObject::Create("B", r);
    GameObject* c = GameObject::Create("C", r);
    GameObject::Create("Deep", b->transform());
    EXPECT_EQ(r->childCount(), 3);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);

    // From A, B, C this gives C, A, B, and moving A to the end then gives C, B, A.
    c->transform()->SetAsFirstSibling();
    a->transform()->SetAsLastSibling();
    std::vector<std::string> names;
    for (Transform* t : r->children()) names.push_back(t->name());
    EXPECT_EQ(names, (std::vector<std::string>{"C", "B", "A"}));
    // An index past the end is clamped: with three children, 99 lands on 2.
    b->transform()->SetSiblingIndex(99);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 2);

    struct Case {
        const char* path;
        const char* found;
    };
    // Each part of a path names a direct child of the one before it. Deep alone is therefore not
    // found from the root, while B/Deep is; FindDeep below searches the whole subtree.
    for (const Case& k : {Case{"B", "B"}, Case{"B/Deep", "Deep"}, Case{"Deep", nullptr},
                          Case{"B/Nope", nullptr}, Case{"Nope/Deep", nullptr}}) {
        Transform* t = r->Find(k.path);
        if (k.found) {
            ASSERT_NE(t, nullptr) << k.path;
            EXPECT_EQ(t->name(), k.found);
        } else {
            EXPECT_EQ(t, nullptr) << k.path;
        }
    }
    EXPECT_EQ(r->FindDeep("Deep")->name(), "Deep");
    EXPECT_EQ(b->transform()->GetChild(0)->root(), r);
    EXPECT_EQ(GameObject::Find("Root/B/Deep")->name(), "Deep");
    EXPECT_EQ(GameObject::Find("B/Deep"), nullptr);  // a path starts at a root

    // No cycles.
    LogCapture log;
    r->SetParent(b->transform());
    // The refused call leaves the tree as it was: r is still a root and B still its child.
    EXPECT_EQ(r->parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "own child"));
}

TEST_F(HierarchyTest, ComponentLookups) {
    GameObject* ship = GameObject::Create("Ship");
    Hull* hull = ship->AddComponent<Hull>();
    GameObject* mast = GameObject::Create("Mast", ship->transform());
    TopSail* top = mast->AddComponent<TopSail>();
    Sail* plain = mast->AddComponent<Sail>();
    GameObject* spare = GameObject::Create("Spare", ship->transform());
    Sail* spareSail = spare->AddComponent<Sail>();
    spare->SetActive(false);

    EXPECT_EQ(mast->GetComponent<Sail>(), top);  // subclasses count, first in order
    // Order follows the order of adding, which is why top, added first, is also the single result
    // above.
    EXPECT_EQ(mast->GetComponents<Sail>(), (std::vector<Sail*>{top, plain}));
    EXPECT_EQ(ship->GetComponentInChildren<Sail>(), top);
    // Two active sails on the mast; the third sits on the inactive spare and is counted only when
    // inactive ones are asked for.
    EXPECT_EQ(ship->GetComponentsInChildren<Sail>().size(), 2u);
    EXPECT_EQ(ship->GetComponentsInChildren<Sail>(true).size(), 3u);
    EXPECT_EQ(spare->GetComponentInParent<Sail>(), nullptr);  // the inactive self is skipped
    EXPECT_EQ(spare->GetComponentInParent<Sail>(true), spareSail);
    // Only the inactive start is passed over: the walk goes on to the active ship and finds its
    // hull.
    EXPECT_EQ(spare->GetComponentInParent<Hull>(), hull);
    EXPECT_EQ(plain->GetComponentInParent<Hull>(), hull);

    // Interfaces, in component order, through the tree.
    std::vector<IDamageable*> parts = ship->GetComponentsInChildren<IDamageable>();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->Hits(), 1);
    EXPECT_EQ(parts[1]->Hits(), 2);

    // Across scenes, creation order, subclasses, inactive on request.
    EXPECT_EQ(Object::FindObjectOfType<Sail>(), top);
    EXPECT_EQ(Object::FindObjectsOfType<Sail>(), (std::vector<Sail*>{top, plain}));
    EXPECT_EQ(Object::FindObjectsOfType<Sail>(true), (std::vector<Sail*>{top, plain, spareSail}));
    // Ship and Mast; the inactive Spare is left out here and in the tag searches below.
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>().size(), 2u);

    ship->SetTag("Player");
    spare->SetTag("Player");
    EXPECT_EQ(GameObject::FindWithTag("Player"), ship);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_TRUE(hull->CompareTag("Player"));
    // A component answers with the name of the object it sits on.
    EXPECT_EQ(hull->name(), "Ship");
}

// Whoever passes over a look at an object's components while the count of component changes
// stands must see every way a component comes or goes.
TEST_F(HierarchyTest, EveryComponentComingOrGoingMovesTheChangeCount) {
    GameObject* go = GameObject::Create("Ship");
    Hull* hull = go->AddComponent<Hull>();
    Sail* sail = go->AddComponent<Sail>();
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases run in order on the same object, and each removal takes a component that is still
    // there.
    const Case cases[] = {
        {"a behaviour added", [&] { go->AddComponent<TopSail>(); }},
        {"one destroyed at once", [&] { Object::DestroyImmediate(hull); }},
        {"one destroyed at the end of the frame",
         [&] {
             Object::Destroy(sail);
             // Destroy only marks the sail; the component goes during this step, so without it the
             // count would be read too early.
             engine.Step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t before = ChangeCounts::components();
        c.change();
        // Only a difference is required; how far the count moves does not matter.
        EXPECT_NE(ChangeCounts::components(), before);
    }
}

TEST_F(HierarchyTest, LayersByNameAndNumber) {
    LayerMask::SetLayerName(8, "Ships");
    EXPECT_EQ(LayerMask::NameToLayer("Ships"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // An unknown name adds no bit, so the result is bits 0 and 8 alone, 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Ships", "Nothing"}), (1 << 0) | (1 << 8));
    EXPECT_TRUE(LayerMask(1 << 8).Contains(8));
    GameObject* go = GameObject::Create("L");
    LogCapture log;
    const std::uint64_t changes = ChangeCounts::layers();
    go->SetLayer(32);
    EXPECT_EQ(go->layer(), 0);
    EXPECT_EQ(ChangeCounts::layers(), changes);  // refused, nothing changed
    go->SetLayer(8);
    EXPECT_EQ(go->layer(), 8);
    EXPECT_NE(ChangeCounts::layers(), changes);
    // Takes the custom name away again, so that it does not outlive this test.
    LayerMask::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("Ships"), -1);
}

TEST_F(HierarchyTest, DestroyingAParentTakesItsChildrenAndDetachesIt) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    GameObject* grandchild = GameObject::Create("Grand", child->transform());
    Ref<GameObject> g = grandchild;
    Object::DestroyImmediate(child);
    // The handle empties without a frame step, which shows that the immediate form takes the whole
    // subtree at once.
    EXPECT_FALSE(g);
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);
}

// The scene's root list closes the places of destroyed roots lazily: order, counts and
// sibling indices must read as if it were always compact.
TEST_F(HierarchyTest, RootOrderSurvivesManyRemovalsAndMoves) {
    Scene scene = SceneManager::GetActiveScene();
    // Everything below is counted from here, so the test holds whatever number of roots the scene
    // starts with.
    const int before = scene.rootCount();
    std::vector<GameObject*> made;
    for (int i = 0; i < 200; ++i) made.push_back(GameObject::Create("R" + std::to_string(i)));
    // Removes every even number, leaving 100 roots with a gap before each, R1 to R199.
    for (int i = 0; i < 200; i += 2) Object::DestroyImmediate(made[i]);
    EXPECT_EQ(scene.rootCount(), before + 100);
    made[7]->transform()->SetParent(made[9]->transform());  // a root becomes a child
    made[199]->transform()->SetSiblingIndex(before);        // and the last moves to the front
    std::vector<std::string> names;
    for (GameObject* go : scene.GetRootGameObjects()) names.push_back(go->name());
    // R7 is now a child of R9, so 99 of the 100 remain; moving R199 changes the order but not the
    // count.
    ASSERT_EQ(static_cast<int>(names.size()), before + 99);
    EXPECT_EQ(names[before], "R199");
    // After R199 come R1, R3, R5 and then R9, since R7 left the roots; this puts R9 at offset 4.
    EXPECT_EQ(names[before + 1], "R1");
    EXPECT_EQ(names[before + 3], "R5");
    EXPECT_EQ(names[before + 4], "R9");
    EXPECT_EQ(names.back(), "R197");
    EXPECT_EQ(made[9]->transform()->GetSiblingIndex(), before + 4);
    made[7]->transform()->SetParent(nullptr);  // back to the roots, at the end
    // The 99 other roots fill offsets 0 to 98, so the returning one takes 99.
    EXPECT_EQ(made[7]->transform()->GetSiblingIndex(), before + 99);
    EXPECT_EQ(scene.GetRootGameObjects().back(), made[7]);
}

}  // namespace
}  // namespace handle_and_hierarchy_test
