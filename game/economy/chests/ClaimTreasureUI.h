#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/economy/api/TreasureInfoSaveData.h"
#include "game/economy/chests/TreasureCatalogue.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
namespace Quorvale::UI {
class UIButton;
}
class SpriteAsset;

namespace Quorvale::MiniGames::Treasury {

// The view of one chest slot: the slot's button, icon, bottom text (locked, countdown or ready)
// and its open, video and gem buttons.
class TreasurySlotItem : public engine::Behaviour {
public:
    engine::Ref<UI::UIButton> Button;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Text> TimerText;
    engine::Color ReadyColor{0, 1, 0, 1}, TimerColor{1, 0, 0, 1}, LockedColor{1, 0, 0, 1};
    engine::Ref<engine::GameObject> NormalState, InActiveState, Selected;
    engine::Ref<UI::UIButton> OpenButton, GemUnlockButton, AdButton;
    std::string ReadyLocalization = "TreasureChest/READY";
    std::string LockedLocalization = "TreasureChest/Locked";

    void SetLocalizationText();
    void SetBottomText(const std::string& value, const engine::Color& color);
    // Locked, the countdown (hours of the day, minutes, seconds) or ready; a passed timer marks
    // the record ready (RemainingTime -1, in memory).
    void SetBottomText(TreasureInfoSaveData& treasureInfo);
    void SetState(bool active);
    void SetIcon(const std::shared_ptr<SpriteAsset>& icon);
    void SetSelected(bool selected);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _readyLocalized, _lockedLocalized;
};

// The base of the chest-slot screens: one slot view per chest slot, following the catalogue's
// changes and language changes.
class BaseTreasureUI : public engine::Behaviour {
public:
    std::shared_ptr<TreasuryItemsData> Data;  // the content catalogue's when unset
    engine::Template TreasurySlotTemplate;
    engine::Ref<engine::Transform> SlotParent;
    std::vector<engine::Ref<TreasurySlotItem>> SlotItems;

    virtual void CreateSlotItems();
    virtual void SetLocalizationText();
    virtual void OnChanged();
    virtual void ShowTreasure(int index);
    virtual void UpdateButton();

    TreasureCatalogue* Catalogue() { return _catalogue.get(); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<TreasureCatalogue> _catalogue;
    std::vector<int> _slotOnlyTreasureIndex;
};

// A screen that offers one new chest above the row of slots: claim it into a free slot, unlock
// it at once by video or gems and open it, or open, unlock and speed up the slot chests.
class ClaimTreasureUI : public BaseTreasureUI {
public:
    engine::Ref<UI::UIButton> ClaimButton, OpenButton, GemUnlockButton, AdUnlockButton;
    engine::Ref<engine::GameObject> SlotsFull;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Image> TreasureImage;
    std::string ClaimLocalization, SlotsAreFullLocalization;
    std::string TreasureID = "Normal";

    // The offered chest; none once it is claimed or opened.
    TreasureInfoSaveData* CurrentTreasure() { return _hasCurrent ? &_currentTreasure : nullptr; }
    const std::vector<TreasureInfoSaveData>& TreasureInfoList() const { return _treasureInfoList; }

    virtual void GiveTreasure();
    virtual void UpdateSlotTimers();
    virtual void UpdateSlotsUI();
    virtual void OnClaimButton();
    virtual void OnClaimed() {}
    virtual void OnOpenClick(int index);
    virtual void OnTreasureInSlotsOpened() {}
    virtual void OnOpenUnclaimed();
    virtual void OnUnclaimedTreasureOpened() {}
    virtual void OnUnlockAdClick(int index);
    virtual void OnUnlockAdClickUnclaimed();
    virtual void OnUnlockIAPCurrencyClick(int index);
    virtual void OnUnlockIAPCurrencyClick(TreasureInfoSaveData* treasure, bool unclaimed);
    virtual void UnlockTreasure(int index);
    virtual void UnlockTreasure(TreasureInfoSaveData* treasure, bool unclaimed, bool ad);
    void SetTreasureUI();
    void SetLocalizationText() override;
    void UpdateButton() override;
    void CreateSlotItems() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // The saved record behind slot `index`, none past the slots.
    TreasureInfoSaveData* SavedSlot(int index);
    void RefreshClaim();

    std::vector<TreasureInfoSaveData> _treasureInfoList;
    TreasureInfoSaveData _currentTreasure;
    bool _hasCurrent = false;
    int _filled = 0;  // slots holding a chest at the last refresh
    TreasureInfoSaveData curInfo;
    std::string _claimlocalized, _slotsAreFullLocalized;
};

// The battle-end chest screen: offers a chest drawn at random (bands doubled for a Neptune-class
// ship), shown once per battle.
class TreasureScreen : public ClaimTreasureUI {
public:
    std::string TreasureMenu = "ClaimTreasure";

    void GiveTreasure() override;
    void OnClaimed() override;
    void OnOpenClick(int index) override;
    void OnOpenUnclaimed() override;
    void OnUnclaimedTreasureOpened() override;
    void UnlockTreasure(TreasureInfoSaveData* treasure, bool unclaimed, bool ad) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void CloseMenu();
    void SetHandled();
};

}  // namespace Quorvale::MiniGames::Treasury
