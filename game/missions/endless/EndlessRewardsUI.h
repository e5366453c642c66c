#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/missions/endless/DummyScroll.h"
#include "game/missions/endless/EndlessRewardsData.h"

class HealthModifierSaveData;
class QuestReward;

namespace Quorvale::Endless {

class EndlessHealthUI;
class WaveButton;
class WaveReward;

// The endless reward track: one button per wave of a cycle of 100, a reward on every 5th wave
// and a big one on every 20th, an arrow over the current wave, the checkpoint, and the two
// repair bars of the carried hull health.
//
// A wave A (0-based, the next to play) is shown as cycle floor(A / 100) at position A mod 100;
// a claimable 100th wave keeps the old cycle at position 100 until it is claimed. Positions
// before the current one are Collected (the one whose reward may still be claimed: UnLocked),
// the current one is Current (newly reached: UnLocked; a reward position: Locked) and later
// ones are Locked. The checkpoint "CurrentEndlessCheckpoint" is stored on reaching a wave, on
// a claim, and on the way back after a failure, to the first wave of the failed block of five.
class EndlessRewardsUI : public DummyScroll {
public:
    static constexpr float BUTTON_SIZE = 10.0f;
    static constexpr float REWARD_SIZE = 100.0f;
    static constexpr float BIG_REWARD_SIZE = 200.0f;
    static constexpr int kWavesPerCycle = 100;
    static constexpr int kWavesPerReward = 5;
    static constexpr int kWavesPerBigReward = 20;

    std::shared_ptr<EndlessRewardsData> Data;
    engine::Template RewardTemplate;      // carries a WaveReward
    engine::Template BigRewardTemplate;   // carries a WaveReward
    engine::Template WaveButtonTemplate;  // carries a WaveButton
    engine::Ref<engine::Transform> WaveIndicator;
    engine::Ref<WaveReward> RewardPreview;
    engine::Ref<EndlessHealthUI> GemHealthBar;
    engine::Ref<EndlessHealthUI> AdHealthBar;
    std::function<void()> OnClaimedReward;
    bool arrowActive = false;
    engine::tween::Tween arrowTween;
    engine::Vector3 arrowPos;
    engine::Vector3 arrowOffset;
    int curWave = -1;
    int cycle = 0;
    bool initialized = false;
    int collectableWave = -1;
    int _waveCount = -1;
    std::shared_ptr<HealthModifierSaveData> PlayerHealthModifier;
    std::vector<engine::Ref<WaveButton>> normalButtons;
    std::vector<engine::Ref<WaveButton>> rewardButtons;
    engine::Ref<WaveButton> BigRewardButton;

    void SetWave(int wave, bool canClaimReward, bool newlyUnlockedWave);
    void ResetToCheckpoint(int currentWave, std::function<void()> callback);
    void SetHealth(float health, bool healed);
    void ClaimReward();
    void Save();
    void FocusOnCurrentWave(bool refresh);
    std::shared_ptr<QuestReward> GetReward(int wave) const;

    // Scroller hooks.
    int waveCount() override;
    float GetSizeForDummy(int index) override;
    WaveButton* GetButtonForDummy(WaveDummy* dummy) override;
    void RemoveButton(WaveButton* button) override;
    void SetWaveButton(WaveButton* button, int wave) override;
    void OnScrollMoved(engine::Vector2 change) override;

    static bool IsBigRewardWave(int position) { return (position + 1) % kWavesPerBigReward == 0; }
    static bool IsRewardWave(int position) { return (position + 1) % kWavesPerReward == 0; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetPreviewReward(int position);
    void SetRewardButton(WaveReward* button, const std::shared_ptr<QuestReward>& reward);
    void ShowArrow(WaveButton* button, WaveDummy* dummy);
    void HideArrow();
    void PlaceArrow();
    void OnShipRepair();
    void ShowHealthOnBars();
    WaveButton* MakeButton(const engine::Template& from);
    void SplitIntoCycle(int absoluteWave);
};

}  // namespace Quorvale::Endless
