/*
 * Links the map's encounter events to the dialogs that present them, and the dialogs' answers to
 * scene loads. An event comes in through a lambda that prepares its dialog and then raises
 * OpenMenu. The answer comes back through the dialog's own event to a handler, which loads a
 * battle or raises CloseMenu. Both sets of subscriptions last from OnEnable to OnDisable, so a
 * handler added in one needs its removal in the other.
 */
#include "game/worldmap/mapscene/view/MissionMapUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/locations/MapPosition.h"

// Each Ref member has to pass through here for a clone to point at its own copies, so a new Ref
// needs a line too. currentSettlement is a plain value and needs none.
void MissionMapUI::RemapReferences(const engine::CloneMap& map) {
    UIMenuRoot = map.Remap(UIMenuRoot);
    engageCombatUI = map.Remap(engageCombatUI);
    mainQuestUI = map.Remap(mainQuestUI);
    hiddenTreasureUI = map.Remap(hiddenTreasureUI);
    closeMenuButton = map.Remap(closeMenuButton);
}

void MissionMapUI::Awake() {
    if (!QuestManager::init) QuestManager::Initialise();
}

void MissionMapUI::OnEnable() {
    MissionMapEvents::OnStartCombat.Add(this, [this](engine::Transform* ship) {
        // The dialog receives its ship before OpenMenu goes out, so listeners to that event meet a
        // dialog that has already been started. The other handlers keep the same order.
        if (EngageCombatUI* dialog = engageCombatUI.Get()) dialog->StartCombat(ship);
        MissionMapEvents::OpenMenu();
    });
    MissionMapEvents::OnStartCombatData.Add(
        this, [this](const std::shared_ptr<MissionMap::EnemyShipData>& enemy) {
            if (EngageCombatUI* dialog = engageCombatUI.Get()) dialog->StartCombat(enemy);
            MissionMapEvents::OpenMenu();
        });
    MissionMapEvents::OnShowMainQuest.Add(this, [this] {
        if (StartMainQuestUI* popup = mainQuestUI.Get()) popup->ShowMainMission();
        MissionMapEvents::OpenMenu();
    });
    MissionMapEvents::OnShowStoryQuest.Add(this, [this] {
        if (StartMainQuestUI* popup = mainQuestUI.Get()) popup->ShowStoryMission();
        MissionMapEvents::OpenMenu();
    });
    MissionMapEvents::OnEnterTreasureLocation.Add(this, [this] {
        if (MissionMapHiddenTreasureUI* panel = hiddenTreasureUI.Get()) panel->ShowMainMission();
        MissionMapEvents::OpenMenu();
    });
    if (MissionMapHiddenTreasureUI* panel = hiddenTreasureUI.Get()) {
        panel->OnAcceptMission.Add(this, &MissionMapUI::AcceptTreasureMission);
        panel->OnDeclineMission.Add(this, &MissionMapUI::OnEscapeCombat);
    }
    if (EngageCombatUI* dialog = engageCombatUI.Get()) {
        dialog->OnEngageCombat.Add(this, &MissionMapUI::OnEngageCombat);
        dialog->OnEscapeCombat.Add(this, &MissionMapUI::OnEscapeCombat);
    }
    if (StartMainQuestUI* popup = mainQuestUI.Get()) {
        popup->OnEngageCombat.Add(this, &MissionMapUI::OnEngageCombatMainQuest);
        popup->OnEscapeCombat.Add(this, &MissionMapUI::OnEscapeCombat);
    }
}

void MissionMapUI::OnDisable() {
    // The map events were joined with lambdas, which cannot be named again for removal, so
    // everything registered under this owner is dropped. The dialogs' events took member functions
    // and are removed one by one below.
    MissionMapEvents::OnStartCombat.RemoveAll(this);
    MissionMapEvents::OnStartCombatData.RemoveAll(this);
    MissionMapEvents::OnShowMainQuest.RemoveAll(this);
    MissionMapEvents::OnShowStoryQuest.RemoveAll(this);
    MissionMapEvents::OnEnterTreasureLocation.RemoveAll(this);
    // A dialog can be destroyed before this object when the scene is torn down, so each pointer
    // must also pass IsAlive before its events are touched.
    if (MissionMapHiddenTreasureUI* panel = hiddenTreasureUI.Get();
        panel && engine::IsAlive(panel)) {
        panel->OnAcceptMission.Remove(this, &MissionMapUI::AcceptTreasureMission);
        panel->OnDeclineMission.Remove(this, &MissionMapUI::OnEscapeCombat);
    }
    if (EngageCombatUI* dialog = engageCombatUI.Get(); dialog && engine::IsAlive(dialog)) {
        dialog->OnEngageCombat.Remove(this, &MissionMapUI::OnEngageCombat);
        dialog->OnEscapeCombat.Remove(this, &MissionMapUI::OnEscapeCombat);
    }
    if (StartMainQuestUI* popup = mainQuestUI.Get(); popup && engine::IsAlive(popup)) {
        popup->OnEngageCombat.Remove(this, &MissionMapUI::OnEngageCombatMainQuest);
        popup->OnEscapeCombat.Remove(this, &MissionMapUI::OnEscapeCombat);
    }
}

void MissionMapUI::OnEngageCombat() {
    // The time scale is global and may still hold the map slider's value, even 0, which would
    // otherwise carry over into the battle.
    engine::Time::SetTimeScale(1.0f);
    const MissionMap::MissionMap* map = MissionMap::MissionMap::Instance();
    if (LoadInScenes* loader = LoadInScenes::Instance())
        loader->LoadGameplay(map ? map->CampaignMap : CampaignMap::Default);
}

void MissionMapUI::OnEngageCombatMainQuest() {
    engine::Time::SetTimeScale(1.0f);
    if (LoadInScenes* loader = LoadInScenes::Instance()) loader->LoadGameplay(CampaignMap::Default);
}

// Serves as the refusal for all three dialogs; it leaves the time scale and the current enemy
// untouched.
void MissionMapUI::OnEscapeCombat() {
    MissionMapEvents::CloseMenu();
}

void MissionMapUI::AcceptTreasureMission() {
    PlayerData::CurrentEnemy = nullptr;
    // The place is stored before the load begins, while the ship's transform can still be read. A
    // null answer leaves the previously stored place as it was.
    if (engine::Transform* player = MissionMapEvents::RequestPlayer())
        MapPosition::SetPosition(PlayerData::MapLocationSaveData, *player);
    engine::Time::SetTimeScale(1.0f);
    if (LoadInScenes* loader = LoadInScenes::Instance()) loader->LoadTreasureGameplay();
}
