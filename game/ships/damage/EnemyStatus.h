#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/Status.h"

namespace Quorvale::UI {

// The battle screen's panel of the ship the player selected as target: hull, crew and sail
// bars, name and level. While enabled it follows EventManager::OnTargetChanged; a shown target
// is watched through its Health's hull, sails and crew notifications until the next change.
// Name and level come from the target's IStatusTarget (AI ships and ground enemies); other
// ships leave them as they are.
//
// HealthChanged stops at the first empty health bar; the hull fraction is not clamped.
class EnemyStatus : public Status {
public:
    engine::Ref<engine::GameObject> Container;
    std::vector<engine::Ref<engine::Image>> SailsBar;
    std::vector<engine::Ref<engine::Text>> TargetName;
    bool LocalisedName = false;
    std::string LocalisedNameKey;

    void EventManager_OnLanguageChanged() override;
    void HealthChanged(float value) override;
    virtual void EventManager_OnTargetChanged(engine::Transform* target);
    void ResetTarget();
    void OnHealthChanged();
    void OnSailsIntegrityChanged();
    void OnCrewChanged();

    Health* CurrentTarget() const { return curTarget.Get(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Whether a target that shows in the panel brings the container up at once.
    virtual bool ShowsOnTarget() const { return true; }

    engine::Ref<Health> curTarget;

private:
    // Stops watching the shown target (its notifications, the danger blink).
    void Unwatch();
};

}  // namespace Quorvale::UI
