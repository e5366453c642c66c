#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// A group of story enemies of an authored battle held back until they are released, and a
// final enemy that joins when the group is gone. Each entry of `Enemies` and `Final` is a
// scene component that is a story enemy (StoryEnemy). Its operations are bound to the
// scene's authored events: SendEnemies (also by name, which starts it as a routine) releases
// the group one living ship every 20 s of game time; once StartKillRemainingEnemies has found
// living ships, the group's end completes the waiting objective instead of releasing the final
// enemy. Switched on, the ambush forces its objective text; one that is not being sent comes
// all at once then.
class SequentialAttack : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Component>> Enemies;
    engine::Ref<engine::Component> Final;
    bool objectiveIsKillRemaining = false;

    void EventManager_OnEnemyKilled(engine::Transform* enemy);
    engine::Routine SendEnemies();
    void StartKillRemainingEnemies();
    void OnFinalKilled();
    void CompleteObjective();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    bool sending_ = false;  // SendEnemies has begun: the ships come one at a time
};
