#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/daily/DailyRewardsData.h"
#include "game/presentation/text/ExternalInputScrollRect.h"
#include "game/presentation/text/MenuPart.h"
#include "game/presentation/text/PooledScrollRect.h"

namespace Quorvale::DailyReward {

class DailyRewardsUI;

// One card's data: the day shown, its reward and drawn entry, and the screen that collects it.
struct DailyRewardScrollItemData {
    int Day = 0;
    float UnlockDelay = 0.0f;  // s between showing the card locked and playing its unlock
    bool IsPremium = false;    // tints the rotating glow with the premium colour
    std::shared_ptr<RewardBase> Reward;
    std::shared_ptr<GeneratedRewardSaveData> SaveData;  // the entry as drawn on the card
    int Position = -1;                                  // the entry's position in the batch
    engine::Ref<::Quorvale::DailyReward::DailyRewardsUI> DailyRewardsUI;
    bool PlayGlowEffect = false;  // play the new-batch glow once
};
using DailyRewardScrollItem = std::shared_ptr<DailyRewardScrollItemData>;

// A day card: its texts, icon and state look (animator states "LockedButtonAnim", "Unlock",
// "CollectedButtonAnim", trigger "Claim", float "AnimOffset"); a tap on a collectable card asks
// the screen to collect it. Drags on the card scroll the row.
class DailyRewardsScrollItem : public UI::MenuPart<DailyRewardScrollItem>,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
public:
    static constexpr const char* kLockedState = "LockedButtonAnim";
    static constexpr const char* kUnlockState = "Unlock";
    static constexpr const char* kCollectedState = "CollectedButtonAnim";

    engine::Ref<engine::Text> ItemNameText, ItemAmountText, DayText;
    engine::Ref<engine::Image> Glow, RotationGlow, Icon, Cross;
    std::vector<engine::Ref<UI::UIButton>> Buttons;  // take the tap
    engine::Ref<engine::GameObject> ClaimButton;     // shown while collectable
    engine::Color NormalColor = engine::Color::White();
    engine::Color PremiumColor = engine::Color::White();
    engine::Ref<engine::Animator> Animator;
    float UnlockDelay = 0.0f;
    int ButtonIndex = 0;

    RewardState CurrentState() const { return _currentState; }
    const DailyRewardScrollItem& Data() const { return _data; }

    void SetPart(DailyRewardScrollItem itemData) override;
    void Setstate(RewardState state);
    void PlayGlowEffect();
    void SetDay(int value);
    void SetDay(const std::string& value);
    void SetIcon(std::shared_ptr<SpriteAsset> icon, float scale);
    void SetItemAmountText(const std::string& value);
    void SetName(const std::string& value);
    void SetGlowColor(bool isPremium);
    void OnButtonClick();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Listen(bool on);

    bool _listening = false;
    RewardState _currentState = RewardState::None;
    DailyRewardScrollItem _data;
    engine::tween::Tween _glowTween, _unlockTimer;
};

// The card row: a recycling list of cards whose drags scroll its external-input view.
class DailyRewardsScroll
    : public UI::PooledScrollRect<DailyRewardScrollItem, DailyRewardsScrollItem> {
public:
    engine::Template CardTemplate;  // a DailyRewardsScrollItem
    engine::Ref<UI::ExternalInputScrollRect> _customScrollRect;
    engine::Vector3 pos;  // the content position focusing uses

    void Initialize() override;
    void OnNewElement(DailyRewardsScrollItem* element) override;
    // Places the row's content at x = index × (−180) − 110 and stops its motion.
    void FocusOnElement(int index);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    bool _templateSet = false;
};

}  // namespace Quorvale::DailyReward
