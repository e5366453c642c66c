#pragma once

#include "engine/core/Ref.h"
#include "game/missions/end/MissionFinishUI.h"

class EndlessManager;

namespace Quorvale::UI {
class UIButton;
}

namespace Quorvale::Endless {

class EndlessRewardsUI;

// The end screen after every endless wave ("EndlessComplete"): it moves the reward track on to
// the next wave, or after a failure resets the hull health to full and animates the track back
// to the checkpoint. Continue plays the next wave; quitting to the harbour (also by the back
// key) is refused while a reward waits to be claimed. It pays nothing of the battle end
// screen's gold and experience.
class EndlessFinishUI : public MissionFinishUI {
public:
    static constexpr int kBackKeyPriority = 8;

    engine::Ref<EndlessRewardsUI> RewardsUI;
    engine::Ref<Quorvale::UI::UIButton> ContinueButton;
    engine::Ref<Quorvale::UI::UIButton> QuitButton;
    engine::Ref<EndlessManager> endless;
    bool rewardWave = false;
    bool unclaimedReward = false;
    bool initialized = false;

    void SetEndScreenResult() override {}
    void Continue();
    void Quit();
    void OnRewardClaimed();
    void OnResetToCheckpointComplete();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetRewardScreen();
    void ShowButtons(bool shown);
};

}  // namespace Quorvale::Endless
