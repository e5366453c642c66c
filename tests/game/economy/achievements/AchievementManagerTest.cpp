// The achievement records and their manager: the saved form, the fresh profile and the daily
// set on a test clock, claiming star by star, completion across a restart, the remote
// switches, the scene hooks, and the faults the manager mends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/serial/Json.h"
#include "engine/serial/TypeRegistry.h"
#include "game/foundation/events/EconomyEvents.h"
#include "game/liveops/config/RemoteConfig.h"
#include "tests/game/economy/achievements/AchievementsFixture.h"

namespace achievements_test::achievement_manager_test {
namespace {

using Quorvale::RemoteConfig::RemoteConfig;

// A `min` above 0 makes the target a draw: Kills(10, 5) gives one from 5 to 9, while Kills(10) is
// a fixed target of 10.
std::shared_ptr<AchievementConditionData> Kills(int max, int min = 0) {
    auto data = std::make_shared<KillAchievementData>();
    data->UseRandomAmount = min > 0;
    data->MinKills = min;
    data->MaxKills = max;
    return data;
}

// The kinds are registered by hand here because this test makes no manager. Each name goes through
// the JSON reader and back through the registry, so both directions of the lookup are covered.
TEST_F(AchievementsTest, EveryKindIsInTheRegistryUnderItsFullName) {
    RegisterAchievementKinds();
    const char* kinds[] = {
        "BeaconsPresentsCondition",
        "BuyAmmoCondition",
        "BuyShipCondition",
        "CollectUpgradeCardsCondition",
        "CollectingResourcesCondition",
        "CompleteAchievementsCondition",
        "CompleteAllAchievementsDailyCondition",
        "CompleteQuestCondition",
        "CompleteSettlementQuestsCondition",
        "DailySpinCondition",
        "DashCondition",
        "DestroyLegendaryShipCondition",
        "DestroyShipWithMortarCondition",
        "KillCondition",
        "MoneyTradingCondition",
        "OpenChristmasTreePresentCondition",
        "OpenTreasureChestCondition",
        "PlayEndlessCondition",
        "ReferToFriendCondition",
        "TravelingMerchantPurchaseCondition",
        "UpgradeBuildingsCondition",
    };
    for (const char* kind : kinds) {
        // The registry's name is the namespace and the class only. The library after the comma
        // belongs to the saved form, and the lookup below must give the name without it.
        const std::string name = std::string("Quorvale.Achievements.") + kind;
        // What the save store holds names the class with its library; the record read back is
        // of that class.
        auto list = engine::serial::FromJsonText<AchievementConditionList>(
            "[{\"$type\":\"" + name + ", Saltreign\",\"AchievementId\":\"a\"}]");
        // Stops the test before the record is dereferenced below. A kind the reader does not know
        // would leave the list without a usable entry.
        ASSERT_TRUE(list && list->size() == 1 && list->front()) << name;
        // typeid on the dereferenced pointer gives the class the object really has, not the base
        // class the list is declared with. A reader that fell back to another class would
        // therefore show up as a different name.
        const auto* info =
            engine::serial::TypeRegistry::Instance().FindByType(typeid(*list->front()));
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->name, name);
        EXPECT_EQ(list->front()->AchievementId, "a");
    }
}

// The text is compared character by character, so the order of the fields, their spelling and the
// defaults written out are all part of what this test holds fixed. A change here means that saves
// already on disk no longer match the code.
TEST_F(AchievementsTest, TheSavedFormIsTheRecordsClassThenTheCommonFieldsThenItsKinds) {
    auto chest = std::make_shared<OpenTreasureChestData>();
    chest->Amount = 4;
    // The definition lists two chests, but the record saves a single name, "Rare", as its
    // chestName.
    chest->Chest = {"Rare", {"Rare", "Epic"}};
    // The definitions are built anew at each call, so the restart below does not work on the list
    // the first manager was given. Only the chest data is shared between the two lists.
    auto definitions = [&] {
        return std::vector<std::shared_ptr<AchievementData>>{
            Definition("Kills", {Kills(10)}), Definition("Ships", {Fixed<BuyShipData>(2)}),
            Definition("Chests", {chest})};
    };
    Make(definitions());
    // Set directly and not through an event, so that the saved text has a known amount other than
    // 0 and nothing else in the record moves.
    Permanent()[0]->currentAmount = 3;
    // OwndedShips exists only on the derived record, hence the cast. The assertion after it also
    // shows that the definition made a record of the right kind.
    auto* ships = dynamic_cast<BuyShipCondition*>(Permanent()[1].get());
    ASSERT_NE(ships, nullptr);
    ships->OwndedShips = {"Brig"};
    manager->Save();

    // The class name comes first, then the fields common to the kinds, then those of the kind
    // itself. The kill and chest records carry their targets, 10 and 4, in maxAmount, while the
    // ship record keeps 0 there although it was defined with 2.
    const std::string expected =
        R"([{"$type":"Quorvale.Achievements.KillCondition, Saltreign","IsDaily":false,)"
        R"("DailyEndTime":0,"RandomRewardIndex":0,"AchievementId":"Kills","CurrentStar":0,)"
        R"("maxAmount":10,"currentAmount":3,"waitForClaim":false},)"
        R"({"$type":"Quorvale.Achievements.BuyShipCondition, Saltreign","IsDaily":false,)"
        R"("DailyEndTime":0,"RandomRewardIndex":0,"AchievementId":"Ships","CurrentStar":0,)"
        R"("maxAmount":0,"currentAmount":0,"waitForClaim":false,"OwndedShips":["Brig"],)"
        R"("AmountOffset":0},)"
        R"({"$type":"Quorvale.Achievements.OpenTreasureChestCondition, Saltreign",)"
        R"("IsDaily":false,"DailyEndTime":0,"RandomRewardIndex":0,"AchievementId":"Chests",)"
        R"("CurrentStar":0,"maxAmount":4,"currentAmount":0,"waitForClaim":false,)"
        R"("chestName":"Rare"}])";
    EXPECT_EQ(Saved(AchievementManager::kAchievementDataKey), expected);
    // An empty daily set is written as an empty list, so the key holds text even when there is
    // nothing in it.
    EXPECT_EQ(Saved(AchievementManager::kDailyAchievementDataKey), "[]");

    // Read back by a new run: the same records, nothing drawn again.
    Restart(definitions());
    // Stops here if a record was lost, since the lines below index up to 2.
    ASSERT_EQ(Permanent().size(), 3u);
    EXPECT_EQ(Permanent()[0]->currentAmount, 3);
    EXPECT_EQ(dynamic_cast<BuyShipCondition*>(Permanent()[1].get())->OwndedShips,
              std::vector<std::string>{"Brig"});
    EXPECT_EQ(dynamic_cast<OpenTreasureChestCondition*>(Permanent()[2].get())->chestName, "Rare");
    // Loading must not change the saved text either: a record drawn again or a field lost on
    // reading would alter it.
    EXPECT_EQ(Saved(AchievementManager::kAchievementDataKey), expected);
}

// Four entries, one of them good: a class the registry does not have, a known class whose
// definition is not in the catalogue, an entry that names no class, and the real record. Only the
// last may come through, and the others must not stop the load.
TEST_F(AchievementsTest, AnUnknownKindOrARemovedDefinitionIsDroppedAndTheRestKept) {
    // Written before Make, because the manager reads the store while it is being made.
    SecurePlayerPrefs::SetString(
        AchievementManager::kAchievementDataKey,
        R"([{"$type":"Quorvale.Achievements.NoSuchCondition, Saltreign","AchievementId":"Gone"},)"
        R"({"$type":"Quorvale.Achievements.KillCondition, Saltreign","AchievementId":"Removed",)"
        R"("currentAmount":7},)"
        R"({"AchievementId":"Kills","currentAmount":9},)"
        R"({"$type":"Quorvale.Achievements.KillCondition, Saltreign","AchievementId":"Kills",)"
        R"("maxAmount":10,"currentAmount":4}])");
    Make({Definition("Kills", {Kills(10)})});
    ASSERT_EQ(Permanent().size(), 1u);
    EXPECT_EQ(Permanent()[0]->AchievementId, "Kills");
    // The entry without a class has the same id but the amount 9, so a 4 here tells which of the
    // two was taken.
    EXPECT_EQ(Permanent()[0]->currentAmount, 4) << "the entry without a kind is not the record";
    EXPECT_EQ(Saved(AchievementManager::kAchievementDataKey).find("Removed"), std::string::npos)
        << "the next save has only the known records";
}

// Four daily definitions are up for the draw, but two of them are kills, so they make three kinds.
// A limit of 4 thus draws 3 records, a limit of 2 draws 2, and a limit of 0 draws none. The two
// definitions passed with `false` are not drawn: they follow in their own order in each case and
// do not count against the limit.
TEST_F(AchievementsTest, AFreshProfileGetsLevelZeroRecordsAndADailySetOfDistinctKinds) {
    struct Case {
        int maxDaily;
        std::size_t drawn;
    };
    for (const Case c : {Case{4, 3}, Case{2, 2}, Case{0, 0}}) {
        // Without saved records Make has to create a profile. If the keys stayed, a case could
        // start from the records of the case before it.
        SecurePlayerPrefs::DeleteKey(AchievementManager::kAchievementDataKey);
        SecurePlayerPrefs::DeleteKey(AchievementManager::kDailyAchievementDataKey);
        Destroy();
        auto all = std::make_shared<CompleteAllAchievementsDailyData>();
        // The checklist ignores its own kind. If it counted itself, it could not be finished
        // before it was finished.
        all->IgnoreType = {"Quorvale.Achievements.CompleteAllAchievementsDailyCondition"};
        Make({Definition("Kills", {Kills(10, 5)}),
              Definition("Trade", {Fixed<MoneyTradingData>(100)})},
             {Definition("DailyKillsA", {Kills(10, 5)}), Definition("DailyKillsB", {Kills(8)}),
              Definition("DailyTrade", {Fixed<MoneyTradingData>(50)}),
              Definition("DailyDash", {Fixed<DashData>(3)}), Definition("DailyAll", {all}, false),
              Definition("DailyFixed", {Fixed<DashData>(2)}, false)},
             {}, c.maxDaily);

        ASSERT_EQ(Permanent().size(), 2u);
        for (const auto& record : Permanent()) EXPECT_EQ(record->CurrentStar, 0);
        // The lower bound belongs to the range and the upper does not, so the targets possible
        // here are 5 to 9.
        EXPECT_GE(Permanent()[0]->MaxAmount(), 5) << "the target was drawn when it was made";
        EXPECT_LT(Permanent()[0]->MaxAmount(), 10);

        // The 2 stands for DailyAll and DailyFixed. Checking the size first also keeps the indexes
        // below in range.
        ASSERT_EQ(DailySet().size(), c.drawn + 2) << c.maxDaily;
        int kills = 0;
        for (std::size_t i = 0; i < c.drawn; ++i)
            kills += dynamic_cast<KillCondition*>(DailySet()[i].get()) ? 1 : 0;
        // At most one, not exactly one: with a limit of 2 the draw may take the trade and the dash
        // and no kill at all.
        EXPECT_LE(kills, 1) << "one drawn achievement per kind";
        EXPECT_EQ(DailySet()[c.drawn]->AchievementId, "DailyAll");
        EXPECT_EQ(DailySet()[c.drawn + 1]->AchievementId, "DailyFixed");
        for (const auto& record : DailySet()) {
            EXPECT_TRUE(record->IsDaily);
            // The records of a set share one end, 12 hours after the moment on the test clock at
            // which the set was made.
            EXPECT_EQ(record->DailyEndTime, now + 12 * kHour);
        }
        // With 3 drawn the set holds 5 records. Without the checklist that leaves 4, the three
        // drawn and DailyFixed.
        EXPECT_EQ(DailySet()[c.drawn]->MaxAmount(), static_cast<int>(c.drawn) + 1)
            << "the checklist counts the set without itself";
        EXPECT_FALSE(Saved(AchievementManager::kAchievementDataKey).empty());
        // Holds for the limit of 0 too, since the two fixed records are still in the set.
        EXPECT_NE(Saved(AchievementManager::kDailyAchievementDataKey), "[]");
    }
}

// The end is compared strictly: a set is over only when the clock is past its end, both at load
// and in the frame check. The test stands on the end itself and then one tick after it.
TEST_F(AchievementsTest, ASetEndingExactlyNowIsKeptAndReplacedInTheNextFrameAfter) {
    auto daily = [] {
        return std::vector<std::shared_ptr<AchievementData>>{
            Definition("DailyKills", {Kills(10, 5)}),
            Definition("DailyDash", {Fixed<DashData>(2)}, false)};
    };
    Make({}, daily());
    const std::int64_t end = DailySet().front()->DailyEndTime;
    ASSERT_EQ(end, now + 12 * kHour);
    // The target is a draw from 5 to 9, so a set made again could repeat it by chance. The end
    // time is the firmer sign, as a new set would end 12 hours after the new start.
    const int target = DailySet().front()->maxAmount;

    now = end;
    Restart({}, daily());
    ASSERT_EQ(DailySet().size(), 2u);
    EXPECT_EQ(DailySet().front()->DailyEndTime, end) << "kept at load";
    EXPECT_EQ(DailySet().front()->maxAmount, target);
    // Counting starts after the restart, so only sets replaced by Update are seen.
    int redrawn = 0;
    AchievementManager::OnNewDailyAchievementUpdate.Add([&] { ++redrawn; });
    manager->Update();
    EXPECT_EQ(redrawn, 0) << "kept while its end is now";

    // One tick past the end is enough. The new end is counted from this moment and not from the
    // old end.
    now = end + 1;
    manager->Update();
    EXPECT_EQ(redrawn, 1);
    ASSERT_EQ(DailySet().size(), 2u);
    EXPECT_EQ(DailySet().front()->DailyEndTime, now + 12 * kHour);
    EXPECT_NE(
        Saved(AchievementManager::kDailyAchievementDataKey).find(std::to_string(now + 12 * kHour)),
        std::string::npos)
        << "the new set is saved";
}

// Follows one achievement through three levels. A claim swaps the record for that of the next
// level and carries the surplus over, and the last claim leaves its record standing with a star
// count equal to the number of levels.
TEST_F(AchievementsTest, ClaimingALevelPutsTheNextInPlaceAndTheLastLeavesTheRecordComplete) {
    // "Other" stands first so that Trade is at index 1. A next level that was added at the end or
    // put at index 0 would then be noticed.
    Make({Definition("Other", {Fixed<MoneyTradingData>(1)}),
          Definition("Trade", {Fixed<MoneyTradingData>(100, 50), Fixed<MoneyTradingData>(200, 70),
                               Fixed<MoneyTradingData>(300)})},
         {}, {Gold(5)});
    Frames(1.2f);  // the start's remote fetch and reload are over
    int completed = 0;
    AchievementCondition* updated = nullptr;
    AchievementManager::OnAchievementComplete.Add([&](AchievementCondition*) { ++completed; });
    AchievementManager::OnAchievementUpdate.Add([&](AchievementCondition* r) { updated = r; });
    // Held by shared pointer, so the old record can still be looked at after the manager has put
    // another in its place.
    std::shared_ptr<AchievementCondition> first = Permanent()[1];
    EXPECT_TRUE(first->CanShowUIStars()) << "three levels show stars";

    // The first sale takes Other past 1 and Trade past 100, which makes two announcements. The
    // second sale raises the amounts again but must not announce either of them a second time.
    EconomyEvents::SellItems(130);
    EconomyEvents::SellItems(10);
    EXPECT_EQ(completed, 2) << "both achievements reached their first target once each";
    EXPECT_TRUE(first->waitForClaim);
    const int gold = account->HardCurrency();
    bool done = false;
    first->Claim({}, [&] { done = true; });
    // The claim needs some frames to run its course: the callback and the gold are checked only
    // after them.
    Frames(1.2f);
    EXPECT_TRUE(done);
    EXPECT_EQ(account->HardCurrency(), gold + 50);

    std::shared_ptr<AchievementCondition> second = Permanent()[1];
    ASSERT_NE(second, first) << "the next level's record stands in the same place";
    EXPECT_EQ(updated, second.get());
    EXPECT_EQ(second->CurrentStar, 1);
    // 130 + 10 sold, less the 100 of the level claimed, leaves 40.
    EXPECT_EQ(second->currentAmount, 40) << "the surplus is carried";
    EXPECT_FALSE(second->waitForClaim);
    // The new record must be the one that listens and the old one must have let go. With both
    // attached a sale would count on two records, and the old one could still report to the
    // manager.
    EXPECT_TRUE(second->Enabled());
    EXPECT_GT(second->OnComplete.Count(), 0);
    EXPECT_FALSE(first->Enabled());
    EXPECT_EQ(first->OnComplete.Count(), 0);
    EXPECT_EQ(first->OnUpdate.Count(), 0);

    // 40 + 460 makes 500, and the claim of 200 leaves 300, which is just the target of the third
    // level. It can therefore be claimed with no further sale.
    EconomyEvents::SellItems(460);
    second->Claim({}, {});
    Frames(1.2f);
    std::shared_ptr<AchievementCondition> last = Permanent()[1];
    EXPECT_EQ(last->currentAmount, 300);
    last->Claim({}, {});
    Frames(1.2f);
    EXPECT_EQ(account->HardCurrency(), gold + 50 + 70 + 5)
        << "the last level pays the random reward";
    // There is no fourth level to put in place, so the same record stays and CurrentStar moves on
    // to 3, one past the last level's index.
    EXPECT_EQ(Permanent()[1], last) << "the last claim keeps the record";
    EXPECT_EQ(last->CurrentStar, 3);
    EXPECT_TRUE(last->IsComplete());
    EXPECT_FALSE(last->Enabled());
    EXPECT_FALSE(last->CanShowUIProgressBar());
    last->Claim({}, {});
    EXPECT_EQ(last->CurrentStar, 3) << "a complete record is not claimed again";
}

// A game killed right after any write a claim makes starts again with the level's gold paid and
// the next level recorded, or with neither.
TEST_F(AchievementsTest, AGameKilledAfterAnyWriteOfAClaimHasItPaidOnce) {
    Make({Definition("Trade", {Fixed<MoneyTradingData>(100, 50), Fixed<MoneyTradingData>(200)})});
    Frames(1.2f);
    EconomyEvents::SellItems(130);
    std::shared_ptr<AchievementCondition> first = Permanent()[0];
    ASSERT_TRUE(first->waitForClaim);
    // Puts the account on disk before the recording starts, so that the gold from before the claim
    // is there to start from.
    account->Save();
    // The frames run inside the recorded block, because a claim goes on after Claim has returned
    // and its later writes count as well.
    const auto files = FilesWrittenBy([&] {
        first->Claim({}, {});
        Frames(1.2f);
    });
    // The two readers are passed as functions, so the gold and the records are read when the
    // helper calls them and not at this point. The 50 is the gold of the level claimed.
    ExpectEveryKillKeepsTheClaimWhole(
        files, [] { return SecurePlayerPrefs::GetInt("HardCurrency", 0); },
        [] { return Saved(AchievementManager::kAchievementDataKey); }, 50);
}

TEST_F(AchievementsTest, AReachedLevelIsAnnouncedOnceAlsoAcrossARestart) {
    auto definitions = [] {
        return std::vector<std::shared_ptr<AchievementData>>{
            Definition("Trade", {Fixed<MoneyTradingData>(100), Fixed<MoneyTradingData>(200)})};
    };
    // The first sale hits the target of 100 exactly, which counts as reached. The second still
    // raises an update while the level waits for its claim, hence one completion and two updates.
    Make(definitions());
    int completed = 0, updates = 0;
    AchievementManager::OnAchievementComplete.Add([&](AchievementCondition*) { ++completed; });
    AchievementManager::OnAchievementUpdate.Add([&](AchievementCondition*) { ++updates; });
    EconomyEvents::SellItems(100);
    EconomyEvents::SellItems(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(Permanent()[0]->CanShowUIStars()) << "two levels show no stars";

    // The listeners sit on the class's static events, so their counts go on across the restart.
    // What holds the announcement back is waitForClaim, which is part of the saved record.
    Restart(definitions());
    EXPECT_TRUE(Permanent()[0]->waitForClaim);
    EconomyEvents::SellItems(1);
    EXPECT_EQ(completed, 1) << "no second announcement after the load";
    EXPECT_EQ(updates, 3);
}

// A key that was never set reads as not true, and one false key outweighs the others. An
// achievement without keys is on.
TEST_F(AchievementsTest, RemoteKeysSwitchAnAchievementOnlyWhileEveryKeyReadsTrue) {
    struct Case {
        const char* id;
        std::vector<std::string> keys;
        bool active;
    };
    const std::vector<Case> cases = {
        {"One", {"key_on"}, true},
        {"Missing", {"key_missing"}, false},
        {"None", {}, true},
        {"BothOn", {"key_on", "key_true"}, true},
        {"OneOff", {"key_on", "key_off"}, false},
    };
    std::vector<std::shared_ptr<AchievementData>> definitions;
    for (const Case& c : cases) {
        definitions.push_back(Definition(c.id, {Fixed<MoneyTradingData>(10)}));
        definitions.back()->RemoteConfigKey = c.keys;
    }
    Make(definitions);
    // The keys are set after the records were made, so it takes the Fetch below to bring the
    // records in line. Both "1" and "true" read as true.
    RemoteConfig::SetKeyCheat("key_on", "1");
    RemoteConfig::SetKeyCheat("key_true", "true");
    RemoteConfig::SetKeyCheat("key_off", "0");
    manager->Fetch();
    // The records stand in the order of their definitions, so the same index serves both lists.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Permanent()[i]->Enabled(), cases[i].active) << cases[i].id;
    EconomyEvents::SellItems(10);
    EXPECT_EQ(Permanent()[1]->currentAmount, 0) << "a switched-off record counts nothing";
    EXPECT_EQ(Permanent()[0]->currentAmount, 10);
}

// A kind that writes down its scene hooks.
class ProbeCondition : public AchievementCondition {
public:
    // Not owned and not checked for null by the hooks below: it has to be set before the first
    // hook runs and must outlive the record.
    std::vector<std::string>* journal = nullptr;
    void OnEnableHub() override { journal->push_back("+Hub"); }
    void OnDisableHub() override { journal->push_back("-Hub"); }
    void OnEnableMissionMap() override { journal->push_back("+Map"); }
    void OnDisableMissionMap() override { journal->push_back("-Map"); }
    void OnEnableBattleMap() override { journal->push_back("+Battle"); }
    void OnDisableBattleMap() override { journal->push_back("-Battle"); }
    void OnSceneSwitch() override { journal->push_back("switch"); }
};

class ProbeData : public AchievementConditionData {
public:
    std::vector<std::string>* journal = nullptr;
    std::string Description() const override { return {}; }
    // The journal is handed over before the record is returned, because the manager may call a
    // hook on it as soon as it has it.
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override {
        auto record = std::make_shared<ProbeCondition>();
        record->journal = journal;
        return record;
    }
};

// The order matters: the new place's hooks go on first, then the old place's come off, and the
// switch is reported last. A place with no hooks of its own still gives a switch, and loading the
// same place again gives nothing.
TEST_F(AchievementsTest, GoingFromTheHubToABattleAttachesTheBattleHooksBeforeTheHubsComeOff) {
    std::vector<std::string> journal;
    auto probe = std::make_shared<ProbeData>();
    probe->journal = &journal;
    // Set before Make, so that the record is born in the hub and attaches the hub's hooks at once.
    LoadInScenes::SetSceneStateForTests(SceneState::Hub);
    Make({Definition("Probe", {probe})});
    EXPECT_EQ(journal, (std::vector<std::string>{"+Hub", "switch"}));

    const std::vector<std::pair<SceneState, std::vector<std::string>>> steps = {
        {SceneState::BattleMap, {"+Battle", "-Hub", "switch"}},
        {SceneState::Endless, {"-Battle", "switch"}},
        {SceneState::FortDefence, {"switch"}},
        {SceneState::MissionMap, {"+Map", "switch"}},
        {SceneState::MissionMap, {}},
    };
    for (const auto& [state, expected] : steps) {
        journal.clear();
        // The state is in place before the event is raised, so that a handler of the load reads
        // the new scene and not the old one.
        LoadInScenes::SetSceneStateForTests(state);
        LoadInScenes::OnSceneLoaded.Raise();
        EXPECT_EQ(journal, expected) << static_cast<int>(state);
    }
    journal.clear();
    // Switching off detaches the hooks of the three places whatever the current one is, and
    // reports no switch.
    Permanent()[0]->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"-Hub", "-Map", "-Battle"}));
    journal.clear();
    Permanent()[0]->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"+Map", "switch"}))
        << "switched on again in the same place, it attaches that place's hooks";
    // The journal is a local of this test, and the fixture's TearDown runs only after the body has
    // returned. Left until then, the records would write through a dangling pointer.
    Destroy();  // the records write to the journal until they are switched off
}

TEST_F(AchievementsTest, TheStoresFirstLoadDuringTheManagersLoadLeavesOneLiveSetOfRecords) {
    // A new run in which the manager is the first to read the store: its first read loads the
    // store, which announces its data (a reload) while the manager's own load is under way.
    Reboot();
    Make({Definition("Trade", {Fixed<MoneyTradingData>(100)})});
    // Makes sure that the announcement really came. Without it the test would pass without having
    // met the case it is about.
    ASSERT_GT(dataLoaded_, 0);
    EconomyEvents::SellItems(5);
    ASSERT_EQ(Permanent().size(), 1u);
    // A 0 would mean that the record held is not the one listening, and a 10 that it was attached
    // twice.
    EXPECT_EQ(Permanent()[0]->currentAmount, 5) << "the record held counts, once";
}

// The saved record is a kill, while the definition under its id has trading data. The record finds
// no data of its own kind and so has a target of 0, which its amount of 0 would meet in a plain
// comparison.
TEST_F(AchievementsTest, ALevelWithoutDataOfItsKindIsNeverClaimable) {
    SecurePlayerPrefs::SetString(
        AchievementManager::kAchievementDataKey,
        R"([{"$type":"Quorvale.Achievements.KillCondition, Saltreign","AchievementId":"Trade"}])");
    Make({Definition("Trade", {Fixed<MoneyTradingData>(100, 50)})});
    const auto& record = Permanent()[0];
    EXPECT_EQ(record->MaxAmount(), 0);
    EXPECT_FALSE(record->CanClaim()) << "a target of 0 does not make it claimable";
    const int gold = account->HardCurrency();
    // Calling Claim directly must change nothing, as the screens are not the only way to reach it:
    // no gold is paid and no star is added.
    record->Claim({}, {});
    EXPECT_EQ(account->HardCurrency(), gold);
    EXPECT_EQ(Permanent()[0]->CurrentStar, 0);
}

TEST_F(AchievementsTest, TheNextLevelOfADailyAchievementStaysInTheDailySet) {
    Make({}, {Definition("DailyTrade", {Fixed<MoneyTradingData>(10), Fixed<MoneyTradingData>(20)},
                         false)});
    const std::int64_t end = DailySet()[0]->DailyEndTime;
    EconomyEvents::SellItems(10);
    // No frames are run after this claim: the next level's record has to be in the set when Claim
    // returns.
    DailySet()[0]->Claim({}, {});
    ASSERT_EQ(DailySet().size(), 1u);
    std::shared_ptr<AchievementCondition> next = DailySet()[0];
    EXPECT_EQ(next->CurrentStar, 1);
    EXPECT_TRUE(next->IsDaily);
    // The next record takes over the end of the set. With an end of 0, as a permanent record has,
    // the frame check below would take the set for one that is over.
    EXPECT_EQ(next->DailyEndTime, end);
    EXPECT_TRUE(Permanent().empty());
    manager->Update();
    EXPECT_EQ(DailySet()[0], next) << "the set does not end at the next frame";
}

// The levels have no reward of their own, so what is paid comes from the random list at the index
// the record holds. With an empty list the index is 0 and nothing is paid.
TEST_F(AchievementsTest, ALevelWithoutRewardsPaysTheRandomRewardOrNothing) {
    struct Case {
        QuestRewardList random;
        std::vector<int> paid;  // the gold each index would pay
    };
    for (const Case& c : {Case{{}, {0}}, Case{{Gold(5), Gold(7)}, {5, 7}}}) {
        SecurePlayerPrefs::DeleteKey(AchievementManager::kAchievementDataKey);
        Destroy();
        Make({Definition("Trade", {Fixed<MoneyTradingData>(10), Fixed<MoneyTradingData>(10)})}, {},
             c.random);
        const auto& record = Permanent()[0];
        ASSERT_GE(record->RandomRewardIndex, 0);
        ASSERT_LT(record->RandomRewardIndex, static_cast<int>(c.paid.size()));
        // Worked out before the claim, because the claim puts the next level's record, with an
        // index of its own, at place 0.
        const int expected = c.paid[static_cast<std::size_t>(record->RandomRewardIndex)];
        EconomyEvents::SellItems(10);
        const int gold = account->HardCurrency();
        bool done = false;
        record->Claim({}, [&] { done = true; });
        Frames(1.2f);
        EXPECT_TRUE(done);
        EXPECT_EQ(account->HardCurrency(), gold + expected);
        EXPECT_EQ(Permanent()[0]->CurrentStar, 1);
    }
}

}  // namespace
}  // namespace achievements_test::achievement_manager_test
