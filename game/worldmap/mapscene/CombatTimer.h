#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/worldmap/api/IconType.h"

namespace MissionMap {

// The bars of the engagement timer: one per timer icon. The bar of the icon the map ship
// announces fills to the announced fraction and shows while it is above 0; every other bar is
// hidden.
class CombatTimer : public engine::Behaviour {
public:
    struct IconObject {
        ::IconType IconType = ::IconType::None;
        engine::Ref<engine::GameObject> TimerObject;  // the bar's object
        engine::Ref<engine::Image> BarImage;          // the filled image
    };
    std::vector<IconObject> CombatTimerObjects;

    void OnUpdateCombatTimer(float fraction, ::IconType icon);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace MissionMap
