// The older daily reward: one advance per calendar day (dates compared across years), the
// restarts after an absence and after the last day, the card states, the card tap's checks and
// an unreadable saved date.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/scenes/DailyRewards.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/io/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/daily/DailyCard.h"
#include "game/economy/daily/DailyRewardService.h"
#include "game/foundation/core/Providers.h"
#include "game/hub/api/IHub.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/engine/io/LoopbackServer.h"
#include "tests/game/economy/EconomyFixture.h"

namespace older_daily_reward_test {
namespace {

using namespace Quorvale::GamerServices::DailyReward;

// The model and service outlive each start, but what carries progress from one start to the next
// is the saved day and date, as after a real restart of the game.
class OlderDailyRewardTest : public economy_test::EconomyTest {
protected:
    // One start of the set at local time `now`.
    int Start(engine::DateTime now, int days = 7, bool absence = true, bool afterMax = true) {
        // A fresh model drops what earlier starts left in memory, so the day returned can come
        // only from saved values.
        model = DailyRewardModel();
        DailyRewardController controller;
        controller.model = &model;
        controller.service = &service;
        // The time is captured by value, so the clock stands still for the whole start.
        controller.Clock = [now] { return now; };
        // The controller is initialised first because it gives the model its number of days, which
        // the model's own Init needs.
        controller.Init(days, absence, afterMax);
        model.Init();
        return model.CurrentDay;
    }
    // Days count from 1, hence the subtraction: day 100 of 2026 is 10 April, at 09:00.
    static engine::DateTime DayOfYear(int year, int day) {
        return engine::DateTime(year, 1, 1, 9, 0, 0).AddDays(day - 1);
    }

    DailyRewardModel model;
    DailyRewardService service;
};

TEST_F(OlderDailyRewardTest, OneAdvanceADayAndTheRestarts) {
    EXPECT_EQ(Start(DayOfYear(2026, 100)), 1) << "the first start rewards at once";
    // Five hours later is 14:00 on the same date, so the day must not advance again.
    EXPECT_EQ(Start(DayOfYear(2026, 100).AddHours(5)), 1) << "the same day advances once";
    EXPECT_EQ(Start(DayOfYear(2026, 101)), 2);
    // The last rewarded date is day 101, so day 102 was missed. The restart goes to 0, not to 1,
    // and is saved.
    EXPECT_EQ(Start(DayOfYear(2026, 103)), 0) << "two days away: the cycle restarts";
    EXPECT_EQ(service.LoadCurrentDay(), 0);

    struct Case {
        engine::DateTime last, now;
        int day;
    };
    // Each case starts from a saved day 2, so 3 means an advance and 0 a restart. In the last one
    // ten hours cross New Year: dates must be compared as dates, since day numbers alone would go
    // from 365 to 1.
    const Case cases[] = {
        {DayOfYear(2026, 100), DayOfYear(2026, 101), 3},
        {DayOfYear(2026, 100), DayOfYear(2026, 102), 0},
        {engine::DateTime(2026, 12, 31, 22, 0, 0), engine::DateTime(2027, 1, 1, 8, 0, 0), 3},
    };
    for (const Case& c : cases) {
        // Both values are written anew, because the start in the previous case changed them.
        service.SaveCurrentDay(2);
        service.SaveLastRewardedDay(c.last);
        EXPECT_EQ(Start(c.now), c.day) << DailyRewardService::FormatDate(c.now);
    }

    // The seventh advance restarts and saves day 0; the number of days and settings stay.
    service.SaveCurrentDay(6);
    service.SaveLastRewardedDay(DayOfYear(2026, 200));
    // 6 + 1 reaches the 7 days, so the cycle returns to 0.
    EXPECT_EQ(Start(DayOfYear(2026, 201)), 0);
    EXPECT_EQ(service.LoadCurrentDay(), 0);
    // A restart clears the progress only; losing these values would change how later days are
    // counted.
    EXPECT_EQ(model.MaxDays, 7);
    EXPECT_TRUE(model.ResetAfterAbscence);
    EXPECT_TRUE(model.ResetAfterMaxDays);
}

TEST_F(OlderDailyRewardTest, TheSavedDateAndAnUnreadableOne) {
    service.SaveLastRewardedDay(engine::DateTime(2026, 3, 4, 5, 6, 7));
    // Day before month: this is 4 March, not 3 April.
    EXPECT_EQ(engine::PlayerPrefs::GetString(DailyRewardService::LAST_REWARDED_TIME_PREFIX),
              "04/03/2026 05:06:07");
    EXPECT_EQ(service.LoadLastRewardedDay(), engine::DateTime(2026, 3, 4, 5, 6, 7));
    // The three fail in different ways: no date at all, a day that February lacks, and an hour
    // past 23. Each must give the minimum date rather than an error or a rolled-over value.
    for (const char* bad : {"yesterday", "31/02/2026 10:00:00", "04/03/2026 25:00:00"}) {
        engine::PlayerPrefs::SetString(DailyRewardService::LAST_REWARDED_TIME_PREFIX, bad);
        EXPECT_EQ(service.LoadLastRewardedDay(), engine::DateTime::MinValue()) << bad;
    }
    // A day reached but never rewarded by a readable time does not advance.
    service.SaveCurrentDay(2);
    // The unreadable date left by the loop loads as the minimum, far more than a day ago, yet the
    // day stays 2: it neither advances nor restarts.
    EXPECT_EQ(Start(DayOfYear(2026, 50)), 2);
}

TEST_F(OlderDailyRewardTest, CardsShowAndPayOnlyReachedDaysOnce) {
    model.MaxDays = 7;
    // Three days reached means cards 0 to 2, since cards count from 0; claiming card 0 leaves two
    // waiting.
    model.CurrentDay = 3;
    model.ClaimReward(0);
    DailyRewardUI& view = *engine::GameObject::Create("Cards")->AddComponent<DailyRewardUI>();
    view.model = &model;
    view.Rewards = std::vector<RewardModel>(7);
    for (auto& r : view.Rewards) {
        r.RewardType = RewardType::Gold;
        r.Amount = 100;
    }
    // In this older set Unlocked means already collected and Current means reached and waiting, so
    // several cards can be Current at once.
    const std::vector<RewardState> expected = {
        RewardState::Unlocked, RewardState::Current, RewardState::Current, RewardState::Locked,
        RewardState::Locked,   RewardState::Locked,  RewardState::Locked};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(view.CardState(i), expected[static_cast<std::size_t>(i)]);

    const int gold = account->HardCurrency();
    EXPECT_FALSE(view.OnClick(0)) << "collected";
    EXPECT_FALSE(view.OnClick(3)) << "not reached";
    EXPECT_FALSE(view.OnClick(9)) << "no such card";
    EXPECT_TRUE(view.OnClick(1));
    EXPECT_FALSE(view.OnClick(1)) << "once";
    // Five taps, one payment: the balance rises by a single 100.
    EXPECT_EQ(account->HardCurrency(), gold + 100);
    EXPECT_EQ(view.CardState(1), RewardState::Unlocked);

    // A ship day goes through the shipyard: the ship as the catalogue has it, then shown bought.
    struct Shipyard : IHub {
        // Records each request and adds " full" when a fully upgraded ship is asked for, so the
        // plain "Brig" expected later also proves that the flag was false.
        bool UnlockShip(const std::string& ship, bool fullyUpgraded) override {
            unlocked.push_back(ship + (fullyUpgraded ? " full" : ""));
            return ship == "Brig";
        }
        void RefreshShipyard(const std::string& ship) override { shown.push_back(ship); }
        std::vector<std::string> unlocked, shown;
    };
    auto provider = std::make_unique<Shipyard>();
    // The reference is taken before the pointer is moved into the provider, which owns the
    // shipyard from then on; it is needed to read the recorded calls.
    Shipyard& shipyard = *provider;
    providers::Provider<IHub>::Install(std::move(provider));
    // Card 2 is still uncollected, so its reward can be turned into a ship and claimed.
    view.Rewards[2].RewardType = RewardType::Ship1;
    view.Rewards[2].ShipName = "Brig";
    EXPECT_TRUE(view.OnClick(2));
    EXPECT_EQ(shipyard.unlocked, std::vector<std::string>{"Brig"});
    EXPECT_EQ(shipyard.shown, std::vector<std::string>{"Brig"});

    // The claim flags are saved and read back.
    DailyRewardModel again;
    // The number of days is set before Init, which reads back the claim flags for that many cards.
    again.MaxDays = 7;
    again.Init();
    EXPECT_TRUE(again.RewardClaimed(0));
    // The ship claim was saved as well, not only the one made directly on the model.
    EXPECT_TRUE(again.RewardClaimed(2));
    EXPECT_FALSE(again.RewardClaimed(3));
}

// The game's older set: the mediator builds it on the row of cards, the first start reaches
// day 1, card 1 shows its texts and collects its gold once, and the menu closes 2 s later.
TEST_F(OlderDailyRewardTest, TheGamesRowOfCardsCollectsTheDayReachedAndClosesItsMenu) {
    // The clock is static and must be set before the menu opens, since the first start reads it.
    DailyRewardMediator::Clock = [] { return DayOfYear(2026, 40); };
    auto* menus = engine::GameObject::Create("Menus")->AddComponent<Quorvale::UI::MenuManager>();
    auto record = std::make_shared<Quorvale::UI::MenuInfo>();
    record->Id = content::DailyRewards::kOlderMenu;
    record->Name = record->Id;
    record->MenuRect = engine::Object::Instantiate(
        engine::Templates::Find(content::DailyRewards::kOlderCards), menus->transform());
    menus->Menus.push_back(record);
    // A frame passes before the menu is opened, so that the new manager and its record have
    // started.
    engine::Engine::Frame(0.1f);
    menus->OpenMenu(record->Id, true, true);
    engine::Engine::Frame(0.1f);
    auto* view = record->MenuRect->GetComponent<DailyRewardUI>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->dailyCards.size(), 7u);
    // The fixture's service reads the same saved day that the game's own objects wrote.
    EXPECT_EQ(service.LoadCurrentDay(), 1) << "the first start reaches day 1 and saves it";

    // Joins the letters of the active looks, so a result of one letter also proves that the other
    // two are hidden.
    auto looks = [&](std::size_t i) {
        Quorvale::UI::DailyCard* card = view->dailyCards[i].Get();
        return std::string(card->LockedCard->activeSelf() ? "L" : "") +
               (card->CurrentCard->activeSelf() ? "C" : "") +
               (card->UnlockedCard->activeSelf() ? "U" : "");
    };
    EXPECT_EQ(looks(0), "C");
    for (std::size_t i = 1; i < 7; ++i) EXPECT_EQ(looks(i), "L") << i;
    Quorvale::UI::DailyCard* first = view->dailyCards[0].Get();
    ASSERT_EQ(first->CardExpression.size(), 3u);
    EXPECT_EQ(first->CardExpression[0].PageText->text(), "Day 1");
    EXPECT_EQ(first->CardExpression[1].PageText->text(), "Gold");
    EXPECT_EQ(first->CardExpression[2].PageText->text(), "100");

    const int gold = account->HardCurrency();
    // Goes through the button itself, which also proves that the card is wired to its view.
    first->CurrentButton->onClick.Invoke();
    EXPECT_EQ(account->HardCurrency(), gold + 100);
    EXPECT_EQ(looks(0), "U");
    // Calls the card directly, past the button's own state, so the refusal must come from the
    // claim check.
    first->ButtonClick();  // a second tap pays nothing
    EXPECT_EQ(account->HardCurrency(), gold + 100);
    engine::Engine::Frame(1.5f);
    EXPECT_EQ(menus->CurrentMenuName(), content::DailyRewards::kOlderMenu);
    // 1.5 + 0.6 = 2.1 s after the claim, just past the 2 s delay.
    engine::Engine::Frame(0.6f);
    EXPECT_NE(menus->CurrentMenuName(), content::DailyRewards::kOlderMenu)
        << "every reached day is collected: the menu closes";
}

// The opener shows the menu 2 s after it starts only while the day's card waits, never in the
// tutorial.
TEST_F(OlderDailyRewardTest, TheOpenerShowsTheMenuOnlyForAnUncollectedDayOutsideTheTutorial) {
    struct Case {
        bool collected, tutorial, opens;
    };
    for (const Case& c :
         {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        // The claim flags live in the secure store under their own key, so both stores are cleared
        // for the next case.
        engine::PlayerPrefs::DeleteAll();
        SecurePlayerPrefs::DeleteKey(DailyRewardModel::kClaimedKey);
        DailyRewardModel claims;
        claims.MaxDays = 7;
        claims.Init();
        // The claim is saved before the opener exists, so the opener meets a day that is already
        // collected.
        if (c.collected) claims.ClaimReward(0);
        Quorvale::Analytics::AnalyticsManager::IsTutorial = c.tutorial;
        DailyRewardMediator::Clock = [] { return DayOfYear(2026, 40); };
        auto* menus =
            engine::GameObject::Create("Menus")->AddComponent<Quorvale::UI::MenuManager>();
        auto record = std::make_shared<Quorvale::UI::MenuInfo>();
        record->Id = content::DailyRewards::kOlderMenu;
        record->Name = record->Id;
        record->MenuRect = engine::GameObject::Create("Older", menus->transform());
        // The menu starts hidden, so only the opener can make it the current one.
        record->MenuRect->SetActive(false);
        menus->Menus.push_back(record);
        engine::GameObject* opener = engine::Object::Instantiate(
            engine::Templates::Find(content::DailyRewards::kOlderMessage));
        engine::Engine::Frame(1.9f);
        EXPECT_NE(menus->CurrentMenuName(), record->Id) << "not before 2 s";
        // 2.1 s in total, just past the delay, so the menu either opens now or was held back.
        engine::Engine::Frame(0.2f);
        EXPECT_EQ(menus->CurrentMenuName() == record->Id, c.opens)
            << c.collected << " " << c.tutorial;
        // The flag is static; left true, it would turn later tests into tutorial runs.
        Quorvale::Analytics::AnalyticsManager::IsTutorial = false;
        // Destroyed at once, so that neither the opener nor its menu manager is still there when
        // the next case creates its own.
        engine::Object::DestroyImmediate(opener);
        engine::Object::DestroyImmediate(menus->gameObject());
    }
}

// The connectivity probe reads at most 80 characters of a page that answers 200 to 298, and
// answers true only when they carry the marker.
TEST_F(OlderDailyRewardTest, TheConnectivityProbeReadsTheFirst80CharactersOfAGoodAnswer) {
    struct Case {
        const char* status;
        std::string body;
        bool connected;
    };
    // 298 is the last status accepted. In the last case the marker starts at character 91, beyond
    // the 80 that are read, so a good status alone is not enough.
    const Case cases[] = {
        {"200 OK", "<html itemtype=\"http://schema.org/WebPage\">", true},
        {"298 Odd", "<html itemtype=\"http://schema.org/WebPage\">", true},
        {"299 Odd", "<html itemtype=\"http://schema.org/WebPage\">", false},
        {"404 Not Found", "schema.org", false},
        {"200 OK", std::string(90, 'x') + "schema.org", false},
    };
    // A copy of the shared settings, put back at the end so that later tests do not probe a server
    // that is gone.
    const engine::Settings original = engine::Settings::Shared();
    for (const Case& c : cases) {
        testing_io::LoopbackServer server([&c](int fd) {
            std::string line;
            // Reads the request up to the blank line that ends its headers before answering.
            while (testing_io::LoopbackServer::ReadLine(fd, line) && !line.empty()) {
            }
            testing_io::LoopbackServer::SendAll(
                fd, std::string("HTTP/1.1 ") + c.status + "\r\nContent-Length: " +
                        std::to_string(c.body.size()) + "\r\nConnection: close\r\n\r\n" + c.body);
        });
        engine::Settings settings = engine::Settings::Shared();
        // The port is known only once the server runs, so the address is built after it.
        const std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/";
        settings.Set("network.probe_url", url);
        settings.Set("network.probe_marker", "schema.org");
        engine::Settings::SetShared(settings);
        EXPECT_EQ(service.CheckInternetConnectivity(), c.connected) << c.status << " " << c.body;
        if (c.connected) {
            const std::string page = DailyRewardService::GetHtmlFromUrl(url);
            // The text has the buffer's full length whatever the page holds: this body has 43
            // characters, and 37 of padding follow.
            EXPECT_EQ(page.size(), 80u) << "padded to the buffer";
            EXPECT_EQ(page.substr(0, c.body.size()), c.body);
        }
    }
    engine::Settings::SetShared(original);
    // Without an address the result is empty text, not a padded buffer.
    EXPECT_EQ(DailyRewardService::GetHtmlFromUrl(""), "");
}

}  // namespace
}  // namespace older_daily_reward_test
