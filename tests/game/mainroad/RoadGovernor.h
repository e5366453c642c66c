#pragma once
// The way to a settlement's governor page in a road test: the world map loaded, and the page
// of a settlement record put over the map's interface as the settlement's window shows it.

#include <cstddef>
#include <memory>
#include <string>

#include "content/scenes/Battle.h"
#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/MissionMapView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Canvas.h"
#include "game/ai/ships/StoryAlly.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/api/ShopData.h"
#include "game/quests/governor/governorpage/SettlementQuestsUI.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/locations/MapIcon.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace road {

// True once the world map is loaded (within 20 s at 30 frames a second).
inline bool OnTheMap(engine::EngineTestHarness& engine) {
    return engine.StepUntil(
        [] {
            return MissionMap::MissionMap::Instance() &&
                   engine::SceneManager::IsLoaded(content::MissionMapScenes::kMap);
        },
        30 * 20);
}

inline bool SailToTheMap(engine::EngineTestHarness& engine) {
    LoadInScenes::Instance()->LoadMissionMap();
    return OnTheMap(engine);
}

// The player's ship sails from open water outside the settlement object `place` into it; the
// building data the settlement hands on as it is entered (none when it is not entered).
inline std::shared_ptr<Quorvale::Hub::ShopData> SailInto(engine::EngineTestHarness& engine,
                                                         const char* place) {
    std::shared_ptr<Quorvale::Hub::ShopData> entered;
    int key = 0;  // this sail's handler
    MissionMapEvents::OnEnterSettlement.Add(
        &key, [&entered](::LocationID, std::shared_ptr<Quorvale::Hub::ShopData> data) {
            entered = std::move(data);
        });
    engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
    engine::GameObject* town = engine::GameObject::Find(place);
    if (player && town) {
        player->transform()->SetPosition(town->transform()->position() +
                                         engine::Vector3(0.0f, 0.0f, 300.0f));
        engine.Step(3);
        player->GetComponent<MissionMap::PlayerMapShip>()->SetDestination(
            town->GetComponent<MapIcon>());
        player->transform()->SetPosition(town->transform()->position());
        engine.StepUntil([&entered] { return entered != nullptr; }, 30 * 2);
    }
    MissionMapEvents::OnEnterSettlement.RemoveAll(&key);
    return entered;
}

// The governor page of the settlement record `settlement` over the map; its cards are named
// `cards` followed by their index.
inline Quorvale::Quests::SettlementQuestsUI* GovernorPage(engine::EngineTestHarness& engine,
                                                          const char* settlement,
                                                          const std::string& cards) {
    engine::Canvas* canvas = nullptr;
    for (engine::Canvas* c : engine::Object::FindObjectsOfType<engine::Canvas>())
        if (c->isRootCanvas() && c->gameObject()->activeInHierarchy()) canvas = c;
    if (!canvas) return nullptr;
    engine::GameObject* go = engine::Object::Instantiate(
        engine::Templates::Find("Settlement/GovernorPage"), canvas->transform());
    auto* page = go ? go->GetComponent<Quorvale::Quests::SettlementQuestsUI>() : nullptr;
    if (!page) return nullptr;
    page->SetMenuData(engine::Resources::Load<Quorvale::Hub::ShopData>(settlement));
    for (std::size_t i = 0; i < page->_governorQuestItems.size(); ++i)
        page->_governorQuestItems[i]->gameObject()->SetName(cards + std::to_string(i));
    engine.Step(2);
    return page;
}

// With a convoy under way on the map: waits (up to 90 s) for an attacker to catch the player,
// takes the battle the encounter dialog offers and waits for the battle with the convoy and
// its attackers at sea; the convoy, or nullptr when the battle did not come.
inline StoryAlly* IntoTheConvoysBattle(engine::EngineTestHarness& engine, Finger& finger) {
    const char* battle = content::MissionMapView::kBattleButton;
    if (!engine.StepUntil([battle] { return Finger::Blocked(battle).empty(); }, 30 * 90)) {
        ADD_FAILURE() << "no battle offered: " << Finger::Blocked(battle);
        return nullptr;
    }
    if (!finger.Tap(battle)) return nullptr;
    StoryAlly* convoy = nullptr;
    const bool afloat = engine.StepUntil(
        [&convoy] {
            convoy = engine::Object::FindObjectOfType<StoryAlly>();
            return engine::SceneManager::IsLoaded(content::Battle::kMissionDestroy) && convoy &&
                   convoy->health() && convoy->health()->StartHealth > 0.0f &&
                   mainroad::Afloat().size() > 1;
        },
        30 * 30);
    if (!afloat) ADD_FAILURE() << "the convoy's battle did not come";
    return afloat ? convoy : nullptr;
}

}  // namespace road
