/*
 * Places a merchant and its enemies, holds them frozen, and decides the battle. Start copies the
 * quest's settings and SpawnPickupTemplates uses them to fill npcs and placedEnemies_. FixedUpdate
 * releases the ships once the player is near and then watches the merchant's health. EnemyKilled
 * shrinks placedEnemies_, and the last removal leads through MissionComplete and EndDialogue to
 * ShowVictory.
 */
#include "game/missions/kinds/RescueMission.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/foundation/events/EventManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuests.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace {

// Wrapping a ship also freezes it, as the RescueMissionNPC constructor does that. A ship lacking
// either component is accepted.
RescueMissionNPC NpcOf(engine::GameObject& ship) {
    return RescueMissionNPC(ship.GetComponentInChildren<engine::bt::BehaviorTree>(true),
                            ship.GetComponentInChildren<Ship>(true));
}

}  // namespace

void RescueMission::Awake() {
    npcs.clear();
    DynamicMission::Awake();
}

void RescueMission::OnEnable() {
    DynamicMission::OnEnable();
    EventManager::OnEnemyKilled.Add(this, &RescueMission::EnemyKilled);
}

void RescueMission::OnDisable() {
    DynamicMission::OnDisable();
    EventManager::OnEnemyKilled.Remove(this, &RescueMission::EnemyKilled);
}

void RescueMission::Start() {
    PlayerSpawner = transform();
    auto data = std::dynamic_pointer_cast<SettlementRescueQuestData>(
        QuestManager::GetCurrentSettlementQuestData());
    auto quest = data
                     ? std::dynamic_pointer_cast<SettlementRescueQuest>(data->SettlementQuestData())
                     : nullptr;
    // Leaves before placement, the base start and the opening dialogue, so a scene without a
    // rescue quest stays empty.
    if (!quest) {
        engine::Log::Error("The rescue mission has no current rescue quest; nothing is placed");
        return;
    }
    questData = data;
    settlementRescueQuest = quest;
    merchantTemplate = quest->merchantTemplate;
    maxRange = quest->maxRange;
    radius = quest->radius;
    enemyTemplate = quest->enemyTemplate;
    enemyAmount = quest->enemyAmount;
    currentEnemyAmount = static_cast<float>(quest->enemyAmount);
    conflictDialogue = quest->conflictDialogue;

    // Placement reads the templates, ranges and enemy count copied above, so it has to come after
    // them.
    SpawnPickupTemplates();
    Mission::Start();
    StartCoroutine(StartBeginDialogue());
}

// Each axis is drawn on its own: a centre x of 100 with a half-width of 50 gives an x between 50
// and 150, and y is always 0.
engine::Vector3 RescueMission::DrawCandidate(const engine::Vector3& centre, float halfWidth) {
    return {engine::Random::Range(centre.x - halfWidth, centre.x + halfWidth), 0.0f,
            engine::Random::Range(centre.z - halfWidth, centre.z + halfWidth)};
}

void RescueMission::SpawnPickupTemplates() {
    UseEncounterOfPlayerLevel();
    placedEnemies_.clear();
    completed_ = false;

    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        randomPosition = DrawCandidate(engine::Vector3{}, maxRange);
        // One collider within the radius is tolerated; two or more reject the spot and use up a
        // try.
        if (CollidersAt(randomPosition, radius) > 1) continue;
        merchantPosition = randomPosition;
        engine::GameObject* merchant =
            merchantTemplate ? engine::Object::Instantiate(merchantTemplate) : nullptr;
        if (!merchant) {
            engine::Log::Error("The rescue mission's merchant template is missing");
            // Another spot would not help without a template, so the search stops and falls
            // through to the failure path below.
            break;
        }
        merchant->transform()->SetPosition(merchantPosition);
        if (beacon) {
            beaconInstance = engine::Object::Instantiate(beacon, merchantPosition,
                                                         engine::Quaternion::Identity());
        }
        npcs.push_back(NpcOf(*merchant));
        rescueTarget = merchant;
        rescueTargetHealth = merchant->GetComponentInChildren<Health>(true);
        engine::Log::Info("spawned");
        // Needs merchantPosition, the centre around which the enemies are drawn.
        PlaceEnemies();
        return;
    }
    engine::Log::Info("not possible to spawn");
    currentEnemyAmount = 0.0f;
}

void RescueMission::PlaceEnemies() {
    // Counts failures over the whole placement, not per enemy; a success does not reset it.
    // Enemies are given up at failures 100, 200, 300 and so on.
    int failedTries = 0;
    while (enemyAmount >= 1) {
        randomPosition = DrawCandidate(merchantPosition, radius);
        const int colliders = CollidersAt(randomPosition, radius);
        // Compares squares to avoid a root; the limit is about 45 units. An offset of (30, 0, 30)
        // gives 1800 and is refused, while (40, 0, 30) gives 2500 and passes.
        if ((randomPosition - merchantPosition).SqrMagnitude() > kEnemyClearance &&
            colliders <= 1) {
            if (engine::Transform* ship = SpawnEnemy(enemyTemplate, randomPosition)) {
                npcs.push_back(NpcOf(*ship->gameObject()));
                placedEnemies_.emplace_back(ship);
            }
            // Goes down even when SpawnEnemy returned nothing, so the loop ends; such an enemy is
            // not in placedEnemies_ and needs no kill.
            --enemyAmount;
            continue;
        }
        // Every 100 failed tries one enemy is given up, so the placement always ends.
        if (++failedTries % kPlacementTries == 0) {
            --enemyAmount;
            engine::Log::Info("couldn't spawn enemy");
        }
    }
    // Replaces the planned number with the ships really placed, so enemies given up are not waited
    // for.
    currentEnemyAmount = static_cast<float>(placedEnemies_.size());
}

void RescueMission::EnemyKilled(engine::Transform* ship) {
    if (completed_ || !ship) return;
    const std::size_t before = placedEnemies_.size();
    // Compares the stored pointer only and never looks into the ship.
    std::erase_if(placedEnemies_, [ship](const auto& entry) { return entry.Raw() == ship; });
    // An unchanged size means the ship is not one of ours or was already counted.
    if (placedEnemies_.size() == before) return;
    currentEnemyAmount = static_cast<float>(placedEnemies_.size());
    if (placedEnemies_.empty()) {
        // Set before completing, so later kill events return at the top and the victory cannot
        // start twice.
        completed_ = true;
        MissionComplete();
    }
}

void RescueMission::FixedUpdate() {
    FindTaggedPlayer(player);
    if (!player) return;
    targetdistance = (player->position() - merchantPosition).SqrMagnitude();
    if (!doOnce) {
        // Until the release this return also skips the health check below, so the merchant can
        // only be lost afterwards.
        if (targetdistance >= kReleaseDistance) return;
        // The ships are activated right after this call, without waiting for the dialogue's
        // callback.
        if (conflictDialogue) ShowPausedDialogue(conflictDialogue.get(), [this] { SetTime(); });
        ActivateBehaviors();
        if (beaconInstance) beaconInstance->SetActive(false);
        doOnce = true;
    }
    if (!failed && rescueTargetHealth && rescueTargetHealth->CurrentHealth() <= 0.0f) {
        // Latches the defeat; otherwise each further fixed step would show it again.
        failed = true;
        EventManager::ShowDefeatAnimation([] { OpenMenu(PlayerData::MissionFail(), true); });
    }
}

void RescueMission::ActivateBehaviors() {
    for (RescueMissionNPC& npc : npcs) {
        npc.EnableBehavior();
        npc.ContinueNPC();
    }
}

void RescueMission::SetTime() {
    engine::Time::SetTimeScale(1.0f);
}

void RescueMission::StartDialogue() {
    if (!questData || !settlementRescueQuest) return;
    ShowPausedDialogue(settlementRescueQuest->beginDialogue.get(), [this] { SetTime(); });
}

engine::Routine RescueMission::StartBeginDialogue() {
    co_await engine::WaitForSeconds(2.0f);
    StartDialogue();
}

void RescueMission::MissionComplete() {
    StartCoroutine(EndDialogue());
}

engine::Routine RescueMission::EndDialogue() {
    co_await engine::WaitForSeconds(2.0f);
    if (questData && settlementRescueQuest) {
        // With a quest, victory waits for the dialogue's callback; otherwise it follows at once.
        ShowPausedDialogue(settlementRescueQuest->endDialogue.get(), [this] { ShowVictory(); });
    } else {
        ShowVictory();
    }
}

void RescueMission::ShowVictory() {
    // Counts this battle as one more rescue, for example from 2 to 3.
    if (questData) questData->SetCurrentAmount(questData->CurrentAmount() + 1);
    active = false;
    ShowVictorySequence();
}
