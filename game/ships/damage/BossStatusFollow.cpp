/*
 * Puts a boss's announced name, icons and bar offset on top of what the base follow bar does with
 * a target.
 */
#include "game/ships/damage/BossStatusFollow.h"

#include "game/ships/damage/IStatusTarget.h"

void BossStatusFollow::RemapReferences(const engine::CloneMap& map) {
    EnemyStatusFollow::RemapReferences(map);
    for (auto& icon : BossIcon) icon = map.Remap(icon);
}

void BossStatusFollow::SetTarget(engine::Transform* target, const std::string& name) {
    targetTransform = engine::Ref<engine::Transform>(target);
    // The name is stored first because the target change below writes it into the name texts; the
    // offset is read last because it needs the new curTarget.
    BossName = name;
    EventManager_OnTargetChanged(target);
    if (const auto* boss = dynamic_cast<const IBossHealth*>(curTarget.Get())) {
        verticaloffset = boss->BossBarOffset();
    }
}

void BossStatusFollow::EventManager_OnTargetChanged(engine::Transform* target) {
    EnemyStatusFollow::EventManager_OnTargetChanged(target);
    const bool boss = dynamic_cast<const IBossHealth*>(curTarget.Get()) != nullptr;
    for (auto& icon : BossIcon) {
        if (icon) icon->gameObject()->SetActive(boss);
    }
    // Runs after the base handler, so BossName replaces any name written there.
    for (auto& text : TargetName) {
        if (text) text->SetText(BossName);
    }
}
