#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Routine.h"
#include "game/foundation/core/Singleton.h"
#include "game/foundation/core/StaticMember.h"
#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/foundation/scenes/SceneState.h"
#include "game/worldmap/api/MissionMapState.h"

namespace engine::bt {
template <typename T>
class Shared;
using SharedInt = Shared<int>;
}  // namespace engine::bt

// The service through which the game moves between its places. Every destination is a scene
// set: the first scene replaces everything loaded, the others are added beside it, all loads
// start at once in the background and one loading routine shows the loading screen, raises the
// game-wide scene-load event (the profile saves on it), waits for the loads (reporting their
// progress to the loading screen each frame) and closes the screen, then raises
// `OnSceneLoaded`. It records the current `SceneState` and holds the scene
// tables of the battle environments, the arenas and the hub.
//
// What it needs of the save store, the loading screen, the shop, the adverts, the quests and
// the world map it asks of their provider interfaces (ISaveStore, IScreens, IShop, IAdverts,
// IQuestLines, IWorldMap). A new set started while a routine still waits refills the shared list
// of pending loads: both routines then finish once those loads are done.
class LoadInScenes : public Singleton<LoadInScenes> {
public:
    static inline EventSlot<Event> OnSceneLoaded;
    SALTREIGN_RESET_MEMBER_IN(Events, OnSceneLoaded, OnSceneLoaded.Clear());
    // When set, the next loading routine does not raise `EventManager.LoadScene` and clears it.
    static inline bool SkipLoadEvent = false;
    SALTREIGN_RESET_MEMBER(SkipLoadEvent, SkipLoadEvent = false);

    // The current place; reading it makes sure the service exists.
    static ::SceneState SceneState();
    // The state without creating the service.
    static ::SceneState CurrentSceneState() { return sceneState_; }

    ::MissionMapState MissionMapState = ::MissionMapState::None;
    int CurrentMission = 0;
    int CurrentCampaign = 0;
    int Difficulty = 0;
    // Whether the next loading routine may show a banner and the fake-load advert step.
    bool ShowAdvertisement = false;

    // The scene tables as built: battle environments by weather, arenas by room, hub scenes.
    static inline const std::vector<std::string> kCampaignMaps = {
        "Battlemap_Coastline", "Battlemap_Coastline", "Battlemap_CoastlineOvercast",
        "Battlemap_Islands",   "Battlemap_Islands",   "Battlemap_IslandsOvercast",
        "Battlemap_OpenSea",   "Battlemap_OpenSea",   "Battlemap_OpenSeaOvercast",
        "Battlemap_Town",      "Battlemap_Town",      "Battlemap_TownOvercast"};
    static inline const std::vector<std::string> kSunnyMaps = {
        "Battlemap_Coastline", "Battlemap_Islands", "Battlemap_OpenSea", "Battlemap_Town"};
    static inline const std::vector<std::string> kOvercastMaps = {
        "Battlemap_CoastlineOvercast", "Battlemap_IslandsOvercast", "Battlemap_OpenSeaOvercast",
        "Battlemap_TownOvercast"};
    static inline const std::vector<std::string> kSnowMaps = {
        "Battlemap_Coastline_Snow", "Battlemap_Islands_Snow", "Battlemap_OpenSea_Snow"};
    static inline const std::vector<std::string> kMultiplayerMaps = {"Multiplayer_Islands",
                                                                     "Multiplayer_Tropical"};
    static inline const std::vector<std::string> kHubNames = {"Hub"};

    int lastCampaign = -1;
    std::vector<std::string> campaignMaps = kCampaignMaps;
    std::vector<std::string> sunnyMaps = kSunnyMaps;
    std::vector<std::string> overcastMaps = kOvercastMaps;
    std::vector<std::string> snowMaps = kSnowMaps;
    std::vector<std::string> multiplayerMaps = kMultiplayerMaps;
    std::vector<std::string> hubNames = kHubNames;
    std::vector<std::shared_ptr<engine::AsyncOperation>> asyncOperators;
    // The scenes of the set loaded last, in order (a scene's builder may look at its company).
    const std::vector<std::string>& LoadingSet() const { return loadingSet_; }
    // How far the loads of the set started last have come, 0 to 1, each load counting alike;
    // 1 when it started none.
    float LoadProgress() const;
    std::string lastMatch;

    // Scene sets.
    void LoadMenu();
    void LoadMissionMap(::MissionMapState state);
    void LoadMissionMap();
    void LoadGameplay(CampaignMap campaignMap);
    void LoadTreasureGameplay();
    void LoadEndless();
    void LoadFortDefence();
    void LoadLegendaryShipGameplay();
    void LoadCustomScenes(const std::vector<std::string>& scenes);
    void LoadMissionMapTutorial();
    void LoadGameplayTutorial(int n);
    void LoadMatchMaker();
    void LoadMatch(int index);
    void ReloadAnimationScenes();
    void LoadInitialization();

    // Rebuilds a place: the world map or the hub; other states do nothing.
    void LoadCurrentScene(::SceneState state);
    void LoadCurrentScene();
    void UnloadMatch();
    static std::string GetCurrentScene();
    void Cleanup();

    // Every scene name a set of this loader can load (the placeholders are built from it).
    static std::vector<std::string> AllSceneNames();

    // The environment index rule: a uniform draw in [0, count), moved on by one (wrapping)
    // when it equals `last`.
    static int NextEnvironmentIndex(int draw, int last, int count);

    // Back to the program-start statics (tests).
    static void ResetForTests();
    // Sets the current place without loading anything (tests).
    static void SetSceneStateForTests(::SceneState state) { sceneState_ = state; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Ini() override;

private:
    void EventManager_OnSetDifficulty(std::shared_ptr<engine::bt::SharedInt> value);
    void EventManager_OnLoadMenu();
    void EventManager_OnRestartEndless();

    // Forgets earlier loads, stops the tweens when asked, and records the state.
    void Begin(::SceneState state, bool stopTweens);
    std::vector<std::string> loadingSet_;
    std::vector<std::shared_ptr<engine::AsyncOperation>> setLoads_;
    // Starts the set's loads (first replaces, the rest are added) and the loading routine.
    void LoadSet(const std::vector<std::string>& scenes, std::string activeScene = {});
    void AddStoryScene(bool hub, std::vector<std::string>& scenes) const;
    engine::Routine LoadingRoutine(std::string activeScene);
    void UnloadIfLoaded(const std::string& name);

    static inline ::SceneState sceneState_ = ::SceneState::None;
    SALTREIGN_RESET_MEMBER(sceneState_, sceneState_ = ::SceneState::None);
};
