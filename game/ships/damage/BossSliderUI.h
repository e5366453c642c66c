#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ships/damage/Health.h"

// The wide boss bar at the top of the battle screen. The first registered enemy whose
// IStatusTarget says it is a boss becomes the bar's boss; every frame the bar fills to
// clamp(hull / StartHealth, 0, 1), names it "Enemy Boss: <display name>", and HideObject is
// shown only while the fill is 0 (and hidden while there is no boss).
class BossSliderUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> BossName;
    engine::Ref<engine::GameObject> HideObject;
    engine::Ref<engine::Image> BossSlider;

    void EventManager_OnRegisterEnemy(engine::Transform* ship);
    Health* Boss() const { return _BossEnemyHealth.Get(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override {
        BossName = map.Remap(BossName);
        HideObject = map.Remap(HideObject);
        BossSlider = map.Remap(BossSlider);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Ref<Health> _BossEnemyHealth;
    engine::Ref<engine::GameObject> _BossEnemy;
};
