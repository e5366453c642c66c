#pragma once

#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/upgrades/BaseUpgradeItem.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/items/upgrades/upgrademenus/EquipmentItemUI.h"
#include "game/items/upgrades/upgrademenus/UpgradeCardScroll.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::Prototyping {

// One material button of an upgrade screen: the cards left of its tier and whether it is held.
struct UpgradeMaterialDisplay {
    engine::Ref<engine::Text> RemainingAmount;
    engine::Ref<Quorvale::UI::UIButton> ApplyButton;
    bool isHeldDown = false;
};

// An empty marker type of the equipment screens.
struct EquipmentItem {};

// The common upgrade screen: four material buttons (index = material tier 0..3) put cards into a
// preview while they are held, the screen shows the level progress, the forge's gold price and
// the stars of the item, and Forge pays the gold, raises the item's total tier by one, spends
// the cards, gives back as cards what they held beyond the need and equips the forged item.
//
// The item on the screen is the caller's (SetItem); a preview is the used counts, the two
// totals and the item's Level, cleared by a forge or a cancel. Owned cards change only on a
// forge or through AddCard, and each change is saved at once.
//
// Holding a button repeats on the game clock: the first card goes in at once, the next after
// 0.4 s, the pauses shrink by a fifth each step; from the sixteenth step a step comes every
// frame and each adds one card more than the one before. With the clock standing (time scale
// 0) a press puts in only its first card.
class UpgradeMenuBase : public engine::Behaviour {
public:
    // Forge prices from here on cannot be previewed to completion.
    static constexpr int MaxForgePrice = 1'500'000'000;

    std::shared_ptr<BaseUpgradeItem> CurrentItem;
    engine::Ref<Quorvale::UI::UIButton> CurrentItemSlot;  // the item's picture and caption
    engine::Ref<engine::Text> LevelProgressText;
    engine::Ref<engine::Image> LevelProgressBar;  // filled image
    engine::Ref<engine::Text> UpgradeCostText;
    engine::Ref<engine::Image> StatIcon;
    std::vector<engine::Ref<engine::Image>> Stars;
    engine::Ref<engine::Text> CurrentTierText;
    engine::Ref<engine::GameObject> CurrentTierObject;  // the ascension display
    engine::Ref<Quorvale::UI::UIButton> ForgeButton;
    engine::Ref<Quorvale::UI::UIButton> CancelButton;
    std::array<UpgradeMaterialDisplay, 4> UpgradeMaterialButtons;
    // Optional: the strip of the cards left to put in, highest tier first (a tapped card, or one
    // pulled out upward, goes into the preview), and the card of the item with its previewed
    // level and stars (which punch in after a forge).
    engine::Ref<UpgradeCardScroll> CardStrip;
    engine::Ref<EquipmentItemUI> ItemCard;
    std::array<int, 4> UsedUpgradeMaterials{};
    int TotalUpgradeValue = 0;  // material levels in the preview
    int TotalUpgradeCosts = 0;  // gold shown and charged
    float LastHeldDownTime = -std::numeric_limits<float>::infinity();  // game-clock seconds
    int HeldDownCount = 100;
    float HeldDownAmount = 1.0f;

    // Adds one card to the owned cards and saves them; false for no card or a card of tier -1.
    static bool AddCard(const UpgradeMaterial* card);
    // A developer's stock of 1000 cards of each tier.
    static void AddMaterials() { UpgradeMaterials::AddMaterials(); }

    virtual void SetItem(std::shared_ptr<BaseUpgradeItem> item);
    // The preview already reaches the next tier.
    virtual bool CanUpgrade();
    virtual void PreviewUpgrade(int MaterialIndex, int amount);
    virtual void RefreshUI();
    virtual void OnUpgradeConfirm();
    virtual void SetStars(bool checkTier);
    virtual void SetAscendedText();
    virtual void UnsetAscendedText();
    virtual void OnUpgradeCancel() {}
    virtual void OnPreviewUpgrade(const UpgradeMaterial& /*card*/) {}

    // The Forge button's action.
    void ConfirmUpgrade();
    // The Cancel button's action: a preview with levels is dropped; otherwise nothing.
    void CancelUpgrade();

    // The cards of a tier the screen can still put in (owned - used).
    int Remaining(int tier) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The sprite of the item's tier icon at its total tier (none without an item or icon).
    static std::shared_ptr<engine::Sprite> TierIconOf(const BaseUpgradeItem* item);
    static void ShowPicture(Quorvale::UI::UIButton* button, const BaseUpgradeItem* item);
    void ShowStar(std::size_t index, bool shown);
    void HideStars();
    void ResetHold();

    // Shows the cards left on the strip when they changed since it last showed them.
    void RefreshCardStrip();

    std::vector<engine::Ref<engine::GameObject>> starObjects_;
    std::array<int, 4> stripShown_{-1, -1, -1, -1};  // the remaining cards the strip shows
    bool punchStars_ = false;                        // the next refresh follows a forge
};

}  // namespace Quorvale::Prototyping
