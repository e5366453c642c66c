/*
 * Runs the daily reward: counts the rewarded days, shows which cards can be collected and pays
 * them. DailyRewardMediator builds model, service and controller in Awake and links them to a view
 * on its own object. The controller loads the saved day, compares calendar dates and moves the day
 * on by one when a reward is due, which only makes a card collectable. Payment comes with the tap:
 * DailyRewardUI::OnClick marks the claim in the model, whose OnRewardClaimed event redraws the
 * view. Day and time are kept in PlayerPrefs, the claims through RewardClaims.
 */
#include "game/economy/daily/DailyRewardService.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/economy/api/CurrencyProperty.h"
#include "game/economy/daily/DailyCard.h"
#include "game/economy/rewards/RewardClaims.h"
#include "game/foundation/core/Providers.h"
#include "game/hub/api/IHub.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/time/HTMLFromUrl.h"
#include "game/profile/time/InternetConnectivity.h"
#include "game/profile/time/TimeEvents.h"

namespace Quorvale::GamerServices::DailyReward {

SALTREIGN_RESET_STATIC(DailyRewardMessage::Instance, DailyRewardMessage::Instance = nullptr);
SALTREIGN_RESET_STATIC(DailyRewardMediator::Clock, DailyRewardMediator::Clock = nullptr);

void DailyRewardModel::Init() {
    LoadClaims();
    OnRewardClaimed.Invoke();
}

// MaxDays must be set before this runs: with nothing stored, it gives the number of unclaimed
// flags.
void DailyRewardModel::LoadClaims() {
    std::vector<int> flags = RewardClaims::ReadUnlocks<int>(kClaimedKey);
    if (flags.empty()) flags.assign(static_cast<std::size_t>(std::max(MaxDays, 0)), 0);
    claimedRewards.assign(flags.begin(), flags.end());
}

// Brings the list to MaxDays entries first, keeping the flags already set, so a stored list of
// another length fits the present number of rewards.
void DailyRewardModel::ClaimReward(int index) {
    if (claimedRewards.size() != static_cast<std::size_t>(std::max(MaxDays, 0)))
        claimedRewards.resize(static_cast<std::size_t>(std::max(MaxDays, 0)), false);
    if (index >= 0 && index < static_cast<int>(claimedRewards.size()))
        claimedRewards[static_cast<std::size_t>(index)] = true;
    RewardClaims::StoreUnlocks(kClaimedKey,
                               std::vector<int>(claimedRewards.begin(), claimedRewards.end()));
    OnRewardClaimed.Invoke();
}

// An index outside the list counts as unclaimed, which covers CurrentDay - 1 while the day is
// still 0.
bool DailyRewardModel::RewardClaimed(int index) const {
    return index >= 0 && index < static_cast<int>(claimedRewards.size()) &&
           claimedRewards[static_cast<std::size_t>(index)];
}

void DailyRewardModel::Reset() {
    CurrentDay = 0;
    LastRewardedTime = engine::DateTime::MinValue();
}

int DailyRewardService::LoadCurrentDay() const {
    return engine::PlayerPrefs::GetInt(REWARDED_DAY_PREFIX, 0);
}

engine::DateTime DailyRewardService::LoadLastRewardedDay() const {
    const std::string text = engine::PlayerPrefs::GetString(LAST_REWARDED_TIME_PREFIX, "");
    engine::DateTime time;
    if (text.empty()) return engine::DateTime::MinValue();
    if (!ParseDate(text, time)) {
        engine::Log::Warning("DailyRewardService: unreadable last reward time, counting as never");
        return engine::DateTime::MinValue();
    }
    return time;
}

void DailyRewardService::SaveCurrentDay(int day) {
    engine::PlayerPrefs::SetInt(REWARDED_DAY_PREFIX, day);
}

void DailyRewardService::SaveLastRewardedDay(engine::DateTime time) {
    engine::PlayerPrefs::SetString(LAST_REWARDED_TIME_PREFIX, FormatDate(time));
}

// Day first and whole seconds only, for example 05/03/2024 09:07:00. ParseDate reads the same
// order, so the two must change together.
std::string DailyRewardService::FormatDate(engine::DateTime time) {
    char buffer[32];
    const engine::TimeSpan day = time.TimeOfDay();
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", time.Day(), time.Month(),
                  time.Year(), day.Hours(), day.Minutes(), day.Seconds());
    return buffer;
}

bool DailyRewardService::ParseDate(const std::string& text, engine::DateTime& out) {
    int d = 0, mo = 0, y = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The %c catches anything after the seconds: a well-formed date fills six fields, while
    // 05/03/2024 09:07:00x fills seven and is refused.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &d, &mo, &y, &h, &mi, &s, &tail) != 6)
        return false;
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 ||
        mi > 59 || s < 0 || s > 59)
        return false;
    try {
        // The ranges above let 31/02/2024 through, so an exception from the constructor also
        // counts as unreadable.
        out = engine::DateTime(y, mo, d, h, mi, s);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void DailyRewardController::Init(int maxDays, bool resetAfterAbscence, bool resetAfterMaxDays) {
    model->MaxDays = maxDays;
    model->ResetAfterAbscence = resetAfterAbscence;
    model->ResetAfterMaxDays = resetAfterMaxDays;
    model->CurrentDay = service->LoadCurrentDay();
    model->LastRewardedTime = service->LoadLastRewardedDay();
    model->SecureTime = Clock();
    // Needs the saved day, the saved time and the clock in the model. The answer is kept because
    // OnTimeChecked goes by it later.
    rewardAvailable = CheckRewardResult();
    if (view) view->UpdateView();
    if (rewardAvailable) {
        CheckForReward();
        if (view) view->ShowAvailable();
    }
    if (view) {
        view->ClaimReward.RemoveAll(this);
        view->ClaimReward.Add(this, [this](int day) {
            if (model) model->ClaimReward(day);
        });
    }
    TimeTools::TimeEvents::OnCheckResult.RemoveAll(this);
    TimeTools::TimeEvents::OnCheckResult.Add(this,
                                             [this](const TimeTools::HourCheckResult& result) {
                                                 OnTimeChecked(result.TimeSuccesfullChecked);
                                             });
}

DailyRewardController::~DailyRewardController() {
    // The view may be gone already (its object is destroyed with the mediator's); the mediator
    // takes the view's claims off the controller when it goes first.
    TimeTools::TimeEvents::OnCheckResult.RemoveAll(this);
}

// Acts the same whether the time check succeeded or not, as the argument is unused. With a reward
// due, the listeners hear the result again, while onlyOnce in SetRewarded keeps the day from
// moving a second time.
void DailyRewardController::OnTimeChecked(bool) {
    model->SecureTime = Clock();
    if (view) view->UpdateView();
    if (rewardAvailable) {
        CheckForReward();
        if (view) view->ShowAvailable();
    }
}

// More than a query: after a long absence it resets and saves the cycle. That call returns false;
// with the day back at 0, the next one returns true.
bool DailyRewardController::CheckRewardResult() {
    auto why = [this](const char* reason) {
        if (DEBUG) engine::Log::Info(std::string("DailyRewardController: ") + reason);
    };
    if (model->CurrentDay == 0) {
        why("no day rewarded yet: a reward is due");
        return true;
    }
    if (model->CurrentDay < 0) {
        why("a negative day: nothing is due");
        return false;
    }
    if (model->LastRewardedTime == engine::DateTime::MinValue()) {
        why("never rewarded: nothing is due");
        return false;
    }
    // Calendar dates, so that 1 January follows 31 December.
    const engine::DateTime last = model->LastRewardedTime.Date();
    const engine::DateTime today = model->SecureTime.Date();
    // The comparison also covers a clock that has gone back: nothing is due until the date passes
    // that of the last reward.
    if (last >= today) {
        why("rewarded today already");
        return false;
    }
    // Rewarded on 31 December and back on 1 January gives 1.0, which is not above the limit, so a
    // reward is due; back on 2 January gives 2.0 and restarts the cycle.
    if (model->ResetAfterAbscence && (today - last).TotalDays() > 1.0) {
        why("away two days or more: the cycle restarts");
        ResetCycle();
        return false;
    }
    why("a new day: a reward is due");
    return true;
}

void DailyRewardController::CheckForReward() {
    if (CheckRewardResult()) {
        OnRewardedResult.Invoke(true);
        SetRewarded();
    } else {
        OnRewardedResult.Invoke(false);
    }
}

// The model's LastRewardedTime stays as loaded, so CheckRewardResult would go on saying yes;
// onlyOnce limits the step to one. Day 3 of 7 becomes 4 and is saved. Day 6 becomes 7, and the
// listeners hear 7 before ResetCycle, with ResetAfterMaxDays on, stores 0.
void DailyRewardController::SetRewarded() {
    if (!onlyOnce) return;
    onlyOnce = false;
    model->CurrentDay += 1;
    OnRewarded.Invoke(model->CurrentDay);
    if (model->CurrentDay < model->MaxDays) Save();
    if (model->ResetAfterMaxDays && model->CurrentDay >= model->MaxDays) ResetCycle();
}

void DailyRewardController::Save() {
    service->SaveCurrentDay(model->CurrentDay);
    service->SaveLastRewardedDay(model->SecureTime);
}

// Save stores SecureTime, not the time just cleared in the model; the stored day 0 settles the
// next check before any date is compared.
void DailyRewardController::ResetCycle() {
    model->Reset();
    Save();
}

void DailyRewardUI::RemapReferences(const engine::CloneMap& map) {
    for (auto& card : dailyCards) card = map.Remap(card);
}

// Pairs rewards and cards by position and leaves a surplus on either side alone. The old listener
// is dropped before the new one is added, so setting the rewards again does not make one tap call
// OnClick twice.
void DailyRewardUI::SetRewards(const std::vector<RewardModel>& rewards) {
    Rewards = rewards;
    for (std::size_t i = 0; i < rewards.size() && i < dailyCards.size(); ++i) {
        Quorvale::UI::DailyCard* card = dailyCards[i].Get();
        if (!card) continue;
        card->CardNumber = static_cast<int>(i) + 1;
        card->Titel = rewards[i].Name;
        card->Ammount = rewards[i].Amount;
        card->SetPageText();
        const engine::Ref<Quorvale::UI::DailyCard> at(card);
        card->OnClick.RemoveAll(this);
        card->OnClick.Add(this, [this, i, at] {
            OnClick(static_cast<int>(i), at ? at->transform()->position() : engine::Vector3{});
        });
    }
}

void DailyRewardUI::UpdateView() {
    for (std::size_t i = 0; i < dailyCards.size(); ++i) {
        Quorvale::UI::DailyCard* card = dailyCards[i].Get();
        if (!card) continue;
        card->Model = model;
        card->SetButtonState(CardState(static_cast<int>(i)));
    }
}

// A claim wins over the day count. With CurrentDay 3 and only card 0 claimed, card 0 is Unlocked,
// cards 1 and 2 are both Current and card 3 is Locked.
RewardState DailyRewardUI::CardState(int index) const {
    if (!model) return RewardState::Locked;
    if (model->RewardClaimed(index)) return RewardState::Unlocked;
    if (index > model->CurrentDay - 1) return RewardState::Locked;
    return RewardState::Current;
}

bool DailyRewardUI::OnClick(int index, engine::Vector3 position) {
    if (!model || index < 0 || index >= static_cast<int>(Rewards.size())) return false;
    // Only a reached day whose card was not collected pays.
    if (CardState(index) != RewardState::Current) return false;
    // The day's card is marked in the write that pays it.
    Account::ClaimWrite write;
    // Marked before paying: from here on CardState gives Unlocked, so another tap on the card ends
    // at the check above.
    model->ClaimReward(index);
    const RewardModel& reward = Rewards[static_cast<std::size_t>(index)];
    Account* account = Account::UnSafeInstance();
    switch (reward.RewardType) {
        case RewardType::Gems:
            if (account)
                account->IapCurrencyProperty.AddCurrency(reward.Amount, transform()->position());
            break;
        case RewardType::Gold:
            if (account) account->HardCurrencyProperty.AddCurrency(reward.Amount, position);
            break;
        case RewardType::Ship1: {
            // The ship as it stands in the catalogue, shown bought by an open shipyard.
            IHub& hub = providers::Provider<IHub>::Get();
            if (hub.UnlockShip(reward.ShipName, false)) {
                hub.RefreshShipyard(reward.ShipName);
            } else {
                engine::Log::Info("DailyRewardUI: the shipyard did not give the ship " +
                                  reward.ShipName);
            }
            break;
        }
        case RewardType::Money:
            break;
    }
    return true;
}

void DailyRewardMessage::Start() {
    if (Analytics::AnalyticsManager::IsTutorial) return;
    const engine::Ref<DailyRewardMessage> self(this);
    _open = engine::tween::Tweens::DelayedCall(
        DelayedCall,
        [self] {
            DailyRewardMessage* message = self.Get();
            if (!message || !message->model) return;
            // Looked up when the delay is over, so a card collected meanwhile keeps the menu from
            // opening. At day 0 the index is -1, which counts as unclaimed.
            if (message->model->RewardClaimed(message->model->CurrentDay - 1)) return;
            if (auto* menus = Quorvale::UI::MenuManager::Instance())
                menus->OpenMenu(message->RewardMenu, true, true);
        },
        true);
}

void DailyRewardMessage::OnDestroy() {
    _open.Kill();
    // Cleared only by the object it points to, so destroying another message leaves it in place.
    if (Instance == this) Instance = nullptr;
}

void DailyRewardMediator::Awake() {
    controller = std::make_shared<DailyRewardController>();
    model = std::make_shared<DailyRewardModel>();
    service = std::make_shared<DailyRewardService>();
    if (Clock) controller->Clock = Clock;
    for (engine::Component* c : gameObject()->GetComponents<engine::Component>()) {
        if (auto* v = dynamic_cast<IDailyRewardView*>(c)) {
            view = v;
            break;
        }
    }
    model->MaxDays = static_cast<int>(Rewards.size());
    controller->model = model.get();
    controller->view = view;
    controller->service = service.get();
    if (view) {
        view->model = model.get();
        view->SetRewards(Rewards);
    }
    // Listening starts before model->Init, whose event brings the first redraw, so the view must
    // already have its model and rewards. controller->Init redraws once the saved day is loaded.
    Listen(true);
    model->Init();
    controller->Init(static_cast<int>(Rewards.size()), ResetAfterAbscence, ResetAfterMaxDays);
}

void DailyRewardMediator::Refresh() {
    if (view) view->UpdateView();
}

// Awake and OnEnable both ask for the subscription, and _listening keeps it single. Until Awake
// has made the model, the call does nothing.
void DailyRewardMediator::Listen(bool on) {
    if (!model || on == _listening) return;
    if (on) {
        model->OnRewardClaimed.Add(this, &DailyRewardMediator::Refresh);
    } else {
        model->OnRewardClaimed.RemoveAll(this);
    }
    _listening = on;
}

void DailyRewardMediator::OnEnable() {
    Listen(true);
}

void DailyRewardMediator::OnDisable() {
    Listen(false);
}

void DailyRewardMediator::OnDestroy() {
    // The view's event holds a callback that captures the controller, so it is taken off here; a
    // controller still held elsewhere then carries on without a view.
    if (view && controller) view->ClaimReward.RemoveAll(controller.get());
    if (controller) controller->view = nullptr;
}

bool DailyRewardService::CheckInternetConnectivity() const {
    const std::string url = Services::Impl::InternetConnectivity::DefaultUrl();
    if (url.empty()) return false;
    Services::Impl::InternetConnectivity probe(
        std::make_shared<Services::Impl::HTMLFromUrl>(kProbeTimeoutMs), url);
    return probe.HasInternetConnectivity();
}

// An empty result means no address or nothing read; any other is exactly CharsLimit characters
// long, padded or cut.
std::string DailyRewardService::GetHtmlFromUrl(const std::string& url) {
    if (url.empty()) return {};
    std::string text = Services::Impl::HTMLFromUrl(kProbeTimeoutMs).GetHTML(url);
    // The answer fills a buffer of the read's size; what the read left is zero characters.
    if (!text.empty()) text.resize(Services::Impl::HTMLFromUrl::CharsLimit, '\0');
    return text;
}

}  // namespace Quorvale::GamerServices::DailyReward
