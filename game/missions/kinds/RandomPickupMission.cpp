/*
 * Runs a pickup battle whose settings are drawn in Start instead of read from a quest. The draw of
 * iconIndex decides the template, the opening dialogue and, in MissionComplete, the reward.
 * Placement and collecting are left to inherited steps, which this class calls with its own rules.
 */
#include "game/missions/kinds/RandomPickupMission.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/api/ShipStats.h"
#include "game/items/api/InventoryItem.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestTimer.h"
#include "game/worldmap/api/EnemyShipData.h"

void RandomPickupMission::Awake() {
    questTimer = engine::Object::FindObjectOfType<QuestTimer>();
    PickupMission::Awake();
}

void RandomPickupMission::OnDisable() {
    if (questTimer) questTimer->SetWaitTime(0.0);
    DynamicMission::OnDisable();
}

void RandomPickupMission::Start() {
    CreateMarker({30.0f, 1.0f, 30.0f});
    // The integer Range leaves out its upper bound, so 1 is added: 4 and 6 can give 4, 5 or 6.
    pickupAmount = engine::Random::Range(minimumPickupAmount, maximumPickupAmount + 1);
    // 0 is a crew battle and 1 a cargo battle.
    iconIndex = engine::Random::Range(0, 2);
    drawnTemplates_ = pickupTemplates;
    const engine::Template& kind = iconIndex == 0 ? rescueTemplate : pickupTemplate;
    if (drawnTemplates_.empty()) {
        drawnTemplates_.push_back(kind);
    } else {
        // Only the first entry depends on the kind; further authored entries stay in the draw.
        drawnTemplates_[0] = kind;
    }
    beginDialogue = iconIndex == 0 ? beginDialogueCrew : beginDialogueCargo;
    maxRange = engine::Random::Range(minimumRange, maximumRange);
    secondsToCollect = 5.0f;
    radius = collideRadius;
    enemyAmount = engine::Random::Range(minimumEnemyAmount, maximumEnemyAmount + 1);

    // Must follow the draws above, since the placement rules point at drawnTemplates_.
    SpawnPickupTemplates();
    pickupTargetsCount = pickupAmount;

    BeginObjectives();
    active = true;
    StartCoroutine(StartBeginDialogue());
}

void RandomPickupMission::SpawnPickupTemplates() {
    PlacementRules rules;
    rules.fromQuest = false;
    rules.drawEveryCandidate = true;
    rules.showItemImage = false;
    rules.markSpawned = false;
    rules.templates = &drawnTemplates_;
    PlacePickups(rules);
}

void RandomPickupMission::FixedUpdate() {
    StepCollecting();
}

void RandomPickupMission::Pickup() {
    TakeNearest(false);
}

void RandomPickupMission::MissionComplete() {
    active = false;
    engine::Ref<RandomPickupMission> self(this);
    if (iconIndex == 1) {
        // Without a current enemy no Lumber is added, but the loot window is still requested.
        if (PlayerData::CurrentEnemy) {
            for (int i = 0; i < pickupAmount; ++i) {
                // One stack per pickup: 5 pickups at 10 Lumber each make five calls and 50 Lumber.
                PlayerData::CurrentEnemy->AddCargo(
                    InventoryItem(ItemType::Lumber, amountLumberPerCargo));
            }
        }
        engine::tween::Tweens::DelayedCall(
            1.5f, [] { EventManager::ShowLoot(); }, true);
    } else if (iconIndex == 0) {
        // Five crew per pickup, so 4 pickups add 20; without a ship record nobody is added, yet
        // the crew event is still raised.
        if (auto record = ShipStats::CurrentShipSaveData()) record->AddCrew(pickupAmount * 5);
        EventManager::PlayerCrewChanged();
        engine::tween::Tweens::DelayedCall(
            1.5f,
            [self] {
                // The call comes 1.5 seconds later, when the mission may be gone, so the reference
                // is tested first.
                if (self) self->ShowVictory();
            },
            true);
    }
}
