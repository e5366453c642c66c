/*
 * Places pickups and their guards, then lets the player collect them one at a time. Start copies
 * the quest into the fields, PlacePickups reads those fields and sets `pickupTargetsSpawned`, and
 * from then on each physics step runs StepCollecting. That step finds the nearest pickup, updates
 * marker and button, and advances a collection begun by the HUD's LoadCollect event. TakeNearest
 * removes the finished pickup and keeps `pickupTargetsCount` in step with the list. Derived kinds
 * reuse these pieces through PlacementRules and the virtual methods.
 */
#include "game/missions/kinds/PickupMission.h"

#include <algorithm>
#include <string>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuests.h"
#include "game/ships/damage/PlayerHealth.h"
#include "game/worldmap/api/EnemyShipData.h"

// One splash effect is created here and kept stopped; TakeNearest moves it to each collected
// pickup and plays it again.
void PickupMission::Awake() {
    if (splash) {
        engine::GameObject* effect = player ? engine::Object::Instantiate(splash, player.Get())
                                            : engine::Object::Instantiate(splash);
        if (effect) {
            splashInstance = effect->GetComponentInChildren<engine::ParticleSystem>(true);
            if (splashInstance) splashInstance->Stop();
        }
    }
    DynamicMission::Awake();
}

void PickupMission::CreateMarker(const engine::Vector3& fullScale) {
    if (whirlpool) {
        whirlpoolInstance = engine::Object::Instantiate(whirlpool, engine::Vector3{},
                                                        engine::Quaternion::Identity());
    }
    // Null without a whirlpool template. StepCollecting tests this before it touches the marker,
    // so a mission without one still works.
    whirlpoolTransform = whirlpoolInstance ? whirlpoolInstance->transform() : nullptr;
    whirlpoolScale = fullScale;
    normalScale = {1.0f, 1.0f, 1.0f};
    if (whirlpoolInstance) whirlpoolInstance->SetActive(false);
    found = false;
}

void PickupMission::Start() {
    CreateMarker({60.0f, 1.0f, 60.0f});
    auto data = std::dynamic_pointer_cast<SettlementCollectQuestData>(
        QuestManager::GetCurrentSettlementQuestData());
    auto quest =
        data ? std::dynamic_pointer_cast<::SettlementCollectQuest>(data->SettlementQuestData())
             : nullptr;
    if (!quest) {
        engine::Log::Error("The pickup mission has no current collect quest; nothing is placed");
        return;
    }
    QuestData = data;
    SettlementCollectQuest = quest;
    // These fields must be filled before SpawnPickupTemplates, which reads them instead of the
    // quest.
    pickupTemplates = quest->pickupTemplates;
    pickupAmount = quest->pickupAmount;
    iconIndex = quest->iconIndex;
    maxRange = quest->maxRange;
    radius = quest->radius;
    secondsToCollect = quest->secondsToCollect;
    enemyTemplate = quest->enemyTemplate;
    enemyAmount = QuestData->CurrentEnemyAmount;

    SpawnPickupTemplates();
    const int collected = static_cast<int>(QuestData->CurrentAmount());
    pickupTargetsCount = pickupAmount - collected;
    if (UIBehaviour) UIBehaviour->AddCurrentPickupAmount(collected);

    StartMissionObjectives();
    StartCoroutine(StartBeginDialogue());
}

void PickupMission::SpawnPickupTemplates() {
    PlacePickups(PlacementRules{});
}

void PickupMission::PlacePickups(const PlacementRules& rules) {
    PlayerSpawner = transform();
    pickupTargets.clear();
    collecting = false;
    FindTaggedPlayer(player);
    playerHealth = player ? player->gameObject()->GetComponent<PlayerHealth>() : nullptr;

    if (auto* hud = engine::Object::FindObjectOfType<PickupMissionUIBehaviour>(true)) {
        UIBehaviour = hud;
        UILoadingImage = hud->loadingImage;
        if (rules.showItemImage && hud->collectedItem && SettlementCollectQuest) {
            hud->collectedItem->SetSprite(SettlementCollectQuest->itemImage);
        }
        hud->player = player;
        // Removing first keeps a single subscription when pickups are placed more than once.
        hud->LoadCollect.Remove(this, &PickupMission::OnLoadCollect);
        hud->LoadCollect.Add(this, &PickupMission::OnLoadCollect);
        SetUI();
    } else {
        // Without the HUD there is no collect button: the battle cannot be won.
        engine::Log::Error("no UI found");
    }

    UseEncounterOfPlayerLevel();

    const std::vector<engine::Template>& templates =
        rules.templates ? *rules.templates : pickupTemplates;
    if (templates.empty()) {
        engine::Log::Error("The pickup mission has no pickup templates; nothing is placed");
        pickupTargetsCount = 0;
        if (rules.markSpawned) pickupTargetsSpawned = true;
        return;
    }

    const int collected =
        rules.fromQuest && QuestData ? static_cast<int>(QuestData->CurrentAmount()) : 0;
    // Fixed before the loop because a failed placement lowers `pickupAmount` while the loop runs.
    const int placements = pickupAmount - collected;
    for (int placement = 0; placement < placements; ++placement) {
        for (int attempt = 1;; ++attempt) {
            const bool single = !rules.drawEveryCandidate && pickupAmount == 1;
            if (!single) {
                // Candidates lie in a square around the world origin, not around the mission or
                // the player: a `maxRange` of 500 gives x and z between -500 and 500 at height 0.
                randomPosition = {engine::Random::Range(-maxRange, maxRange), 0.0f,
                                  engine::Random::Range(-maxRange, maxRange)};
            }
            const int colliders = CollidersAt(randomPosition, radius);
            // A spot with at most one collider within `radius` is accepted. A single pickup keeps
            // the preset `randomPosition` and is placed there whatever the count, so it never
            // retries.
            if (colliders < 2 || single) {
                const engine::Template& chosen = templates[static_cast<std::size_t>(
                    engine::Random::Range(0, static_cast<int>(templates.size())))];
                engine::GameObject* pickup = chosen ? engine::Object::Instantiate(chosen) : nullptr;
                if (!pickup) {
                    engine::Log::Error("A pickup template is missing; the pickup is left out");
                    break;
                }
                pickup->transform()->SetPosition(randomPosition);
                pickupTargets.emplace_back(pickup);
                engine::Log::Info("spawned");
                PlaceGuards(*pickup, randomPosition);
                break;
            }
            // Rejections 1 to 10 draw again and the 11th gives up, so a crowded map cannot keep
            // this loop running forever.
            if (attempt <= kPlacementTries) {
                engine::Log::Info("cannot instantiate. try " + std::to_string(attempt) + " of 10.");
                engine::Log::Info("colliders amount: " + std::to_string(colliders));
                continue;
            }
            engine::Log::Info("spawning failed.");
            // The goal shrinks with the failure so that the HUD's total stays reachable. With 5
            // wanted, 2 collected and one of the 3 placements failing, the total becomes 4: the 2
            // collected plus the 2 placed.
            --pickupAmount;
            if (UIBehaviour) UIBehaviour->SetTotalPickupAmount(pickupAmount);
            break;
        }
    }
    pickupTargetsCount = static_cast<int>(pickupTargets.size());
    if (rules.markSpawned) pickupTargetsSpawned = true;
}

void PickupMission::PlaceGuards(engine::GameObject& pickup, const engine::Vector3& at) {
    if (enemyAmount < 1) return;
    // The first pickups get a second guard while there are more ships than pickups. With 4 ships
    // and 3 pickups the first gets 2, leaving 2 ships, and the other two get 1 each.
    const int guards = enemyAmount > pickupAmount ? 2 : 1;
    for (int i = 0; i < guards && enemyAmount >= 1; ++i) {
        if (engine::Transform* guard = SpawnEnemy(enemyTemplate, at)) {
            if (auto* tree =
                    guard->gameObject()->GetComponentInChildren<engine::bt::BehaviorTree>(true)) {
                // Tells the guard's behaviour tree which pickup is its own. A guard without a tree
                // still spawns, just without this link.
                tree->SetVariableValue("ProtectObject", engine::bt::VariableValue(&pickup));
            }
        }
        // Counted down even if the spawn failed, so a missing ship template uses up the guards
        // instead of passing them on to later pickups.
        --enemyAmount;
    }
}

void PickupMission::SetUI() {
    if (!UIBehaviour) return;
    UIBehaviour->gameObject()->SetActive(true);
    UIBehaviour->SetTotalPickupAmount(pickupAmount);
    UIBehaviour->SetIcon(iconIndex);
}

// Works on squared distances, which order the same way without a square root. When nothing is
// found `shortestDistance` is 0, which would read as very close, so callers must check
// `shortestDistanceTarget` first.
engine::Transform* PickupMission::CheckTargetsDistance() {
    shortestDistanceTarget = nullptr;
    shortestDistance = 0.0f;
    if (!player) return nullptr;
    playerPos = player->position();
    // The smaller of the two sizes keeps the index inside the list even when the count was set
    // before the pickups were placed.
    const int count = std::min(pickupTargetsCount, static_cast<int>(pickupTargets.size()));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* pickup = pickupTargets[static_cast<std::size_t>(i)].Get();
        if (!pickup) continue;
        const float distance = (playerPos - pickup->transform()->position()).SqrMagnitude();
        if (!shortestDistanceTarget || distance < shortestDistance) {
            shortestDistanceTarget = pickup;
            shortestDistance = distance;
        }
    }
    return shortestDistanceTarget ? shortestDistanceTarget->transform() : nullptr;
}

void PickupMission::FixedUpdate() {
    if (!pickupTargetsSpawned) return;
    StepCollecting();
}

void PickupMission::StepCollecting() {
    FindTaggedPlayer(player);
    if (UIBehaviour) {
        if (pickupTargetsCount < 1) {
            UIBehaviour->HideButton();
        } else {
            UIBehaviour->Target = CheckTargetsDistance();
            // Without a target the distance is set just past the marker range, at 20001, so the
            // marker and button are hidden and a running collection stops.
            const float d = shortestDistanceTarget ? shortestDistance : kMarkerDistance + 1.0f;
            // `found` makes the sound and the growing marker happen once per approach. Going
            // beyond the range clears it; at exactly 20000 neither branch runs and the marker
            // stays as it is.
            if (d < kMarkerDistance && !found) {
                if (whirlpoolTransform) {
                    whirlpoolTransform->SetPosition(
                        shortestDistanceTarget->transform()->position());
                    // Reset to normal size first, so the one-second growth starts small again
                    // instead of from the size the last approach left.
                    whirlpoolTransform->SetLocalScale(normalScale);
                    whirlpoolInstance->SetActive(true);
                    engine::tween::Scale(whirlpoolTransform.Get(), whirlpoolScale, 1.0f);
                }
                found = true;
                PlayByKind(foundCrew, foundLoot);
            } else if (d > kMarkerDistance) {
                if (whirlpoolInstance) whirlpoolInstance->SetActive(false);
                found = false;
            }
            if (d < kCollectDistance) {
                UIBehaviour->ShowButton();
            } else {
                UIBehaviour->HideButton();
                // Drifting out of reach cancels the collection, and the player has to press again.
                collecting = false;
            }
        }
    }
    if (!collecting) return;
    // Compared with the health at the press, not at the previous step: after starting at 80, a
    // reading of 79 cancels, while 80 or more carries on.
    if (playerHealth && playerHealth->CurrentHealth() < prevHealth) {
        if (UILoadingImage) UILoadingImage->SetFillAmount(0.0f);
        collecting = false;
        return;
    }
    // A collection begun at 12 s with 4 s to collect has a fill of 0.25 at 13 s. A duration of
    // zero or less counts as full at once, which also avoids dividing by zero.
    const float fill = secondsToCollect > 0.0f
                           ? (engine::Time::time() - collectingStart) / secondsToCollect
                           : 1.0f;
    if (UILoadingImage) UILoadingImage->SetFillAmount(std::min(fill, 1.0f));
    // The target is checked too because the fill can reach 1 without one when there is no HUD,
    // where the search above does not run.
    if (fill >= 1.0f && shortestDistanceTarget) CollectNearest();
}

void PickupMission::CollectNearest() {
    TakeNearest(true);
}

void PickupMission::TakeNearest(bool countIntoQuest) {
    // The plain pointer is kept because `shortestDistanceTarget` is cleared before the method
    // ends.
    engine::GameObject* pickup = shortestDistanceTarget.Get();
    if (!pickup) return;
    if (splashInstance) {
        splashInstance->transform()->SetPosition(pickup->transform()->position());
        splashInstance->Play();
    }
    if (UIBehaviour) UIBehaviour->AddCurrentPickupAmount(1);
    if (countIntoQuest && QuestData) QuestData->SetCurrentAmount(QuestData->CurrentAmount() + 1);
    std::erase_if(pickupTargets, [pickup](const auto& entry) { return entry.Raw() == pickup; });
    --pickupTargetsCount;
    // The pickup is switched off, not destroyed; it has already left the list, so the search no
    // longer sees it.
    pickup->SetActive(false);
    shortestDistanceTarget = nullptr;
    // Lets the next pickup show the marker and play its sound even if it is already within range.
    found = false;
    collecting = false;
    PlayByKind(collectCrew, collectLoot);
}

void PickupMission::PlayByKind(const std::shared_ptr<engine::AudioClip>& crew,
                               const std::shared_ptr<engine::AudioClip>& loot) const {
    // Index 1 picks the loot clip and 0 the crew clip; any other icon stays silent.
    const std::shared_ptr<engine::AudioClip>* clip =
        iconIndex == 1 ? &loot : (iconIndex == 0 ? &crew : nullptr);
    if (!clip || !*clip) return;
    if (auto* audio = Quorvale::Audio::AudioManager::Instance()) {
        audio->PlayOneShot(*clip, 1.0f, Quorvale::Audio::SoundType::FX, 1.0f);
    }
}

void PickupMission::OnLoadCollect() {
    // Pressing again during a collection changes nothing, so neither the timer nor the health mark
    // can be restarted halfway.
    if (!collecting) {
        if (collectingSound) {
            if (auto* audio = Quorvale::Audio::AudioManager::Instance()) {
                audio->PlayOneShot(collectingSound, 1.0f, Quorvale::Audio::SoundType::FX, 1.0f);
            }
        }
        prevHealth = playerHealth ? playerHealth->CurrentHealth() : 0.0f;
        collectingStart = engine::Time::time();
        collecting = true;
    }
    engine::Log::Info("loading");
}

// Passed as the callback of the begin dialogue, to bring game time back to normal speed after the
// pause.
void PickupMission::SetTime() {
    engine::Time::SetTimeScale(1.0f);
}

std::shared_ptr<DialogueData> PickupMission::ChosenBeginDialogue() const {
    return SettlementCollectQuest ? SettlementCollectQuest->beginDialogue : nullptr;
}

engine::Routine PickupMission::StartBeginDialogue() {
    co_await engine::WaitForSeconds(2.0f);
    // Asked for after the wait, through a virtual method, so a derived kind can supply its own
    // dialogue. With none, the routine ends without pausing the game.
    if (std::shared_ptr<DialogueData> dialogue = ChosenBeginDialogue()) {
        ShowPausedDialogue(dialogue.get(), [this] { SetTime(); });
    }
}

// Both paths end in the virtual ShowVictory: at once when the quest has no end dialogue, otherwise
// from that dialogue's callback after a two-second wait.
void PickupMission::MissionComplete() {
    active = false;
    if (SettlementCollectQuest && SettlementCollectQuest->endDialogue) {
        StartCoroutine(ShowEndDialogue());
    } else {
        ShowVictory();
    }
}

engine::Routine PickupMission::ShowEndDialogue() {
    co_await engine::WaitForSeconds(2.0f);
    ShowPausedDialogue(SettlementCollectQuest ? SettlementCollectQuest->endDialogue.get() : nullptr,
                       [this] { ShowVictory(); });
}

void PickupMission::ShowVictory() {
    ShowVictorySequence();
}
