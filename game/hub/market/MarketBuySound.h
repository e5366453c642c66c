#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/presentation/audio/ButtonSound.h"
#include "game/presentation/widgets/ButtonBehaviour.h"

namespace Quorvale::Hub {
class MarketBuyPage;
}

namespace Quorvale::UI {

// The market's trade button sound. It takes the place of the button's plain sound (removed from
// the object when it starts) and plays, while the button is interactable, the clip of each
// pointer notification: the asset's setting when it has an `OverwriteSound`, else its own clip
// on the UI channel, the click only when the player's gold covers the page's total (a click
// that cannot pay is silent).
class MarketBuySound : public ButtonBehaviour {
public:
    engine::Ref<Quorvale::Hub::MarketBuyPage> market;
    std::shared_ptr<Audio::ButtonSound> OverwriteSound;
    std::shared_ptr<engine::AudioClip> OnClick, OnUp, OnDown, OnEnter, OnExit;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnPointerClick(engine::PointerEventData&) override;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    // The click, without the interactable check.
    void PlayClick();

protected:
    void Start() override;

private:
    bool Live() const;
    bool CanPay() const;
    void Play(const std::shared_ptr<engine::AudioClip>& own,
              Audio::SoundClipSettings Audio::ButtonSound::*setting);
};

}  // namespace Quorvale::UI
