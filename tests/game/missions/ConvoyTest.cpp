// The convoy group's arrivals and the convoy health bar.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Image.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/objectives/ConvoyObjective.h"
#include "game/missions/objectives/TriggerObject.h"
#include "game/ships/damage/Health.h"

namespace convoy_test {
namespace {

// Checks that a convoy reports each arrival once and that the health bar shows the allies'
// average. Both tests raise the events themselves, through the trigger, EventManager or
// TakeDamage, and no frame is stepped, so the results must be there as soon as the call returns.
class ConvoyTest : public ::testing::Test {
protected:
    ~ConvoyTest() override { engine.Reset(); }
    Health* Ship(float start) {
        engine::GameObject* go = engine::GameObject::Create("Convoy ship");
        auto* health = go->AddComponent<Health>();
        health->StartHealth = start;
        health->ResetHealth();
        return health;
    }
    engine::EngineTestHarness engine;
};

TEST_F(ConvoyTest, AShipArrivingTwiceIsReportedOnce) {
    engine::GameObject* group = engine::GameObject::Create("Convoy");
    engine::GameObject* destination = engine::GameObject::Create("Destination");
    // Watch receives only the group, so the destination with its trigger has to be below it before
    // that call.
    destination->transform()->SetParent(group->transform());
    auto* trigger = destination->AddComponent<TriggerObject>();
    ConvoyObjective convoy;
    EXPECT_TRUE(convoy.IsConvoy);
    convoy.Watch(*group);
    std::vector<engine::Transform*> reported;
    convoy.TargetsReachedDestinationChanged.Add(
        &reported, [&](engine::Transform* t) { reported.push_back(t); });
    engine::Transform* ship = engine::GameObject::Create("Ship")->transform();
    trigger->OnTransformEnterEvent.Invoke(ship);
    // The second entry of the same ship must add neither a report nor a completed target.
    trigger->OnTransformEnterEvent.Invoke(ship);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], ship);
    EXPECT_EQ(convoy.completedTargets.size(), 1u);
}

TEST_F(ConvoyTest, TheBarShowsTheAverageHealthShareOfTheRegisteredAllies) {
    engine::GameObject* bar = engine::GameObject::Create("ConvoyBar");
    auto* fill = bar->AddComponent<engine::Image>();
    auto* ui = engine::GameObject::Create("ConvoyUI")->AddComponent<ConvoyUI>();
    ui->ConvoySliderObj = bar;
    ui->ConvoySlider = fill;
    // The component was enabled on creation, before it had its bar; switching it off and on runs
    // the enabling again with both references set.
    ui->gameObject()->SetActive(false);
    ui->gameObject()->SetActive(true);
    EXPECT_FALSE(bar->activeSelf());  // no allies yet: hidden

    Health* hurt = Ship(100.0f);
    Health* whole = Ship(100.0f);
    Health* unset = Ship(-1.0f);  // no start health: left out of the average
    for (Health* h : {hurt, whole, unset}) EventManager::RegisterAlly(h->transform());
    EXPECT_TRUE(bar->activeSelf());
    hurt->TakeDamage(50.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    // The shares are 0.5 and 1.0, so the average is 1.5 / 2 = 0.75. Counting the unset ship as a
    // zero share would give 0.5.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);

    // Once the bar goes, the ships' hits no longer reach it.
    engine::Object::DestroyImmediate(ui->gameObject());
    whole->TakeDamage(10.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    // The image sits on its own object and survives the UI. Had the hit still counted, the fill
    // would be (0.5 + 0.9) / 2 = 0.7.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);
}

}  // namespace
}  // namespace convoy_test
