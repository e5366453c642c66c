#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/quests/QuestType.h"

// The two flags of the coming battle's encounter that choose its scenes.
struct EncounterSceneFlags {
    bool StoryQuestEnemy = false;  // the story questline's scenes
    bool MainQuestEnemy = false;   // the treasure-map animation in place of the victory's
};

// The scenes of one entry of the story questline that the scene loader adds to a place.
struct StoryQuestScenes {
    std::string HubSceneName;
    std::string MissionMapSceneName;
    std::string EnvironmentSceneName;
    std::string MissionSceneName;
};

// The map and treasure scenes of a treasure battle.
struct TreasureScenes {
    std::string MapSceneName;
    std::string TreasureSceneName;
};

// What the scene loader needs of the subsystems built on top of it: the profile and the save
// store, the scene-to-scene state, the loading screen, the advert handler, the remote switch
// for adverts and the quest registry. The game's start-up sets them; a piece left empty does
// nothing or gives the neutral answer noted.
struct LoadInScenesServices {
    // The player is free of adverts (false).
    std::function<bool()> NoAds;
    // The loading screen: show, hide at once, finish through the timed fake-load step with the
    // advert forced, and restart its advert cool-down.
    std::function<void()> ShowLoadingScreen;
    std::function<void()> HideLoadingScreen;
    std::function<void()> FinishLoadingWithAdvert;
    std::function<void()> RestartAdCooldown;
    // An advert handler exists (false); show the top banner; hide the banner.
    std::function<bool()> HasAdsHandler;
    std::function<void()> ShowTopBanner;
    std::function<void()> HideBanner;
    // The adverts remote switch: asked the first time, later its known state (false).
    std::function<bool()> AdsEnabled;
    // The coming battle's encounter, by its two flags (none: no encounter is pending).
    std::function<std::optional<EncounterSceneFlags>()> CurrentEnemy;
    // The kind of the current story quest; none when there is no story quest.
    std::function<std::optional<QuestType>()> StoryQuestType;
    // The story questline entry at the profile's current story-quest index; none when the index
    // lies outside the questline.
    std::function<std::optional<StoryQuestScenes>()> StoryQuestEntry;
    // The player's current ship has the special ability `Spoopy` (false).
    std::function<bool()> CurrentShipIsSpoopy;
    // The catalogue's treasure quest for the current treasure id; none when it has none.
    std::function<std::optional<TreasureScenes>()> CurrentTreasure;

    static LoadInScenesServices& Current();
    static void Set(LoadInScenesServices services);
    // Back to all pieces empty (tests).
    static void Reset();
};
