// The companions on the road: the ship whose record lists companion ships shows their models
// beside it in the shipyard, is escorted by them across the world map and has them sail and
// fight beside it in its battles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/Battle.h"
#include "content/scenes/Hub.h"
#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/MissionMapView.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/ai/ships/CompanionHealth.h"
#include "game/ai/ships/CompanionShip.h"
#include "game/foundation/core/Providers.h"
#include "game/hub/api/IHub.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/missions/battle/GameManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/control/Player.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/damage/DamageInfo.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/mapscene/AllyMapShip.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "tests/game/mainroad/RoadBattle.h"
#include "tests/game/mainroad/RoadBroadsides.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadMap.h"

namespace companions_road_test {
namespace {

using engine::Vector3;
using Quorvale::Garage::GaragePlayer;

// Plays one long run in which each stage leans on the one before: the harbour, the shipyard, the
// world map and then a battle. The flagship made current in the shipyard is the ship that sails
// and fights afterwards, so the order of the stages cannot change. At each stop the test finds the
// two companions afresh through that stage's own component type and checks their count and their
// distance from the ship. The helpers hold what the stages share: waiting for the map, closing
// explanation pages, listing companion models and measuring distance over the sea.
class CompanionsRoadTest : public road::RoadBattle {
protected:
    static std::string Current() { return Account::Instance()->CurrentShipId.HardSetProperty(); }
    // Both parts are needed: the test uses the player's map object without a null check right
    // after this wait, so a loaded scene alone would not be enough.
    static bool MapLoaded() {
        return engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder) &&
               engine::GameObject::Find(content::MissionMapScenes::kPlayer) != nullptr;
    }
    // Waits up to 90 steps for a page and returns quietly if none opens, so it can be called
    // whether or not an explanation is due. The result of the press is dropped; a page left open
    // would show at the next asserted press.
    void CloseExplanations() {
        if (!engine.StepUntil([] { return Shown("TutorialPage"); }, 30 * 3)) return;
        mainroad::PressWhenFree(engine, finger, "TutorialClose");
    }
    // The search can return the flagship itself, which is a GaragePlayer too, so it is left out.
    // The order found is kept, because the test matches each model's index to its wave offset.
    static std::vector<GaragePlayer*> CompanionModels(GaragePlayer& flagship) {
        std::vector<GaragePlayer*> out;
        for (GaragePlayer* model : flagship.GetComponentsInChildren<GaragePlayer>(true))
            if (model != &flagship) out.push_back(model);
        return out;
    }
    // Height is dropped, so ships riding at different heights do not count as further apart: an
    // offset of (3, 10, 4) gives 5.
    static float Distance(engine::Transform* a, engine::Transform* b) {
        Vector3 d = a->position() - b->position();
        d.y = 0.0f;
        return d.Magnitude();
    }
};

TEST_F(CompanionsRoadTest, TheFlagshipsCompanionsFloatBesideItEscortItOnTheMapAndFightBesideIt) {
    PrepareRun();
    LoadInScenes::Instance()->LoadMenu();
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20));
    CloseExplanations();

    // The shipyard: the flagship of the list (before the first ship) sails with two sloops,
    // whose models float beside it out of its phase and show its sails.
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "ShipyardButton"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShipYard"; }, 30 * 2));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "PreviousShip"));
    auto* shop = Quorvale::Garage::GarageMenu::Shop();
    ASSERT_EQ(shop->CurrentShipId(), "RisingSun");
    GaragePlayer* flagship = shop->GetItem("RisingSun");
    ASSERT_NE(flagship, nullptr);
    engine.Step(30);
    const std::vector<GaragePlayer*> models = CompanionModels(*flagship);
    ASSERT_EQ(models.size(), 2u) << "a model for each companion of the record";
    for (std::size_t i = 0; i < models.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(models[i]->ShipID, "Sloop");
        EXPECT_TRUE(models[i]->gameObject()->activeInHierarchy());
        ASSERT_NE(models[i]->ShipInfo.Get(), nullptr) << "the sloop's hull is built";
        // The offset equals the index, 0 for the first model and 1 for the second, which also ties
        // the order of the search to the order of the companions.
        EXPECT_FLOAT_EQ(models[i]->WaveTimeOffset, static_cast<float>(i));
        EXPECT_EQ(models[i]->ShipSaveStats, flagship->ShipSaveStats) << "the flagship's looks";
        EXPECT_GT(Distance(models[i]->transform(), flagship->transform()), 10.0f)
            << "beside the flagship, not inside it";
    }
    // Asked again through the ship it is, the model keeps the companions it made.
    static_cast<CharacterShip&>(*flagship).SpawnCompanions();
    engine.Step(2);
    // Compares the pointers and their order, not just the count, so a third model or a swapped
    // pair fails.
    EXPECT_EQ(CompanionModels(*flagship), models);

    // The flagship granted as the store's ship product grants it: the current ship.
    IHub& hub = providers::Provider<IHub>::Get();
    ASSERT_TRUE(hub.UnlockShip("RisingSun", true));
    hub.RefreshShipyard("RisingSun");
    // The map and battle stages count on this ship being current, so the test stops here if it is
    // not.
    ASSERT_EQ(Current(), "RisingSun");
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "ShipyardClose"));
    engine.Step(15);

    // The world map: the two sloops join the ship and keep with it as it sails.
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "SetSail"));
    ASSERT_TRUE(engine.StepUntil(MapLoaded, 30 * 20));
    CloseExplanations();
    engine.Step(30);
    auto* ship = engine::GameObject::Find(content::MissionMapScenes::kPlayer)
                     ->GetComponent<MissionMap::PlayerMapShip>();
    ASSERT_NE(ship, nullptr);
    // The same pointers are measured again after the sailing, so the map scene has to stay loaded
    // until then.
    std::vector<MissionMap::AllyMapShip*> escorts =
        engine::Object::FindObjectsOfType<MissionMap::AllyMapShip>();
    ASSERT_EQ(escorts.size(), 2u);
    for (MissionMap::AllyMapShip* escort : escorts) {
        EXPECT_TRUE(escort->gameObject()->activeInHierarchy());
        EXPECT_LT(Distance(escort->transform(), ship->transform()), 125.0f)
            << "it joins the ship where the ship is";
    }
    const Vector3 start = ship->transform()->position();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Taps on open sea ahead of the ship, away from the places, for some twenty seconds.
    for (int leg = 0; leg < 4; ++leg) {
        // Aimed from where the ship is now, so each leg carries on along the same diagonal, about
        // 212 units ahead.
        Vector3 ahead = ship->transform()->position() + Vector3(150.0f, 0.0f, 150.0f);
        ahead.y = -4.5f;
        // Only x and y of the projected point go to the tap; its depth is not used.
        const Vector3 at = camera->WorldToScreenPoint(ahead);
        road::TapTheSea(finger, {at.x, at.y});
        engine.Step(30 * 5);
        // Tapped only when it shows, so that it is gone before the next leg or the press on
        // StartBattle.
        if (Shown(content::MissionMapView::kQuestEscapeButton))
            finger.Tap(content::MissionMapView::kQuestEscapeButton);
    }
    Vector3 moved = ship->transform()->position() - start;
    moved.y = 0.0f;
    // This is the net distance from the start, not the path sailed, so circling back would not
    // pass. It asks for less than one full leg of 212.
    ASSERT_GT(moved.Magnitude(), 150.0f) << "the ship sailed";
    // Gives the escorts 120 more steps to close up before they are measured.
    engine.Step(30 * 4);
    for (MissionMap::AllyMapShip* escort : escorts)
        EXPECT_LT(Distance(escort->transform(), ship->transform()), 140.0f)
            << "the escort kept with the ship";

    // The battle: the sloops sail beside the ship on the allies' side, each with its own
    // saved hull, and keep with it while it fights.
    const int previous = GameManager::BattleNumber();
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "StartBattle"));
    ASSERT_TRUE(mainroad::NextBattleAfloat(engine, previous));
    engine::GameObject* flag = engine::GameObject::FindWithTag("Player");
    Player* player = flag ? flag->GetComponent<Player>() : nullptr;
    ASSERT_NE(player, nullptr);
    std::vector<CompanionShip*> sloops = engine::Object::FindObjectsOfType<CompanionShip>();
    ASSERT_EQ(sloops.size(), 2u);
    for (std::size_t i = 0; i < sloops.size(); ++i) {
        SCOPED_TRACE(i);
        CompanionShip* sloop = sloops[i];
        EXPECT_EQ(sloop->gameObject()->layer(), engine::LayerMask::NameToLayer("Ally"));
        // Proves both that the health exists and that it is the companion kind, before the lines
        // below use it.
        ASSERT_NE(dynamic_cast<CompanionHealth*>(sloop->health()), nullptr);
        EXPECT_TRUE(sloop->health()->IsAlive());
        EXPECT_FLOAT_EQ(sloop->health()->CurrentHealth01(), 1.0f) << "a whole hull to start";
        EXPECT_LT(Distance(sloop->transform(), player->transform()), 60.0f);
        // Sloop i is checked against companion record i, so the order in which the sloops are
        // found has to match the profile's slots.
        EXPECT_EQ(sloop->HealthsaveData(),
                  PlayerData::GetHealthSaveData()->GetCompanionHealth(static_cast<int>(i)))
            << "the hull it brings is the one the profile keeps for it";
    }
    // Companions are Enemy objects as well and turn up in Afloat(), so they are filtered out or
    // the broadsides would be aimed at them. Once the player's ship is down the list is empty.
    const auto enemies = [player] {
        std::vector<Enemy*> out;
        if (!player->health()->IsAlive()) return out;
        for (Enemy* e : Afloat())
            if (!dynamic_cast<CompanionShip*>(e)) out.push_back(e);
        return out;
    };
    // Whose shots strike the encounter.
    int sloopHits = 0;
    // Held as Ref because a struck ship may be gone after the battle; Get() then gives null and
    // the clean-up skips it.
    std::vector<engine::Ref<Health>> struck;
    for (Enemy* enemy : enemies()) {
        Health* health = enemy->health();
        // The counter's address serves as the key under which the handler is later removed. Only
        // enemies afloat at this moment are hooked, so hits on later arrivals are not counted.
        health->OnHit.Add(&sloopHits, [&sloopHits](const DamageInfo& hit) {
            engine::Transform* giver = hit.DamageGiver.Get();
            // The giver may be a part of a ship, so the companion is looked for on its root. A hit
            // without a giver is not counted.
            if (giver && giver->root()->GetComponent<CompanionShip>()) ++sloopHits;
        });
        struck.emplace_back(health);
    }
    ASSERT_TRUE(road::SinkByBroadsides(finger, engine, player, enemies));
    for (const engine::Ref<Health>& health : struck)
        if (Health* alive = health.Get()) alive->OnHit.RemoveAll(&sloopHits);
    EXPECT_GT(sloopHits, 0) << "the sloops fired on the enemy";
    // Searched for again instead of reusing the earlier list, since a sloop may have been lost in
    // the fight; sunk ones are skipped.
    for (CompanionShip* sloop : engine::Object::FindObjectsOfType<CompanionShip>()) {
        if (!sloop->health()->IsAlive()) continue;
        EXPECT_LT(Distance(sloop->transform(), player->transform()), 120.0f)
            << "the sloop kept with the ship through the battle";
        // The record must follow the live hull: a sloop that ends the battle at 0.6 needs 0.6 in
        // its record.
        EXPECT_FLOAT_EQ(sloop->HealthsaveData()->Health(), sloop->health()->CurrentHealth01())
            << "its hull is kept for the next battle";
    }
}

}  // namespace
}  // namespace companions_road_test
