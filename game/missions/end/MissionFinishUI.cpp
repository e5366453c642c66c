/*
 * Runs the end screen of a battle, from settling the result to paying the offer and leaving.
 * OnEnable takes the current enemy record, and for a victory not yet settled Settle books the
 * goods and quest progress and fills the four reward bars. SetEndScreenResult then shows the bars,
 * DoClaim pays the pair that fits the player's premium state, and the port and cargo methods load
 * the menu. The bars hold the amounts that get paid, while the static settlement keeps a copy
 * across openings, so code that changes an offer has to update both.
 */
#include "game/missions/end/MissionFinishUI.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/api/IShop.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/store/IAPManager.h"
#include "game/missions/battle/GameManager.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/ProtectedTime.h"
#include "game/quests/api/IQuestLines.h"
#include "game/ships/damage/PlayerHealth.h"
#include "game/worldmap/api/TreasureID.h"

using Quorvale::Analytics::AnalyticsManager;
using Quorvale::Utility::UtilityFunctions;

namespace {

// Forgets which battles were settled, the screens enabled and the clock set, as at start.
void ForgetSettledBattles();

}  // namespace

namespace {

// The battle last settled and its offers, so that opening the screen again in the same battle
// shows what was offered and pays nothing twice. A battle is its encounter record and its
// number: the next battle against the same record (the world map keeps it, a retry against a
// legendary ship keeps it) is settled and paid afresh.
struct Settlement {
    // Held weakly so that the settlement does not keep a record alive. Once the record is gone
    // nothing matches it, not even a new record at the same address.
    std::weak_ptr<MissionMap::EnemyShipData> record;
    int battle = 0;
    float offers[4] = {0, 0, 0, 0};  // normal gold, normal xp, premium gold, premium xp
    bool claimed = false;
    bool videoWatched = false;
};

Settlement& Settled() {
    static Settlement settlement;
    SALTREIGN_RESET_LOCAL(settlement, ForgetSettledBattles());
    return settlement;
}

// True only for the same record in the same battle. If record A was settled in battle 7, opening
// the screen again in battle 7 gives true, while battle 8 against A gives false and is settled
// anew. A null record is never settled.
bool IsSettled(const std::shared_ptr<MissionMap::EnemyShipData>& record) {
    return record && !Settled().record.expired() && Settled().record.lock() == record &&
           Settled().battle == GameManager::BattleNumber();
}

void SetFinishActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Rounds up, so a fraction goes to the player: at the factor of 1.5, 100 becomes 150 and 101
// becomes 152.
int Ceil15(float amount) {
    return static_cast<int>(std::ceil(amount * Account::PREMIUM_MODIFIER));
}

// Both bounds are inclusive: OnEnable skips the fail screen of a lost story battle while the
// active story quest is 2, 3 or 4.
constexpr int kStoryQuest1 = 2;
constexpr int kStoryQuest3 = 4;

}  // namespace

// ---- services ----

SALTREIGN_RESET_STATIC(MissionFinishUI::Clock, ForgetSettledBattles());

// Asked again at every use instead of being stored, so a purchase made while the screen is open
// counts for the very next step.
bool MissionFinishUI::IsPremium() {
    return providers::Provider<IShop>::Get().IsPremium();
}

// Both checks of the video window read the time here, so a `Clock` that is set governs them
// together.
engine::DateTime MissionFinishUI::Now() {
    return Clock ? Clock() : Quorvale::TimeTools::ProtectedTime::GetUTCTime();
}

namespace {

// The end screens that are enabled, in the order they were.
std::vector<engine::Ref<MissionFinishUI>>& Enabled() {
    static std::vector<engine::Ref<MissionFinishUI>> screens;
    SALTREIGN_RESET_LOCAL(screens, ForgetSettledBattles());
    return screens;
}

void Forget(const MissionFinishUI* screen) {
    auto& screens = Enabled();
    // Also sweeps out references whose screen no longer exists, so the list does not grow with
    // dead entries.
    std::erase_if(screens, [screen](const engine::Ref<MissionFinishUI>& s) {
        return !s.Get() || s.Get() == screen;
    });
}

}  // namespace

// Searches from the newest entry back. If screen A was enabled and then B, the answer is B; once B
// is disabled it is A again, and null when none is active.
MissionFinishUI* MissionFinishUI::Showing() {
    auto& screens = Enabled();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        MissionFinishUI* screen = it->Get();
        if (screen && screen->isActiveAndEnabled()) return screen;
    }
    return nullptr;
}

namespace {

void ForgetSettledBattles() {
    Enabled().clear();
    Settled() = Settlement();
    MissionFinishUI::Clock = nullptr;
}

}  // namespace

// The main ship's level counts when it is known; the record's total level is only the fallback.
int MissionFinishUI::EnemyLevel(const MissionMap::EnemyShipData& record) {
    return record.MainShipTypeLevel ? record.MainShipTypeLevel->level : record.TotalLevel;
}

// ---- life cycle ----

void MissionFinishUI::Awake() {
    // These subscriptions last from creation to destruction, so a purchase made while the screen
    // is disabled still reaches it.
    if (RewardVideo) RewardVideo->onClick.AddListener(this, &MissionFinishUI::OnClick);
    IAPManager::OnPurchase.Add(this, &MissionFinishUI::OnPurchase);
}

void MissionFinishUI::OnDestroy() {
    Forget(this);
    IAPManager::OnPurchase.RemoveAll(this);
    // The account may already be gone during teardown, hence the accessor whose result is checked
    // for null.
    Account* account = Account::UnSafeInstance();
    if (account) account->OnXpGain.RemoveAll(this);
}

void MissionFinishUI::OnPurchase(IAPProduct*) {
    SetPremiumDisplay(false);
}

void MissionFinishUI::OnEnable() {
    // Removing the screen first keeps it in the list once and moves it to the end, where Showing
    // looks first.
    Forget(this);
    Enabled().emplace_back(this);
    Account* account = Account::Instance();
    // The shop catalogue's subscription group has no products without a catalogue, so only
    // the any-product purchase notice (made at creation) switches the display.
    account->OnXpGain.RemoveAll(this);
    // The removal just before keeps this to one listener per screen; with two, each gain would be
    // added to the display twice.
    account->OnXpGain.Add(this, [this](int amount) { AddXp(amount); });

    // True at levels 3, 8, 13 and so on: at level 3, (3 + 2) % 5 is 0, at level 4 it is 1.
    ShowGemReward((account->Level() + 2) % 5 == 0, true);

    for (StatsBar* bar :
         {&NormalGoldReward, &NormalXpReward, &PremiumGoldReward, &PremiumXpReward}) {
        // Settle adds to these amounts instead of setting them, so leftovers from an earlier
        // opening would end up in the new offer.
        bar->CurrentAmountCount = 0;
        if (bar->AmountText) bar->AmountText->SetText("0");
    }

    if (FailType == eFailType::Complete) {
        // Passing true holds the offer buttons back; ShowOfferButtons brings them up once the
        // amounts have run.
        SetPremiumDisplay(true);
        UpdateRewardText(false, 1.0f, 1.0f, false, false);
        SetXPBarsAndProgress(0, -1, -1, true, false);
    }

    curData = PlayerData::CurrentEnemy;
    if (curData) {
        // Worked out before the settlement is overwritten below, since after that the battle would
        // look settled already.
        const bool first = !IsSettled(curData);
        if (first) {
            // Starting from a fresh settlement clears the claimed and video flags of the previous
            // battle. It has to happen before Settle, whose StoreOffers writes into it.
            Settled() = Settlement();
            Settled().record = curData;
            Settled().battle = GameManager::BattleNumber();
        }
        if (FailType == eFailType::Complete) {
            if (first) {
                Settle();
            } else {
                // The stored offers already reflect what happened since: they are 0 after a claim,
                // and the normal pair is the raised one after a video.
                NormalGoldReward.CurrentAmountCount = Settled().offers[0];
                NormalXpReward.CurrentAmountCount = Settled().offers[1];
                PremiumGoldReward.CurrentAmountCount = Settled().offers[2];
                PremiumXpReward.CurrentAmountCount = Settled().offers[3];
            }
            EscapeHandler::Instance()->Register(
                kBackKeyPriority, [] { LoadInScenes::Instance()->LoadMissionMap(); }, this);
            _escapeRegistered = true;
        } else {
            // The defeat is counted once per battle, however often the screen is opened for it.
            if (first) {
                AnalyticsManager::CreateEvent("Combat_Failed",
                                              "Level " + std::to_string(EnemyLevel(*curData)));
                account->AddDefeat();
                engine::Log::Info("Battle lost against level " +
                                  std::to_string(EnemyLevel(*curData)));
            }
            const int storyQuest = providers::Provider<IQuestLines>::Get().ActiveStoryQuest();
            // Such a defeat goes straight back to the world map. The early return means no back
            // key entry is registered, SetEndScreenResult is not called and time is not stopped by
            // this screen.
            if (curData->IsStoryQuest && storyQuest >= kStoryQuest1 && storyQuest <= kStoryQuest3) {
                LoadInScenes::Instance()->LoadMissionMap();
                return;
            }
            EscapeHandler::Instance()->Register(
                kBackKeyPriority, [this] { GoToPort(); }, this);
            _escapeRegistered = true;
        }
    }

    // Read before any claim, so the counter starts from the balance the player brought into the
    // screen; DoClaim raises it.
    const int gold = account->HardCurrency();
    if (CurrentCurrency.AmountText) {
        CurrentCurrency.AmountText->SetText(UtilityFunctions::AbbreviateMoney(gold));
    }
    CurrentCurrency.CurrentAmountCount = static_cast<float>(gold);

    if (FailType == eFailType::Complete) {
        // Load has to come first, because the check compares the stored window end with the
        // present time and may overwrite the stored count.
        Load();
        CheckVideoRewardReset();
    }

    // Called once `curData`, the offers and the video state are ready, since overriding screens
    // build on them and may replace the amounts.
    SetEndScreenResult();

    if (FailType == eFailType::Failed) {
        engine::Transform* player = EventManager::RequestPlayer();
        // A sunk ship's controller is switched off and answers no more: the battle still knows
        // the ship it registered.
        if (!player)
            if (GameManager* manager = GameManager::Instance()) player = manager->Player();
        PlayerHealth* health = player ? player->GetComponent<PlayerHealth>() : nullptr;
        // A player whose ship sank is stored with a health of 0.1 instead of none. One who failed
        // with the ship still afloat keeps the stored value.
        if (health && !health->IsAlive()) PlayerData::SetHealth(0.1f);
    }

    // Game time stands still from here on, so whatever runs on this screen must not depend on
    // scaled time.
    engine::Time::SetTimeScale(0.0f);
    AnalyticsManager::CreateScreen("End_Result");
}

void MissionFinishUI::OnDisable() {
    Forget(this);
    if (Account* account = Account::UnSafeInstance()) account->OnXpGain.RemoveAll(this);
    // OnEnable does not register a back key entry on every path, for instance without an enemy
    // record, so the flag tells whether there is one to remove.
    if (_escapeRegistered) {
        if (EscapeHandler* escape = EscapeHandler::UnSafeInstance()) {
            escape->UnRegister(kBackKeyPriority, this, false);
        }
        _escapeRegistered = false;
    }
}

// ---- the settlement of a victory ----

void MissionFinishUI::Settle() {
    Account* account = Account::Instance();
    IQuestLines& quests = providers::Provider<IQuestLines>::Get();
    MissionMap::EnemyShipData& record = *curData;

    // The goods are added to the ship's cargo here, at settlement, and do not wait for DoClaim;
    // only gold and experience do. Running this twice for a battle would add the goods twice,
    // which the settled check in OnEnable prevents.
    rewards = EventManager::RequestObtainedLoot();
    account->AddVictory();
    if (rewards) {
        for (const auto& item : *rewards) {
            if (item) account->AddInventoryItem(InventoryType::ShipInventory, *item);
        }
    }
    quests.HandleProgression(record.Faction, 1);
    AnalyticsManager::CreateEvent("Combat_Complete", "Level " + std::to_string(EnemyLevel(record)));

    // Both the normal and the premium offer are worked out whatever the player's state, so buying
    // premium on this screen only changes which pair DoClaim pays.
    auto offer = [this](int normalXp, int premiumXp, float normalGold, float premiumGold) {
        NormalXpReward.CurrentAmountCount += static_cast<float>(normalXp);
        PremiumXpReward.CurrentAmountCount += static_cast<float>(premiumXp);
        NormalGoldReward.CurrentAmountCount += normalGold;
        PremiumGoldReward.CurrentAmountCount += premiumGold;
    };
    // The main quest is tested first, so a record carrying both marks counts as a main quest
    // battle only.
    if (record.MainQuestEnemy) {
        const int index = account->CurrentMainQuestIndex();
        // Experience and reward are read before the index moves on and the quest is cleared below,
        // so they belong to the quest just won.
        const int q = quests.MainQuestExperience();
        const int r = quests.MainQuestReward();
        AnalyticsManager::CreateEvent("Quests", "Completed Main Quest " + std::to_string(index));
        // The map's id is the index of the finished quest, which is why it is added before the
        // index is raised.
        account->ActiveTreasureMaps.HardSetProperty().push_back(static_cast<TreasureID>(index));
        account->ActiveTreasureMaps.SetProperty(account->ActiveTreasureMaps.HardSetProperty());
        offer(account->FinalXp(q, false, true), account->FinalXp(q, true, true),
              static_cast<float>(r), static_cast<float>(Ceil15(static_cast<float>(r))));
        account->SetCurrentMainQuestIndex(index + 1);
        HubEvents::QuestCompleted();
        Quorvale::UI::NotificationLogUI::RemoveNotification("startMainQuest");
        engine::PlayerPrefs::SetInt("AcceptedMainQuest", 0);
        quests.ClearMainQuest();
    } else if (record.IsStoryQuest) {
        // As with the main quest, the values are taken first; CheckStoryQuest comes last, when the
        // raised index is in place.
        const int index = account->CurrentStoryQuestIndex();
        const int q = quests.StoryQuestExperience();
        const int r = quests.StoryQuestReward();
        AnalyticsManager::CreateEvent("Quests", "Completed Story Quest " + std::to_string(index));
        Quorvale::UI::NotificationLogUI::RemoveNotification("startStoryQuest");
        engine::PlayerPrefs::SetInt("AcceptedStoryQuest", 0);
        offer(account->FinalXp(q, false, false), account->FinalXp(q, true, false),
              static_cast<float>(r), static_cast<float>(Ceil15(static_cast<float>(r))));
        account->SetCurrentStoryQuestIndex(index + 1);
        HubEvents::QuestCompleted();
        quests.CheckStoryQuest();
    } else {
        engine::PlayerPrefs::SetInt("AskToRate", engine::PlayerPrefs::GetInt("AskToRate", 0) + 1);
        // The normal offer drops the fraction and the premium one rounds up from the full amount:
        // 10.5 gold gives 10 and, from 15.75, 16. Without a gold reward both are 0.
        const float gold = record.GoldReward ? record.GoldReward->Amount : 0.0f;
        offer(account->FinalXp(record.Experience, false, true),
              account->FinalXp(record.Experience, true, true),
              record.GoldReward ? std::trunc(gold) : 0.0f,
              record.GoldReward ? static_cast<float>(Ceil15(gold)) : 0.0f);
    }
    StoreOffers();
    engine::Log::Info(
        "Battle won against level " + std::to_string(EnemyLevel(record)) + ": offered " +
        std::to_string(static_cast<int>(NormalGoldReward.CurrentAmountCount)) + " gold and " +
        std::to_string(static_cast<int>(NormalXpReward.CurrentAmountCount)) + " experience, " +
        std::to_string(rewards ? rewards->size() : 0) + " goods stacks taken");
}

// The order of the four slots must match the one OnEnable reads back, or a reopened screen would
// swap gold with experience.
void MissionFinishUI::StoreOffers() {
    Settled().offers[0] = NormalGoldReward.CurrentAmountCount;
    Settled().offers[1] = NormalXpReward.CurrentAmountCount;
    Settled().offers[2] = PremiumGoldReward.CurrentAmountCount;
    Settled().offers[3] = PremiumXpReward.CurrentAmountCount;
}

void MissionFinishUI::SetEndScreenResult() {
    if (FailType == eFailType::Failed) {
        SetFinishActive(LootBar, false);
        EventManager::MissionLost();
        return;
    }
    // A victory without an enemy record has nothing to offer, so the statistics are hidden, but
    // the win is still announced.
    if (!curData) {
        SetFinishActive(MissionStats, false);
        EventManager::MissionWon();
        return;
    }
    // The flag can only concern this battle, because OnEnable starts a new settlement for each new
    // one.
    if (Settled().claimed) {
        // Paid already: the amounts stay at 0 and the way home is open.
        interuptable = false;
        SetFinishActive(ButtomNavButtons, true);
    } else {
        UpdateRewardText(false, Speed, Speed, false, false).OnComplete([this] {
            ShowOfferButtons();
        });
    }
    EventManager::MissionWon();
}

// The premium state is read when the amounts have finished running, so a purchase made meanwhile
// already decides which buttons appear.
void MissionFinishUI::ShowOfferButtons() {
    const bool premium = IsPremium();
    SetFinishActive(GetPremiumButton, !premium);
    SetFinishActive(NormalDoubleReward, !premium);
    SetFinishActive(NormalClaimButton, !premium);
    SetFinishActive(PremiumClaimButton, premium);
}

void MissionFinishUI::SetPremiumDisplay() {
    SetPremiumDisplay(false);
}

// The frames follow the premium state in every case, while `noButtons` holds back just the four
// buttons. The premium colour is applied but never taken back here.
void MissionFinishUI::SetPremiumDisplay(bool noButtons) {
    const bool p = IsPremium();
    SetFinishActive(NormalDark, p);
    SetFinishActive(NormalBorder, !p);
    SetFinishActive(PremiumDark, !p);
    SetFinishActive(PremiumBorder, p);
    SetFinishActive(GetPremiumButton, !p && !noButtons);
    SetFinishActive(NormalDoubleReward, !p && !noButtons);
    SetFinishActive(NormalClaimButton, !p && !noButtons);
    SetFinishActive(PremiumClaimButton, p && !noButtons);
    if (p) {
        if (XpGainBar) XpGainBar->SetColor(PremiumColor);
        if (XpBarGlow) {
            if (auto* glow = XpBarGlow->GetComponent<engine::Image>()) glow->SetColor(PremiumColor);
        }
    }
}

// ---- claiming ----

void MissionFinishUI::DoClaim() {
    if (Settled().claimed && IsSettled(curData)) return;  // one payment per battle
    interuptable = false;
    const bool premium = IsPremium();
    StatsBar& goldBar = premium ? PremiumGoldReward : NormalGoldReward;
    StatsBar& xpBar = premium ? PremiumXpReward : NormalXpReward;

    Account* account = Account::Instance();
    // Taken from the bars, so an offer raised by the video is paid as raised. Fractions are cut
    // off.
    const int gold = static_cast<int>(goldBar.CurrentAmountCount);
    engine::Vector3 origin;
    if (CurrentCurrency.AmountText) origin = CurrentCurrency.AmountText->transform()->position();
    account->HardCurrencyProperty.AddCurrency(gold, origin);
    CurrentCurrency.CurrentAmountCount = static_cast<float>(account->HardCurrency());
    PulseEffect(CurrentCurrency, 0.0f);

    const int xp = static_cast<int>(xpBar.CurrentAmountCount);
    // Has to be asked before the experience is granted; afterwards the account would count from
    // its new level.
    const int levels = account->WouldGainXLevelForXP(xp, true, true);
    account->GainExperience(xp, true, true);
    engine::Log::Info("Rewards paid: " + std::to_string(gold) + " gold, " + std::to_string(xp) +
                      " experience");

    if (!premium && RewardVideo) RewardVideo->SetInteractableValue(false);
    goldBar.CurrentAmountCount = 0;
    xpBar.CurrentAmountCount = 0;
    // Marks the battle as paid and empties the stored offers, so the guard at the top stops a
    // second claim and a reopened screen reads back zeros.
    if (IsSettled(curData)) {
        Settled().claimed = true;
        for (float& amount : Settled().offers) amount = 0;
    }
    SetFinishActive(NormalClaimButton, false);
    SetFinishActive(PremiumClaimButton, false);
    SetFinishActive(NormalDoubleReward, false);
    SetFinishActive(GetPremiumButton, false);
    // The experience part is given one unit more than the levels gained: 1 for no new level, 3 for
    // two. The navigation appears only when the run has finished.
    UpdateRewardText(true, 1.0f, static_cast<float>(levels + 1), false, false).OnComplete([this] {
        SetFinishActive(ButtomNavButtons, true);
    });
}

// ---- the rewarded video of the normal offer ----

std::int64_t MissionFinishUI::ParseTicks(const std::string& text) {
    // Anything but a complete, non-negative number counts as 0: "12x" fails because parsing stops
    // before the end, and a value too large fails by its error code. A 0 lies in the past, so the
    // next check treats the window as over.
    if (text.empty()) return 0;
    std::int64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    if (ec != std::errc() || ptr != end || ticks < 0) {
        engine::Log::Warning("MissionFinishUI: the stored video window end \"" + text +
                             "\" is not a number of ticks; read as 0");
        return 0;
    }
    return ticks;
}

void MissionFinishUI::Load() {
    videoDoubleRewardReset = ParseTicks(SecurePlayerPrefs::GetString(kVideoResetKey, ""));
    videoDoubleRewardAvailable = SecurePlayerPrefs::GetInt(kVideoAvailableKey, 0);
}

void MissionFinishUI::CheckVideoRewardReset() {
    // A window that has ended restores the full number of videos, but no new one begins here; that
    // happens with the next completed video.
    if (videoDoubleRewardReset < Now().Ticks()) {
        videoDoubleRewardAvailable = videoDoubleRewardLimit;
        SecurePlayerPrefs::SetInt(kVideoAvailableKey, videoDoubleRewardAvailable);
    }
    if (RewardVideo) {
        RewardVideo->SetInteractableValue(videoDoubleRewardAvailable > 0 &&
                                          !Settled().videoWatched);
    }
}

void MissionFinishUI::OnClick() {
    AnalyticsManager::CreateEvent("VideoRewards", "Watch Double Reward after Win");
    // Nothing is granted on the click itself; the offer is raised only when the handler calls
    // back.
    Quorvale::Ads::VideoAdHandler::ShowRewardVideo([this] { RewardVideoComplete(); }, this);
}

void MissionFinishUI::RewardVideoComplete() {
    // Despite the event names, the normal offer grows to one and a half times, rounded up: 100
    // gold becomes 150. The premium bars stay as they are.
    NormalGoldReward.CurrentAmountCount =
        static_cast<float>(Ceil15(NormalGoldReward.CurrentAmountCount));
    NormalXpReward.CurrentAmountCount =
        static_cast<float>(Ceil15(NormalXpReward.CurrentAmountCount));
    // The raised amounts are stored so that a reopened screen shows them, and the flag limits the
    // battle to one video.
    if (IsSettled(curData)) {
        StoreOffers();
        Settled().videoWatched = true;
    }
    UpdateRewardText(false, 1.0f, 1.0f, false, false);
    videoDoubleRewardAvailable -= 1;
    SecurePlayerPrefs::SetInt(kVideoAvailableKey, videoDoubleRewardAvailable);
    const engine::DateTime now = Now();
    // The first video after an expired window opens a new one of a day; later ones leave its end
    // alone. Watched at 10:00 and again at 15:00, the count is restored after 10:00 the next day,
    // not 15:00.
    if (videoDoubleRewardReset < now.Ticks()) {
        videoDoubleRewardReset = (now + engine::TimeSpan(1, 0, 0, 0)).Ticks();
        SecurePlayerPrefs::SetString(kVideoResetKey, std::to_string(videoDoubleRewardReset));
    }
    if (RewardVideo) RewardVideo->SetInteractableValue(false);
    LoadInScenes::Instance()->ShowAdvertisement = false;
    AnalyticsManager::CreateEvent("VideoRewards", "Complete Double Reward after Win");
}

// ---- leaving ----

void MissionFinishUI::SaveConvoyAllies() {
    // Called by both ways to the menu before the scene is left, while the allies of the battle can
    // still answer the event.
    if (providers::Provider<IQuestLines>::Get().ConvoySettlementQuestActive())
        EventManager::SaveAllyHealth();
}

void MissionFinishUI::OnPortClick() {
    AnalyticsManager::CreateEvent("VideoRewards", "Watch Fast Travel");
    // The button reaches the port only after a completed video, whereas the back key of a lost
    // battle calls GoToPort directly.
    Quorvale::Ads::VideoAdHandler::ShowRewardVideo([this] { GoToPort(); }, this);
}

void MissionFinishUI::GoToPort() {
    SaveConvoyAllies();
    if (FailType == eFailType::Complete) {
        LoadInScenes::Instance()->ShowAdvertisement = false;
        AnalyticsManager::CreateEvent("VideoRewards", "Complete Fast Travel");
    } else {
        // Travelling to port after a defeat costs the cargo. It is dropped before the menu loads,
        // so the port already sees the loss.
        Account::Instance()->DropInventoryOnDeath();
    }
    LoadInScenes::Instance()->LoadMenu();
}

void MissionFinishUI::OnKeepCargoClick() {
    AnalyticsManager::CreateEvent("VideoRewards", "Watch Keep Cargo after Death");
    Quorvale::Ads::VideoAdHandler::ShowRewardVideo([this] { KeepCargo(); }, this);
}

// Leaves for the port as GoToPort does, except that the cargo is not dropped; that difference is
// what the video pays for.
void MissionFinishUI::KeepCargo() {
    SaveConvoyAllies();
    AnalyticsManager::CreateEvent("VideoRewards", "Complete Keep Cargo after Death");
    LoadInScenes::Instance()->ShowAdvertisement = false;
    LoadInScenes::Instance()->LoadMenu();
}

void MissionFinishUI::OpenShop() {
    // A premium player has nothing to buy here, so the shop stays closed. The menu manager, the
    // opened menu and its pages may each be absent, and then the method simply stops at that
    // point.
    if (IsPremium()) return;
    Quorvale::UI::MenuManager* menus = Quorvale::UI::MenuManager::Instance();
    if (!menus) return;
    Quorvale::UI::MenuInfo* menu = menus->OpenMenu("Global/IAP", false, true);
    if (menu && menu->MenuRect) {
        if (auto* pages = menu->MenuRect->GetComponentInChildren<Quorvale::UI::UISwitchMenu>()) {
            pages->SetSelection(5);
        }
    }
}
