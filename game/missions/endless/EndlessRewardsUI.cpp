/*
 * Shows the reward track by dressing a reused set of buttons for the waves in view, with curWave
 * holding the position inside the current cycle and cycle the number of full cycles before it.
 * SetWave moves the track forward and ResetToCheckpoint takes it back; both update the button
 * states and the stored checkpoint. collectableWave names the one position that may still be
 * claimed, or -1, and links SetWave, the button states and ClaimReward. The scroller's hooks ask
 * for a button, fill it and hand it back. The repair bars work on the stored hull health and also
 * pass a repair on to the running EndlessManager.
 */
#include "game/missions/endless/EndlessRewardsUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/economy/rewards/ChestReward.h"
#include "game/missions/endless/EndlessHealthStore.h"
#include "game/missions/endless/EndlessHealthUI.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/missions/endless/WaveButton.h"
#include "game/missions/endless/WaveDummy.h"
#include "game/missions/endless/WaveReward.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/damage/HealthModifierSaveData.h"

namespace Quorvale::Endless {

namespace {

constexpr float kFocusX = 400.0f;

// Falls back to the zero vector when there is no dummy or no rect, so ClaimReward and SetHealth
// can pass on a failed lookup.
engine::Vector3 WorldOf(WaveDummy* dummy) {
    return dummy && dummy->Rect ? dummy->Rect->position() : engine::Vector3{};
}

}  // namespace

// ---- lifecycle ----

void EndlessRewardsUI::Awake() {
    for (EndlessHealthUI* bar : {GemHealthBar.Get(), AdHealthBar.Get()}) {
        if (bar) bar->OnRepair = [this] { OnShipRepair(); };
    }
    // -1 means no wave has been set yet; a value already given by SetWave is kept. The split must
    // come before SetPreviewReward, which depends on cycle.
    if (curWave == -1) {
        curWave = SecurePlayerPrefs::GetInt(EndlessManager::kCheckpointKey, 0);
        SplitIntoCycle(curWave);
    }
    DummyScroll::Awake();
    if (RewardPreview) RewardPreview->Init();
    SetPreviewReward(curWave);
}

void EndlessRewardsUI::OnEnable() {
    PlayerHealthModifier = EndlessHealthStore::Load();
    ShowHealthOnBars();
}

void EndlessRewardsUI::Start() {
    DummyScroll::Start();
    // Until this call has run, SetWave leaves the focusing to it and delays its own refresh.
    engine::tween::Tweens::DelayedCall(0.2f, [this] {
        initialized = true;
        FocusOnCurrentWave(false);
    }).SetTarget(this);
}

void EndlessRewardsUI::OnDestroy() {
    // The tween's callbacks use this object, so it must not outlive it.
    arrowTween.Kill();
}

// Turns an absolute wave into a cycle and a position: 237 gives cycle 2 and position 37.
void EndlessRewardsUI::SplitIntoCycle(int absoluteWave) {
    curWave = absoluteWave;
    if (absoluteWave > kWavesPerCycle - 1) {
        cycle = absoluteWave / kWavesPerCycle;
        curWave = absoluteWave - kWavesPerCycle * cycle;
    }
}

// ---- the track's entries ----

int EndlessRewardsUI::waveCount() {
    // Computed once and kept, including the 0 for missing Data, so Data must be set before the
    // first call. Twenty rewards give 100 waves.
    if (_waveCount < 0) {
        _waveCount = Data ? kWavesPerReward * static_cast<int>(Data->Rewards.size()) : 0;
    }
    return _waveCount;
}

float EndlessRewardsUI::GetSizeForDummy(int index) {
    // Every 20th wave is also a 5th one, so the big size has to be tested first.
    if (IsBigRewardWave(index)) return BIG_REWARD_SIZE;
    if (IsRewardWave(index)) return REWARD_SIZE;
    return BUTTON_SIZE;
}

// Takes a position within the cycle, not an absolute wave. In the first cycle position 4 gives
// entry 0 and position 99 gives entry 19.
std::shared_ptr<QuestReward> EndlessRewardsUI::GetReward(int wave) const {
    if (!Data) return nullptr;
    const int w = wave + 1;
    std::shared_ptr<QuestReward> reward;
    if (cycle == 0) {
        reward = Data->GetReward(w / kWavesPerReward - 1);
    } else if (w % kWavesPerBigReward == 0) {
        // Waves 20, 40, 60 and 80 give entries 0 to 3, and wave 100 starts again at 0.
        reward = Data->GetInfiniteSpecialReward((w / kWavesPerBigReward - 1) % 4);
    } else {
        // Subtracting the big waves passed so far keeps the normal entries consecutive: wave 15
        // gives 3 - 0 - 1 = 2, and wave 25, after the big one at 20, gives 5 - 1 - 1 = 3. Wave 45
        // gives 6, which wraps to 2.
        reward =
            Data->GetInfiniteNormalReward((w / kWavesPerReward - w / kWavesPerBigReward - 1) % 4);
    }
    if (!reward) engine::Log::Error("No endless reward for wave " + std::to_string(w));
    return reward;
}

WaveButton* EndlessRewardsUI::MakeButton(const engine::Template& from) {
    if (!from) return nullptr;
    engine::GameObject* made = engine::Object::Instantiate(from, Viewport.Get());
    auto* button = made ? made->GetComponent<WaveButton>() : nullptr;
    // Init runs once, when the button is made; buttons taken back from the spare lists skip it.
    if (button) button->Init();
    return button;
}

WaveButton* EndlessRewardsUI::GetButtonForDummy(WaveDummy* dummy) {
    const int p = dummy->CurrentIndex;
    // One button serves all big rewards. It is kept in BigRewardButton and never enters the spare
    // lists.
    if (IsBigRewardWave(p)) {
        if (!BigRewardButton) {
            BigRewardButton = MakeButton(BigRewardTemplate);
        } else {
            BigRewardButton->gameObject()->SetActive(true);
        }
        return BigRewardButton.Get();
    }
    auto& spare = IsRewardWave(p) ? rewardButtons : normalButtons;
    while (!spare.empty()) {
        WaveButton* button = spare.front().Get();
        spare.erase(spare.begin());
        // A spare that has been destroyed in the meantime is dropped and the next one is tried.
        if (!button) continue;
        button->gameObject()->SetActive(true);
        return button;
    }
    return MakeButton(IsRewardWave(p) ? RewardTemplate : WaveButtonTemplate);
}

void EndlessRewardsUI::RemoveButton(WaveButton* button) {
    // Read before the base call, so the choice of list below does not depend on what that call
    // does to the button's dummy.
    const int position = button && button->Dummy ? button->Dummy->CurrentIndex : -1;
    DummyScroll::RemoveButton(button);
    if (!button) return;
    if (position == curWave) HideArrow();
    if (button == BigRewardButton.Get()) {
        // With the big button gone from view, the preview fades back in and shows the next big
        // reward from the first visible wave on. SetWaveButton does the opposite when the button
        // appears.
        if (cycle == 0 && RewardPreview && GetFirstWaveInView() >= 0) {
            if (RewardPreview->CanvasGroup) {
                engine::tween::Fade(RewardPreview->CanvasGroup.Get(), 1.0f, 0.5f)
                    .SetUpdate(true)
                    .SetTarget(this);
            }
            SetPreviewReward(GetFirstWaveInView());
        }
        return;
    }
    button->gameObject()->SetActive(false);
    (IsRewardWave(position) ? rewardButtons : normalButtons).emplace_back(button);
}

void EndlessRewardsUI::SetRewardButton(WaveReward* button,
                                       const std::shared_ptr<QuestReward>& reward) {
    if (!button) return;
    if (reward) {
        const auto icon = reward->Icon();
        button->SetIcon(icon ? icon->Sprite() : nullptr, reward->ImageScale());
        button->SetItemAmountText(reward->Amount());
        button->SetName(reward->Name());
    }
    // Set on every reward button and on the preview, whatever its state; ClaimReward itself
    // returns when nothing can be claimed.
    button->OnClick = [this] { ClaimReward(); };
}

void EndlessRewardsUI::SetWaveButton(WaveButton* button, int p) {
    if (!button) return;
    button->SetUI(p + kWavesPerCycle * cycle);
    const bool reward = IsRewardWave(p);
    if (reward) {
        SetRewardButton(dynamic_cast<WaveReward*>(button), GetReward(p));
        if (IsBigRewardWave(p) && cycle == 0 && RewardPreview && RewardPreview->CanvasGroup) {
            engine::tween::Fade(RewardPreview->CanvasGroup.Get(), 0.0f, 0.5f)
                .SetUpdate(true)
                .SetTarget(this);
        }
    }
    if (p < curWave) {
        // A claimable last wave of a later cycle is held as an absolute number, because SetWave
        // has not split it. SetWave(200, true, ...) in cycle 1 leaves collectableWave at 199, so
        // position 99 must be compared as 99 + 100 = 199.
        const bool lastOfCycle =
            collectableWave >= kWavesPerCycle + 1 && cycle >= 1 && p == kWavesPerCycle - 1;
        const int compared = lastOfCycle ? p + kWavesPerCycle * cycle : p;
        button->SetState(compared == collectableWave ? RewardState::UnLocked
                                                     : RewardState::Collected);
    } else if (p == curWave) {
        ShowArrow(button, button->Dummy.Get());
        // The reward of the current wave is not earned until the wave is cleared, so its button
        // stays locked even though the arrow is over it.
        if (reward) {
            button->SetState(RewardState::Locked);
        } else {
            button->SetState(p == collectableWave ? RewardState::UnLocked : RewardState::Current);
        }
    } else {
        button->SetState(RewardState::Locked);
    }
}

// ---- the arrow ----

void EndlessRewardsUI::ShowArrow(WaveButton* button, WaveDummy* dummy) {
    arrowActive = true;
    // The old tween writes arrowPos.y too, so it has to stop before the new one starts.
    arrowTween.Kill();
    const engine::Vector3 local =
        dummy && dummy->Rect ? dummy->Rect->localPosition() : engine::Vector3{};
    arrowOffset = local + button->ArrowOffset;
    arrowPos = arrowOffset;
    const float from = arrowOffset.y;
    arrowTween = engine::tween::Tweens::To<float>([this] { return arrowPos.y; },
                                                  [this](float y) {
                                                      arrowPos.y = y;
                                                      PlaceArrow();
                                                  },
                                                  from + 30.0f, 1.0f);
    arrowTween.SetLoops(3, engine::tween::LoopType::Yoyo).SetUpdate(true).SetTarget(this);
    if (WaveIndicator) WaveIndicator->gameObject()->SetActive(true);
    PlaceArrow();
}

void EndlessRewardsUI::HideArrow() {
    arrowTween.Kill();
    arrowActive = false;
    if (WaveIndicator) WaveIndicator->gameObject()->SetActive(false);
}

void EndlessRewardsUI::PlaceArrow() {
    if (!arrowActive || !WaveIndicator) return;
    const float scrollX = Container ? Container->localPosition().x : 0.0f;
    // arrowOffset is measured inside the scrolled container, while the arrow does not move with
    // it, so the container's x is added on every scroll. The y comes from the tween.
    WaveIndicator->SetLocalPosition({arrowOffset.x + scrollX, arrowPos.y, arrowOffset.z});
}

void EndlessRewardsUI::OnScrollMoved(engine::Vector2 change) {
    DummyScroll::OnScrollMoved(change);
    PlaceArrow();
}

// ---- moving along the track ----

void EndlessRewardsUI::SetWave(int wave, bool canClaimReward, bool newlyUnlockedWave) {
    if (wave < curWave) return;
    curWave = wave;
    // A claimable wave 100 stays at position 100 of the old cycle, so that the reward at position
    // 99 is still on the track. Without a claim, 100 becomes cycle 1, position 0, and 137 becomes
    // cycle 1, position 37.
    if (wave >= kWavesPerCycle && !(wave % kWavesPerCycle == 0 && canClaimReward)) {
        cycle = wave / kWavesPerCycle;
        curWave = wave - kWavesPerCycle * cycle;
    }
    if (initialized) FocusOnCurrentWave(false);
    // While a reward waits, nothing is saved here; ClaimReward saves once it has been taken.
    if (canClaimReward) {
        collectableWave = curWave - 1;
    } else {
        if (newlyUnlockedWave) collectableWave = curWave;
        Save();
    }
    if (initialized) {
        SetCurrentWave(curWave);
    } else {
        // Slightly longer than the 0.2 s in Start, so when both begin together the track is
        // focused before the buttons are refreshed.
        engine::tween::Tweens::DelayedCall(0.25f, [this] {
            SetCurrentWave(curWave);
        }).SetTarget(this);
    }
    SetPreviewReward(curWave);
    if (wave >= waveCount() && WaveIndicator) WaveIndicator->gameObject()->SetActive(false);
}

void EndlessRewardsUI::Save() {
    // A claimable cycle end may have left curWave as an absolute number. With curWave 200 in cycle
    // 1, position becomes 100 and 200 is stored; adding the cycle to 200 itself would give 300.
    const int position =
        curWave > kWavesPerCycle && curWave % kWavesPerCycle == 0 ? kWavesPerCycle : curWave;
    const int stored = position + kWavesPerCycle * cycle;
    engine::Log::Info("Saving wave: " + std::to_string(stored));
    SecurePlayerPrefs::SetInt(EndlessManager::kCheckpointKey, stored);
}

void EndlessRewardsUI::FocusOnCurrentWave(bool) {
    if (waveCount() <= 0 || curWave < 0 || !Container) return;
    // Brings the wave before the current one to kFocusX, so the wave just played and the one to
    // come are both near the focus. Wave 0 has none before it and is focused itself.
    WaveDummy* dummy = GetDummy(curWave == 0 ? 0 : curWave - 1);
    if (!dummy) return;
    engine::Vector3 local = Container->localPosition();
    local.x = kFocusX - dummy->PosX();
    Container->SetLocalPosition(local);
    scrollPos.x = local.x;
    // Any scrolling still under way would carry the container off the new place.
    if (ScrollRect) ScrollRect->StopMovement();
    SetDummiesInView();
}

void EndlessRewardsUI::SetPreviewReward(int position) {
    if (!RewardPreview) return;
    const int rewards = Data ? static_cast<int>(Data->Rewards.size()) : 0;
    const int k = (position + kWavesPerBigReward) / kWavesPerBigReward;  // ceil((p + 1) / 20)
    // Each big wave is the 4th reward of its block, so block k uses entry 4k - 1: position 25
    // gives k = 2, entry 7 and the button of position 39. Since k is at least 1 here, missing
    // Data, with 0 rewards, hides the preview and is not dereferenced below.
    const bool shown = cycle == 0 && position >= 0 && 4 * k - 1 < rewards;
    RewardPreview->gameObject()->SetActive(shown);
    if (!shown) return;
    SetRewardButton(RewardPreview.Get(), Data->GetReward(4 * k - 1));
    RewardPreview->SetUI(kWavesPerBigReward * k - 1);
}

// ---- claims and resets ----

void EndlessRewardsUI::ClaimReward() {
    const int claimed = collectableWave;
    if (claimed < 0) return;
    // Cleared before the reward is given, so a second click finds nothing to claim.
    collectableWave = -1;
    // The remainder brings an absolute 199 back to position 99; smaller positions stay as they
    // are.
    std::shared_ptr<QuestReward> reward = GetReward(claimed % kWavesPerCycle);
    if (auto* chest = dynamic_cast<ChestReward*>(reward.get())) chest->CustomLevel = curWave;
    if (reward) reward->ClaimReward(WorldOf(GetDummy(curWave - 1)), {});
    if (OnClaimedReward) OnClaimedReward();
    Save();
}

void EndlessRewardsUI::ResetToCheckpoint(int currentWave, std::function<void()> callback) {
    const int failed = currentWave;
    // Integer division drops to a multiple of five: 13 gives 12 / 5 * 5 = 10, and 0 gives 0. A
    // multiple itself goes back a whole block, so 10 gives 5.
    const int checkpoint = (failed - 1) / kWavesPerReward * kWavesPerReward;
    engine::tween::Tweens::DelayedCall(0.5f, [this, failed, checkpoint, callback] {
        collectableWave = -1;
        SplitIntoCycle(checkpoint);
        int k = 0;
        // Walks back one wave every half second, from the failed one to the checkpoint: 13, 12,
        // 11, 10 at 0, 0.5, 1 and 1.5 s. curWave already holds the checkpoint, so each refreshed
        // button gets its new state.
        for (int i = failed; i >= checkpoint; --i, ++k) {
            const int position = i - kWavesPerCycle * cycle;
            const bool last = i == checkpoint;
            engine::tween::Tweens::DelayedCall(0.5f * static_cast<float>(k), [this, position, last,
                                                                              callback] {
                if (position >= 0 && position < waveCount()) RefreshWave(position);
                // Called on the last step even if that position is not on the track, so the caller
                // is not left waiting.
                if (last && callback) callback();
            }).SetTarget(this);
        }
        engine::Log::Info("Saving wave: " + std::to_string(checkpoint));
        // Stored before the walk back has finished, so leaving during the animation does not lose
        // it.
        SecurePlayerPrefs::SetInt(EndlessManager::kCheckpointKey, checkpoint);
    }).SetTarget(this);
}

// ---- health ----

void EndlessRewardsUI::ShowHealthOnBars() {
    // Without any saved damage the bars show a full hull.
    const float shown = PlayerHealthModifier ? PlayerHealthModifier->GetTotalExponantial() : 1.0f;
    for (EndlessHealthUI* bar : {GemHealthBar.Get(), AdHealthBar.Get()}) {
        if (bar) bar->SetHealth(shown, false, {});
    }
}

void EndlessRewardsUI::SetHealth(float health, bool healed) {
    if (!PlayerHealthModifier) PlayerHealthModifier = EndlessHealthStore::Load();
    PlayerHealthModifier->Add(health, true);
    const float fraction = PlayerHealthModifier->Health();
    if (GemHealthBar) {
        engine::Vector3 from = transform()->position();
        // A heal starts from the button of the wave before the current one; otherwise, or if that
        // dummy is not found, it starts from this object's own position.
        if (healed) {
            if (WaveDummy* dummy = DummyAt(curWave - 1)) {
                from = WorldOf(dummy);
            } else {
                engine::Log::Info("Dummy is null, curWave is: " + std::to_string(curWave));
            }
        }
        GemHealthBar->SetHealth(fraction, healed, from);
    }
    if (AdHealthBar) AdHealthBar->SetHealth(fraction, false, {});
}

void EndlessRewardsUI::OnShipRepair() {
    if (!PlayerHealthModifier) PlayerHealthModifier = std::make_shared<HealthModifierSaveData>();
    PlayerHealthModifier->Reset(true);
    EndlessHealthStore::Store(*PlayerHealthModifier);
    ShowHealthOnBars();
    // The running manager holds its own health object and applies it in StartWave, so resetting
    // only the stored copy would bring the old damage back with the next wave.
    if (EndlessManager* endless = EndlessManager::Instance()) {
        if (endless->PlayerHealth) endless->PlayerHealth->Reset(true);
    }
}

}  // namespace Quorvale::Endless
