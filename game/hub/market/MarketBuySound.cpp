/*
 * Chooses and plays the trade button's sounds: the pointer handlers first ask Live, the click may
 * also ask CanPay, and Play then picks the clip.
 */
#include "game/hub/market/MarketBuySound.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/hub/market/MarketBuyPage.h"
#include "game/presentation/widgets/ButtonSoundOutput.h"
#include "game/presentation/widgets/Sound.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"

namespace Quorvale::UI {

engine::Component* MarketBuySound::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void MarketBuySound::RemapReferences(const engine::CloneMap& map) {
    market = map.Remap(market);
}

void MarketBuySound::Start() {
    // Two sound components on one button would both answer the pointer, so the plain one goes.
    if (auto* plain = gameObject()->GetComponent<Sound>()) engine::Object::Destroy(plain);
}

bool MarketBuySound::Live() const {
    return UIButton && UIButton->Interactable();
}

bool MarketBuySound::CanPay() const {
    Account* account = Account::UnSafeInstance();
    const auto* page = market.Get();
    // Without a page the cost counts as zero; without an account the answer is no.
    return account && account->HardCurrency() >= (page ? page->TotalCost() : 0);
}

// The member pointer names the ButtonSound field that matches the pointer event, so one function
// serves all five handlers.
void MarketBuySound::Play(const std::shared_ptr<engine::AudioClip>& own,
                          Audio::SoundClipSettings Audio::ButtonSound::*setting) {
    if (OverwriteSound) {
        ButtonSoundOutput::Play((*OverwriteSound).*setting, OverwriteSound->SoundType);
    } else {
        ButtonSoundOutput::Play(own);
    }
}

void MarketBuySound::PlayClick() {
    // An OverwriteSound skips the gold check, so its click is heard even when the player cannot
    // pay; the check applies to the component's own clip.
    if (OverwriteSound || CanPay()) Play(OnClick, &Audio::ButtonSound::OnClick);
}

void MarketBuySound::OnPointerClick(engine::PointerEventData&) {
    if (Live()) PlayClick();
}
void MarketBuySound::OnPointerDown(engine::PointerEventData&) {
    if (Live()) Play(OnDown, &Audio::ButtonSound::OnDown);
}
void MarketBuySound::OnPointerEnter(engine::PointerEventData&) {
    if (Live()) Play(OnEnter, &Audio::ButtonSound::OnEnter);
}
void MarketBuySound::OnPointerExit(engine::PointerEventData&) {
    if (Live()) Play(OnExit, &Audio::ButtonSound::OnExit);
}
void MarketBuySound::OnPointerUp(engine::PointerEventData&) {
    if (Live()) Play(OnUp, &Audio::ButtonSound::OnUp);
}

}  // namespace Quorvale::UI
