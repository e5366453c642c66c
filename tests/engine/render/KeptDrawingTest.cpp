// What the drawing keeps from frame to frame (world bounds, the mesh filter, palette colours,
// the renderers' own draw calls) must never show: every frame draws what a fresh look at the
// scene would.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"

namespace kept_drawing_test {

using namespace engine;

namespace {

class KeptDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* camGo = GameObject::Create("Camera");
        camGo->SetTag("MainCamera");
        camGo->AddComponent<Camera>()->SetFarClipPlane(5000.0f);
    }
    EngineTestHarness engine;

    // The call drawn last frame for the object of that name (nullptr: not drawn).
    static const DrawCall* Drawn(const std::string& name) {
        for (const DrawCall& c : Rendering::NullBackend()->lastFrame()) {
            if (c.name == name) return &c;
        }
        return nullptr;
    }

    static std::shared_ptr<Mesh> BoxMesh(const Vector3& center, const Vector3& size) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetBounds(Bounds(center, size));
        return mesh;
    }

    // The world bounds of a renderer's local bounds through its transform, worked out here.
    static Bounds Expected(const Transform* t, const Bounds& local) {
        const Matrix4x4& m = t->localToWorldMatrix();
        Bounds b(m.MultiplyPoint3x4(local.center), Vector3::Zero());
        for (int i = 0; i < 8; ++i) {
            const Vector3 e = local.extents;
            b.Encapsulate(m.MultiplyPoint3x4(local.center + Vector3((i & 1) ? e.x : -e.x,
                                                                    (i & 2) ? e.y : -e.y,
                                                                    (i & 4) ? e.z : -e.z)));
        }
        return b;
    }
};

// The same box to within rounding.
bool Near(const Bounds& a, const Bounds& b) {
    const Vector3 d1 = a.center - b.center, d2 = a.extents - b.extents;
    for (float d : {d1.x, d1.y, d1.z, d2.x, d2.y, d2.z}) {
        if (std::abs(d) > 1e-4f) return false;
    }
    return true;
}

// Every change a mesh renderer's bounds depend on, made between two drawn frames: the drawn
// bounds follow each one.
TEST_F(KeptDrawingTest, MeshBoundsFollowEveryChangeTheyDependOn) {
    GameObject* fleet = GameObject::Create("Fleet");
    fleet->transform()->SetPosition({0.0f, 0.0f, 40.0f});
    GameObject* hull = GameObject::Create("Hull");
    hull->transform()->SetParent(fleet->transform());
    auto* filter = hull->AddComponent<MeshFilter>();
    filter->SetSharedMesh(BoxMesh(Vector3::Zero(), {2.0f, 1.0f, 4.0f}));
    auto* renderer = hull->AddComponent<MeshRenderer>();
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition({3.0f, 0.0f, 50.0f});

    MeshFilter* kept = filter;  // the filter in use, followed as the steps replace it
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"its own move",
         [&] {
             hull->transform()->SetLocalPosition({1.0f, 0.5f, 0.0f});
         }},
        {"a parent's turn",
         [&] { fleet->transform()->SetRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f)); }},
        {"a parent's scale",
         [&] {
             fleet->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
         }},
        {"a new parent", [&] { hull->transform()->SetParent(other->transform(), false); }},
        {"the mesh's bounds set",
         [&] {
             kept->sharedMesh()->SetBounds(Bounds({0.0f, 1.0f, 0.0f}, {6.0f, 2.0f, 2.0f}));
         }},
        {"another mesh",
         [&] {
             kept->SetSharedMesh(BoxMesh({1.0f, 0.0f, 0.0f}, Vector3::One()));
         }},
        {"the filter destroyed and another added",
         [&] {
             Object::DestroyImmediate(kept);
             kept = hull->AddComponent<MeshFilter>();
             kept->SetSharedMesh(BoxMesh(Vector3::Zero(), {8.0f, 8.0f, 8.0f}));
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        engine.Step();
        const DrawCall* call = Drawn("Hull");
        ASSERT_TRUE(call) << what;
        const Bounds expected = Expected(hull->transform(), kept->sharedMesh()->bounds());
        EXPECT_TRUE(Near(call->bounds, expected)) << what;
        EXPECT_TRUE(Near(renderer->bounds(), expected)) << what;
        EXPECT_EQ(call->mesh, kept->sharedMesh()) << what;
    }
    Object::DestroyImmediate(kept);
    engine.Step();
    ASSERT_TRUE(Drawn("Hull"));
    EXPECT_FALSE(Drawn("Hull")->mesh) << "without a filter nothing is kept of the last one";
    EXPECT_TRUE(Near(renderer->bounds(),
                     Expected(hull->transform(), Bounds(Vector3::Zero(), Vector3::One()))));
}

// A copy of a drawn object draws its own mesh, not the one its original's renderer had found.
TEST_F(KeptDrawingTest, ACopyDrawsItsOwnMesh) {
    GameObject* original = GameObject::Create("Original");
    original->transform()->SetPosition({-2.0f, 0.0f, 20.0f});
    original->AddComponent<MeshFilter>()->SetSharedMesh(BoxMesh(Vector3::Zero(), Vector3::One()));
    original->AddComponent<MeshRenderer>();
    engine.Step();
    ASSERT_TRUE(Drawn("Original"));
    GameObject* copy =
        Object::Instantiate(original, Vector3(2.0f, 0.0f, 20.0f), Quaternion::Identity());
    copy->SetName("Copy");
    const auto mesh = BoxMesh(Vector3::Zero(), {3.0f, 3.0f, 3.0f});
    copy->GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    engine.Step();
    ASSERT_TRUE(Drawn("Copy"));
    EXPECT_EQ(Drawn("Copy")->mesh, mesh);
    EXPECT_TRUE(Near(Drawn("Copy")->bounds, Bounds({2.0f, 0.0f, 20.0f}, {3.0f, 3.0f, 3.0f})));
    EXPECT_NE(Drawn("Original")->mesh, mesh);
}

// The palette colour a renderer is drawn in follows the palette, its material's name, its tag
// and its tint from one frame to the next.
TEST_F(KeptDrawingTest, PaletteColoursFollowThePaletteTheMaterialAndTheTag) {
    GameObject* ship = GameObject::Create("Ship");
    ship->transform()->SetPosition({0.0f, 0.0f, 30.0f});
    auto* renderer = ship->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>();
    material->SetName("Sail");
    renderer->SetSharedMaterial(material);
    Palette::Set("Sail", {Color::Red()});
    Palette::Set("Canvas", {Color::Green()});
    Palette::Set("Sail@Player", {Color::Blue()});
    const auto drawn = [&] {
        engine.Step();
        return Color32(Drawn("Ship")->color);
    };
    EXPECT_EQ(drawn(), Color32(Color::Red()));
    EXPECT_EQ(drawn(), Color32(Color::Red())) << "asked again, the same";
    Palette::Set("Sail", {Color::Yellow()});
    EXPECT_EQ(drawn(), Color32(Color::Yellow())) << "the entry changed";
    material->SetName("Canvas (Instance)");
    EXPECT_EQ(drawn(), Color32(Color::Green())) << "the material renamed";
    material->SetName("Sail");
    ship->SetTag("Player");
    EXPECT_EQ(drawn(), Color32(Color::Blue())) << "the tag's entry wins";
    material->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
    EXPECT_EQ(drawn(), Color32(Color(0.0f, 0.0f, 1.0f, 0.5f))) << "the tint changed";
    Palette::Reset();
    EXPECT_EQ(drawn(), Color32(Color(1.0f, 1.0f, 1.0f, 0.5f))) << "no palette: the tint";
    Palette::Set("Other", {Color::Red()});
    EXPECT_EQ(drawn(), Color32(Palette::MissingColor("Sail"))) << "no entry: the missing colour";
    ASSERT_EQ(Palette::Missing(), std::vector<std::string>{"Sail"});
}

// A renderer's call is made in the same place every frame: nothing of one frame's call is left
// in the next one's.
TEST_F(KeptDrawingTest, NothingOfOneFramesCallIsLeftInTheNext) {
    GameObject* flagGo = GameObject::Create("Flag");
    flagGo->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    auto* flag = flagGo->AddComponent<SpriteRenderer>();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "flag";
    sprite->rect = Rect(0, 0, 100, 100);
    flag->SetSprite(sprite);
    GameObject* ringGo = GameObject::Create("Ring");
    auto* ring = ringGo->AddComponent<LineRenderer>();
    ring->SetPositions({{-1.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 5.0f}, {0.0f, 1.0f, 5.0f}});
    ring->SetLoop(true);
    for (int frame = 0; frame < 3; ++frame) {
        engine.Step();
        ASSERT_TRUE(Drawn("Ring"));
        EXPECT_EQ(Drawn("Ring")->points.size(), 4u) << "the loop closes once, frame " << frame;
        ASSERT_TRUE(Drawn("Flag"));
        EXPECT_EQ(Drawn("Flag")->text, "flag");
    }
    flag->SetSprite(nullptr);
    ring->SetLoop(false);
    engine.Step();
    EXPECT_EQ(Drawn("Ring")->points.size(), 3u);
    ASSERT_TRUE(Drawn("Flag"));
    EXPECT_EQ(Drawn("Flag")->text, "") << "no sprite, no sprite name";
}

// A trail keeps its points from frame to frame and lets them go as they outlive its time, also
// when it stands still, when its time is cut and when it stops emitting: every frame draws the
// points younger than its time (newest first, after where its object stands) and reads them
// back oldest first.
TEST_F(KeptDrawingTest, ATrailDrawsThePointsYoungerThanItsTimeEveryFrame) {
    GameObject* shell = GameObject::Create("Shell");
    auto* trail = shell->AddComponent<TrailRenderer>();
    trail->SetTime(0.25f);
    struct Added {
        Vector3 at;
        float born;
    };
    std::vector<Added> added;
    for (int frame = 0; frame < 90; ++frame) {
        SCOPED_TRACE(frame);
        const bool still = frame % 10 >= 7;
        const float step = static_cast<float>(still ? frame - frame % 10 + 6 : frame);
        const Vector3 at(0.2f * step - 9.0f, 0.0f, 20.0f);  // in sight throughout
        shell->transform()->SetPosition(at);
        if (frame == 40) trail->SetTime(0.1f);
        if (frame == 70) trail->SetEmitting(false);
        engine.Step();
        // The points that outlived its time go first; then one is added where it stands when
        // it moved (or has none left).
        const float now = Time::time();
        std::erase_if(added, [&](const Added& a) { return now - a.born > trail->time(); });
        if (frame < 70 && (added.empty() || added.back().at.x != at.x)) added.push_back({at, now});
        std::vector<Vector3> live;
        for (const Added& a : added) live.push_back(a.at);
        ASSERT_EQ(trail->positionCount(), static_cast<int>(live.size()));
        for (std::size_t i = 0; i < live.size(); ++i)
            EXPECT_EQ(trail->GetPosition(static_cast<int>(i)), live[i]) << i;
        const DrawCall* call = Drawn("Shell");
        ASSERT_TRUE(call);
        std::vector<Vector3> drawn{at};
        drawn.insert(drawn.end(), live.rbegin(), live.rend());
        EXPECT_EQ(call->points, drawn);
    }
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace kept_drawing_test
