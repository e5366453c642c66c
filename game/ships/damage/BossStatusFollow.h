#pragma once

#include <string>
#include <vector>

#include "game/ships/damage/EnemyStatusFollow.h"

// The floating bar of a boss: the follow bar with the boss icons (shown only for a boss's
// health, IBossHealth, whose bar offset it takes) and the announced name in every name text.
class BossStatusFollow : public EnemyStatusFollow {
public:
    std::vector<engine::Ref<engine::Image>> BossIcon;
    std::string BossName;

    void SetTarget(engine::Transform* target, const std::string& name);
    void EventManager_OnTargetChanged(engine::Transform* target) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};
