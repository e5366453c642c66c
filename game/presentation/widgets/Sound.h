#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/presentation/widgets/ButtonBehaviour.h"
#include "game/presentation/widgets/ButtonSoundOutput.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// Plays a one-shot sound per pointer notification of an interactable button, at volume 1 and
// pitch 1 on the UI channel (through ButtonSoundOutput).
class Sound : public ButtonBehaviour {
public:
    std::shared_ptr<engine::AudioClip> OnClick, OnUp, OnDown, OnEnter, OnExit;

    void OnPointerClick(engine::PointerEventData&) override { PlayIfLive(OnClick); }
    void OnPointerDown(engine::PointerEventData&) override { PlayIfLive(OnDown); }
    void OnPointerEnter(engine::PointerEventData&) override { PlayIfLive(OnEnter); }
    void OnPointerExit(engine::PointerEventData&) override { PlayIfLive(OnExit); }
    void OnPointerUp(engine::PointerEventData&) override { PlayIfLive(OnUp); }
    // The click sound without the interactable guard (for authored events).
    void PlayClick() { ButtonSoundOutput::Play(OnClick); }

private:
    void PlayIfLive(const std::shared_ptr<engine::AudioClip>& clip) {
        if (UIButton && UIButton->Interactable()) ButtonSoundOutput::Play(clip);
    }
};

}  // namespace Quorvale::UI
