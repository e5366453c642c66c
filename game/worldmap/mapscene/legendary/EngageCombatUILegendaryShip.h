#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/menus/MenuHooks.h"
#include "game/presentation/screen/IWorldUIObject.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/worldmap/legendary/LegendaryShipSaveDataHelper.h"

class EngageCombatLootUI;

namespace MissionMap {

class LegendaryEnemyShipData;
class MapShip;

// The encounter dialog of a legendary or event ship, opened by the ship's own menu: the
// enemy's name, level and crew, the definition's rewards, the rewarded video that unlocks the
// bonus rewards once per ship (kept in the saved list), and Battle, which loads the
// definition's scenes or the standard legendary battle. Missing elements are skipped.
class EngageCombatUILegendaryShip : public engine::Behaviour,
                                    public Quorvale::UI::IWorldUITarget,
                                    public Quorvale::UI::IMenuOpen {
public:
    engine::Ref<engine::Transform> _target;
    engine::Ref<MapShip> _mapShip;
    engine::Ref<engine::Text> _shipNameText;
    engine::Ref<engine::Text> _shipLevelText;
    engine::Ref<engine::Text> _crewCountText;
    engine::Ref<Quorvale::UI::UIButton> _battleButton;
    engine::Ref<engine::Image> _unlockedLootIcon;
    engine::Ref<Quorvale::UI::UIButton> _watchAdButtonActive;
    engine::Ref<engine::GameObject> _watchAdButtonInActive;
    std::vector<engine::Ref<engine::GameObject>> _watchAdGlow;
    engine::Ref<engine::RectTransform> _lootContentContent;
    engine::Template _lootContentTemplate;  // a row carrying EngageCombatLootUI
    engine::Ref<engine::Image> _crewSlider;
    std::vector<engine::Ref<EngageCombatLootUI>> _lootItems;

    engine::Transform* Target() const override { return _target.Get(); }
    void SetTarget(engine::Transform* value) override {
        _target = engine::Ref<engine::Transform>(value);
    }
    void MenuOpen() override;
    virtual void UpdateVideoAdButton();
    virtual void OnBattleClick();
    virtual void OnWatchAdClick();
    virtual void OnWatchAdComplete();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    // The target ship's encounter (none when the target carries none of these kinds).
    std::shared_ptr<LegendaryEnemyShipData> Encounter() const;
    // The saved list this dialog's records live in.
    virtual ShipSaveList::List LoadList() const { return LegendaryShipSaveDataHelper::LoadList(); }
    virtual void SaveList(const ShipSaveList::List& list) const {
        LegendaryShipSaveDataHelper::Save(list);
    }
};

// The boss's encounter dialog: the same with the boss list.
class EngageCombatUIBossShip : public EngageCombatUILegendaryShip {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    ShipSaveList::List LoadList() const override { return BossShipSaveDataHelper::LoadList(); }
    void SaveList(const ShipSaveList::List& list) const override {
        BossShipSaveDataHelper::Save(list);
    }
};

}  // namespace MissionMap
