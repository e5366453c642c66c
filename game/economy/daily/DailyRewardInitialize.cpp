/*
 * Decides whether the daily rewards screen opens by itself, and opens it after a short wait. Awake
 * leaves TryToShowDailyRewards to the menu system's ready callback; that method runs the screen's
 * check and starts OpenLater. The flag _showOnlyOnes belongs to the process and not to an object,
 * so all openers share it and it outlives each of them.
 */
#include "game/economy/daily/DailyRewardInitialize.h"

#include "engine/core/Object.h"
#include "engine/core/StaticAreas.h"
#include "engine/core/StaticState.h"
#include "game/economy/daily/DailyRewardsUI.h"
#include "game/presentation/menus/MenuManager.h"

namespace Quorvale::DailyReward {

namespace {
// The screen opened (or stood down) once in this run: it opens by itself no more.
bool _showOnlyOnes = false;
SALTREIGN_RESET_STATIC(_showOnlyOnes, DailyRewardInitialize::ResetForTests());
SALTREIGN_RESTART_WITH("daily rewards", DailyRewardInitialize::ResetForTests());
}  // namespace

bool DailyRewardInitialize::ShownThisRun() {
    return _showOnlyOnes;
}

void DailyRewardInitialize::ResetForTests() {
    _showOnlyOnes = false;
}

void DailyRewardInitialize::Awake() {
    const engine::Ref<DailyRewardInitialize> self(this);
    if (auto* menus = UI::MenuManager::Instance()) {
        menus->WaitForInitialise([self] {
            if (auto* opener = self.Get()) opener->TryToShowDailyRewards();
        });
    }
}

void DailyRewardInitialize::TryToShowDailyRewards() {
    // A disabled opener (the tutorial's) opens nothing.
    if (!enabled()) return;
    if (!DailyRewardsUI)
        DailyRewardsUI = engine::Object::FindObjectOfType<DailyReward::DailyRewardsUI>(true);
    DailyReward::DailyRewardsUI* screen = DailyRewardsUI.Get();
    // The screen's check stands last, so it does not run again once the screen has opened in this
    // run. The flag is set before the wait, so a second call within the 0.1 s starts nothing.
    if (!screen || _showOnlyOnes || !screen->CheckRewardsState()) return;
    _showOnlyOnes = true;
    StartCoroutine("OpenLater", OpenLater());
}

engine::Routine DailyRewardInitialize::OpenLater() {
    co_await engine::WaitForSecondsRealtime(0.1f);
    // Fetched only after the wait, since the screen may have been destroyed meanwhile.
    DailyReward::DailyRewardsUI* screen = DailyRewardsUI.Get();
    auto* menus = UI::MenuManager::Instance();
    if (screen && menus) menus->OpenMenu(screen->DailyRewardMenuName, true, true);
}

void DailyRewardInitialize::StandDownForRun() {
    Reset();
    // Must follow Reset, which clears the flag.
    _showOnlyOnes = true;
    SetEnabled(false);
}

void DailyRewardInitialize::Reset() {
    StopCoroutine("OpenLater");
    _showOnlyOnes = false;
    auto* menus = UI::MenuManager::Instance();
    DailyReward::DailyRewardsUI* screen = DailyRewardsUI.Get();
    if (menus) menus->CloseMenu(screen ? screen->DailyRewardMenuName : std::string("DailyRewards"));
}

}  // namespace Quorvale::DailyReward
