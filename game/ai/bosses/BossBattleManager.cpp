/*
 * Keeps the frame of a boss fight: start, phase count, pauses between attacks and the one ending,
 * won or lost. Awake claims the single instance and builds the callback that leads a finished
 * attack to OnAttackDone, which schedules the next Attack. FightFinished is shared by Victory and
 * Defeat, so the later of the two does nothing.
 */
#include "game/ai/bosses/BossBattleManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/tween/Tweens.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/items/api/InventoryItem.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/account/XpManager.h"
#include "game/ships/damage/PlayerHealth.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace Quorvale::Saltreign::Bosses {

decltype(BossBattleManager::instance) BossBattleManager::instance;
SALTREIGN_RESET_STATIC(BossBattleManager::instance, BossBattleManager::instance = {});

void BossBattleManager::Awake() {
    // OnAttackDone schedules Attack by this same name, so the two strings must stay alike.
    engine::Messages::Register<BossBattleManager>("Attack", &BossBattleManager::Attack);
    engine::Messages::Register<BossBattleManager>("StartBattle", &BossBattleManager::StartBattle);
    engine::Messages::Register<BossBattleManager>("Victory", &BossBattleManager::Victory);
    // A second manager removes only its own component and returns before it touches the instance
    // or builds a callback. A handle to a destroyed manager reads as empty, so a new one can take
    // its place.
    if (BossBattleManager* live = instance.Get(); live && live != this) {
        engine::Object::Destroy(this);
        return;
    }
    instance = engine::Ref<BossBattleManager>(this);
    // Looks the player up early to fill the cache; a miss is no error, as later calls search
    // again.
    Target();
    engine::Ref<BossBattleManager> self(this);
    attackDoneCallback = [self] {
        if (self) self->OnAttackDone();
    };
}

void BossBattleManager::OnEnable() {
    // A second manager is on its way out and takes no part in the fight.
    if (!IsInstance()) return;
    EventManager::OnPlayerKilled.Add(this, &BossBattleManager::Defeat);
}

void BossBattleManager::OnDisable() {
    EventManager::OnPlayerKilled.Remove(this, &BossBattleManager::Defeat);
}

engine::GameObject* BossBattleManager::Target() {
    // True both before the first find and after the ship is destroyed, so a new ship is picked up.
    // While there is none, each call searches the scene.
    if (!_Target) {
        if (auto* player = engine::Object::FindObjectOfType<PlayerHealth>())
            _Target = engine::Ref<engine::GameObject>(player->gameObject());
    }
    return _Target.Get();
}

void BossBattleManager::StartBattle() {
    engine::Ref<BossBattleManager> self(this);
    engine::tween::Tweens::DelayedCall(5.0f, [self] {
        if (!self) return;
        if (engine::GameObject* target = self->Target()) {
            if (auto* health = target->GetComponent<Health>()) health->ResetHealth();
        }
        // Runs even without a target; the phase goes from 0 to 1.
        self->NextPhase();
    });
}

void BossBattleManager::NextPhase() {
    ++CurrentPhase;
}

// Starts nothing here, so no callback follows and the loop rests until a derived class overrides
// it.
void BossBattleManager::Attack() {}

void BossBattleManager::OnAttackDone() {
    if (CurrentPhase > MaxPhases) return;
    // With an interval of 4 s the pause is at most 2 s in phase 1 and 4 s in phase 2; phase 0
    // counts as 1.
    const float longest = AttackInterval * static_cast<float>(std::max(CurrentPhase, 1)) * 0.5f;
    Invoke("Attack", engine::Random::Range(0.0f, longest));
}

void BossBattleManager::OpenEndMenu(const std::string& menu, bool saveInHistory) {
    if (UI::MenuManager* menus = UI::MenuManager::Instance()) {
        menus->OpenMenu(menu, true, saveInHistory);
    } else {
        engine::Log::Warning("BossBattleManager: no menu manager to open \"" + menu + "\"");
    }
}

void BossBattleManager::Victory() {
    if (FightFinished) return;
    FightFinished = true;
    auto record = MissionMap::Encounters::ForLevel(1, false, false);
    // A multiplier below 1 counts as 1: 0.5 leaves 100 points at 100, while 1.5 makes them 150.
    record->Experience =
        RewardXp ? engine::Mathf::RoundToInt(std::max(1.0f, XpMultiplier) *
                                             static_cast<float>(XP::XpManager::GetMonsterXP(level)))
                 : 0;
    if (!record->GoldReward) record->GoldReward = std::make_shared<InventoryItem>();
    // Worked out from the experience set above, so the order matters; with RewardXp off the gold
    // is asked for 0 experience.
    record->GoldReward->Amount =
        RewardGold ? static_cast<float>(RewardManager::GetGoldForXp(record->Experience, -1)) : 0.0f;
    // Stored before the animation starts, so the record is in place when the end menu opens.
    PlayerData::CurrentEnemy = record;
    EventManager::ShowVictoryAnimation([] { OpenEndMenu("MissionComplete", false); });
}

void BossBattleManager::Defeat() {
    if (FightFinished) return;
    FightFinished = true;
    EventManager::ShowDefeatAnimation([] { OpenEndMenu("MissionFail", false); });
}

}  // namespace Quorvale::Saltreign::Bosses
