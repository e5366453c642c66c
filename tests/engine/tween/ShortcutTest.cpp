/*
 * Runs the ready-made tweens for transforms, materials, mixers and canvas groups on a stepped
 * engine and checks where the targets are part way and at the end. The fixture gives each test a
 * fresh engine and one object, and Seconds turns a time into whole frames. Linear ease is set
 * wherever a halfway value is checked, since only then does half the time mean half the way.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Material.h"
#include "engine/tween/AudioTweens.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace shortcut_test {

using namespace engine;
using namespace engine::tween;

namespace {

// A power of two, so adding up frames is exact and 32 of them end precisely at one second.
constexpr float kFrame = 1.0f / 32.0f;

class ShortcutTest : public ::testing::Test {
protected:
    // Members are made in the order declared, so the engine is running before the object is
    // created in it.
    EngineTestHarness engine{kFrame};
    GameObject* go = GameObject::Create("Target");
    Transform* tr = go->transform();
    // The added half rounds to the nearest frame where the cast alone would cut off: 0.5 s gives
    // 16.5, hence 16 frames.
    void Seconds(float s) { engine.Step(static_cast<int>(s / kFrame + 0.5f)); }
};

TEST_F(ShortcutTest, PunchesAndShakesSwingAwayAndComeBack) {
    const Vector3 home(1.0f, 2.0f, 3.0f);
    tr->SetLocalPosition(home);
    tr->SetLocalScale(Vector3::One());
    PunchPosition(tr, {0.0f, 1.0f, 0.0f}, 1.0f, 4, 0.5f);
    ShakeScale(tr, 1.0f, 0.5f);
    float furthest = 0.0f;
    // Stops one frame short of the one-second duration, so the last step alone has to bring
    // position and scale back exactly.
    for (int i = 0; i < 31; ++i) {
        engine.Step();
        furthest = std::max(furthest, (tr->localPosition() - home).Magnitude());
    }
    EXPECT_GT(furthest, 0.3f);
    EXPECT_LE(furthest, 1.0f);
    engine.Step();
    EXPECT_TRUE(tr->localPosition() == home);
    EXPECT_TRUE(tr->localScale() == Vector3::One());
}

TEST_F(ShortcutTest, JumpAndPathArriveAtTheirEnds) {
    Jump(tr, {4.0f, 0.0f, 0.0f}, 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    // Half of one hop: x is 2 of 4, and y is at the full height of 2.
    Seconds(0.5f);
    EXPECT_NEAR(tr->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(tr->position().y, 2.0f, 1e-4f);  // the top of the hop
    Seconds(0.5f);
    EXPECT_TRUE(tr->position() == Vector3(4.0f, 0.0f, 0.0f));

    GameObject* walker = GameObject::Create("Walker");
    // The path begins where the walker stands, at the origin, which is not in the list. That makes
    // two stretches of length 1.
    Path(walker->transform(), {{1, 0, 0}, {1, 1, 0}}, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);  // half the length: the corner
    EXPECT_TRUE(walker->transform()->position() == Vector3(1, 0, 0));
    Seconds(0.5f);
    EXPECT_TRUE(walker->transform()->position() == Vector3(1, 1, 0));

    GameObject* curve = GameObject::Create("Curve");
    Path(curve->transform(), {{1, 1, 0}, {2, 0, 0}}, 1.0f, PathType::CatmullRom);
    Seconds(1.0f);
    EXPECT_TRUE(curve->transform()->position() == Vector3(2, 0, 0));
}

TEST_F(ShortcutTest, RotationsTakeTheShortWayOrEveryDegree) {
    tr->SetEulerAngles({0.0f, 350.0f, 0.0f});
    Rotate(tr, {0.0f, 10.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(tr->eulerAngles().y, 0.0f, 1e-3f);  // through 0, not back through 180

    GameObject* spinner = GameObject::Create("Spinner");
    // By the short way a turn of 360 degrees is no turn at all; this mode keeps the full angle, so
    // halfway is 180.
    Rotate(spinner->transform(), {0.0f, 360.0f, 0.0f}, 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(spinner->transform()->eulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(ShortcutTest, MaterialMixerAndCanvasGroupTweens) {
    auto mat = std::make_shared<Material>();
    Fade(mat, 0.0f, 1.0f).SetEase(Ease::Linear);
    FloatTo(mat, "_Glow", 4.0f, 1.0f).SetEase(Ease::Linear);

    auto mixer = std::make_shared<AudioMixer>();
    mixer->exposedParameters.push_back({"Music", 0.0f});
    MixerFloat(mixer, "Music", -80.0f, 1.0f).SetEase(Ease::Linear);

    auto* group = go->AddComponent<CanvasGroup>();
    Fade(group, 0.25f, 1.0f).SetEase(Ease::Linear);

    Seconds(0.5f);
    // Each value is halfway: alpha from 1 to 0, the glow from 0 to 4, the mixer from 0 to -80, and
    // the group from 1 to 0.25, which is 0.625.
    EXPECT_FLOAT_EQ(mat->color().a, 0.5f);
    EXPECT_FLOAT_EQ(mat->GetFloat("_Glow"), 2.0f);
    float db = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("Music", db));
    EXPECT_FLOAT_EQ(db, -40.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.625f);
    // The fade and the float tween both have the material as their target, so one call ends both.
    EXPECT_EQ(Tweens::Kill(mat.get()), 2);
}

TEST_F(ShortcutTest, AMissingTargetGivesAnEmptyHandle) {
    Tween t = Move(nullptr, Vector3::One(), 1.0f);
    EXPECT_FALSE(t.IsActive());
    // Calls on an empty handle can still be chained, and none of them creates a tween.
    t.SetDelay(1.0f).OnComplete([] {}).Kill(true);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

}  // namespace
}  // namespace shortcut_test
