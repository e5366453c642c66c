#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The level-up banner of the battle end screen: two swords cross behind the new level number.
// Every tween runs on real time, so a paused battle still shows it.
class LevelUpAnim : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> LevelUpCanvasGroup;
    engine::Ref<engine::Transform> LeftSword;
    engine::Ref<engine::Transform> RightSword;
    engine::Ref<engine::Transform> LevelTextAnimRect;
    engine::Ref<engine::Text> LevelTextAnimText;
    engine::Ref<engine::Transform> GlowRect;
    engine::Ref<engine::Image> GlowImage;
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> Smack;
    std::shared_ptr<engine::AudioClip> SwordCling;
    std::shared_ptr<engine::AudioClip> LevelUpSound;

    void Awake() override;
    void ShowLevelUp(int level);
    void HideLevelUp();

private:
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    void ShowNumber(int level);
    void MoveSword(engine::Transform* sword, float delay);
};
