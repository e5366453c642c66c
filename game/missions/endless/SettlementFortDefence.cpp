/*
 * Runs the battle as a loop driven by dialogue clicks. A click reaches NextStep, which fills the
 * timeline and schedules SpawnEnemies; kills then lower enemyCounter, and the kill that empties
 * the wave raises fortCurrentWave and brings up the next dialogue. While no wave statistics exist,
 * a click goes to the inherited StartWave instead. Once fortCurrentWave has passed fortMaxWaves, a
 * click leads to WaveFinished, which either credits the quest and loads another round or plays the
 * victory. An ally's death ends the battle in WaveFailed.
 */
#include "game/missions/endless/SettlementFortDefence.h"

#include <algorithm>
#include <map>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/core/WeightedRandomizer.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementFortDefenceQuestData.h"
#include "game/ships/control/Player.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/MapNavigation.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace {

constexpr const char* kFortSpawnCall = "SpawnEnemies";
constexpr int kDefaultWaves = 5;

void OpenFortEndMenu(const char* id) {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->OpenMenu(id, true, false);
}

}  // namespace

// Without an account the level is 0, so SetWave takes no steps and only table entries with a
// StartLevel of 0 or less can be drawn.
int SettlementFortDefence::PlayerLevel() {
    Account* account = Account::Instance();
    return account ? account->Level() : 0;
}

// ---- lifecycle ----

void SettlementFortDefence::Awake() {
    // The cast gives null for a quest of any other kind, and the battle then runs on the default
    // wave count.
    if (std::shared_ptr<QuestData> running = QuestManager::GetCurrentSettlementQuestData()) {
        questData = std::dynamic_pointer_cast<SettlementFortDefenceQuestData>(running);
    }
    fortCurrentWave = 1;
    if (questData) {
        const auto definition = questData->FortDefenceQuest();
        fortMaxWaves = definition ? definition->NumberOfWaves : kDefaultWaves;
    } else {
        engine::Log::Error("The fort defence runs without a fort-defence quest; it holds " +
                           std::to_string(kDefaultWaves) + " waves");
        fortMaxWaves = kDefaultWaves;
    }
    // The label prints fortMaxWaves too, so both branches above must have set it first; without a
    // quest it reads "1/5".
    ShowWaveNumber(1);
    EndlessManager::Awake();
}

void SettlementFortDefence::OnEnable() {
    BecomeActive();
    Subscribe(false);
    // Paired with the Remove in OnDisable; the two must stay in step so that a disabled battle no
    // longer reacts to ally deaths.
    EventManager::OnAllyKilled.Add(this, &SettlementFortDefence::EventManager_OnAllyKilled);
}

void SettlementFortDefence::OnDisable() {
    Unsubscribe(false);
    EventManager::OnAllyKilled.Remove(this, &SettlementFortDefence::EventManager_OnAllyKilled);
}

void SettlementFortDefence::SetWave() {
    // The three values go back to their starting point before the steps are replayed, so a second
    // call does not build on the first. At level 3 Step runs three times, at level 0 not at all.
    statsModifier = 1.0f;
    curWeight = StartWeight;
    weightIncrease = WeightIncreasePerLevel;
    const int level = PlayerLevel();
    for (int i = 0; i < level; ++i) Step();
}

// ---- the dialogue and the steps ----

void SettlementFortDefence::ShowWaveNumber(int current) {
    if (WaveNumber) {
        WaveNumber->SetText(std::to_string(current) + "/" + std::to_string(fortMaxWaves));
    }
}

void SettlementFortDefence::ShowDialogue(const std::string& term) {
    // The text is filled in before the panel is activated, so the panel does not open with the
    // previous dialogue's words.
    if (TextField) TextField->SetText(engine::LocalizationManager::GetTranslation(term));
    if (DialogueObject) DialogueObject->SetActive(true);
}

void SettlementFortDefence::EventManager_OnRegisterPlayer(engine::Transform* ship) {
    // The ship's own object is tried first, then its children. A null ship leaves player null, and
    // SpawnEnemies then searches around the world origin. Nothing is spawned here: the battle
    // waits for the click on this first dialogue.
    player = ship ? ship->GetComponent<::Player>() : nullptr;
    if (!player && ship) player = ship->gameObject()->GetComponentInChildren<::Player>();
    ShowDialogue(StartText);
}

void SettlementFortDefence::OnClickDialogue() {
    // Must precede NextStep, because FillTimeLine draws this many ships: on wave 3 it becomes 3.
    enemiesPerWave = fortCurrentWave;
    NextStep();
    if (DialogueObject) DialogueObject->SetActive(false);
}

void SettlementFortDefence::NextStep() {
    if (!currentWaveStats) {
        StartWave();
        return;
    }
    if (fortCurrentWave > fortMaxWaves) {
        WaveFinished();
        return;
    }
    // Drops a spawn call that is still pending, so that two steps in quick succession leave one
    // call and not two.
    CancelInvoke(kFortSpawnCall);
    FillTimeLine();
    Invoke(kFortSpawnCall, engine::Random::Range(2.5f, 5.0f));
    ShowWaveNumber(fortCurrentWave);
}

// ---- the wave's ships ----

void SettlementFortDefence::FillTimeLine() {
    if (Enemies.empty()) {
        engine::Log::Error("The fort defence's enemy table is empty; the wave has no ships");
        return;
    }
    const int level = PlayerLevel();
    std::map<int, int> weights;  // table index -> weight
    for (int i = 0; i < static_cast<int>(Enemies.size()); ++i) {
        const EndlessEnemy& entry = Enemies[static_cast<std::size_t>(i)];
        // A negative weight counts as 0 so that it cannot cancel out another: weights 5 and -5
        // would otherwise add up to 0 and wrongly trigger the fallback below. With start levels 1,
        // 5 and 10 and a player at level 6, indices 0 and 1 go into the draw.
        if (entry.StartLevel <= level) weights[i] = std::max(entry.Weight, 0);
    }
    int total = 0;
    for (const auto& [index, weight] : weights) total += weight;
    if (total <= 0) {
        // Nothing can be drawn at this level: the lowest type of the table fills the wave.
        engine::Log::Error("No fort-defence enemy type is unlocked at level " +
                           std::to_string(level) + "; the lowest type is used");
        // The table is known not to be empty here, so the iterator can be dereferenced. Among
        // equal start levels the first entry wins.
        const auto lowest = std::min_element(Enemies.begin(), Enemies.end(),
                                             [](const EndlessEnemy& a, const EndlessEnemy& b) {
                                                 return a.StartLevel < b.StartLevel;
                                             });
        // The clamp matters because a negative count cast to size_t would turn into a huge number
        // of ships.
        timeline.insert(timeline.end(), static_cast<std::size_t>(std::max(enemiesPerWave, 0)),
                        *lowest);
        return;
    }
    const auto draw = WeightedRandomizer<int>::From(weights);
    for (int n = 0; n < enemiesPerWave; ++n) {
        timeline.push_back(Enemies[static_cast<std::size_t>(draw.TakeOne())]);
    }
}

void SettlementFortDefence::SpawnEnemies() {
    if (!engine::GameObject::FindGameObjectWithTag("EnemyNodeNetwork")) return;
    if (enemyCounter >= enemiesPerWave) return;
    while (!timeline.empty()) {
        const engine::Vector3 around = player ? player->transform()->position() : engine::Vector3{};
        const engine::Vector3 position =
            MapNavigation::GetRandomNavMeshLocation(around, 500.0f, true);
        // Taken as a copy, since the erase on the next line would leave a reference to the front
        // pointing at a different entry or at none.
        const EndlessEnemy entry = timeline.front();
        timeline.erase(timeline.begin());
        engine::GameObject* ship = SpawnShip(entry, position, engine::Quaternion::Identity());
        if (ship) {
            if (questData) {
                if (auto* enemy = ship->GetComponent<Enemy>())
                    enemy->Faction = questData->EnemyFaction();
            }
            auto* tree = ship->GetComponentInChildren<engine::bt::BehaviorTree>();
            if (tree && tree->GetVariable("FollowTarget")) {
                tree->SetVariableValue("FollowTarget", engine::bt::VariableValue(FortAlly));
            } else {
                engine::Log::Error("A fort-defence attacker has no \"FollowTarget\" tree variable");
            }
        }
        ++enemyCounter;
        if (enemyCounter >= enemiesPerWave) break;
    }
}

void SettlementFortDefence::EventManager_OnEnemyKilled(engine::Transform* enemy) {
    // A ship that ForgetWaveShip does not acknowledge leaves the counters and the wave number
    // alone.
    if (!ForgetWaveShip(enemy)) return;
    enemyCounter = std::max(0, enemyCounter - 1);
    if (currentWaveStats) ++currentWaveStats->Kills;
    // The wave is beaten only when no counted ship is left and none waits in the timeline. With
    // two ships out, the first kill takes the counter to 1 and stops here; the second takes it to
    // 0 and goes on.
    if (enemyCounter > 0 || !timeline.empty()) return;
    ++fortCurrentWave;
    if (CheerAudio) {
        if (auto* audio = Quorvale::Audio::AudioManager::UnSafeInstance()) {
            audio->PlayOneShot(CheerAudio, 1.0f, Quorvale::Audio::SoundType::Voice);
        }
    }
    engine::tween::Tweens::DelayedCall(5.0f, [this] {
        // Evaluated when the delay ends, with the number already raised: after wave 5 of 5 it is
        // 6, so the closing text is shown.
        if (fortCurrentWave > fortMaxWaves) {
            ShowDialogue(EndText);
        } else {
            ShowDialogue(engine::Random::value() > 0.5f ? NewWaveText1 : NewWaveText2);
        }
    }).SetTarget(this);
}

// ---- the end ----

void SettlementFortDefence::WaveFinished() {
    // One finished battle adds 1 to the quest's amount. If the quest wants more, the next round is
    // loaded and no end sequence plays; without a quest the victory follows directly.
    if (questData) {
        questData->SetCurrentAmount(questData->CurrentAmount() + 1);
        if (!questData->IsQuestComplete(questData->QuestOwner)) {
            LoadNextWave();
            return;
        }
        questData->UpdateQuest(questData->LocationID);
    }
    engine::Time::SetTimeScale(1.0f);
    // The end screen pays the won waves as that many battles' worth of the player's level.
    PlayerData::CurrentEnemy = MissionMap::Encounters::ForFortDefence(
        PlayerLevel(), questData ? questData->EnemyFaction() : ::Factions::None, fortMaxWaves);
    EventManager::ShowVictoryAnimation([] { OpenFortEndMenu("MissionComplete"); });
}

void SettlementFortDefence::WaveFailed() {
    if (Failed) return;
    // Set before the animation starts, so a second loss event arriving while it plays is ignored.
    Failed = true;
    EventManager::ShowDefeatAnimation([] { OpenFortEndMenu("MissionFail"); });
}

void SettlementFortDefence::EventManager_OnAllyKilled(engine::Transform*) {
    // The killed ship is not compared with FortAlly: the death of any ally reported by the event
    // loses the battle.
    WaveFailed();
}
