#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/api/ItemStats.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::Hub {

// One goods row of a market page: the kind's icon, the owned and the cart bar, the cart amount,
// the unit price, the refill timer and the row's state (open, selected, locked). Bars move with
// an in-out elastic ease over 1 s on real time when animated.
class MarketResourceItem : public engine::Behaviour {
public:
    enum class StateType { UnLocked = 0, Selected = 1, Locked = 2 };

    engine::Ref<Quorvale::UI::UIButton> Button;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> CurrentAmountImage;  // the owned bar
    engine::Ref<engine::Image> AddAmountImage;      // the cart bar (owned plus cart)
    engine::Ref<engine::Image> BackgroundTimer;     // the refill progress
    engine::Ref<engine::Image> _iconFx;             // the copy of the icon the effect plays on
    engine::Color AmountColorNormal{1, 1, 1, 1};
    engine::Color AmountColorSelected{1, 1, 1, 1};
    engine::Ref<engine::Text> CurrentAmountText;
    engine::Ref<engine::Text> Price;
    engine::Ref<engine::GameObject> GrayPlane;
    engine::Ref<engine::GameObject> Locked;
    engine::Ref<engine::GameObject> UnLocked;
    ::ItemStats Stats;
    StateType CurrentState = StateType::UnLocked;
    engine::Ref<engine::GameObject> Frame;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    float MaxAlpha = 0.6f;  // the group's opacity when nothing draws attention to the row
    // The kind's localised name, where a row has a label (the goods have no icon art yet).
    engine::Ref<engine::Text> NameText;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

    virtual void SetProduct(const ::ItemStats& stats);
    virtual void SetMaxAmount(int value);
    virtual void SetPrice(int value);
    virtual void SetCurrentPlayerAmount(int value, bool animate);
    virtual void SetAddAmount(int value, bool animate);
    virtual void SetState(StateType state);

    // The icon's copy grows to twice its size and fades out over 1 s.
    void PlayIconFx();
    // Plays the icon effect when `value` differs from the stock last shown (and `playFx`).
    void SetStackAmount(int value, bool playFx);
    void SetBackGroundTimer(float value);

    int MaxAmount() const { return _maxAmount; }
    int PlayerAmount() const { return _playerAmount; }
    int StackAmount() const { return _stackAmount; }
    int AddAmount() const { return _addAmount; }

protected:
    void Awake() override;
    void OnDestroy() override;

    // Fills `image` to `target`, tweened or at once, replacing the running tween.
    void FillTo(engine::Image* image, engine::tween::TweenHandle& running, float target,
                bool animate);
    float Share(int value) const;
    void ShowAmountText(int value);

    int _maxAmount = 0;
    int _playerAmount = 0;
    int _stackAmount = 0;
    int _addAmount = 0;
    engine::tween::TweenHandle _ownedTween;
    engine::tween::TweenHandle _addTween;
    std::array<engine::tween::TweenHandle, 2> IconFxTween;  // scale, fade
};

// A sell page's row: the cart bar shows the cart alone, and setting the cart leaves the state.
class MarketSellResourceItem : public MarketResourceItem {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override;
    void SetAddAmount(int value, bool animate) override;
};

}  // namespace Quorvale::Hub
