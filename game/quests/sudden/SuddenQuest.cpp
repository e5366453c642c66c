/*
 * Waits for the quest timer and then puts one random battle on the map. LateUpdate polls the timer
 * until questActive is set, StartQuest builds and places the spot, and OnDisable clears everything
 * for the next visit.
 */
#include "game/quests/sudden/SuddenQuest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/quests/QuestTimer.h"
#include "game/quests/governor/SettlementCustomScenesQuest.h"
#include "game/worldmap/api/MissionMapEvents.h"

void SuddenQuest::OnEnable() {
    questTimer = engine::Object::FindObjectOfType<::QuestTimer>();
    // The template is copied only when no timer was found.
    if (questTimer || !QuestTimer) return;
    if (engine::GameObject* go = engine::Object::Instantiate(QuestTimer))
        questTimer = go->GetComponent<::QuestTimer>();
}

void SuddenQuest::LateUpdate() {
    if (questActive) return;
    if (::QuestTimer* timer = questTimer.Get(); timer && timer->WaitTimeOver()) StartQuest();
}

void SuddenQuest::StartQuest() {
    // Set before anything can fail, so a setup without definitions or maps logs its error once and
    // not on every frame until the component is disabled.
    questActive = true;
    engine::Log::Info("Created sudden quest.");
    if (quests.empty() || battlemaps.empty()) {
        engine::Log::Error("The sudden quest has no definitions or no battle maps");
        return;
    }
    // The upper bound is the list's size, so this relies on Range leaving it out: three
    // definitions give 0, 1 or 2.
    randomQuest =
        quests[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(quests.size())))];
    randomBattlemap = battlemaps[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(battlemaps.size())))];
    if (!randomQuest) return;
    questData = std::make_shared<SettlementCustomScenesQuestData>();
    QuestLocationRequest request;
    request.TemplatePath = randomQuest->MapLocation;
    request.Info = std::make_shared<CustomSettlementQuestUIInfo>(randomQuest);
    request.Scenes = randomQuest->Scenes;
    // Scenes {A, B} become {battle map, B}. An empty list has no front to replace, so the map is
    // added as its only scene.
    if (request.Scenes.empty()) {
        request.Scenes.push_back(randomBattlemap);
    } else {
        request.Scenes.front() = randomBattlemap;
    }
    request.RandomRadius = kSpotRadius;
    engine::GameObject* spot = MissionMapEvents::PlaceQuestLocation(request);
    mapLocation = spot;
    questData->SetMapLocation(spot);
    questData->EnterMissionMap();
}

void SuddenQuest::OnDisable() {
    questData = nullptr;
    randomQuest = nullptr;
    if (engine::GameObject* spot = mapLocation.Get()) engine::Object::Destroy(spot);
    mapLocation = nullptr;
    questActive = false;
}
