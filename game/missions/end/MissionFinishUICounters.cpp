// The end screen's counting texts, experience bar, gem badge and pulse. Every tween runs on real
// time and has the screen as its target.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/missions/end/MissionFinishUI.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/LevelUpAnim.h"
#include "game/profile/account/XpManager.h"

using Quorvale::Saltreign::XP::XpManager;
using Quorvale::Utility::UtilityFunctions;

namespace {

namespace tw = engine::tween;

// Gives the six hex digits that the colour tag in ProgressText needs; alpha is left out. The
// default PremiumColor (1.0, 0.8, 0.2) becomes 255, 204, 51 and so "FFCC33".
std::string HexColour(const engine::Color& c) {
    // Without the clamp, a channel above 1 could need a third digit and a negative one would print
    // as a long unsigned value, so the text would no longer be six digits.
    auto byte = [](float v) {
        return engine::Mathf::Clamp(engine::Mathf::RoundToInt(v * 255.0f), 0, 255);
    };
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buffer;
}

// A requirement of zero or less gives an empty bar instead of a division by zero, and xp beyond
// the requirement stops at a full bar.
float Fill(int xp, int needed) {
    return needed > 0 ? engine::Mathf::Clamp01(static_cast<float>(xp) / static_cast<float>(needed))
                      : 0.0f;
}

}  // namespace

// Chains the counts one after another, so gold finishes before experience and the normal offer
// before the premium one. The durations apply to each count, not to the whole chain. The returned
// sequence is also kept in UpdateRewardSequence, which is how SkipAllTweens reaches it.
tw::Sequence MissionFinishUI::UpdateRewardText(bool drain, float goldDuration, float xpDuration,
                                               bool forceNormal, bool forcePremium) {
    tw::Sequence sequence = tw::Tweens::NewSequence();
    UpdateRewardSequence = sequence;
    const bool p = IsPremium();
    auto add = [&](StatsBar& bar, float duration, const std::shared_ptr<engine::AudioClip>& clip) {
        if (!bar.AmountText) return;
        const int from = static_cast<int>(bar.TotalAmountCount);
        // Compared as whole numbers: a change from 100.2 to 100.9 queues nothing, because the text
        // would count from 100 to 100.
        if (from == static_cast<int>(bar.CurrentAmountCount)) return;
        sequence.Append(TextTween(from, duration, bar, drain, clip));
        // Recorded when the count is queued, not when it ends, so a later call starts from this
        // count's goal even if the text is still moving.
        bar.TotalAmountCount = bar.CurrentAmountCount;
    };
    // The normal offer is left out only when a premium player's amounts drain and forceNormal is
    // off; the premium offer below is left out only when a non-premium player's amounts drain and
    // forcePremium is off. Counting up (drain false) therefore covers both offers.
    if (!(p && drain && !forceNormal)) {
        add(NormalGoldReward, goldDuration, GoldCountClip);
        add(NormalXpReward, xpDuration, XpCountClip);
    }
    if (p || !drain || forcePremium) {
        add(PremiumGoldReward, goldDuration, GoldCountClip);
        add(PremiumXpReward, xpDuration, XpCountClip);
    }
    // Each upward count starts its clip as it begins, so the source has to be silenced once the
    // last one is through. Draining counts play nothing and need no stop.
    if (!drain) {
        sequence.AppendCallback([this] {
            if (audioSouce) audioSouce->Stop();
        });
    }
    sequence.SetUpdate(true).SetTarget(this);
    return sequence;
}

// Shows plain digits while counting and the abbreviated form at the end. The goal is read from
// CurrentAmountCount when the tween is made, so changing the amount afterwards does not redirect a
// running count.
tw::Tween MissionFinishUI::TextTween(int from, float duration, StatsBar& bar, bool drain,
                                     const std::shared_ptr<engine::AudioClip>& clip) {
    // The callbacks outlive this call, so they share ownership of the counter. The bar is held by
    // plain pointer and must live as long as the tween; the bars passed by UpdateRewardText are
    // members of the screen.
    auto value = std::make_shared<int>(from);
    const int to = static_cast<int>(bar.CurrentAmountCount);
    StatsBar* target = &bar;
    return tw::Tweens::To<int>([value] { return *value; }, [value](int v) { *value = v; }, to,
                               duration)
        .SetUpdate(true)
        .SetTarget(this)
        .OnUpdate([target, value] {
            if (target->AmountText) target->AmountText->SetText(std::to_string(*value));
        })
        .OnStart([this, drain, clip] {
            if (drain || !audioSouce) return;
            audioSouce->SetClip(clip);
            audioSouce->Play();
        })
        .OnComplete([this, target, to] {
            if (target->AmountObject) {
                tw::PunchScale(target->AmountObject.Get(), {0.6f, 0.6f, 0.6f}, 0.6f, 1, 1.0f)
                    .SetUpdate(true)
                    .SetTarget(this);
            }
            if (target->AmountText)
                target->AmountText->SetText(UtilityFunctions::AbbreviateMoney(to));
        });
}

// The text takes its final value at once and only the punch waits for the delay. With no
// AmountObject the text is not refreshed either.
void MissionFinishUI::PulseEffect(StatsBar& bar, float delay) {
    if (!bar.AmountObject) return;
    if (bar.AmountText) {
        bar.AmountText->SetText(
            UtilityFunctions::AbbreviateMoney(static_cast<long long>(bar.CurrentAmountCount)));
    }
    _tweenPool.push_back(tw::PunchScale(bar.AmountObject.Get(), {0.4f, 0.4f, 0.4f}, 0.6f, 5, 1.0f)
                             .SetDelay(delay)
                             .SetUpdate(true)
                             .SetTarget(this));
}

// Stops the pulses where they are, without completing them, and drops the handles so the pool does
// not keep growing.
void MissionFinishUI::KillAllTweens() {
    for (tw::Tween& tween : _tweenPool) tween.Kill(false);
    _tweenPool.clear();
}

// Does nothing while interuptable is false. The last call passes no gain and -1 for level and xp,
// so the bar is redrawn from the account's own figures and not from wherever the animation had got
// to.
void MissionFinishUI::SkipAllTweens() {
    if (!interuptable) return;
    if (audioSouce) audioSouce->Stop();
    // Only this screen's animations end: another screen's tweens keep running.
    tw::Tweens::Kill(this, true);
    XpBarSequence.Kill(true);
    UpdateRewardSequence.Kill(true);
    SetXPBarsAndProgress(0, -1, -1, true, false);
}

// Only animates; nothing is written to the account here. The bar starts at the account's present
// experience and adds the amount on top, so the account must not yet include it, or the gain would
// be drawn twice.
void MissionFinishUI::AddXp(int amount) {
    SetXPBarsAndProgress(amount, -1, -1, true, false);
}

// Maps a fill of 0 to 1 linearly onto the width range and keeps the height. With the default
// widths of 160 and 846, a fill of 0.5 gives 503.
void MissionFinishUI::SetGlow(float fill) {
    if (!XpBarGlow) return;
    engine::Vector2 size = XpBarGlow->sizeDelta();
    size.x = XpGlowMinWidth + (XpGlowMaxWidth - XpGlowMinWidth) * fill;
    XpBarGlow->SetSizeDelta(size);
}

std::string MissionFinishUI::ProgressText(bool premium, const std::string& colour, int xp,
                                          int needed) const {
    const std::string open = premium ? "<color=#" + colour + ">" : "";
    const std::string close = premium ? "</color>" : "";
    return open + std::to_string(xp) + close + "/" + std::to_string(needed) + " xp";
}

void MissionFinishUI::DrawBarTexts(bool premium, const std::string& colour, int level, int xp,
                                   int needed) {
    if (LevelText) LevelText->SetText(std::to_string(level + 1));
    if (LevelPrecentText) {
        // Rounded down so that 100% appears only on a full bar: 199 of 200 xp reads 99%. The cast
        // to double prevents an integer division that would give 0.
        const int percent =
            needed > 0 ? static_cast<int>(std::floor(static_cast<double>(xp) / needed * 100.0)) : 0;
        LevelPrecentText->SetText(std::to_string(percent) + "%");
    }
    if (XpProgressText) XpProgressText->SetText(ProgressText(premium, colour, xp, needed));
}

void MissionFinishUI::HideLevelUpBanner() {
    if (LevelUpAnimScript) LevelUpAnimScript->HideLevelUp();
}

// Animates one level per call and, on a level-up, calls itself from the end of the sequence with
// what is left. For example, 80 of 100 xp with a gain of 50 fills 20, then continues with 30 at
// the next level from 0 xp. A level or xp of -1 means the account's value.
void MissionFinishUI::SetXPBarsAndProgress(int gainedXP, int level, int xp, bool delay,
                                           bool EmptyOld) {
    struct BarState {
        bool premium = false;
        std::string colour;
        int XPleft = 0;
        int currentLevel = 0;
        int currentXp = 0;
        int XPneeded = 0;
        int addedXp = 0;
    };
    Account* account = Account::Instance();
    // Shared because the tween callbacks read this state after the function has returned.
    auto s = std::make_shared<BarState>();
    s->premium = IsPremium();
    s->colour = HexColour(PremiumColor);
    s->XPleft = gainedXP;
    s->currentLevel = account->Level();
    s->currentXp = account->Experience();
    // An explicit level means the bar has just rolled over, so the banner and the label's punch
    // belong to this case. Levels are stored one below the number shown, hence the + 1.
    if (level != -1) {
        s->currentLevel = level;
        if (LevelUpAnimScript) LevelUpAnimScript->ShowLevelUp(level + 1);
        if (LevelText) {
            tw::PunchScale(LevelText->transform(), {0.4f, 0.4f, 0.4f}, 0.6f, 1, 1.0f)
                .SetUpdate(true)
                .SetTarget(this);
        }
    }
    if (xp != -1) s->currentXp = xp;
    s->XPneeded = XpManager::GetXpRequiredForLevelUp(s->currentLevel + 1);

    const float fill = EmptyOld ? 0.0f : Fill(s->currentXp, s->XPneeded);
    if (OldXpBar) OldXpBar->SetFillAmount(fill);
    if (GainedXpBar) GainedXpBar->SetFillAmount(fill);
    SetGlow(GainedXpBar ? GainedXpBar->fillAmount() : fill);
    DrawBarTexts(s->premium, s->colour, s->currentLevel, s->currentXp, s->XPneeded);
    // The badge shows while the next displayed level is a multiple of five: a stored level of 3
    // reads as 4 and leads to 5, and (3 + 2) % 5 is 0.
    ShowGemReward((s->currentLevel + 2) % 5 == 0, false);

    // With nothing to add, the drawing above is the whole job. This is also where the chain ends
    // after a gain that filled a level exactly.
    if (gainedXP < 1) {
        tw::Tweens::DelayedCall(2.0f, [this] { HideLevelUpBanner(); }).SetTarget(this);
        return;
    }

    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow, when the xp already exceeds the requirement.
    s->addedXp = std::clamp(s->XPleft, 0, std::max(0, s->XPneeded - s->currentXp));
    s->XPleft -= s->addedXp;
    s->currentXp += s->addedXp;

    tw::Sequence sequence = tw::Tweens::NewSequence();
    XpBarSequence = sequence;
    // Only the first step waits; the follow-up levels pass false and run straight on.
    if (delay) sequence.AppendInterval(1.0f);

    // The fill step: the gained bar and the counted texts move together over 1 s.
    if (audioSouce) {
        audioSouce->SetClip(XpBarClip);
        audioSouce->Stop();
    }
    if (GainedXpBar) {
        tw::Tweens::Kill(GainedXpBar.Get());
        const float target = Fill(s->currentXp, s->XPneeded);
        sequence.Append(tw::FillAmount(GainedXpBar.Get(), target, 1.0f)
                            .SetUpdate(true)
                            .OnStart([this] {
                                if (audioSouce) audioSouce->Play();
                            })
                            .OnKill([this] {
                                if (audioSouce) audioSouce->Stop();
                            })
                            .OnUpdate([this] {
                                const float f = GainedXpBar->fillAmount();
                                SetGlow(f);
                                if (XpBarGlow) {
                                    if (auto* glow = XpBarGlow->GetComponent<engine::Image>()) {
                                        engine::Color c = glow->color();
                                        c.a = f;
                                        glow->SetColor(c);
                                    }
                                }
                            }));
    } else {
        // Without a bar image, this pause takes the place of the one-second fill for the text
        // count to join.
        sequence.AppendInterval(1.0f);
    }
    // currentXp already includes this step's gain, so it is subtracted to start from the old
    // figure: 100 - 20 = 80.
    auto counter = std::make_shared<int>(s->currentXp - s->addedXp);
    sequence.Join(tw::Tweens::To<int>([counter] { return *counter; },
                                      [counter](int v) { *counter = v; }, s->currentXp, 1.0f)
                      .SetUpdate(true)
                      .OnUpdate([this, s, counter] {
                          DrawBarTexts(s->premium, s->colour, s->currentLevel, *counter,
                                       s->XPneeded);
                      }));
    sequence.AppendInterval(1.0f);

    auto reset = [this] {
        if (OldXpBar) OldXpBar->SetFillAmount(0.0f);
        if (GainedXpBar) GainedXpBar->SetFillAmount(0.0f);
        if (XpBarGlow) {
            engine::Vector2 size = XpBarGlow->sizeDelta();
            size.x = 0.0f;
            XpBarGlow->SetSizeDelta(size);
            if (auto* glow = XpBarGlow->GetComponent<engine::Image>()) {
                engine::Color c = glow->color();
                c.a = 0.0f;
                glow->SetColor(c);
            }
        }
    };
    if (s->XPleft >= 1) {
        sequence.AppendCallback(reset).AppendInterval(0.1f).AppendCallback(
            [this, s] { SetXPBarsAndProgress(s->XPleft, s->currentLevel + 1, 0, false, true); });
    } else if (s->currentXp == s->XPneeded) {
        sequence.AppendCallback(reset).AppendInterval(0.1f).AppendCallback(
            [this, s] { SetXPBarsAndProgress(0, s->currentLevel + 1, 0, false, true); });
    } else {
        sequence.AppendCallback([this] { HideLevelUpBanner(); });
    }
    sequence.SetUpdate(true).SetTarget(this);
}

// The hidden badge is transparent at 1.6 times its size, so it shrinks into place as it appears.
// The object is activated even for hiding, since the fade has to be visible, and it stays active
// at zero alpha.
void MissionFinishUI::ShowGemReward(bool show, bool instant) {
    if (!GemRewardGroup) return;
    GemRewardGroup->gameObject()->SetActive(true);
    if (instant) {
        tw::Tweens::Kill(GemRewardGroup.Get());
        GemRewardGroup->SetAlpha(show ? 1.0f : 0.0f);
        if (GemReward) {
            tw::Tweens::Kill(GemReward.Get());
            const float scale = show ? 1.0f : 1.6f;
            GemReward->SetLocalScale({scale, scale, scale});
        }
        return;
    }
    const float duration = 0.25f;
    tw::Fade(GemRewardGroup.Get(), show ? 1.0f : 0.0f, duration).SetUpdate(true).SetTarget(this);
    if (GemReward) {
        tw::Scale(GemReward.Get(), show ? 1.0f : 1.6f, duration).SetUpdate(true).SetTarget(this);
    }
}
