/*
 * Builds a ship with an animator, particles, a renderer and a camera that follows its mast, lets
 * it run, then clones it and compares the two. The clone has to start its own playback from zero,
 * follow its own mast and go on running after the original is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace clone_test {

using namespace engine;

namespace {

// Cloned components join their systems on their own and point inside the copied tree.
TEST(CloneTest, CopiesRunOnTheirOwnAndFollowTheirOwnParts) {
    EngineTestHarness engine(0.25f);
    GameObject* ship = GameObject::Create("Ship");
    GameObject* mast = GameObject::Create("Mast", ship->transform());
    mast->transform()->SetLocalPosition({0, 5, 0});
    auto graph = std::make_shared<AnimatorController>();
    AnimatorController::Layer layer;
    AnimatorController::State idle;
    idle.name = "Idle";
    idle.loop = true;
    // The vectors store copies, so the state is filled in before it goes into the layer, and the
    // layer before it goes into the graph.
    layer.states.push_back(idle);
    graph->layers.push_back(layer);
    ship->AddComponent<Animator>()->SetRuntimeAnimatorController(graph);
    ship->AddComponent<ParticleSystem>();
    ship->AddComponent<MeshRenderer>();
    auto* cam = ship->AddComponent<VirtualCamera>();
    cam->SetFollow(mast->transform());
    // Running the ship for a second first makes its state differ from that of a new object, so
    // anything wrongly carried over to the copy would show.
    engine.Step(4);

    GameObject* copy = Object::Instantiate(ship, {100, 0, 0}, Quaternion::Identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<VirtualCamera>()->Follow()->gameObject()->name(), "Mast");
    // The name alone would match either mast; this shows that the reference was redirected to the
    // one inside the copy.
    EXPECT_NE(copy->GetComponent<VirtualCamera>()->Follow(), mast->transform());
    EXPECT_EQ(copy->GetComponent<ParticleSystem>()->particleCount(), 0);
    engine.Step(4);
    // The copy has played four frames and the original eight, so their times differ although both
    // use the same graph.
    EXPECT_FLOAT_EQ(copy->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime,
                    1.0f);
    EXPECT_FLOAT_EQ(ship->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime,
                    2.0f);
    EXPECT_GT(copy->GetComponent<ParticleSystem>()->particleCount(), 0);
    Object::DestroyImmediate(ship);
    engine.Step(2);
    EXPECT_TRUE(copy->GetComponent<ParticleSystem>()->isPlaying());
}

}  // namespace
}  // namespace clone_test
