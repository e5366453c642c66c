#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"

// The hidden-treasure panel of the map's encounter interface. ShowMainMission pauses the map
// under the menu history's "EngageCombatUI" (so the back key closes it like the encounter
// dialog) and shows the current treasure's quest description; Battle raises OnAcceptMission,
// Escape closes the panel and raises OnDeclineMission.
class MissionMapHiddenTreasureUI : public engine::Behaviour {
public:
    static constexpr const char* kMenuId = "EngageCombatUI";

    engine::Ref<Quorvale::UI::UIButton> EscapeButton;
    engine::Ref<Quorvale::UI::UIButton> BattleButton;
    engine::Ref<engine::GameObject> TreasurePanel;
    engine::Ref<engine::GameObject> TreasureInfo;
    engine::Ref<engine::GameObject> CombatInfo;
    engine::Ref<engine::Text> TreasureDescription;
    engine::Event<> OnAcceptMission;
    engine::Event<> OnDeclineMission;

    void ShowMainMission();
    void OnBattleClick() { OnAcceptMission.Invoke(); }
    void OnEscapeClick();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    void SetDescription();
};
