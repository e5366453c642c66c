#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quorvale::Saltreign::Bosses {

// The skeleton of a boss fight: the one manager of the scene, the fight's target (the player's
// ship), the phase counter, the attack loop that reschedules itself, the reward of a won fight
// and the end menus.
//
// Attack loop: Attack() starts one attack pattern and hands it attackDoneCallback; when the
// pattern calls back, OnAttackDone schedules the next Attack (by name, game time) after a random
// pause in [0, AttackInterval x max(phase, 1) x 0.5] s, until the fight is past its last phase.
// StartBattle enters phase 1 after 5 s of real time (it runs while the game is paused). Victory
// and Defeat share one switch: whichever comes first is the only one that runs.
class BossBattleManager : public engine::Behaviour {
public:
    using AttackDone = std::function<void()>;

    // The live manager of the scene; a weak handle, so a destroyed one reads as absent.
    static engine::Ref<BossBattleManager> instance;

    bool RewardXp = true;
    float XpMultiplier = 1.0f;  // used as max(1, value)
    bool RewardGold = true;
    int level = 0;  // the boss level of the experience formula
    bool FightFinished = false;
    engine::Ref<engine::GameObject> _Target;
    int CurrentPhase = 0;
    int MaxPhases = 1;
    AttackDone attackDoneCallback;
    float AttackInterval = 0.0f;  // seconds

    // The player's ship (found through its health the first time); none without one.
    engine::GameObject* Target();
    bool IsDead() const { return MaxPhases < CurrentPhase; }

    virtual void StartBattle();
    virtual void NextPhase();
    virtual void Victory();
    virtual void Defeat();
    virtual void Attack();
    virtual void OnAttackDone();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Whether this is the scene's manager (a second one removes itself when created).
    bool IsInstance() const { return instance.Get() == this; }
    // Opens `menu` through the menu manager, closing the current one.
    static void OpenEndMenu(const std::string& menu, bool saveInHistory);
};

}  // namespace Quorvale::Saltreign::Bosses
