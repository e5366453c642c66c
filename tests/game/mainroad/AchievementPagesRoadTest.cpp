// The achievement screens on the road: the first battle's kills reach a level of the
// destroyer's achievement and its banner slides in once; back in the harbour the quest board's
// badge is lit, its achievement page claims the level by touch, and the badge goes out.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/HubQuests.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/economy/achievements/AchievementCompletedUI.h"
#include "game/economy/achievements/AchievementManager.h"
#include "game/economy/achievements/AchievementNotificationUI.h"
#include "game/ships/control/Player.h"
#include "tests/game/mainroad/RoadBattle.h"
#include "tests/game/mainroad/RoadBroadsides.h"
#include "tests/game/mainroad/RoadHarbour.h"

namespace achievement_pages_road_test {
namespace {

using Quorvale::Achievements::AchievementCompletedUI;
using Quorvale::Achievements::AchievementManager;

class AchievementPagesRoadTest : public road::RoadBattle {
protected:
    // Looks the banner host up through the manager on each call and gives null when there is no
    // manager, so no pointer is held across a change of scene.
    static AchievementCompletedUI* Banners() {
        AchievementManager* manager = AchievementManager::UnSafeInstance();
        return manager ? manager->gameObject()->GetComponentInChildren<AchievementCompletedUI>()
                       : nullptr;
    }
    // Steps `frames`, counting the banners that come into view with the destroyer's title.
    void WatchBanners(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            AchievementCompletedUI* host = Banners();
            bool shown = false;
            if (host) {
                for (const auto& info : host->_UIElementInfoList) {
                    // An entry may have no banner object yet, or one that is hidden or has no
                    // title field, so each is checked before the text is read. Banners of other
                    // achievements are passed over by the title.
                    if (info.Instantiate && info.Instantiate->gameObject()->activeInHierarchy() &&
                        info.Instantiate->TitleText &&
                        info.Instantiate->TitleText->text() == title) {
                        shown = true;
                    }
                }
            }
            // Counts the change from hidden to shown, not the frames: a banner in view for 60
            // steps adds one. The last state is kept in the fixture, so a banner still in view
            // when one watch ends is not counted again by the next.
            if (shown && !bannerShown) ++banners;
            bannerShown = shown;
        }
    }

    // Has to be set before WatchBanners is called, since a banner is recognised by this text.
    std::string title;
    int banners = 0;
    bool bannerShown = false;
};

TEST_F(AchievementPagesRoadTest, ABattlesKillsLightTheBoardsBadgeAndItsPageClaimsTheLevel) {
    StartBattle();
    // Makes sure that no achievement can be claimed beforehand; otherwise the badge could be lit
    // by something other than this battle.
    for (const auto& other : AchievementManager::Instance()->_achievementConditions.value())
        ASSERT_FALSE(other->CanClaim()) << other->AchievementId << ": a new captain has none";
    auto record = AchievementManager::GetAchievementCondition("DestroyShips");
    ASSERT_NE(record, nullptr);
    ASSERT_NE(Banners(), nullptr) << "the banners come with the achievement manager";
    // A captain two sinkings short of the first level.
    record->SetCurrentAmount(record->MaxAmount() - content::Battle::kEncounterShips);
    title = record->AchievementData->Title();
    engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(ship, nullptr);
    // The amount was set short of the level by the number of ships in the encounter, so sinking
    // the whole encounter reaches it exactly and CanClaim turns true.
    ASSERT_TRUE(road::SinkByBroadsides(finger, engine, ship->GetComponent<Player>(), Afloat));
    ASSERT_TRUE(record->CanClaim());
    // 240 steps, enough for the banner to come in and for a wrongly repeated one to be noticed.
    WatchBanners(30 * 8);
    EXPECT_EQ(banners, 1) << "the level's banner slid in once";

    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    WatchBanners(30 * 2);
    EXPECT_EQ(banners, 1) << "no second banner in the harbour";
    // The badge may light some steps after the harbour is entered, so it is waited for, up to 90
    // steps.
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("AchievementBadge") != nullptr; }, 30 * 3))
        << "the quest board's badge is lit";

    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "QuestBoardButton", 30));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "AchievementsTab", 15));
    ASSERT_TRUE(road::Finger::Shown("AchievementCard0") != nullptr);
    // Read after the battle and right before the claim, so gold earned by fighting does not pass
    // for the level's reward.
    const int gold = Account::Instance()->HardCurrency();
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "AchievementCard0Claim", 5));
    finger.Tap("AchievementCard0Claim");  // a second press while the claim runs
    // The record is fetched anew on each step instead of using the pointer taken before the
    // harbour was loaded.
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            return AchievementManager::GetAchievementCondition("DestroyShips")->CurrentStar == 1;
        },
        30 * 5))
        << "the first level was claimed";
    // Another 60 steps give the second press time to take effect. Were it accepted, CurrentStar
    // would no longer be 1.
    engine.Step(30 * 2);
    EXPECT_EQ(AchievementManager::GetAchievementCondition("DestroyShips")->CurrentStar, 1)
        << "claimed once";
    EXPECT_GT(Account::Instance()->HardCurrency(), gold) << "the level's gold was paid";
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "Close", 15));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 3));
    // The board's button must be in view first. Without this, the missing badge below could simply
    // mean that the harbour menu is not shown.
    ASSERT_NE(road::Finger::Shown("QuestBoardButton"), nullptr);
    EXPECT_EQ(road::Finger::Shown("AchievementBadge"), nullptr) << "nothing left to claim";
    auto board =
        engine::Resources::Load<Quorvale::Hub::MenuBaseData>(content::HubQuests::kQuestBoard);
    ASSERT_NE(board, nullptr);
    // Asks the rule behind the badge directly, with the board's own data, so the dark badge is
    // backed by there being nothing to claim.
    EXPECT_FALSE(Quorvale::Achievements::HasClaimableAchievement(*board));
}

}  // namespace
}  // namespace achievement_pages_road_test
