#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/presentation/widgets/UIButton.h"

namespace MissionMap {
class EnemyShipData;
}

// One cargo slot of the encounter dialog: the goods' icon (or the hidden icon), the amount
// and the mark of goods a quest asks for.
class EngageCombatSlotUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Amount;
    engine::Ref<engine::GameObject> QuestMarker;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

// The world map's encounter dialog. StartCombat pauses the map (the menu history's
// "EngageCombatUI"), shows the enemy's name, its main ship's level, its power against the
// player's (a bar from green at 0.75 times the player's power to red at 1.5 times), its
// faction and up to five goods (the first and the goods a quest asks for revealed). Battle
// raises OnEngageCombat; Escape gets away at once, or, while the enemy chases the player,
// opens the cannot-escape panel with a rewarded video and a bribe of kBribeGems gems (which
// also raises the faction's affinity by kBribeAffinity); a persistent chase cannot be escaped
// until its convoy is abandoned. A rewarded video unlocks the bonus loot of the battle.
class EngageCombatUI : public engine::Behaviour {
public:
    static constexpr int MAX_LOOT_UI = 5;
    static constexpr int kEscapePriority = 9;
    static constexpr int kFrontSortingOrder = 5;
    static constexpr int kBribeGems = 10;
    static constexpr int kRelationTypes = 5;
    static constexpr float kBribeAffinity = 1.0f / (2.0f * kRelationTypes);
    static constexpr float kGreenAt = 0.75f;  // the enemy's power over the player's
    static constexpr float kRedAt = 1.5f;
    static constexpr const char* kMenuId = "EngageCombatUI";

    engine::Event<> OnEngageCombat;
    engine::Event<> OnEscapeCombat;
    std::shared_ptr<SpriteAsset> spriteHidden;
    std::shared_ptr<SpriteAsset> spriteBonusLoot;
    engine::Ref<Quorvale::UI::UIButton> WatchAdToEscapeButton;
    engine::Ref<Quorvale::UI::UIButton> EscapeButton;
    engine::Ref<Quorvale::UI::UIButton> BattleButton;
    engine::Ref<Quorvale::UI::UIButton> UnlockLootButton;
    engine::Ref<Quorvale::UI::UIButton> EscapeBribeButton;
    engine::Ref<engine::GameObject> UnlockLootDisabled;
    std::vector<engine::Ref<engine::GameObject>> UnlockLootGlow;
    engine::Ref<engine::Text> ShipNameText;
    engine::Ref<engine::Text> ShipLevelText;
    engine::Ref<engine::Text> CrewCountText;
    engine::Ref<engine::Text> BonusAmount;
    engine::Ref<engine::Image> FactionIcon;
    engine::Ref<engine::Image> CrewSlider;
    engine::Ref<engine::Image> UnlockedLootIcon;
    engine::Ref<engine::Image> BonusGlow;
    engine::Ref<engine::Image> EnemyAttackWindow;
    engine::Ref<engine::GameObject> EngageCombatPanel;
    engine::Ref<engine::GameObject> CombatInfo;
    engine::Template SlotTemplate;  // carries an EngageCombatSlotUI
    engine::Ref<engine::GameObject> CannotEscapePanel;
    engine::Ref<engine::RectTransform> LootContentParent;
    std::array<engine::Ref<EngageCombatSlotUI>, MAX_LOOT_UI> LootUI;
    engine::Ref<engine::Canvas> canvas;

    // The strength bar's colour for an enemy of `enemyPower` against a player of `playerPower`.
    static engine::Color StrengthColour(float enemyPower, float playerPower);

    // Resets the bonus loot, then opens the dialog for the record of the map ship that `ship`
    // belongs to; a ship without a record opens nothing.
    void StartCombat(engine::Transform* ship);
    void StartCombat(const std::shared_ptr<MissionMap::EnemyShipData>& enemy);

    void OnBattleClick();
    void OnEscapeClick();
    void OnWatchAdToEscapeClick();
    void OnEscapeBribeClick();
    void OnUnlockLootClick();

    bool lootUnlocked() const { return lootUnlocked_; }
    bool enemyPersuit() const { return enemyPersuit_; }
    bool cantEscape() const { return cantEscape_; }
    bool persistantPersuit() const { return persistantPersuit_; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSetPersuitCombat();
    void OnSetPersistantCombat();
    void OnAbandonConvoyQuest();
    void EscapeSucceeded();
    void ResetBonusLoot();
    void FillCargo(const MissionMap::EnemyShipData& enemy);
    void SetSortingOrder(int order);
    engine::Routine TrimName();

    bool lootUnlocked_ = false;
    bool enemyPersuit_ = false;
    bool cantEscape_ = false;
    bool persistantPersuit_ = false;
};
