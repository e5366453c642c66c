/*
 * Runs the chest offer after a round by overriding the steps of ClaimTreasureUI. GiveTreasure
 * rolls and either schedules the way out or shows the won model; the claim and open handlers hide
 * or show that model around the base screen's steps, and Done leaves through the score screen.
 * rolledFor_ ties the roll to ScoreScreen::ResultsApplied, so enabling the screen again for the
 * same result keeps the chest.
 */
#include "game/net/match/NetworkTreasureScreen.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/net/match/NetworkRewardManager.h"
#include "game/net/match/ScoreScreen.h"
#include "game/presentation/menus/EscapeHandler.h"

namespace Tindrel::Networking {

using Quorvale::MiniGames::Treasury::ClaimTreasureUI;

void NetworkTreasureScreen::Awake() {
    ClaimTreasureUI::Awake();  // wires the buttons, fills the slots and rolls
    LockTouches();
}

void NetworkTreasureScreen::LockTouches() {
    if (auto* ui = UI.Get()) {
        ui->SetBlocksRaycasts(false);
        // The call runs two seconds later, when the group may be gone, so it goes through a Ref
        // and is checked.
        engine::Ref<engine::CanvasGroup> group(ui);
        engine::tween::Tweens::DelayedCall(TouchLock, [group] {
            if (auto* g = group.Get()) g->SetBlocksRaycasts(true);
        }).SetTarget(ui);
    }
}

void NetworkTreasureScreen::GiveTreasure() {
    // Noted before the roll, so that a roll without a chest also counts as done for this result.
    rolledFor_ = ScoreScreen::ResultsApplied;
    const auto reward = NetworkRewardManager::GetSpecialReward(ScoreScreen::CurrentRank,
                                                               ScoreScreen::CurrentPlacement);
    if (!reward) {
        rolled_.clear();
        ShowModel(false);
        // The screen is rolled while its menu opens: the next menu opens once that is done.
        const std::string menu = Menu;
        engine::tween::Tweens::DelayedCall(0.0f, [menu] { ScoreScreen::LeaveResult(menu, false); });
        gameObject()->SetActive(false);
        return;
    }
    rolled_ = reward->TreasureID;
    ShowModel(true);
    _currentTreasure = TreasureCatalogue::GetNewFixed(rolled_, true, -1);
    _hasCurrent = true;
    SetTreasureUI();
}

void NetworkTreasureScreen::ShowModel(bool shown) {
    for (const auto& entry : TreasureObjects) {
        // Models of other chests are switched off in the same pass, so one left over from an
        // earlier roll does not stay visible.
        if (auto* model = entry.Treasure.Get()) model->SetActive(shown && entry.ID == rolled_);
    }
}

void NetworkTreasureScreen::Done() {
    ScoreScreen::LeaveResult(Menu, true);
}

void NetworkTreasureScreen::OnClaimed() {
    Done();
}

void NetworkTreasureScreen::OnOpenClick(int index) {
    ClaimTreasureUI::OnOpenClick(index);
    ShowModel(false);
}

void NetworkTreasureScreen::OnTreasureInSlotsOpened() {
    ShowModel(true);
}

void NetworkTreasureScreen::OnOpenUnclaimed() {
    ClaimTreasureUI::OnOpenUnclaimed();
    ShowModel(false);
}

void NetworkTreasureScreen::OnUnclaimedTreasureOpened() {
    Done();
}

void NetworkTreasureScreen::OnEnable() {
    // On the first enable after Awake the count already matches the roll made there, so nothing is
    // rolled a second time.
    ClaimTreasureUI::OnEnable();
    // A later round's result: its own roll.
    if (rolledFor_ >= 0 && rolledFor_ != ScoreScreen::ResultsApplied) {
        LockTouches();
        GiveTreasure();
    }
    if (auto* keys = EscapeHandler::Instance())
        keys->Register(
            BackKeyPriority, [] {}, this);
}

void NetworkTreasureScreen::OnDisable() {
    ClaimTreasureUI::OnDisable();
    if (auto* keys = EscapeHandler::UnSafeInstance()) keys->UnRegister(BackKeyPriority, this, true);
}

}  // namespace Tindrel::Networking
