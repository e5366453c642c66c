#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/presentation/audio/ButtonSound.h"
#include "game/presentation/widgets/ButtonBehaviour.h"
#include "game/presentation/widgets/ButtonSoundOutput.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// Plays a one-shot sound per pointer notification of an interactable button (through
// ButtonSoundOutput). With `OverwriteSound` set, the asset's setting for the notification plays
// on the asset's channel; otherwise the behaviour's own clip plays at volume 1 and pitch 1 on
// the UI channel.
class Sound : public ButtonBehaviour {
public:
    std::shared_ptr<Audio::ButtonSound> OverwriteSound;
    std::shared_ptr<engine::AudioClip> OnClick, OnUp, OnDown, OnEnter, OnExit;

    void OnPointerClick(engine::PointerEventData&) override {
        if (Live()) Play(OnClick, &Audio::ButtonSound::OnClick);
    }
    void OnPointerDown(engine::PointerEventData&) override {
        if (Live()) Play(OnDown, &Audio::ButtonSound::OnDown);
    }
    void OnPointerEnter(engine::PointerEventData&) override {
        if (Live()) Play(OnEnter, &Audio::ButtonSound::OnEnter);
    }
    void OnPointerExit(engine::PointerEventData&) override {
        if (Live()) Play(OnExit, &Audio::ButtonSound::OnExit);
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (Live()) Play(OnUp, &Audio::ButtonSound::OnUp);
    }
    // The click sound without the interactable guard (for authored events).
    void PlayClick() { Play(OnClick, &Audio::ButtonSound::OnClick); }

private:
    bool Live() const { return UIButton && UIButton->Interactable(); }
    void Play(const std::shared_ptr<engine::AudioClip>& own,
              Audio::SoundClipSettings Audio::ButtonSound::*setting) {
        if (OverwriteSound)
            ButtonSoundOutput::Play((*OverwriteSound).*setting, OverwriteSound->SoundType);
        else
            ButtonSoundOutput::Play(own);
    }
};

}  // namespace Quorvale::UI
