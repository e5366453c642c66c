/*
 * Chooses the scenes for each part of the game and loads them as one set. A public Load method
 * typically calls Begin to record the new state, gathers scene names and passes them to LoadSet,
 * which starts the loads and then LoadingRoutine. The routine shows the loading screen, waits
 * until asyncOperators is empty, deals with adverts and raises OnSceneLoaded last. Flags such as
 * ShowAdvertisement and SkipLoadEvent are read inside the routine, so they must be set before
 * LoadSet. While enabled, the object also answers the difficulty, menu and endless restart events.
 */
#include "game/foundation/scenes/LoadInScenes.h"

#include <algorithm>

#include "engine/bt/SharedInt.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/DifficultyLevel.h"
#include "game/liveops/api/IAdverts.h"
#include "game/liveops/api/IShop.h"
#include "game/presentation/api/IScreens.h"
#include "game/profile/api/ISaveStore.h"
#include "game/quests/api/IQuestLines.h"
#include "game/worldmap/api/IWorldMap.h"

namespace {

using engine::LoadSceneMode;
using engine::SceneManager;

IAdverts& Adverts() {
    return providers::Provider<IAdverts>::Get();
}

// Scenes every battle set is built around, and those the restart of the endless mode unloads.
const std::vector<std::string>& BaseScenes() {
    static const std::vector<std::string> names = {
        "Essentials",      "VictoryAnimation",      "TreasureMapAnimation", "TreasureAnimation",
        "DefeatAnimation", "EndlessClearAnimation", "EndlessFailAnimation"};
    SALTREIGN_CONSTANT_STATIC(names);
    return names;
}

const char* MapSceneName(MissionMapState state) {
    // States other than Christmas, None included, give the ordinary map.
    return state == MissionMapState::MissionMap_Christmas ? "MissionMap_Christmas" : "MissionMap";
}

}  // namespace

::SceneState LoadInScenes::SceneState() {
    // Called for its effect alone: the result is dropped, and the state itself is static.
    Instance();
    return sceneState_;
}

void LoadInScenes::Ini() {
    CurrentMission = 1;
    CurrentCampaign = 1;
}

void LoadInScenes::OnEnable() {
    EventManager::OnSetDifficulty.Add(this, &LoadInScenes::EventManager_OnSetDifficulty);
    EventManager::OnLoadMenu.Add(this, &LoadInScenes::EventManager_OnLoadMenu);
    EventManager::OnRestartEndless.Add(this, &LoadInScenes::EventManager_OnRestartEndless);
}

void LoadInScenes::OnDisable() {
    // Remove finds a handler by its owner and member function, so these pairs must stay the same
    // as those in OnEnable.
    EventManager::OnSetDifficulty.Remove(this, &LoadInScenes::EventManager_OnSetDifficulty);
    EventManager::OnLoadMenu.Remove(this, &LoadInScenes::EventManager_OnLoadMenu);
    EventManager::OnRestartEndless.Remove(this, &LoadInScenes::EventManager_OnRestartEndless);
}

SALTREIGN_CONSTANT_STATIC(LoadInScenes::kCampaignMaps);
SALTREIGN_CONSTANT_STATIC(LoadInScenes::kSunnyMaps);
SALTREIGN_CONSTANT_STATIC(LoadInScenes::kOvercastMaps);
SALTREIGN_CONSTANT_STATIC(LoadInScenes::kSnowMaps);
SALTREIGN_CONSTANT_STATIC(LoadInScenes::kMultiplayerMaps);
SALTREIGN_CONSTANT_STATIC(LoadInScenes::kHubNames);

void LoadInScenes::ResetForTests() {
    sceneState_ = ::SceneState::None;
    SkipLoadEvent = false;
    OnSceneLoaded.Clear();
    SetUnSafeInstance(nullptr);
}

// Avoids the same index twice running by stepping to the next one, wrapping at the end: draw 2,
// last 2, count 3 gives 0. With a count of 1 the step comes back to 0, so a lone map repeats. A
// count of zero or less gives -1.
int LoadInScenes::NextEnvironmentIndex(int draw, int last, int count) {
    if (count <= 0) return -1;
    if (draw == last) draw = (draw + 1) % count;
    return draw;
}

void LoadInScenes::Begin(::SceneState state, bool stopTweens) {
    // Forgets the handles of earlier loads without cancelling those loads.
    asyncOperators.clear();
    if (stopTweens) engine::tween::Tweens::KillAll(false);
    sceneState_ = state;
}

void LoadInScenes::LoadSet(const std::vector<std::string>& scenes, std::string activeScene) {
    loadingSet_ = scenes;
    setLoads_.clear();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].empty()) continue;
        // The first position replaces the loaded scenes and later ones are added, so the
        // environment or map goes first. The mode follows the position, not the first name
        // actually loaded, which is why a skipped empty first entry leaves the loaded scenes in
        // place.
        const LoadSceneMode mode = i == 0 ? LoadSceneMode::Single : LoadSceneMode::Additive;
        if (auto op = SceneManager::LoadSceneAsync(scenes[i], mode)) {
            // Each load goes into two lists: LoadingRoutine removes finished ones from
            // asyncOperators to know when to stop, while setLoads_ stays whole so that the average
            // progress still counts them.
            asyncOperators.push_back(op);
            setLoads_.push_back(op);
        }
    }
    StartCoroutine(LoadingRoutine(std::move(activeScene)));
}

// Averages the set's loads with equal weight: progress of 1, 0.5 and 0 reads as 0.5. A set that
// started no load counts as complete, which also avoids dividing by zero.
float LoadInScenes::LoadProgress() const {
    if (setLoads_.empty()) return 1.0f;
    float sum = 0.0f;
    for (const auto& op : setLoads_) sum += op->progress();
    return sum / static_cast<float>(setLoads_.size());
}

void LoadInScenes::AddStoryScene(bool hub, std::vector<std::string>& scenes) const {
    IQuestLines& quests = providers::Provider<IQuestLines>::Get();
    const auto type = quests.StoryQuestType();
    // Nothing is added when there is no story quest, when it is of the ReachLevel type, or when
    // its entry or scene name is missing.
    if (!type || *type == QuestType::ReachLevel) return;
    const auto entry = quests.StoryQuestEntry();
    if (!entry) return;
    const std::string& name = hub ? entry->HubSceneName : entry->MissionMapSceneName;
    if (!name.empty()) scenes.push_back(name);
}

void LoadInScenes::LoadMenu() {
    Begin(::SceneState::Hub, false);
    std::vector<std::string> scenes;
    // With no hub names, HubEssentials moves to the first position and becomes the scene that
    // replaces the others.
    if (!hubNames.empty())
        scenes.push_back(hubNames[engine::Random::Range(0, static_cast<int>(hubNames.size()))]);
    scenes.push_back("HubEssentials");
    ISaveStore& store = providers::Provider<ISaveStore>::Get();
    // The dialogue scene joins the set once per save: the flag is written and saved before loading
    // starts, so later visits find 1 and skip it.
    if (store.GetInt("Hub_tutorial", 0) == 0) {
        scenes.push_back("HubStoryDialogue");
        store.SetInt("Hub_tutorial", 1);
        store.Save();
    }
    AddStoryScene(true, scenes);
    LoadSet(scenes);
}

void LoadInScenes::LoadMissionMap(::MissionMapState state) {
    Begin(::SceneState::MissionMap, true);
    // Stores the map actually chosen, so the overload without an argument loads the same one
    // again; None turns into the ordinary map.
    MissionMapState = state == ::MissionMapState::None ? ::MissionMapState::MissionMap : state;
    std::vector<std::string> scenes = {MapSceneName(MissionMapState), "MissionMapEssentials"};
    AddStoryScene(false, scenes);
    LoadSet(scenes);
}

void LoadInScenes::LoadMissionMap() {
    LoadMissionMap(MissionMapState);
}

void LoadInScenes::LoadGameplay(CampaignMap campaignMap) {
    Begin(::SceneState::BattleMap, true);
    IWorldMap& map = providers::Provider<IWorldMap>::Get();
    const auto enemy = map.CurrentEnemy();
    if (!enemy) return;
    std::string environment;
    std::string mission = "MissionDestroy";
    if (enemy->StoryQuestEnemy) {
        if (auto entry = providers::Provider<IQuestLines>::Get().StoryQuestEntry()) {
            environment = entry->EnvironmentSceneName;
            mission = entry->MissionSceneName;
        }
    }
    // A story quest's environment wins over the tables. Only when it is empty is a map drawn, from
    // the table for the requested campaign map.
    if (environment.empty()) {
        const std::vector<std::string>* table = &campaignMaps;
        switch (campaignMap) {
            case CampaignMap::Sunny:
                table = &sunnyMaps;
                break;
            case CampaignMap::Overcast:
                table = &overcastMaps;
                break;
            case CampaignMap::Snow:
                table = &snowMaps;
                break;
            case CampaignMap::Default:
                // The ship affects the choice only for Default; an explicit Sunny, Overcast or
                // Snow request keeps its own table.
                if (map.CurrentShipIsSpoopy()) table = &overcastMaps;
                break;
        }
        const int count = static_cast<int>(table->size());
        // lastCampaign is one index shared by the four tables, so a draw is compared by position
        // and not by name: after index 1 of the sunny table, a draw of 1 from the snow table also
        // moves on.
        lastCampaign = NextEnvironmentIndex(engine::Random::Range(0, count), lastCampaign, count);
        environment = (*table)[static_cast<std::size_t>(lastCampaign)];
    }
    LoadSet({environment, "Essentials",
             enemy->MainQuestEnemy ? "TreasureMapAnimation" : "VictoryAnimation", "DefeatAnimation",
             mission});
}

void LoadInScenes::LoadTreasureGameplay() {
    Begin(::SceneState::BattleMap, true);
    const auto treasure = providers::Provider<IWorldMap>::Get().CurrentTreasure();
    if (!treasure) return;
    LoadSet({treasure->MapSceneName, "Essentials", "TreasureAnimation", "DefeatAnimation",
             treasure->TreasureSceneName, "MissionHiddenTreasure"});
}

void LoadInScenes::LoadEndless() {
    Begin(::SceneState::Endless, true);
    LoadSet({"Fort_Easy_A", "Essentials", "VictoryAnimation", "DefeatAnimation", "Endless"});
}

void LoadInScenes::LoadFortDefence() {
    Begin(::SceneState::FortDefence, true);
    LoadSet({"Fort_Easy_A", "Essentials", "VictoryAnimation", "DefeatAnimation",
             "SettlementFortDefence"});
}

void LoadInScenes::LoadLegendaryShipGameplay() {
    Begin(::SceneState::BattleMap, true);
    LoadSet({"Fort_Easy_A", "Essentials", "VictoryAnimation", "DefeatAnimation", "MissionDestroy"});
}

void LoadInScenes::LoadCustomScenes(const std::vector<std::string>& scenes) {
    // Checked before Begin, so an empty list leaves the state, the tweens and the pending loads
    // untouched.
    if (scenes.empty()) return;
    Begin(::SceneState::Custom, true);
    LoadSet(scenes);
}

void LoadInScenes::LoadMissionMapTutorial() {
    Begin(::SceneState::MissionMap, true);
    // Suppresses adverts for this load only, because LoadingRoutine sets the flag back to true
    // when it ends. It has to come before LoadSet, which starts that routine.
    ShowAdvertisement = false;
    Adverts().RestartAdCooldown();
    LoadSet({"MissionMap", "Tutorial"});
}

void LoadInScenes::LoadGameplayTutorial(int n) {
    Begin(::SceneState::BattleMap, true);
    ShowAdvertisement = false;
    Adverts().RestartAdCooldown();
    LoadSet({"Battlemap_Islands", "Essentials", "MissionTutorial" + std::to_string(n), "Tutorial"});
}

void LoadInScenes::LoadMatchMaker() {
    Begin(::SceneState::BattleMap, true);
    ShowAdvertisement = false;
    LoadSet({"MultiplayerStartScene"});
}

void LoadInScenes::LoadMatch(int index) {
    Begin(::SceneState::BattleMap, true);
    if (index < 0 || index >= static_cast<int>(multiplayerMaps.size())) return;
    // Remembered so that UnloadMatch can find the map later; it is also passed as the scene to
    // make active once loading is done.
    lastMatch = multiplayerMaps[static_cast<std::size_t>(index)];
    LoadSet({lastMatch, "NetworkEssentials"}, lastMatch);
}

// Skips Begin, so the scene state and running tweens stay as they are. The old copies are unloaded
// first because the new ones are added beside the loaded scenes.
void LoadInScenes::ReloadAnimationScenes() {
    asyncOperators.clear();
    UnloadIfLoaded("VictoryAnimation");
    UnloadIfLoaded("DefeatAnimation");
    // Both are added: an empty first entry keeps every loaded scene.
    LoadSet({"", "VictoryAnimation", "DefeatAnimation"});
}

void LoadInScenes::LoadInitialization() {
    asyncOperators.clear();
    LoadSet({"Initialization"});
}

void LoadInScenes::LoadCurrentScene(::SceneState state) {
    // Only the mission map and the hub can be reloaded this way; other states do nothing.
    if (state == ::SceneState::MissionMap) {
        LoadMissionMap();
    } else if (state == ::SceneState::Hub) {
        LoadMenu();
    }
}

void LoadInScenes::LoadCurrentScene() {
    LoadCurrentScene(sceneState_);
}

void LoadInScenes::UnloadMatch() {
    UnloadIfLoaded("NetworkEssentials");
    if (!lastMatch.empty()) UnloadIfLoaded(lastMatch);
}

std::string LoadInScenes::GetCurrentScene() {
    return SceneManager::GetActiveScene().name();
}

void LoadInScenes::Cleanup() {
    engine::tween::Tweens::KillAll(false);
    // A LoadingRoutine that is still waiting finds the list empty at its next pass and goes on to
    // its closing steps.
    asyncOperators.clear();
}

void LoadInScenes::UnloadIfLoaded(const std::string& name) {
    if (SceneManager::IsLoaded(name)) SceneManager::UnloadSceneAsync(name);
}

void LoadInScenes::EventManager_OnSetDifficulty(std::shared_ptr<engine::bt::SharedInt> value) {
    // A null value counts as level 0, which is then logged, written to the trees and kept in
    // Difficulty like any other.
    const int level = value ? value->Value() : 0;
    engine::Log::Info("Difficulty is now: " + std::to_string(level));
    SetDifficultyLevelGlobal(level);
    Difficulty = level;
}

void LoadInScenes::EventManager_OnLoadMenu() {
    LoadMenu();
}

void LoadInScenes::EventManager_OnRestartEndless() {
    for (const std::string& name : BaseScenes()) UnloadIfLoaded(name);
    UnloadIfLoaded("Campaign4");
    UnloadIfLoaded("Endless");
    LoadEndless();
}

// Takes the name by value so that the coroutine owns its copy across the waits, after LoadSet has
// returned.
engine::Routine LoadInScenes::LoadingRoutine(std::string activeScene) {
    // Read once and used for both the banner and the closing advert, so a purchase made during the
    // load takes effect from the next one.
    const bool noAds = providers::Provider<IShop>::Get().NoAds();
    providers::Provider<IScreens>::Get().ShowLoadingScreen();
    providers::Provider<IScreens>::Get().ReportLoadingProgress(LoadProgress());
    if (!noAds && Adverts().HasAdsHandler() && ShowAdvertisement) Adverts().ShowTopBanner();
    co_await engine::NextFrame();
    if (SkipLoadEvent) {
        // The flag works once: it holds back a single LoadScene event and is cleared here.
        SkipLoadEvent = false;
    } else {
        EventManager::LoadScene();
    }
    for (;;) {
        // Walks backwards so that an erase shifts only entries already checked. Testing i before
        // the decrement ends the loop at 0 without the unsigned index wrapping into a pass.
        for (std::size_t i = asyncOperators.size(); i-- > 0;) {
            if (asyncOperators[i]->isDone()) asyncOperators.erase(asyncOperators.begin() + i);
        }
        providers::Provider<IScreens>::Get().ReportLoadingProgress(LoadProgress());
        // Tested after the progress report, so the finished state is reported before the loop
        // ends.
        if (asyncOperators.empty()) break;
        co_await engine::NextFrame();
    }
    if (!activeScene.empty()) {
        engine::Scene scene = SceneManager::GetSceneByName(activeScene);
        // Done after the wait because a scene must be loaded before it can become active. An
        // unknown or unloaded name leaves the active scene unchanged.
        if (scene.IsValid() && scene.isLoaded()) SceneManager::SetActiveScene(scene);
    }
    const bool adsEnabled = Adverts().AdsEnabled();
    engine::Log::Info(std::string("Ads enabled is: ") + (adsEnabled ? "True" : "False"));
    if (adsEnabled && !noAds && ShowAdvertisement) {
        Adverts().FinishLoadingWithAdvert();
    } else {
        providers::Provider<IScreens>::Get().HideLoadingScreen();
    }
    ShowAdvertisement = true;
    if (Adverts().HasAdsHandler()) Adverts().HideBanner();
    // Raised last, so listeners run with the active scene chosen and ShowAdvertisement back at
    // true; a listener may therefore clear that flag for a load it starts.
    OnSceneLoaded.Raise();
}

std::vector<std::string> LoadInScenes::AllSceneNames() {
    std::vector<std::string> names = {
        "Initialization", "HubEssentials",         "HubStoryDialogue",
        "MissionMap",     "MissionMap_Christmas",  "MissionMapEssentials",
        "MissionDestroy", "MissionHiddenTreasure", "Fort_Easy_A",
        "Endless",        "SettlementFortDefence", "Campaign4",
        "Tutorial",       "MultiplayerStartScene", "NetworkEssentials"};
    for (const std::string& n : BaseScenes()) names.push_back(n);
    for (const auto* table : {&kCampaignMaps, &kSnowMaps, &kMultiplayerMaps, &kHubNames}) {
        for (const std::string& n : *table) names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    // unique drops only neighbouring duplicates, so the sort above must come first; the caller
    // gets the names in sorted order, each once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}
