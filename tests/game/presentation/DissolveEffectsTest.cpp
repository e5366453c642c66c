// The dissolve of an animated model and the staggered pop-and-flash of a panel's children.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/presentation/effects/DissolveEffects.h"

namespace dissolve_effects_test {
namespace {

class DissolveEffectsTest : public ::testing::Test {
protected:
    // The first test stops the time scale, which is static, so it is put back for the tests that
    // follow.
    ~DissolveEffectsTest() override { engine::Time::SetTimeScale(1.0f); }
    engine::EngineTestHarness engine{0.05f};
};

// The dissolve moves _Dissolve from 1 to -1 in 20 s of real time, while the trail's alpha goes
// from 0.8 to 0 and is done by half that time.
TEST_F(DissolveEffectsTest, MeshesShareOneDissolvingMaterialAndTrailsFadeOnRealTime) {
    auto* model = engine::GameObject::Create("Kraken");
    auto* a = engine::GameObject::Create("A", model->transform())
                  ->AddComponent<engine::SkinnedMeshRenderer>();
    auto* b = engine::GameObject::Create("B", model->transform())
                  ->AddComponent<engine::SkinnedMeshRenderer>();
    // The two meshes start with separate material objects. Ending up with the same pointer
    // therefore shows that the component replaced them, and one value then drives both meshes.
    a->SetSharedMaterial(std::make_shared<engine::Material>("Dissolve"));
    b->SetSharedMaterial(std::make_shared<engine::Material>("Dissolve"));
    auto* trail =
        engine::GameObject::Create("T", model->transform())->AddComponent<engine::TrailRenderer>();
    trail->SetSharedMaterial(std::make_shared<engine::Material>());
    auto* dissolve = model->AddComponent<DissolveMaterial>();
    // The component has a frame to collect the renderers before its materials are read.
    engine.Step();
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_EQ(a->sharedMaterial(), dissolve->disolveMaterial);
    EXPECT_FLOAT_EQ(dissolve->disolveMaterial->GetFloat("_Dissolve"), 1.0f);
    EXPECT_FLOAT_EQ(dissolve->trailMaterial->color().a, 0.8f);
    engine::Time::SetTimeScale(0.0f);
    dissolve->Disolve();
    engine.StepSeconds(10.0f);
    // Only the range is checked, so the test holds for any easing that is strictly between the two
    // ends after 10 of the 20 seconds.
    const float halfway = dissolve->disolveMaterial->GetFloat("_Dissolve");
    EXPECT_LT(halfway, 1.0f) << "runs while the game is paused";
    EXPECT_GT(halfway, -1.0f) << "for 20 s";
    EXPECT_NEAR(dissolve->trailMaterial->color().a, 0.0f, 1e-4f);
    // The extra 0.1 s is two frames, which covers rounding in the summed frame times. The value
    // must then rest exactly at its end.
    engine.StepSeconds(10.1f);
    EXPECT_FLOAT_EQ(dissolve->disolveMaterial->GetFloat("_Dissolve"), -1.0f);
}

// Builds a panel with the given number of image children; zero is allowed. The children and
// colours are in place before the panel becomes active, so the affector starts with its final
// setup.
ChildAffector* MakePanel(int children) {
    auto* panel = engine::GameObject::Create("Panel");
    panel->SetActive(false);
    for (int i = 0; i < children; ++i) {
        engine::GameObject::Create("Star", panel->transform())->AddComponent<engine::Image>();
    }
    auto* affector = panel->AddComponent<ChildAffector>();
    affector->StartingColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    affector->FlashToColor = engine::Color(1.0f, 1.0f, 0.0f, 1.0f);
    affector->EndColor = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    affector->ScaleFrom = 2.0f;
    panel->SetActive(true);
    return affector;
}

TEST_F(DissolveEffectsTest, ChildrenFlashInTurnSettleAndTheEndIsRaisedAfterOnePlusN) {
    ChildAffector* affector = MakePanel(2);
    ASSERT_EQ(affector->images.size(), 2u);
    int completed = 0;
    affector->OnComplete.Add([&completed] { ++completed; });
    affector->Play();
    engine.StepSeconds(1.0f);
    // Red is 0 in the starting colour, 1 in the flash and 0 again at the end, so this channel
    // alone tells whether a child is flashing.
    EXPECT_NEAR(affector->images[0]->color().r, 1.0f, 0.06f) << "the first has flashed";
    EXPECT_NEAR(affector->images[1]->color().r, 0.0f, 0.06f) << "the second waits a second";
    EXPECT_NEAR(affector->images[1]->transform()->localScale().x, 2.0f, 0.06f);
    // Two children give 1 + 2 = 3 s in total. The checks fall at 2.9 s, when the end must not have
    // been raised, and at 3.1 s, when it must have been raised once.
    engine.StepSeconds(1.9f);
    EXPECT_EQ(completed, 0);
    engine.StepSeconds(0.2f);
    EXPECT_EQ(completed, 1);
    for (auto& image : affector->images) {
        // Green is 1 in the flash colour too, so only together with the red of 0 does it prove
        // that the end colour was reached.
        EXPECT_NEAR(image->color().g, 1.0f, 1e-3f);
        EXPECT_NEAR(image->color().r, 0.0f, 1e-3f);
        EXPECT_NEAR(image->transform()->localScale().x, 1.0f, 1e-3f);
    }
}

// With no children only the settling time is left. At 0.5 s it lies between the checks at 0.45 s
// and 0.55 s, so the end comes neither at once nor never.
TEST_F(DissolveEffectsTest, AnEmptyPanelRaisesTheEndAfterTheSettlingTime) {
    ChildAffector* affector = MakePanel(0);
    affector->ToEndDuration = 0.5f;
    int completed = 0;
    affector->OnComplete.Add([&completed] { ++completed; });
    affector->Animate();
    engine.StepSeconds(0.45f);
    EXPECT_EQ(completed, 0);
    engine.StepSeconds(0.1f);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace dissolve_effects_test
