/*
 * Keeps the numbers and state of one goods row and pushes them into its bars, texts and overlays.
 * The base setters for the owned and the cart amount store their value, refill a bar through
 * FillTo and end in SetState, which works out visibility and opacity from the stored numbers.
 * Amounts are drawn as shares of the maximum, and the base cart bar also reads the owned amount,
 * so a caller sets maximum, owned and cart in that order. Widgets that are not assigned are
 * skipped.
 */
#include "game/hub/market/MarketResourceItem.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/hub/menus/HubTexts.h"

namespace Quorvale::Hub {

engine::Component* MarketResourceItem::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

engine::Component* MarketSellResourceItem::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

// A Ref field added to the class needs its line here, or a cloned row may keep pointing at the
// source row's object. _iconFx is included because Awake takes a set _iconFx to mean that the copy
// already exists.
void MarketResourceItem::RemapReferences(const engine::CloneMap& map) {
    Button = map.Remap(Button);
    Icon = map.Remap(Icon);
    CurrentAmountImage = map.Remap(CurrentAmountImage);
    AddAmountImage = map.Remap(AddAmountImage);
    BackgroundTimer = map.Remap(BackgroundTimer);
    _iconFx = map.Remap(_iconFx);
    CurrentAmountText = map.Remap(CurrentAmountText);
    Price = map.Remap(Price);
    GrayPlane = map.Remap(GrayPlane);
    Locked = map.Remap(Locked);
    UnLocked = map.Remap(UnLocked);
    Frame = map.Remap(Frame);
    CanvasGroup = map.Remap(CanvasGroup);
    NameText = map.Remap(NameText);
}

void MarketResourceItem::Awake() {
    engine::Image* icon = Icon.Get();
    if (!icon || _iconFx) return;
    // The effect's copy of the icon, beside it, drawn last and hidden.
    engine::GameObject* copy = engine::GameObject::Create("IconFx", icon->transform()->parent());
    auto* rect = copy->AddComponent<engine::RectTransform>();
    if (auto* source = icon->gameObject()->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(source->anchoredPosition());
        rect->SetSizeDelta(source->sizeDelta());
    }
    copy->transform()->SetLocalScale(icon->transform()->localScale());
    copy->transform()->SetLocalRotation(icon->transform()->localRotation());
    copy->transform()->SetAsLastSibling();
    auto* image = copy->AddComponent<engine::Image>();
    image->SetSprite(icon->sprite());
    image->SetColor(icon->color());
    // The copy is drawn over its siblings, so it must not catch the clicks meant for the row.
    image->SetRaycastTarget(false);
    copy->SetActive(false);
    _iconFx = image;
}

// The tweens work on this row's images and must not outlive it.
void MarketResourceItem::OnDestroy() {
    _ownedTween.Kill();
    _addTween.Kill();
    for (auto& tween : IconFxTween) tween.Kill();
}

// The label is set before the icon lookup, so a kind without an icon still gets its name. Stats
// has to be set for the list to find the row, since it matches rows to goods by Stats.ItemType.
void MarketResourceItem::SetProduct(const ::ItemStats& stats) {
    Stats = stats;
    if (auto* name = NameText.Get()) {
        const auto kind = engine::EnumName(stats.ItemType);
        name->SetText(HubTexts::Localised("Resources/" + std::string(kind ? *kind : "")));
    }
    Database* db = Database::UnSafeInstance();
    const auto* item = db ? db->GetItem(stats.ItemType) : nullptr;
    if (!item || !item->Icon || !item->Icon->Sprite()) return;
    if (Icon) Icon->SetSprite(item->Icon->Sprite());
    if (_iconFx) _iconFx->SetSprite(item->Icon->Sprite());
}

// 5 of 20 gives 0.25. A maximum of 0 gives an empty bar instead of a division by zero. The result
// is not clamped: 30 of 20 gives 1.5.
float MarketResourceItem::Share(int value) const {
    return _maxAmount == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(_maxAmount);
}

void MarketResourceItem::SetMaxAmount(int value) {
    _maxAmount = value;
    if (CurrentAmountImage) CurrentAmountImage->SetFillAmount(Share(_playerAmount));
    if (AddAmountImage) AddAmountImage->SetFillAmount(Share(_addAmount));
}

void MarketResourceItem::SetPrice(int value) {
    if (Price) Price->SetText(Quorvale::Utility::UtilityFunctions::AbbreviateMoney(value));
}

void MarketResourceItem::FillTo(engine::Image* image, engine::tween::TweenHandle& running,
                                float target, bool animate) {
    // Stopped even when the new value is set at once, otherwise the old tween would go on and
    // overwrite it.
    running.Kill();
    if (!image) return;
    if (animate) {
        running = engine::tween::FillAmount(image, target, 1.0f)
                      .SetEase(engine::tween::Ease::InOutElastic)
                      .SetUpdate(true);
    } else {
        image->SetFillAmount(target);
    }
}

void MarketResourceItem::SetCurrentPlayerAmount(int value, bool animate) {
    _playerAmount = value;
    FillTo(CurrentAmountImage.Get(), _ownedTween, Share(value), animate);
    // The owned amount decides the frame and the opacity, so the unchanged state is applied again.
    SetState(CurrentState);
}

void MarketResourceItem::ShowAmountText(int value) {
    if (!CurrentAmountText) return;
    CurrentAmountText->SetText(std::to_string(value));
    // For a base row SetState decides this again right afterwards and also hides the text of a
    // locked row. A sell row's SetAddAmount does not call SetState, so there this line has the
    // last word.
    CurrentAmountText->gameObject()->SetActive(value != 0 || CurrentState == StateType::Selected);
}

void MarketResourceItem::SetAddAmount(int value, bool animate) {
    _addAmount = value;
    ShowAmountText(value);
    // With a maximum of 40, 10 owned and 5 in the cart, the bar goes to 0.375. An empty cart
    // clears the bar instead of leaving the owned share on it.
    FillTo(AddAmountImage.Get(), _addTween, value != 0 ? Share(_playerAmount + _addAmount) : 0.0f,
           animate);
    SetState(CurrentState);
}

void MarketSellResourceItem::SetAddAmount(int value, bool animate) {
    _addAmount = value;
    ShowAmountText(value);
    // With a maximum of 40 and 5 in the cart, the bar goes to 0.125, whatever is owned.
    FillTo(AddAmountImage.Get(), _addTween, value != 0 ? Share(_addAmount) : 0.0f, animate);
}

void MarketResourceItem::SetState(StateType state) {
    CurrentState = state;
    const bool selected = state == StateType::Selected;
    const bool locked = state == StateType::Locked;
    if (auto* button = Button.Get()) {
        button->SetSelected(selected);
        button->SetInteractableValue(!locked);
    }
    if (Locked) Locked->SetActive(locked);
    if (UnLocked) UnLocked->SetActive(!locked);
    if (auto* text = CurrentAmountText.Get()) {
        text->gameObject()->SetActive(selected || (!locked && _addAmount != 0));
        text->SetColor(selected ? AmountColorSelected : AmountColorNormal);
    }
    if (GrayPlane) GrayPlane->SetActive(state != StateType::UnLocked);
    // A row stands out when it is selected, owned or in the cart. Being locked plays no part: a
    // locked row with owned goods keeps its frame and full opacity.
    const bool emphasised = _playerAmount != 0 || selected || _addAmount != 0;
    if (CanvasGroup) CanvasGroup->SetAlpha(emphasised ? 1.0f : MaxAlpha);
    if (Frame) Frame->SetActive(emphasised);
}

void MarketResourceItem::PlayIconFx() {
    engine::Image* fx = _iconFx.Get();
    if (!fx) return;
    fx->gameObject()->SetActive(true);
    // An earlier run may have left the copy enlarged and half faded, so colour, scale and rotation
    // start afresh.
    fx->SetColor({1, 1, 1, 1});
    fx->transform()->SetLocalScale({1, 1, 1});
    fx->transform()->SetLocalRotation(engine::Quaternion::Identity());
    for (auto& tween : IconFxTween) tween.Kill();
    IconFxTween[0] = engine::tween::Scale(fx->transform(), 2.0f, 1.0f)
                         .SetEase(engine::tween::Ease::Linear)
                         .SetUpdate(true);
    // The handler runs a second later, so it holds a Ref it can test again instead of the bare
    // pointer.
    const engine::Ref<engine::Image> target(fx);
    IconFxTween[1] = engine::tween::Fade(fx, 0.0f, 1.0f)
                         .SetEase(engine::tween::Ease::Linear)
                         .SetUpdate(true)
                         .OnComplete([target] {
                             if (auto* image = target.Get()) image->gameObject()->SetActive(false);
                         });
}

void MarketResourceItem::SetStackAmount(int value, bool playFx) {
    // Compared before the new value is stored. The first non-zero value also counts as a change,
    // as the count starts at 0.
    if (value != _stackAmount && playFx) PlayIconFx();
    _stackAmount = value;
}

void MarketResourceItem::SetBackGroundTimer(float value) {
    if (BackgroundTimer) BackgroundTimer->SetFillAmount(value);
}

}  // namespace Quorvale::Hub
