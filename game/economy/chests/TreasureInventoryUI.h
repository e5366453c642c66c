#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/economy/chests/ClaimTreasureUI.h"

namespace Quorvane::MiniGames::Treasury {
class TreasureFX;
}

namespace Quorvale::MiniGames::Treasury {

enum class TreasureState : int {
    None = 0,
    CanOpen = 1,
    CanUnlock = 2,
    UnlockInProgress = 3,
    Unlocking = 4
};

// The chest inventory: the saved chests as a carousel of chest models around a pivot, the slots
// beneath it and the row of buttons of the chest in front (buy, start unlocking, waiting, the
// countdown with its hour cut and instant unlock, or open).
class TreasureInventoryUI : public BaseTreasureUI {
public:
    engine::Ref<UI::UIButton> NextButton, PreviewButton;
    engine::Ref<UI::UIButton> UnlockButton, OpenButton, UnlockInProgressButton, TimerButton,
        BuyChests;
    engine::Ref<UI::UIButton> InstantUnlockButton, AdButton, ReduceTime;
    engine::Ref<engine::Text> CurrentItemNameText, CurrentIndexText, ItemNameInfoText;
    engine::Ref<engine::Image> TreasureIconImage;
    std::shared_ptr<engine::Sprite> EmptyTreasureSprite;  // the info panel's icon of an empty place
    engine::Ref<engine::Transform> TreasuryParent;
    float Scale = 1.0f;
    engine::Ref<engine::Transform> RotationPivot;
    engine::Vector3 SpinRotation{0, 0, 0}, TreasuryRotation{0, 0, 0};
    float PositionOffset = 6.0f;
    float RotationSpeed = 1.0f;  // s per turn
    engine::tween::Ease RotationEase = engine::tween::Ease::OutQuad;
    std::string EmptySlotLocalization = "TreasureChest/Empty slot";
    std::string ReduceTimeLocalization = "TreasureChest/Hour";

    // Carousel places: the saved chests when more than 3, else the catalogue's slot count.
    int Positions();
    int CurrentIndex() const { return _currentIndex; }
    TreasureState State() const { return _ts; }
    TreasureInfoSaveData* CurrentTreasureInfo();
    // The chest kind's index in the catalogue for place p, -1 for an empty place; ids compare
    // without regard to case.
    int GetTreasureItemsIndex(int p);
    // The signed step count from place c to place t among m places (a tie goes forward).
    static int StepsTo(int c, int t, int m);
    bool Turning() const { return _rotationTween.IsActive(); }

    void SetLocalizationText() override;
    void OnChanged() override;
    void ShowTreasure(int index) override;
    void UpdateButton() override;
    void OnNextClick();
    void OnPreviewClick();
    void OnUnlockClick();
    void OnOpenClick();
    void ReduceTimeClick();
    void OnReduceTime();
    void OnUnlockAdClick();
    void OnUnlockIAPCurrencyClick();
    void UnlockTreasure(bool ad);
    void SpawnTreasures(bool refresh);
    void UpdateTreasurySlots();
    // A developer aid: the models in view at 90-degree steps round the ring, unscaled, each
    // turned to `TreasuryRotation` in the world.
    void DebugRotation();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct TreasuresPool {
        int Index = 0;
        engine::Ref<engine::GameObject> Obj;
        engine::Ref<Quorvane::MiniGames::Treasury::TreasureFX> TreasureFX;
    };
    TreasuresPool* GetTreasureItem(int kind);
    void Place(TreasuresPool& model, float angle);
    void Turn(int steps, int dir);
    void OnTreasureStateChanged(TreasureState now, TreasureState old);
    void SetTreasureInfoText();
    void UpdateUnlockButton();
    void UpdateSlotTimers();
    UI::UIButton* StateButton(TreasureState state);
    void Report(const std::string& what);

    std::vector<TreasuresPool> _treasureChestPool;
    std::vector<int> _currentTreasures;  // pool indices in view: next, current, previous
    engine::tween::Tween _rotationTween;
    std::string _emptySlotLocalized, _reduceTimeLocalized;
    int _currentIndex = 0;
    TreasureState _ts = TreasureState::None;
};

}  // namespace Quorvale::MiniGames::Treasury
