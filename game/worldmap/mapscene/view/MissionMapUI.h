#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/story/StartMainQuestUI.h"
#include "game/worldmap/api/LocationID.h"
#include "game/worldmap/mapscene/locations/MissionMapHiddenTreasureUI.h"
#include "game/worldmap/mapscene/view/EngageCombatUI.h"

namespace MissionMap {
class EnemyShipData;
}

// The root of the world map's menus: it opens the encounter dialog for a map ship's or a
// record's encounter and the quest popup for the main and the story quest (each then asks the
// map to open its menu), and performs what their buttons decide: a fight loads the battle of
// the map controller's campaign map at time scale 1 (the default campaign map without a
// controller; always for a quest's fight), an escape closes the map's menu. An entered treasure
// opens the hidden-treasure panel; its accept is AcceptTreasureMission, its decline closes the
// map's menu.
class MissionMapUI : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> UIMenuRoot;
    engine::Ref<EngageCombatUI> engageCombatUI;
    engine::Ref<StartMainQuestUI> mainQuestUI;
    engine::Ref<MissionMapHiddenTreasureUI> hiddenTreasureUI;
    engine::Ref<Quorvale::UI::UIButton> closeMenuButton;
    LocationID currentSettlement = LocationID::None;

    Quorvale::UI::UIButton* CloseMenuButton() const { return closeMenuButton.Get(); }

    void OnEngageCombat();
    void OnEngageCombatMainQuest();
    void OnEscapeCombat();
    // Leaves the current encounter, stores the ship's place and loads the treasure battle.
    void AcceptTreasureMission();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
