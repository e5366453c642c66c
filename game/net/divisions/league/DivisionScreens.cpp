/*
 * Shows the player's league standing: blocks of tier rows that fold open, a countdown to the
 * weekly reset, a progress bar and an animated badge. The overview closes its blocks at start and
 * then passes each one its part of the division table; the block marks its rows and opens itself
 * if it holds the tier in play. Blocks can be filled from a rating or from a tier index. The badge
 * works separately and redraws whenever the account reports a change while it is enabled. Both
 * take the table once in Awake and skip what depends on it if there is none.
 */
#include "game/net/divisions/league/DivisionScreens.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/net/account/NetworkAccount.h"

namespace Tindrel::Networking {

using Quorvale::Divisions::DivisionsData;
using Quorvale::Divisions::DivisionsTierData;
using Quorvale::Divisions::DivisionsTierEntry;

namespace {

std::shared_ptr<DivisionsData> Table() {
    Database* db = Database::Instance();
    return db ? db->DivisionsData : nullptr;
}

}  // namespace

// ---- tier row ----

void DivisionRow::SetData(const DivisionsTierEntry& data, bool complete, int tier) {
    if (auto* check = CompletedCheck.Get()) check->SetActive(complete);
    if (!data.Rewards.empty()) {
        const auto& reward = data.Rewards.front();
        if (auto* icon = Reward1Icon.Get()) {
            // A sprite that does not load leaves the icon as it was.
            if (auto sprite = reward.Icon.Load()) icon->SetSprite(sprite);
        }
        if (auto* text = Reward1Text.Get())
            text->SetText(Quorvale::Utility::UtilityFunctions::AbbreviateMoney(reward.Amount));
    }
    // SetDataByIndex passes -1 to keep the tier label already on the row.
    if (tier != -1) {
        if (auto* text = TierText.Get()) text->SetText(DivisionsData::GetLocalisedTierText(tier));
    }
}

// ---- division block ----

void DivisionCategory::Awake() {
    if (auto* rect = Container.Get()) {
        // The open height is taken from the layout, so this must run before Close or a tween sets
        // the height to 0.
        startHeight = rect->sizeDelta().y;
        size = {rect->sizeDelta().x, 0.0f};
    }
}

void DivisionCategory::OnDestroy() {
    tween.Kill();
}

void DivisionCategory::Toggle() {
    if (auto* toggle = BarToggle.Get()) toggle->SetIsOn(state);
    state = !state;
    Toggle(state);
}

void DivisionCategory::Toggle(bool open) {
    size.y = open ? startHeight : 0.0f;
    // The previous tween is ended first, otherwise two would drive the same height towards
    // different targets.
    tween.Kill();
    if (auto* graphic = ToggleGraphic.Get()) graphic->SetActive(!open);
    if (auto* rect = Container.Get()) tween = engine::tween::SizeDelta(rect, size, speed);
}

// Sets the height at once, without animation. The tween is killed first so that it cannot open the
// block again.
void DivisionCategory::Close() {
    tween.Kill();
    size.y = 0.0f;
    if (auto* rect = Container.Get()) rect->SetSizeDelta({rect->sizeDelta().x, 0.0f});
}

bool DivisionCategory::SetData(const DivisionsTierData& division, int elo, bool showHighest,
                               bool showLowest) {
    bool thirdComplete = false;
    for (int t = 0; t < 3 && t < static_cast<int>(division.Entries.size()); ++t) {
        const DivisionsTierEntry& tier = division.Entries[static_cast<std::size_t>(t)];
        const bool complete = tier.EloLoseRankValue <= elo;
        // Opens on the tier whose range holds the rating: with bounds 1000 and 1100, 1050 opens
        // it, while 1100 completes the row but leaves opening to a later tier. With showHighest
        // the third tier opens even above its upper bound.
        if (complete && ((t == 2 && showHighest) || elo < tier.EloWinRankValue)) Toggle(true);
        // Covers a rating below the first tier's lower bound, where no row is complete and the
        // check above opens nothing.
        if (!complete && t == 0 && showLowest) Toggle(true);
        if (DivisionRow* row = Rows[static_cast<std::size_t>(t)].Get())
            row->SetData(tier, complete, t);
        if (t == 2) thirdComplete = complete;
    }
    // Tells the caller whether the next block may open on its lowest tier; it stays false if the
    // division has fewer than three entries.
    return thirdComplete;
}

void DivisionCategory::SetDataByIndex(const DivisionsTierData& division, int index,
                                      bool showHighest) {
    for (int t = 0; t < 3 && t < static_cast<int>(division.Entries.size()); ++t) {
        const DivisionsTierEntry& tier = division.Entries[static_cast<std::size_t>(t)];
        // Opens the block holding the tier after the reached one: index 4 marks tiers up to 4
        // complete and opens the block with tier 5.
        if ((t == 2 && showHighest) || tier.Index == index + 1) Toggle(true);
        if (DivisionRow* row = Rows[static_cast<std::size_t>(t)].Get())
            row->SetData(tier, tier.Index <= index, -1);
    }
}

// ---- overview ----

engine::DateTime DivisionUI::NextReset(const engine::DateTime& now) {
    const int weekday = static_cast<int>(now.DayOfWeek());
    // Days until the next weekday numbered 1: weekday 3 gives 5 and weekday 0 gives 1. Weekday 1
    // gives 0, which becomes 7, so the result always lies after now.
    int days = (8 - weekday) % 7;
    if (days == 0) days = 7;
    return now.Date().AddDays(days);
}

std::string DivisionUI::FormatSpan(const engine::TimeSpan& span) {
    return std::to_string(span.Days()) + "d " + std::to_string(span.Hours()) + "h " +
           std::to_string(span.Minutes()) + "m " + std::to_string(span.Seconds()) + "s";
}

void DivisionUI::Awake() {
    Data = Table();
}

void DivisionUI::OnEnable() {
    ResetTime = NextReset(engine::DateTime::UtcNow());
    // Outside the range of a span's seconds part, so the first Update after enabling always writes
    // the text.
    seconds = 61;
}

void DivisionUI::Start() {
    // Closed before the refresh, because filling the blocks only ever opens them.
    for (auto& block : DivisionCategories) {
        if (DivisionCategory* c = block.Get()) c->Close();
    }
    RefreshUIByIndex(NetworkAccount::Instance().HighestDivision);
}

void DivisionUI::Update() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    engine::TimeSpan span = ResetTime - now;
    // Limits the text update to once per change of the seconds part instead of once per frame.
    if (span.Seconds() == seconds) return;
    seconds = span.Seconds();
    if (span.Ticks() < 0) {
        ResetTime = NextReset(now);
        span = ResetTime - now;
    }
    if (auto* text = TimerText.Get()) text->SetText(FormatSpan(span));
}

void DivisionUI::RefreshUIByIndex(int index) {
    if (Data) {
        for (std::size_t i = 0; i < DivisionCategories.size(); ++i) {
            DivisionCategory* block = DivisionCategories[i].Get();
            // Block i shows table entry i + 1, so entry 0 has no block, and blocks beyond the end
            // of the table are left alone.
            if (!block || i + 1 >= Data->TierData.size()) continue;
            // At index 12 the search for a tier 13 is not relied on; the fourth block is told to
            // open on its third row.
            block->SetDataByIndex(Data->TierData[i + 1], index, i == 3 && index == 12);
        }
    }
    RefreshUI();
}

void DivisionUI::RefreshUI(int elo) {
    if (Data) {
        bool previousComplete = false;
        for (std::size_t i = 0; i < DivisionCategories.size(); ++i) {
            DivisionCategory* block = DivisionCategories[i].Get();
            if (!block || i + 1 >= Data->TierData.size()) {
                // A skipped block breaks the chain, so the block after it does not open on its
                // lowest tier.
                previousComplete = false;
                continue;
            }
            previousComplete =
                block->SetData(Data->TierData[i + 1], elo, i == 3, i == 0 || previousComplete);
        }
    }
    RefreshUI();
}

void DivisionUI::RefreshUI() {
    const NetworkAccount& account = NetworkAccount::Instance();
    if (auto* text = CurrentScore.Get()) text->SetText(std::to_string(account.Elo));
    // The score needs only the account and is shown even without the table; the next tier and the
    // bar need both.
    if (!Data) return;
    std::string next;
    float fill = 0.0f;
    Data->GetSliderValues(account.Elo, account.CurrentDivision, next, fill);
    if (auto* text = NextTier.Get()) text->SetText(next);
    if (auto* slider = EloSlider.Get()) slider->SetFillAmount(fill);
}

void DivisionUI::WinBattle() {
    highestElo += 27;
    RefreshUI(highestElo);
}

// ---- badge ----

void DivisionRank::Awake() {
    data = Table();
    nullData = !data;
    engine::Transform* t = transform();
    // Moves between the starting height and 1 unit below it, 5 seconds each way. It loops without
    // end, so OnDestroy has to kill it.
    bob_ = engine::tween::LocalMoveY(t, t->localPosition().y - 1.0f, 5.0f);
    bob_.SetLoops(-1, engine::tween::LoopType::Yoyo).SetEase(CustomEase);
}

void DivisionRank::OnDestroy() {
    bob_.Kill();
}

void DivisionRank::OnEnable() {
    NetworkAccount::Instance().OnChanged.Add(this, &DivisionRank::Refresh);
}

void DivisionRank::OnDisable() {
    NetworkAccount::Instance().OnChanged.Remove(this, &DivisionRank::Refresh);
}

void DivisionRank::Start() {
    // Draws the account's present values, since OnChanged only brings later changes.
    Refresh();
}

void DivisionRank::Refresh() {
    if (nullData || !data) return;
    const int index = NetworkAccount::Instance().CurrentDivision;
    if (const DivisionsTierData* division = data->GetCurrentDivisionByIndex(index)) {
        if (auto* icon = Icon.Get()) {
            if (auto sprite = division->Icon.Load()) {
                icon->SetSprite(sprite);
                // Enabled only once a sprite has loaded, so a failed load does not turn on an icon
                // without its picture.
                icon->SetEnabled(true);
            }
        }
    }
    if (index > 0) {
        // Divisions count from 1 and the effects from 0, so division 1 uses the first effect. The
        // range check below covers divisions without one.
        const int effect = DivisionsData::DivisionOfIndex(index) - 1;
        if (effect >= 0 && effect < static_cast<int>(RankEffects.size())) {
            if (auto* go = RankEffects[static_cast<std::size_t>(effect)].Get()) go->SetActive(true);
        }
    }
}

}  // namespace Tindrel::Networking
