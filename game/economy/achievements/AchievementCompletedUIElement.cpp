/*
 * Fills one completion banner, animates it and reports its end through a callback.
 * OnAchievementComplete starts the fade, the slide and, through SetProgress, the star bar; the
 * fade's kill callback leads to OnComplete, which hides the banner and calls back. shown_ numbers
 * the showings, and a fade whose number no longer matches is ignored, so a restart or destruction
 * does not end the banner through an old fade.
 */
#include "game/economy/achievements/AchievementCompletedUIElement.h"

#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/audio/AudioManager.h"

namespace Quorvale::Achievements {

void AchievementCompletedUIElement::KillTweens() {
    for (auto& tween : _tweens) tween.Kill();
}

void AchievementCompletedUIElement::OnAchievementComplete(
    AchievementCondition& achievementCondition, std::function<void()> onComplete) {
    if (onComplete) {
        if (_onComplete) {
            // A showing that starts before the last one ended keeps both callbacks and runs them
            // in order, so no waiting caller is forgotten.
            _onComplete = [first = std::move(_onComplete), second = std::move(onComplete)] {
                first();
                second();
            };
        } else {
            _onComplete = std::move(onComplete);
        }
    }
    if (TitleText)
        TitleText->SetText(achievementCondition.AchievementData
                               ? achievementCondition.AchievementData->Title()
                               : achievementCondition.Title());
    if (ProgressText)
        ProgressText->SetText(std::to_string(achievementCondition.CurrentAmount()) + "/" +
                              std::to_string(achievementCondition.MaxAmount()));
    SetProgress(achievementCondition.CanShowUIStars(), achievementCondition.CurrentStar,
                achievementCondition.TotalStars());

    const int shown = ++shown_;  // the fade of an earlier showing no longer ends this one
    // The count must rise before this kill, which fires the old fade's callback: that one holds 1,
    // finds 2 and leaves the new showing alone.
    _tweens[0].Kill();
    _tweens[1].Kill();
    // An earlier fade may have left the alpha at 0.
    if (CanvasGroup) CanvasGroup->SetAlpha(1.0f);
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (rect) rect->SetAnchoredPosition3D(StartPostition);
    if (CanvasGroup) {
        const engine::Ref<AchievementCompletedUIElement> self(this);
        // The delay counts from the start of the slide: with the default values the move ends at 1
        // s, the fade begins at 3 s and the banner is gone at 4 s.
        _tweens[0] = engine::tween::Fade(CanvasGroup.Get(), 0.0f, kFadeSeconds)
                         .SetDelay(delayFade)
                         .SetEase(engine::tween::Ease::Linear)
                         .SetUpdate(true)
                         // A fade stopped from outside (a scene load stops every tween) ends
                         // the banner as well, so the queue behind it goes on.
                         .OnKill([self, shown] {
                             AchievementCompletedUIElement* banner = self.Get();
                             if (banner && banner->shown_ == shown) banner->OnComplete();
                         });
    }
    if (rect) {
        _tweens[1] = engine::tween::AnchorPos3D(rect, EndPostition, PostitionDuration)
                         .SetEase(EasePostition)
                         .SetUpdate(true);
    }
    if (CompletedAudio) {
        if (auto* audio = Quorvale::Audio::AudioManager::UnSafeInstance())
            audio->PlayOneShot(CompletedAudio, 1.0f, Quorvale::Audio::SoundType::UI, 1.0f);
    }
}

void AchievementCompletedUIElement::SetProgress(bool enable, int lvl, int totalStars) {
    const int earned = lvl + 1;  // the level just reached counts as earned
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        // lvl counts from zero: with lvl 1 and three stars in total, earned is 2, so stars 0 and 1
        // light up and the bar fills to 2/3. A total of zero leaves the bar empty and avoids a
        // division by zero.
        const bool on = static_cast<int>(i) < earned;
        if (Stars[i].Star) Stars[i].Star->gameObject()->SetActive(enable && on);
        if (Stars[i].StarBg) Stars[i].StarBg->gameObject()->SetActive(enable && !on);
    }
    if (NoStarsImage) NoStarsImage->gameObject()->SetActive(!enable);
    // Stopped before the fill returns to 0, or the old tween could go on writing its own values.
    _tweens[2].Kill();
    if (ProgressImage) {
        ProgressImage->SetFillAmount(0.0f);
        const float target =
            totalStars > 0 ? static_cast<float>(earned) / static_cast<float>(totalStars) : 0.0f;
        _tweens[2] = engine::tween::FillAmount(ProgressImage.Get(), target, kProgressSeconds)
                         .SetUpdate(true);
    }
}

void AchievementCompletedUIElement::OnComplete() {
    ++shown_;
    gameObject()->SetActive(false);
    // Taken out of the member before it runs, because the callback may start a new showing that
    // stores a callback of its own.
    std::function<void()> callback = std::move(_onComplete);
    _onComplete = nullptr;
    if (callback) callback();
}

void AchievementCompletedUIElement::OnDestroy() {
    // The count and the callback are dealt with before KillTweens, whose kill would otherwise lead
    // the fade into OnComplete while the banner is being destroyed.
    ++shown_;
    _onComplete = nullptr;
    KillTweens();
}

// A copied banner must drive its own texts and images, so each reference is exchanged through the
// map. CompletedAudio is a shared clip and stays as it is.
void AchievementCompletedUIElement::RemapReferences(const engine::CloneMap& map) {
    TitleText = map.Remap(TitleText);
    ProgressText = map.Remap(ProgressText);
    CanvasGroup = map.Remap(CanvasGroup);
    for (StarInfo& star : Stars) {
        star.Star = map.Remap(star.Star);
        star.StarBg = map.Remap(star.StarBg);
    }
    ProgressImage = map.Remap(ProgressImage);
    NoStarsImage = map.Remap(NoStarsImage);
}

}  // namespace Quorvale::Achievements
