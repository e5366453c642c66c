/*
 * Tests how LoadInScenes chooses the scenes for each place in the game and takes them through its
 * loading routine. Each scene name gets a builder that only writes the name down, so the order of
 * loading can be compared as a list of strings. Save store, adverts, screens, quests and world map
 * are small providers that read the fixture's fields, which a test may change between loads. A
 * test starts a load through Loader(), then calls Finish(), which runs frames until the loaded
 * event and hands back the scenes built. Requests that should load nothing are followed by a few
 * plain steps instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/api/IAdverts.h"
#include "game/presentation/api/IScreens.h"
#include "game/profile/api/ISaveStore.h"
#include "game/quests/api/IQuestLines.h"
#include "game/worldmap/api/IWorldMap.h"

namespace load_in_scenes_test {
namespace {

using Scenes = std::vector<std::string>;

// The adverts' remote switch as the test sets it; the advert finish of the loading screen is
// noted in the journal.
class JournalAdverts : public IAdverts {
public:
    // Holds references, so a test that changes `adsEnabled_` after the install is heard at the
    // next call. The fixture's fields must therefore outlive the provider.
    JournalAdverts(const bool& enabled, Scenes& journal) : enabled_(enabled), journal_(journal) {}
    bool AdsEnabled() override { return enabled_; }
    // Writes to the same journal as the screens, so the journal shows whether the advert step or
    // the hiding came after "show".
    void FinishLoadingWithAdvert() override { journal_.push_back("fake-load"); }

private:
    const bool& enabled_;
    Scenes& journal_;
};

// The loading screen's showing and hiding, noted in the test's journal, and the progress
// reported to it, kept in order.
class JournalScreens : public IScreens {
public:
    // Progress goes to a list of its own, because its many values would swamp the show and hide
    // entries.
    JournalScreens(Scenes& journal, std::vector<float>& progress)
        : journal_(journal), progress_(progress) {}
    void ShowLoadingScreen() override { journal_.emplace_back("show"); }
    void HideLoadingScreen() override { journal_.emplace_back("hide"); }
    void ReportLoadingProgress(float progress) override { progress_.push_back(progress); }

private:
    Scenes& journal_;
    std::vector<float>& progress_;
};

// A save store of plain values that counts its saves.
class MapStore : public ISaveStore {
public:
    MapStore(std::map<std::string, int>& values, int& saves) : values_(values), saves_(saves) {}
    int GetInt(const std::string& key, int defaultValue) override {
        // Looks the key up without operator[], which would create missing entries; a first visit
        // must remain visible as an absent key.
        auto it = values_.find(key);
        return it == values_.end() ? defaultValue : it->second;
    }
    void SetInt(const std::string& key, int value) override { values_[key] = value; }
    // SetInt already writes to the map, so saving just counts, letting a test see how often the
    // loader saved.
    void Save() override { ++saves_; }

private:
    std::map<std::string, int>& values_;
    int& saves_;
};

// Every scene the loader can name, built by a journal that records the build order; the save
// store, the encounter and the story quest are plain values the test sets.
class LoadInScenesTest : public ::testing::Test {
protected:
    // Builders and providers go in before the first scene load, and the event listeners after it,
    // so the start scene is not counted as a load under test.
    void SetUp() override {
        Scenes names = LoadInScenes::AllSceneNames();
        // Names that the tests put into their story and treasure data, plus the start scene.
        for (const char* extra : {"HubStory", "MapStory", "StoryEnv", "StoryMission", "Start",
                                  "TreasureIsland", "TreasureCave"})
            names.push_back(extra);
        for (const std::string& name : names) {
            // An existing builder is copied before Register replaces it, so TearDown can put it
            // back.
            if (const auto* old = engine::SceneBuilders::Find(name)) saved_[name] = *old;
            engine::SceneBuilders::Register(
                name, [this, name](engine::Scene) { built_.push_back(name); });
        }
        providers::Provider<ISaveStore>::Install(std::make_unique<MapStore>(store_, saves_));
        providers::Provider<IAdverts>::Install(
            std::make_unique<JournalAdverts>(adsEnabled_, journal_));
        providers::Provider<IScreens>::Install(
            std::make_unique<JournalScreens>(journal_, progress_));
        providers::Provider<IQuestLines>::Install(std::make_unique<StoryLine>(this));
        providers::Provider<IWorldMap>::Install(std::make_unique<Encounter>(this));
        // Gives the loader an open scene to replace. The start scene's own entry is then cleared,
        // or it would head the first list that Finish returns.
        engine::SceneManager::LoadScene("Start");
        built_.clear();
        LoadInScenes::OnSceneLoaded.Add(&built_, [this] {
            loadedEvents_++;
            // Noted at the moment of the event, because the active scene could be another one by
            // the time a test looks.
            activeAtLoaded_ = engine::SceneManager::GetActiveScene().name();
        });
        EventManager::OnLoadScene.Add(&built_, [this] { ++loadSceneEvents_; });
    }
    void TearDown() override {
        // The engine is reset while the recording builders are still registered; the earlier
        // builders return after that.
        engine_.Reset();
        for (const auto& [name, builder] : saved_) engine::SceneBuilders::Register(name, builder);
        for (const char* extra : {"HubStory", "MapStory", "StoryEnv", "StoryMission", "Start",
                                  "TreasureIsland", "TreasureCave"})
            if (!saved_.count(extra)) engine::SceneBuilders::Unregister(extra);
    }

    LoadInScenes* Loader() { return LoadInScenes::Instance(); }
    // Runs frames until the loading routine has finished; the scenes built meanwhile.
    Scenes Finish() {
        // The count is taken on entry, so the call belongs right after the request: a load that
        // had already finished would not be noticed. Taking and clearing the list means that each
        // call returns the scenes of one load.
        const int before = loadedEvents_;
        engine_.StepUntil([&] { return loadedEvents_ > before; }, 50);
        Scenes out = built_;
        built_.clear();
        return out;
    }
    static std::optional<EncounterSceneFlags> Enemy(bool mainQuest, bool story) {
        EncounterSceneFlags e;
        e.MainQuestEnemy = mainQuest;
        e.StoryQuestEnemy = story;
        return e;
    }

    // The story quest and the encounter, answered from the test's values.
    struct StoryLine : IQuestLines {
        // Keeps a pointer to the test and reads its fields at each question, so new values count
        // from the next load without another install.
        explicit StoryLine(LoadInScenesTest* test) : test(test) {}
        std::optional<QuestType> StoryQuestType() override { return test->storyType_; }
        std::optional<StoryQuestScenes> StoryQuestEntry() override { return test->storyEntry_; }
        LoadInScenesTest* test;
    };
    struct Encounter : IWorldMap {
        // Answers from the fixture in the same way; an empty optional means no encounter or no
        // treasure.
        explicit Encounter(LoadInScenesTest* test) : test(test) {}
        std::optional<EncounterSceneFlags> CurrentEnemy() override { return test->enemy_; }
        bool CurrentShipIsSpoopy() override { return test->spoopy_; }
        std::optional<TreasureScenes> CurrentTreasure() override { return test->treasure_; }
        LoadInScenesTest* test;
    };

    engine::EngineTestHarness engine_{0.1f};
    std::map<std::string, engine::SceneBuilders::Builder> saved_;
    std::map<std::string, int> store_;
    int saves_ = 0;
    // The optionals start empty: no enemy, no story quest and no treasure until a test sets them.
    std::optional<EncounterSceneFlags> enemy_;
    std::optional<QuestType> storyType_;
    std::optional<StoryQuestScenes> storyEntry_;
    std::optional<TreasureScenes> treasure_;
    bool spoopy_ = false;
    bool adsEnabled_ = false;
    Scenes built_;
    Scenes journal_;
    std::vector<float> progress_;
    int loadedEvents_ = 0;
    int loadSceneEvents_ = 0;
    std::string activeAtLoaded_;
};

// One row of the table: the request to make, the place expected to be recorded, and the scenes
// expected.
struct SetCase {
    const char* name;
    std::function<void(LoadInScenes&)> load;
    SceneState state;
    Scenes scenes;  // in build order; the first replaced the start scene
};

TEST_F(LoadInScenesTest, EverySceneSetLoadsItsScenesInOrderAndRecordsThePlace) {
    // Marks the first hub visit as done; otherwise the "hub" row would also get HubStoryDialogue.
    store_["Hub_tutorial"] = 1;
    const std::vector<SetCase> cases = {
        {"hub", [](LoadInScenes& l) { l.LoadMenu(); }, SceneState::Hub, {"Hub", "HubEssentials"}},
        {"map (none)",
         [](LoadInScenes& l) { l.LoadMissionMap(MissionMapState::None); },
         SceneState::MissionMap,
         {"MissionMap", "MissionMapEssentials"}},
        {"christmas map",
         [](LoadInScenes& l) { l.LoadMissionMap(MissionMapState::MissionMap_Christmas); },
         SceneState::MissionMap,
         {"MissionMap_Christmas", "MissionMapEssentials"}},
        {"endless",
         [](LoadInScenes& l) { l.LoadEndless(); },
         SceneState::Endless,
         {"Fort_Easy_A", "Essentials", "VictoryAnimation", "DefeatAnimation", "Endless"}},
        {"fort defence",
         [](LoadInScenes& l) { l.LoadFortDefence(); },
         SceneState::FortDefence,
         {"Fort_Easy_A", "Essentials", "VictoryAnimation", "DefeatAnimation",
          "SettlementFortDefence"}},
        {"legendary",
         [](LoadInScenes& l) { l.LoadLegendaryShipGameplay(); },
         SceneState::BattleMap,
         {"Fort_Easy_A", "Essentials", "VictoryAnimation", "DefeatAnimation", "MissionDestroy"}},
        {"map tutorial",
         [](LoadInScenes& l) { l.LoadMissionMapTutorial(); },
         SceneState::MissionMap,
         {"MissionMap", "Tutorial"}},
        {"battle tutorial 2",
         [](LoadInScenes& l) { l.LoadGameplayTutorial(2); },
         SceneState::BattleMap,
         {"Battlemap_Islands", "Essentials", "MissionTutorial2", "Tutorial"}},
        {"lobby",
         [](LoadInScenes& l) { l.LoadMatchMaker(); },
         SceneState::BattleMap,
         {"MultiplayerStartScene"}},
        {"custom",
         [](LoadInScenes& l) {
             // The empty name in the middle is passed over, so three entries load two scenes.
             l.LoadCustomScenes({"Endless", "", "Tutorial"});
         },
         SceneState::Custom,
         {"Endless", "Tutorial"}},
        {"initialization",
         [](LoadInScenes& l) { l.LoadInitialization(); },
         SceneState::Custom,
         {"Initialization"}},
    };
    // LoadGameplayTutorial(2) asks for a mission scene with its number in the name, so this test
    // registers a recording builder for it and removes it at the end.
    engine::SceneBuilders::Register(
        "MissionTutorial2", [this](engine::Scene) { built_.push_back("MissionTutorial2"); });
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.load(*Loader());
        // Checked before any frame runs: the place is recorded with the request, not when the
        // scenes are ready.
        EXPECT_EQ(LoadInScenes::SceneState(), c.state);
        EXPECT_EQ(Finish(), c.scenes);
        // The first scene replaced everything: only this set's scenes are loaded.
        EXPECT_EQ(engine::SceneManager::sceneCount(), static_cast<int>(c.scenes.size()));
    }
    engine::SceneBuilders::Unregister("MissionTutorial2");
    // The map tutorial loaded the plain MissionMap later on, but it leaves the remembered map
    // choice at Christmas.
    EXPECT_EQ(Loader()->MissionMapState, MissionMapState::MissionMap_Christmas);
}

// The missing "Hub_tutorial" value marks the first visit. The loader then adds the dialogue scene,
// stores 1 and saves once; the second visit finds the 1 and does neither.
TEST_F(LoadInScenesTest, FirstHubVisitAddsTheStoryDialogueOnceAndSaves) {
    Loader()->LoadMenu();
    EXPECT_EQ(Finish(), (Scenes{"Hub", "HubEssentials", "HubStoryDialogue"}));
    EXPECT_EQ(store_["Hub_tutorial"], 1);
    EXPECT_EQ(saves_, 1);
    Loader()->LoadMenu();
    EXPECT_EQ(Finish(), (Scenes{"Hub", "HubEssentials"}));
    EXPECT_EQ(saves_, 1);
}

TEST_F(LoadInScenesTest, StoryQuestScenesJoinTheHubAndMapUnlessTheQuestIsReachLevel) {
    store_["Hub_tutorial"] = 1;
    // The four names are the story's scenes for hub, map, battle environment and mission; the hub
    // and the map each pick their own.
    storyEntry_ = StoryQuestScenes{"HubStory", "MapStory", "StoryEnv", "StoryMission"};
    storyType_ = QuestType::Kill;
    Loader()->LoadMenu();
    EXPECT_EQ(Finish(), (Scenes{"Hub", "HubEssentials", "HubStory"}));
    Loader()->LoadMissionMap();
    EXPECT_EQ(Finish(), (Scenes{"MissionMap", "MissionMapEssentials", "MapStory"}));

    // The entry is still set, so it is the quest type alone that leaves the story scene out.
    storyType_ = QuestType::ReachLevel;
    Loader()->LoadMenu();
    EXPECT_EQ(Finish(), (Scenes{"Hub", "HubEssentials"}));
    storyType_ = QuestType::Kill;
    storyEntry_.reset();  // the index lies outside the questline
    Loader()->LoadMissionMap();
    EXPECT_EQ(Finish(), (Scenes{"MissionMap", "MissionMapEssentials"}));
}

TEST_F(LoadInScenesTest, BattlesNeedAnEncounterAndPickTheirScenesByEnemyAndWeather) {
    // Without an enemy the place still changes to BattleMap, but no scene is built and no loaded
    // event comes. Finish would wait in vain here, hence the fixed steps.
    Loader()->LoadGameplay(CampaignMap::Sunny);
    EXPECT_EQ(LoadInScenes::SceneState(), SceneState::BattleMap);
    engine_.Step(3);
    EXPECT_TRUE(built_.empty());
    EXPECT_EQ(loadedEvents_, 0);

    enemy_ = Enemy(true, false);
    Loader()->LoadGameplay(CampaignMap::Sunny);
    Scenes scenes = Finish();
    ASSERT_EQ(scenes.size(), 5u);
    // The environment is drawn at random, so it is compared through the index the loader
    // remembers. The scenes after it are fixed; a main quest enemy brings TreasureMapAnimation
    // where the story battle below has VictoryAnimation.
    EXPECT_EQ(scenes[0],
              LoadInScenes::kSunnyMaps[static_cast<std::size_t>(Loader()->lastCampaign)]);
    EXPECT_EQ((Scenes{scenes.begin() + 1, scenes.end()}),
              (Scenes{"Essentials", "TreasureMapAnimation", "DefeatAnimation", "MissionDestroy"}));

    // The first story battle takes its environment and mission from the story questline.
    enemy_ = Enemy(false, true);
    // `storyType_` stays empty, so the battle takes its scenes from the entry without needing a
    // quest type.
    storyEntry_ = StoryQuestScenes{"HubStory", "MapStory", "StoryEnv", "StoryMission"};
    const int last = Loader()->lastCampaign;
    Loader()->LoadGameplay(CampaignMap::Default);
    EXPECT_EQ(Finish(), (Scenes{"StoryEnv", "Essentials", "VictoryAnimation", "DefeatAnimation",
                                "StoryMission"}));
    // The environment came from the story and not from a draw, so the remembered index is left
    // alone.
    EXPECT_EQ(Loader()->lastCampaign, last);

    // A ship with the Spoopy ability always fights in overcast weather on a Default request.
    enemy_ = Enemy(false, false);
    spoopy_ = true;
    // Repeated because the map is drawn: one overcast result could be chance.
    for (int i = 0; i < 8; ++i) {
        Loader()->LoadGameplay(CampaignMap::Default);
        const Scenes battle = Finish();
        ASSERT_FALSE(battle.empty());
        EXPECT_NE(std::find(LoadInScenes::kOvercastMaps.begin(), LoadInScenes::kOvercastMaps.end(),
                            battle[0]),
                  LoadInScenes::kOvercastMaps.end())
            << battle[0];
    }
}

TEST_F(LoadInScenesTest, EnvironmentIndexNeverRepeatsTheLastOne) {
    // `draw` is the number drawn, `last` the index used before and `count` the number of maps.
    struct Case {
        int draw, last, count, expected;
    };
    for (const Case& c :
         std::vector<Case>{{3, 3, 4, 0}, {2, 3, 4, 2}, {1, 1, 4, 2}, {0, -1, 4, 0}, {2, 2, 3, 0}}) {
        // A draw equal to the last index moves one on and wraps: 3 after 3 of 4 gives 0, and 1
        // after 1 gives 2. Other draws stand, such as 2 after 3, and a last index of -1 matches no
        // draw.
        EXPECT_EQ(LoadInScenes::NextEnvironmentIndex(c.draw, c.last, c.count), c.expected)
            << c.draw << " after " << c.last;
    }
    enemy_ = Enemy(false, false);
    // A fixed seed makes the thirty draws the same on each run.
    engine::Random::InitState(7);
    int previous = -1;
    for (int i = 0; i < 30; ++i) {
        Loader()->LoadGameplay(CampaignMap::Sunny);
        Finish();
        EXPECT_NE(Loader()->lastCampaign, previous);
        previous = Loader()->lastCampaign;
    }
}

TEST_F(LoadInScenesTest, TreasureAndMatchRequestsWithoutTheirDataLoadNothing) {
    Loader()->LoadTreasureGameplay();
    Loader()->LoadMatch(2);
    Loader()->LoadCustomScenes({});
    engine_.Step(3);
    EXPECT_TRUE(built_.empty());
    // The empty custom request came last but did not change the place to Custom.
    EXPECT_EQ(LoadInScenes::SceneState(), SceneState::BattleMap);

    treasure_ = TreasureScenes{"TreasureIsland", "TreasureCave"};
    Loader()->LoadTreasureGameplay();
    // The first name replaces the environment, and the second is loaded after the animations, just
    // before the mission.
    EXPECT_EQ(Finish(), (Scenes{"TreasureIsland", "Essentials", "TreasureAnimation",
                                "DefeatAnimation", "TreasureCave", "MissionHiddenTreasure"}));

    Loader()->LoadMatch(1);
    EXPECT_EQ(Finish(), (Scenes{"Multiplayer_Tropical", "NetworkEssentials"}));
    // The first scene of the set is the active one when the event fires, although
    // NetworkEssentials was built after it.
    EXPECT_EQ(activeAtLoaded_, "Multiplayer_Tropical");
}

TEST_F(LoadInScenesTest, LoadingRoutineSkipsTheSceneLoadEventOnceAndClosesTheScreen) {
    store_["Hub_tutorial"] = 1;
    // Suppresses the OnLoadScene event for one load. The loader clears the flag itself, so the
    // second load raises the event again.
    LoadInScenes::SkipLoadEvent = true;
    Loader()->LoadMenu();
    Finish();
    EXPECT_EQ(loadSceneEvents_, 0);
    EXPECT_FALSE(LoadInScenes::SkipLoadEvent);
    Loader()->LoadMenu();
    Finish();
    EXPECT_EQ(loadSceneEvents_, 1);
    // Adverts off: the screen closes at once. On, with adverts allowed: the fake-load step.
    EXPECT_EQ(journal_, (Scenes{"show", "hide", "show", "hide"}));
    // The loader's own permission for adverts has to be on as well, or switching the adverts on
    // below would not be what makes the difference.
    EXPECT_TRUE(Loader()->ShowAdvertisement);
    adsEnabled_ = true;
    journal_.clear();
    engine::LogCapture log;
    Loader()->LoadMenu();
    Finish();
    // The advert step takes the place of hiding: with adverts on, the loader makes no hide call of
    // its own.
    EXPECT_EQ(journal_, (Scenes{"show", "fake-load"}));
    EXPECT_TRUE(log.Contains("Ads enabled is: True"));
}

TEST_F(LoadInScenesTest, TheLoadingScreenHearsTheSetsProgressFromNoneToAll) {
    Loader()->LoadEndless();
    Finish();
    // Needs at least a start, a middle and an end value, and keeps front() and back() from being
    // read on an empty list.
    ASSERT_GE(progress_.size(), 3u);
    EXPECT_FLOAT_EQ(progress_.front(), 0.0f) << "nothing loaded as the screen shows";
    EXPECT_FLOAT_EQ(progress_.back(), 1.0f) << "every scene loaded as it closes";
    // Equal neighbours are allowed, so the same progress may be reported on several frames.
    EXPECT_TRUE(std::is_sorted(progress_.begin(), progress_.end())) << "it never goes back";
    EXPECT_TRUE(std::any_of(progress_.begin(), progress_.end(), [](float p) {
        return p > 0.0f && p < 1.0f;
    })) << "the loads' way between";
    EXPECT_FLOAT_EQ(Loader()->LoadProgress(), 1.0f);
}

TEST_F(LoadInScenesTest, ReloadCurrentSceneRebuildsMapOrHubOnly) {
    store_["Hub_tutorial"] = 1;
    Loader()->LoadMissionMap(MissionMapState::MissionMap_Christmas);
    Finish();
    // With no argument the recorded place is rebuilt, including the Christmas variant chosen
    // before.
    Loader()->LoadCurrentScene();
    EXPECT_EQ(Finish(), (Scenes{"MissionMap_Christmas", "MissionMapEssentials"}));
    Loader()->LoadEndless();
    Finish();
    // Endless is the recorded place now, and it is not rebuilt; the steps give a wrong load time
    // to show itself.
    Loader()->LoadCurrentScene();
    engine_.Step(3);
    EXPECT_TRUE(built_.empty());
    // A place passed in goes before the recorded one, so the hub loads although the game is in
    // Endless.
    Loader()->LoadCurrentScene(SceneState::Hub);
    EXPECT_EQ(Finish(), (Scenes{"Hub", "HubEssentials"}));
}

}  // namespace
}  // namespace load_in_scenes_test
