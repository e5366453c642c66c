#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}
class QuestData;
class SettlementQuestMissionData;

// The battle's counter of a kill quest: every enemy ship sunk whose faction is the record's
// `FactionType` adds 1 to the record's current amount, as it happens. It lives on an object of
// its own in the battle scene and goes with it.
class QuestKillTracker : public engine::Behaviour {
public:
    std::weak_ptr<QuestData> Record;

    // A new object named `name` in the active scene carrying a tracker bound to `record`.
    static QuestKillTracker* Place(SettlementQuestMissionData& record, const std::string& name);

    void EventManager_OnEnemyKilled(engine::Transform* ship);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The battle's watcher of a convoy quest: when the battle's mission completes, one attack
// fewer is left ("SettlementConvoyRemainingSpawns" and the scene-to-scene state), and the
// allies are asked to store their health.
class QuestConvoyTracker : public engine::Behaviour {
public:
    std::weak_ptr<QuestData> Record;

    static QuestConvoyTracker* Place(SettlementQuestMissionData& record, const std::string& name);

    void EventManager_OnMissionComplete();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
