#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/achievements/AchievementCondition.h"

namespace Quorvale::Achievements {

// One completion banner: the title, the progress, the stars earned with the level just
// reached. It slides from StartPostition to EndPostition, waits delayFade seconds, fades out
// over 1 s (all on real time), hides itself and runs its completion callback.
class AchievementCompletedUIElement : public engine::Behaviour {
public:
    struct StarInfo {
        engine::Ref<engine::Image> Star;    // an earned star
        engine::Ref<engine::Image> StarBg;  // a star not earned
    };

    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kProgressSeconds = 1.0f;

    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> ProgressText;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    std::vector<StarInfo> Stars;
    engine::Ref<engine::Image> ProgressImage;  // star progress, filled from 0 to 1
    engine::Ref<engine::Image> NoStarsImage;
    engine::Vector3 StartPostition;  // anchored position
    engine::Vector3 EndPostition;
    engine::tween::Ease EasePostition = engine::tween::Ease::OutQuad;
    float PostitionDuration = 1.0f;  // seconds
    float delayFade = 3.0f;          // seconds before the fade starts
    std::shared_ptr<engine::AudioClip> CompletedAudio;
    std::function<void()> _onComplete;
    std::array<engine::tween::TweenHandle, 3> _tweens;  // the fade, the move, the star bar

    void OnAchievementComplete(AchievementCondition& achievementCondition,
                               std::function<void()> onComplete);
    void SetProgress(bool enable, int lvl, int totalStars);
    // The fade's end: hides the banner and runs (then forgets) the completion callback.
    void OnComplete();

protected:
    void OnDestroy() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void KillTweens();
    int shown_ = 0;  // counts the showings; a fade ends only its own
};

}  // namespace Quorvale::Achievements
