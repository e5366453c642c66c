#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"

namespace MissionMap {
class EnemyShipData;
}

// The world map's popup for the main or the story quest: it pauses the map, heads the menu
// history as "EngageCombatUI", shows the quest's title and description, takes the back key
// (priority 9) and turns its Battle button into the quest's battle: the questline's entry at
// the profile's index becomes the current encounter, marked as the main or story quest's, and
// OnEngageCombat asks the map to load it. Escape closes the menu (the menu manager restores
// the time scale) and raises OnEscapeCombat. Without the quest the popup closes at once.
class StartMainQuestUI : public engine::Behaviour {
public:
    static constexpr int kEscapePriority = 9;
    static constexpr int kFrontSortingOrder = 5;
    static constexpr const char* kMenuId = "EngageCombatUI";

    engine::Ref<Quorvale::UI::UIButton> EscapeButton;
    engine::Ref<Quorvale::UI::UIButton> BattleButton;
    engine::Ref<engine::Text> QuestNameText;
    engine::Ref<engine::Text> QuestDescriptionText;
    engine::Ref<engine::GameObject> MainQuestPanel;
    engine::Ref<engine::GameObject> QuestInfo;
    engine::Ref<engine::GameObject> CombatInfo;
    engine::Event<> OnEngageCombat;
    engine::Event<> OnEscapeCombat;
    engine::Ref<engine::Canvas> canvas;

    void ShowMainMission() { Show(false); }
    void ShowStoryMission() { Show(true); }
    void OnEscapeClick();
    void OnMainQuestBattleClick();
    void OnStoryBattleClick();

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show(bool story);
    void SetTexts();
    void SetTitle(const std::string& title);
    engine::Routine TrimTitle();
    // The marked encounter becomes the current one and the map is asked for its battle.
    void Engage(const std::shared_ptr<MissionMap::EnemyShipData>& enemy);

    bool story_ = false;
};
