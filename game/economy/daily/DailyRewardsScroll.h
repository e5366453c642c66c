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

// The look a day card and the stand-alone collect button share: texts, icon, glow, the claim
// mark and cross, and the state animations ("LockedButtonAnim", "Unlock",
// "CollectedButtonAnim", trigger "Claim", float "AnimOffset").
class DailyRewardCardLook {
public:
    static constexpr const char* kLockedState = "LockedButtonAnim";
    static constexpr const char* kUnlockState = "Unlock";
    static constexpr const char* kCollectedState = "CollectedButtonAnim";

    engine::Ref<engine::Text> ItemNameText, ItemAmountText, DayText;
    engine::Ref<engine::Image> Glow, Icon, Cross;
    std::vector<engine::Ref<UI::UIButton>> Buttons;  // take the tap
    engine::Ref<engine::GameObject> ClaimButton;     // shown while collectable
    engine::Ref<engine::Animator> Animator;
    float UnlockDelay = 0.0f;
    int ButtonIndex = 0;

    virtual ~DailyRewardCardLook() = default;
    RewardState CurrentState() const { return _currentState; }

    void Setstate(RewardState state);
    void PlayGlowEffect();
    void SetDay(int value);
    void SetDay(const std::string& value);
    void SetIcon(std::shared_ptr<SpriteAsset> icon, float scale);
    void SetItemAmountText(const std::string& value);
    void SetName(const std::string& value);

protected:
    // Warns once for each state the animator lacks.
    void CheckAnimations(const char* owner) const;
    template <class Owner>
    void ListenButtons(Owner* owner, void (Owner::*handler)(), bool on) {
        if (on == _listening) return;
        for (const auto& button : Buttons) {
            auto* b = button.Get();
            if (!b) continue;
            if (on) {
                b->onClick.AddListener(owner, handler);
            } else {
                b->onClick.RemoveListener(owner, handler);
            }
        }
        _listening = on;
    }
    void HideGlow();
    // Stops the glow and the unlock timer; the next state is applied afresh.
    void StopLook();

private:
    bool _listening = false;
    RewardState _currentState = RewardState::None;
    engine::tween::Tween _glowTween, _unlockTimer;
};

// A day card: its texts, icon and state look; a tap on a collectable card asks the screen to
// collect it. Drags on the card scroll the row.
class DailyRewardsScrollItem : public UI::MenuPart<DailyRewardScrollItem>,
                               public DailyRewardCardLook,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
public:
    engine::Ref<engine::Image> RotationGlow;
    engine::Color NormalColor = engine::Color::White();
    engine::Color PremiumColor = engine::Color::White();

    using DailyRewardCardLook::SetName;  // the reward's name on the card
    const DailyRewardScrollItem& Data() const { return _data; }

    void SetPart(DailyRewardScrollItem itemData) override;
    // Plays the new-batch glow; the card's data no longer asks for it.
    void PlayGlowEffect();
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
    DailyRewardScrollItem _data;
};

// A stand-alone reward button with a day card's look and states: a tap while collectable plays
// the glow, fires "Claim" and runs `OnClick`.
class DailyRewardCollectButton : public engine::Behaviour, public DailyRewardCardLook {
public:
    std::function<void()> OnClick;

    using DailyRewardCardLook::SetName;  // the reward's name on the button
    void OnButtonClick();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override { CheckAnimations("DailyRewardCollectButton"); }
    void OnEnable() override;
    void OnDisable() override;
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
