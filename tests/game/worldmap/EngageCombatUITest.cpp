// The world map's encounter dialog as the map's content places it: the strength bar, the cargo
// slots, the ways of escape by kind of chase, the bonus loot's video and the map menus' root.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BuildCheats.h"
#include "content/scenes/MissionMapView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/liveops/ads/AAdsHandler.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/factions/NationsManager.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/view/EngageCombatUI.h"
#if SALTREIGN_CHEATS()
#include "game/worldmap/mapscene/view/EngageCombatCheats.h"
#endif
#include "game/worldmap/mapscene/view/MissionMapUI.h"

namespace engage_combat_ui_test {
namespace {

using Quorvale::Quests::NationsManager;

// A rewarded video that plays until the test ends it.
class HeldVideo : public Quorvale::Ads::AAdsHandler {
public:
    int shows = 0;
    // Ends the video that a show request started, by raising either the completed or the failed
    // event. Since nothing ends by itself, a test can press buttons while the video is still
    // playing.
    void Finish(bool watched) {
        (watched ? OnRewardedVideoAdResultComplete : OnRewardedVideoAdShowFailed).Invoke("");
    }
    void PreloadRewardedVideoAd() override {}
    void PreloadRewardedVideoAd(const std::string&) override {}
    // Both overloads count into the same number, so a test need not know which one the dialog
    // uses.
    void ShowRewardedVideoAds() override { ++shows; }
    void ShowRewardedVideoAds(const std::string&) override { ++shows; }
    // A video is always on offer, so the tests here do not reach the case where none is available.
    bool IsRewardedVideoAvailable() override { return true; }
    bool IsRewardedVideoAvailable(const std::string&) override { return true; }
    void PreloadInterstitialAd() override {}
    void PreloadInterstitialAd(const std::string&) override {}
    void ShowInterstitialAd() override {}
    void ShowInterstitialAd(const std::string&) override {}
    bool IsInterstitialAvailable() override { return false; }
    bool IsInterstitialAvailable(const std::string&) override { return false; }
    void ShowBannerAd(Quorvale::Ads::BannerPosition, const std::string&) override {}
    void HideBannerAd() override {}
    void DestroyBannerAd() override {}
    void Init() override {}
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

class EngageCombatUITest : public ::testing::Test {
protected:
    EngageCombatUITest() {
        // Comes before the rest so that whatever reads or writes data files from here on does so
        // in the temporary folder.
        engine::Paths::SetDataDir(dataDir.path());
        RegisterContentTypes();
        engine::SceneManager::CreateScene("Dialog");
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({1920, 1080});
        canvas->AddComponent<engine::Canvas>();
        content::MissionMapView::PlaceMenus(canvas->transform());
        // Dialog and menu root are looked up by the names that the content gives them in
        // PlaceMenus, so a rename there has to be followed here.
        dialog = engine::GameObject::Find("EngageCombatUI")->GetComponent<EngageCombatUI>();
        root = engine::GameObject::Find("MissionMapUI")->GetComponent<MissionMapUI>();
        // Two different signals: this static event tells the map that a hunt was shaken off, while
        // the dialog's own OnEscapeCombat below is raised when it closes.
        MissionMapEvents::OnEscapePersuitCombat.Add(this, [this] { ++chaseEscapes; });
        dialog->OnEscapeCombat.Add(this, [this] { ++closes; });
        // An asset made in memory, so OnLoaded is called by hand. The cargo test recognises
        // unrevealed goods by comparing their icon with this very sprite.
        hidden = std::make_shared<SpriteAsset>();
        hidden->OnLoaded();
        dialog->spriteHidden = hidden;
    }
    ~EngageCombatUITest() override {
        // The static events hold handlers that capture this fixture, so they are reset while it
        // still exists, and before the engine's own reset.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
        engine.Reset();
    }

    float PlayerPower() { return Account::Instance()->GetPlayerStats(true, true)->PowerLevel(); }
    std::shared_ptr<MissionMap::EnemyShipData> Enemy(float powerOverPlayer = 1.0f) {
        auto enemy = std::make_shared<MissionMap::EnemyShipData>();
        enemy->Name = "Black Gull";
        enemy->Faction = Factions::Pirate;
        enemy->MainShipTypeLevel = std::make_shared<MissionMap::ShipTypeLevel>("Brig", 7);
        // Adding 0.5 makes the cast round to the nearest whole number. The resulting ratio is
        // therefore slightly off the one asked for, which the checks on the bar's colour allow
        // for.
        enemy->TotalPowerLevel = static_cast<int>(powerOverPlayer * PlayerPower() + 0.5f);
        enemy->Experience = 400;
        // Also makes the new record the pending encounter, so each call replaces the one before
        // it.
        PlayerData::CurrentEnemy = enemy;
        return enemy;
    }
    bool Open() const { return dialog->EngageCombatPanel->activeSelf(); }
    bool ChasePanel() const { return dialog->CannotEscapePanel->activeSelf(); }
    HeldVideo* Video() { return engine::GameObject::Create("Ads")->AddComponent<HeldVideo>(); }

    // Declared ahead of the engine harness on purpose: members are built in this order and
    // destroyed in reverse, so the folder is there for as long as the harness is.
    engine::TempFolder dataDir{"engagecombat"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
    EngageCombatUI* dialog = nullptr;
    MissionMapUI* root = nullptr;
    std::shared_ptr<SpriteAsset> hidden;
    int chaseEscapes = 0;
    int closes = 0;
};

// The colour runs evenly between the two ratios and is held at either end. For 1.125 the share of
// red is (1.125 - 0.75) / 0.75 = 0.5. The function is static, so no scene is needed.
TEST(EngageCombatStrength, TheBarRunsFromGreenAtThreeQuartersToRedAtOneAndAHalf) {
    struct Case {
        float ratio;
        engine::Color colour;
    };
    for (const Case& c :
         {Case{0.5f, {0, 1, 0, 1}}, Case{0.75f, {0, 1, 0, 1}}, Case{1.125f, {0.5f, 0.5f, 0, 1}},
          Case{1.5f, {1, 0, 0, 1}}, Case{3.0f, {1, 0, 0, 1}}}) {
        const engine::Color got = EngageCombatUI::StrengthColour(c.ratio * 800.0f, 800.0f);
        EXPECT_NEAR(got.r, c.colour.r, 1e-4f) << c.ratio;
        EXPECT_NEAR(got.g, c.colour.g, 1e-4f) << c.ratio;
        EXPECT_NEAR(got.b, 0.0f, 1e-4f) << c.ratio;
    }
}

TEST_F(EngageCombatUITest, OpeningShowsTheEnemyAgainstThePlayerAndStopsTheMap) {
    ASSERT_GT(PlayerPower(), 0.0f);
    // Set to 1 beforehand, so that the 0 found below must come from opening the dialog.
    engine::Time::SetTimeScale(1.0f);
    dialog->StartCombat(Enemy(1.125f));
    EXPECT_TRUE(Open());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(dialog->ShipNameText->text(), "Black Gull ");
    // One frame passes although the time scale is 0, so the blank must go by frames and not by
    // scaled time.
    engine.Step();
    EXPECT_EQ(dialog->ShipNameText->text(), "Black Gull") << "the blank goes a frame later";
    EXPECT_EQ(dialog->ShipLevelText->text(), "7");
    // The enemy has 1.125 times the player's power, the middle of the range, so red and green are
    // both about a half. A power taken without ship or buffs would shift the colour.
    const engine::Color bar = dialog->CrewSlider->color();
    EXPECT_NEAR(bar.r, 0.5f, 0.01f) << "the player's power with ship and buffs";
    EXPECT_NEAR(bar.g, 0.5f, 0.01f);
    // The bar is full although the enemy is just slightly stronger: the colour tells the strength,
    // not the length.
    EXPECT_EQ(dialog->CrewSlider->fillAmount(), 1.0f);
    EXPECT_EQ(dialog->canvas->sortingOrder(), EngageCombatUI::kFrontSortingOrder);
    // The back key reaches the dialog through this registration, which closing or starting the
    // battle has to remove again.
    EXPECT_TRUE(EscapeHandler::Instance()->IsRegistered(EngageCombatUI::kEscapePriority, dialog));
}

TEST_F(EngageCombatUITest, FiveSlotsShowTheCargoRevealingTheFirstAndTheQuestsGoods) {
    // A quest collects Tar.
    QuestManager::Quests.push_back(std::make_shared<Quest>(
        ::QuestType::Collect, 1000u, Factions::None, ItemType::Tar, LocationID::None, 0u,
        ItemType::None, 0u, InventoryType::HubInventory, 0u));
    // Called after the quest is added and before the dialog opens, so that Tar already counts as
    // wanted when the slots are filled.
    QuestManager::HandleRequirements();
    auto enemy = Enemy();
    // Seven entries for five slots: Wine and Sugar are not shown. The empty entry keeps its place,
    // so the second slot stays hidden and Tar does not move up into it.
    for (auto [type, amount] : std::vector<std::pair<ItemType, int>>{{ItemType::Rum, 11},
                                                                     {ItemType::None, 0},
                                                                     {ItemType::Tar, 13},
                                                                     {ItemType::Silk, 14},
                                                                     {ItemType::Iron, 15},
                                                                     {ItemType::Wine, 16},
                                                                     {ItemType::Sugar, 17}})
        enemy->Cargo.push_back(std::make_shared<InventoryItem>(type, amount));
    dialog->StartCombat(enemy);

    struct Slot {
        bool shown, revealed, quest;
        const char* amount;
    };
    // Slot 0 is revealed for being first and slot 2 for the quest. Silk and Iron show their
    // amounts but keep the hidden icon.
    const Slot want[] = {{true, true, false, "11"},
                         {false, false, false, ""},
                         {true, true, true, "13"},
                         {true, false, false, "14"},
                         {true, false, false, "15"}};
    // The rows of want must match MAX_LOOT_UI; a larger constant needs more rows here.
    for (int i = 0; i < EngageCombatUI::MAX_LOOT_UI; ++i) {
        const EngageCombatSlotUI* slot = dialog->LootUI[static_cast<std::size_t>(i)].Get();
        ASSERT_NE(slot, nullptr);
        const Slot& w = want[i];
        EXPECT_EQ(slot->gameObject()->activeSelf(), w.shown) << i;
        // What a hidden slot still holds in its icon and text does not matter.
        if (!w.shown) continue;
        EXPECT_EQ(slot->Icon->sprite() == hidden->Sprite(), !w.revealed) << i;
        EXPECT_EQ(slot->QuestMarker->activeSelf(), w.quest) << i;
        EXPECT_EQ(slot->Amount->text(), w.amount) << i;
    }
}

TEST_F(EngageCombatUITest, EscapeDependsOnTheChase) {
    enum class Chase { None, Hunt, Persistent };
    // Bribe and PoorBribe press the same button and differ in the gems the account holds
    // beforehand.
    enum class Way { Escape, BackKey, Video, Bribe, PoorBribe, Abandon };
    struct Case {
        const char* name;
        Chase chase;
        std::vector<Way> ways;
        bool closed, chasePanel;
        int chaseEscapes, gemsPaid;
    };
    // A hunt needs the Escape press first, since that is what brings up the panel with the video
    // and the bribe. Only those two ways raise the chase's escape event; abandoning a convoy
    // closes the dialog without it.
    const std::vector<Case> cases = {
        {"plain escape", Chase::None, {Way::Escape}, true, false, 0, 0},
        {"plain back key", Chase::None, {Way::BackKey}, true, false, 0, 0},
        {"a hunt cannot simply be escaped", Chase::Hunt, {Way::Escape}, false, true, 0, 0},
        {"a hunt escaped by video", Chase::Hunt, {Way::Escape, Way::Video}, true, false, 1, 0},
        {"a hunt escaped by bribe", Chase::Hunt, {Way::Escape, Way::Bribe}, true, false, 1, 10},
        {"too few gems", Chase::Hunt, {Way::Escape, Way::PoorBribe}, false, true, 0, 0},
        {"a persistent chase: escape", Chase::Persistent, {Way::Escape}, false, false, 0, 0},
        {"a persistent chase: back key", Chase::Persistent, {Way::BackKey}, false, false, 0, 0},
        {"abandoning the convoy", Chase::Persistent, {Way::Abandon}, true, false, 0, 0},
        {"abandoning without a convoy", Chase::None, {Way::Abandon}, false, false, 0, 0},
    };
    HeldVideo* video = Video();
    Account* account = Account::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because a paid bribe leaves the nation at 0.4.
        NationsManager::SetAffinity(Factions::Pirate, 0.3f);
        // The kind of chase is announced before the dialog opens, since the window and the button
        // checked right after opening depend on it.
        if (c.chase == Chase::Hunt) MissionMapEvents::SetPersuitCombat();
        if (c.chase == Chase::Persistent) MissionMapEvents::SetPersistantCombat();
        dialog->StartCombat(Enemy());
        EXPECT_EQ(dialog->EnemyAttackWindow->gameObject()->activeSelf(), c.chase != Chase::None);
        EXPECT_EQ(dialog->EscapeButton->gameObject()->activeSelf(), c.chase != Chase::Persistent);
        // Zeroed after opening, because the clean-up at the end of the previous case may have
        // closed the dialog and been counted.
        chaseEscapes = closes = 0;
        int gems = 0;
        for (Way way : c.ways) {
            switch (way) {
                case Way::Escape:
                    dialog->OnEscapeClick();
                    break;
                case Way::BackKey:
                    EscapeHandler::Instance()->HandleEscapePress();
                    break;
                case Way::Video:
                    // The click merely starts the video; the way out opens when it has been
                    // watched to its end.
                    dialog->OnWatchAdToEscapeClick();
                    video->Finish(true);
                    break;
                case Way::Bribe:
                case Way::PoorBribe:
                    // The price is 10 gems: 25 fall to 15, while 5 are too few and stay untouched.
                    // The difference between before and after is what gems holds in the end.
                    account->SetIAPCurrency(way == Way::Bribe ? 25 : 5);
                    gems = account->IAPCurrency();
                    dialog->OnEscapeBribeClick();
                    gems -= account->IAPCurrency();
                    break;
                case Way::Abandon:
                    MissionMapEvents::AbandonConvoyQuest();
                    break;
            }
        }
        EXPECT_EQ(!Open(), c.closed);
        // Exactly one close event, so a way out that closed the dialog twice would fail here.
        EXPECT_EQ(closes, c.closed ? 1 : 0);
        EXPECT_EQ(ChasePanel(), c.chasePanel);
        EXPECT_EQ(chaseEscapes, c.chaseEscapes);
        EXPECT_EQ(gems, c.gemsPaid);
        EXPECT_NEAR(NationsManager::GetAffinity(Factions::Pirate, 0.5f), c.gemsPaid ? 0.4f : 0.3f,
                    1e-5f)
            << "a bribe befriends the nation by a tenth";
        if (c.closed) {
            EXPECT_FALSE(dialog->EnemyAttackWindow->gameObject()->activeSelf());
            EXPECT_TRUE(dialog->EscapeButton->gameObject()->activeSelf());
            // Closing must clear all three chase flags, or the next plain encounter would open as
            // a chase.
            EXPECT_FALSE(dialog->cantEscape() || dialog->enemyPersuit() ||
                         dialog->persistantPersuit());
            EXPECT_FALSE(
                EscapeHandler::Instance()->IsRegistered(EngageCombatUI::kEscapePriority, dialog));
        }
        // The next case starts from a closed dialog without a chase.
        if (dialog->persistantPersuit()) MissionMapEvents::AbandonConvoyQuest();
        // Whatever is still open now is a hunt or an encounter without a chase, and the video
        // closes both. A convoy's chase had to be abandoned first.
        if (Open()) {
            dialog->OnWatchAdToEscapeClick();
            video->Finish(true);
        }
        // An assertion that ends the test, because the cases share one dialog and a leftover open
        // one would spoil those after it.
        ASSERT_FALSE(Open());
    }
}

TEST_F(EngageCombatUITest, TheBonusVideoStartsOnceAndAFailureMakesItUsableAgain) {
    HeldVideo* video = Video();
    dialog->StartCombat(Enemy());
    dialog->OnUnlockLootClick();
    dialog->OnUnlockLootClick();
    EXPECT_EQ(video->shows, 1) << "a second press while the video plays starts nothing";
    // The failed video must leave everything as before the press: no bonus, the loot locked and
    // the button still visible.
    video->Finish(false);
    EXPECT_FALSE(dialog->lootUnlocked());
    EXPECT_EQ(PlayerData::BonusLoot, nullptr);
    EXPECT_TRUE(dialog->UnlockLootButton->gameObject()->activeSelf());

    // A second show proves that the failure also cleared the state which had blocked the repeated
    // press.
    dialog->OnUnlockLootClick();
    EXPECT_EQ(video->shows, 2);
    video->Finish(true);
    ASSERT_NE(PlayerData::BonusLoot, nullptr) << "the battle's spoils take the bonus";
    // The goods are not fixed by the test, so it asks merely for a real kind and for a label that
    // agrees with the amount, rounded to the nearest whole number.
    EXPECT_NE(PlayerData::BonusLoot->Type, ItemType::None);
    EXPECT_EQ(dialog->BonusAmount->text(),
              std::to_string(std::lround(PlayerData::BonusLoot->Amount)));
    EXPECT_TRUE(dialog->BonusAmount->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->UnlockLootButton->gameObject()->activeSelf());
    EXPECT_TRUE(dialog->UnlockLootDisabled->activeSelf());
    EXPECT_FALSE(dialog->BonusGlow->gameObject()->activeSelf());

    // An escape gives the bonus up.
    dialog->OnEscapeClick();
    // The bonus lies in PlayerData, outside the dialog, so closing alone would leave it for the
    // next battle to pay out.
    EXPECT_EQ(PlayerData::BonusLoot, nullptr);
    EXPECT_FALSE(dialog->lootUnlocked());
}

TEST_F(EngageCombatUITest, TheMapsEncountersOpenTheDialogAndItsChoicesReachTheMap) {
    int opened = 0, closedMenus = 0;
    MissionMapEvents::OnOpenMenu.Add(this, [&] { ++opened; });
    MissionMapEvents::OnCloseMenu.Add(this, [&] { ++closedMenus; });
    // Goes through the map's static event instead of calling the dialog, which tests the wiring
    // between the two. The menu must be announced as opened once.
    MissionMapEvents::StartCombatData(Enemy());
    EXPECT_TRUE(Open());
    EXPECT_EQ(opened, 1);
    dialog->OnEscapeClick();
    EXPECT_EQ(closedMenus, 1) << "an escape closes the map's menu";

    int fights = 0;
    dialog->OnEngageCombat.Add(this, [&] { ++fights; });
    // The escape above has closed the dialog, so this encounter opens it anew and the count goes
    // to 2.
    MissionMapEvents::StartCombatData(Enemy());
    EXPECT_EQ(opened, 2);
    dialog->OnBattleClick();
    EXPECT_EQ(fights, 1);
    // Opening had stopped the time; had it stayed at 0, the battle would start frozen.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the battle is loaded at full speed";
    // Otherwise the back key could still reach the dialog once the battle has begun.
    EXPECT_FALSE(EscapeHandler::Instance()->IsRegistered(EngageCombatUI::kEscapePriority, dialog));
}

#if SALTREIGN_CHEATS()
// With the switch on, the battle button settles the encounter at once: it pays, closes the dialog
// and the map's menu, and does not raise OnEngageCombat.
TEST_F(EngageCombatUITest, TheTestSwitchPaysABoardedVictoryWithoutABattle) {
    auto enemy = Enemy();
    enemy->GoldReward = std::make_shared<InventoryItem>(ItemType::None, 100);
    Account* account = Account::Instance();
    const int gold = account->HardCurrency();
    int fights = 0, closedMenus = 0;
    dialog->OnEngageCombat.Add(this, [&] { ++fights; });
    MissionMapEvents::OnCloseMenu.Add(this, [&] { ++closedMenus; });
    dialog->StartCombat(enemy);
    EngageCombatCheats::SkipCombat = true;
    dialog->OnBattleClick();
    // The switch is static, so it is turned off straight after the click; left on, it would make
    // later tests skip their battles.
    EngageCombatCheats::SkipCombat = false;
    EXPECT_EQ(fights, 0);
    EXPECT_EQ(closedMenus, 1);
    EXPECT_FALSE(Open());
    // A victory pays one and a half times the gold reward, 1.5 x 100 = 150.
    EXPECT_EQ(account->HardCurrency(), gold + 150) << "the boarded victory's gold";
}
#endif

}  // namespace
}  // namespace engage_combat_ui_test
