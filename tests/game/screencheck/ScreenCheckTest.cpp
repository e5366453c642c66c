// The screen check: every scene set the game loads, with every menu, page and pop-up its menu
// managers and the shared menu catalogue hold opened in turn, looked at as laid out at
// 1280 x 720 and on a tall phone (2340 x 1080). What it finds (ScreenCheck.h) fails the test
// unless AcceptedFindings.txt lists it with a reason; a listed finding that is no longer found
// fails too, so the list only shrinks.
//
// A finding reads "<place> | <kind> | <object path>", and its detail names the screen (the
// place, or the place and the menu opened on it), the size and what is wrong.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/Battle.h"
#include "content/scenes/BossScenes.h"
#include "content/scenes/DefendTerritoryScene.h"
#include "content/scenes/Endless.h"
#include "content/scenes/Hub.h"
#include "content/scenes/PickupMissionScenes.h"
#include "content/scenes/TreasureHunt.h"
#include "engine/app/WindowBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/menus/HubMenuButton.h"
#include "game/presentation/menus/GlobalMenuData.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/worldmap/api/TreasureID.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/screencheck/ScreenCheck.h"
#include "tests/support/SourceDir.h"

namespace screen_check_test {
namespace {

using Quorvale::UI::MenuManager;

constexpr struct { int width, height; } kSizes[] = {{1280, 720}, {2340, 1080}};

constexpr int kSecond = 30;  // frames

bool Loaded(engine::EngineTestHarness& engine, const std::string& scene, int settle) {
    const bool loaded =
        engine.StepUntil([&] { return engine::SceneManager::IsLoaded(scene); }, 40 * kSecond);
    engine.Step(settle);
    return loaded;
}

// A battle against the road's encounter, in the scenes `load` puts up.
bool Battle(engine::EngineTestHarness& engine, const std::function<void()>& load,
            const std::string& scene) {
    PlayerData::CurrentEnemy = content::Battle::RoadEncounter();
    load();
    return Loaded(engine, scene, 2 * kSecond);
}

// A battle kind's mission scene over the islands, with the end screens beside it.
std::function<bool(engine::EngineTestHarness&)> MissionKind(std::string mission) {
    return [mission](engine::EngineTestHarness& engine) {
        return Battle(
            engine,
            [mission] {
                LoadInScenes::Instance()->LoadCustomScenes(
                    {"Battlemap_Islands", content::Battle::kEssentials, "VictoryAnimation",
                     "DefeatAnimation", mission});
            },
            mission);
    };
}

// One place of the game: how to get there from a fresh start.
struct Place {
    const char* name;
    std::function<bool(engine::EngineTestHarness&)> reach;
};

const Place kPlaces[] = {
    {"Boot",
     [](engine::EngineTestHarness& engine) {
         engine::SceneBuilders::SetBuildList({"Boot", "Initialization"});
         engine::SceneManager::LoadScene("Boot");
         return Loaded(engine, "Boot", 3);
     }},
    {"Title",
     [](engine::EngineTestHarness& engine) {
         LoadInScenes::Instance()->LoadInitialization();
         return Loaded(engine, "Initialization", 3);
     }},
    {"LoadingScreen",
     [](engine::EngineTestHarness& engine) {
         LoadInScenes::Instance()->LoadMenu();
         engine.Step(3);
         return true;
     }},
    {"Harbour",
     [](engine::EngineTestHarness& engine) {
         LoadInScenes::Instance()->LoadMenu();
         return Loaded(engine, content::HubScenes::kEssentials, 3 * kSecond);
     }},
    {"WorldMap",
     [](engine::EngineTestHarness& engine) {
         LoadInScenes::Instance()->LoadMissionMap();
         return Loaded(engine, "MissionMapEssentials", 2 * kSecond);
     }},
    {"WinterMap",
     [](engine::EngineTestHarness& engine) {
         LoadInScenes::Instance()->LoadMissionMap(::MissionMapState::MissionMap_Christmas);
         return Loaded(engine, "MissionMap_Christmas", 2 * kSecond);
     }},
    {"MapTutorial",
     [](engine::EngineTestHarness& engine) {
         LoadInScenes::Instance()->LoadMissionMapTutorial();
         return Loaded(engine, "Tutorial", 2 * kSecond);
     }},
    {"FirstBattle",
     [](engine::EngineTestHarness& engine) {
         return mainroad::FightRecord(engine, content::Battle::RoadEncounter());
     }},
    {"BattleTutorial0",
     [](engine::EngineTestHarness& engine) {
         LoadInScenes::Instance()->LoadGameplayTutorial(0);
         return Loaded(engine, "MissionTutorial0", 2 * kSecond);
     }},
    {"BattleTutorial1",
     [](engine::EngineTestHarness& engine) {
         LoadInScenes::Instance()->LoadGameplayTutorial(1);
         return Loaded(engine, "MissionTutorial1", 2 * kSecond);
     }},
    {"TreasureHunt",
     [](engine::EngineTestHarness& engine) {
         PlayerData::CurrentTreasureID = TreasureID::Treasure_2;
         Account::Instance()->ActiveTreasureMaps.SetProperty({TreasureID::Treasure_2});
         LoadInScenes::Instance()->LoadTreasureGameplay();
         return Loaded(engine, content::TreasureHunt::kMissionScene, 2 * kSecond);
     }},
    {"LegendaryShip",
     [](engine::EngineTestHarness& engine) {
         return Battle(
             engine, [] { LoadInScenes::Instance()->LoadLegendaryShipGameplay(); },
             content::Battle::kMissionDestroy);
     }},
    {"Endless",
     [](engine::EngineTestHarness& engine) {
         LoadInScenes::Instance()->LoadEndless();
         return Loaded(engine, content::EndlessScenes::kEndless, 2 * kSecond);
     }},
    {"FortDefence",
     [](engine::EngineTestHarness& engine) {
         LoadInScenes::Instance()->LoadFortDefence();
         return Loaded(engine, content::EndlessScenes::kFortDefence, 2 * kSecond);
     }},
    {"Pickup", MissionKind(content::PickupMissionScenes::kPickup)},
    {"EventPickup", MissionKind(content::PickupMissionScenes::kEventPickup)},
    {"Rescue", MissionKind(content::PickupMissionScenes::kRescue)},
    {"DefendTerritory", MissionKind(content::DefendTerritoryScene::kSceneName)},
    {"SeaMonster", MissionKind(content::BossScenes::kSeaMonster)},
    {"BossWave", MissionKind(content::BossScenes::kBossWave)},
    {"Lobby",
     [](engine::EngineTestHarness& engine) {
         LoadInScenes::Instance()->LoadMatchMaker();
         return Loaded(engine, "MultiplayerStartScene", 2 * kSecond);
     }},
    {"TreasureRoom",
     [](engine::EngineTestHarness& engine) {
         LoadInScenes::Instance()->LoadMatchMaker();
         if (!Loaded(engine, "MultiplayerStartScene", kSecond)) return false;
         engine::SceneManager::LoadSceneAsync(TreasureSceneLoaderUI::kSceneName,
                                              engine::LoadSceneMode::Additive);
         return Loaded(engine, TreasureSceneLoaderUI::kSceneName, kSecond);
     }},
    {"Arena",
     [](engine::EngineTestHarness& engine) {
         LoadInScenes::Instance()->LoadMatch(0);
         return Loaded(engine, "NetworkEssentials", 2 * kSecond);
     }},
};

// The accepted findings: "<finding> -- <why>" a line; '#' starts a comment line.
std::map<std::string, std::string> AcceptedFindings() {
    std::map<std::string, std::string> out;
    std::ifstream in(std::string(test_support::SourceDir()) +
                     "/tests/game/screencheck/AcceptedFindings.txt");
    EXPECT_TRUE(in) << "AcceptedFindings.txt could not be read";
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto cut = line.find(" -- ");
        const std::string key = line.substr(0, cut);
        const std::string why = cut == std::string::npos ? std::string() : line.substr(cut + 4);
        EXPECT_FALSE(why.empty()) << "the accepted finding \"" << key << "\" says not why";
        out[key] = why;
    }
    return out;
}

std::set<std::string> LoadedScenes() {
    std::set<std::string> out;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        out.insert(engine::SceneManager::GetSceneAt(i).name());
    return out;
}

class ScreenCheckTest : public ::testing::TestWithParam<Place> {
protected:
    ScreenCheckTest() {
        // With SALTREIGN_SCREENCHECK_PICTURES set to a folder, each screen is also drawn in an
        // off-screen window and written there at the first size, so that a person can look.
        if (const char* folder = std::getenv("SALTREIGN_SCREENCHECK_PICTURES"); folder && *folder) {
            engine::WindowOptions options;
            options.visible = false;
            options.width = kSizes[0].width;
            options.height = kSizes[0].height;
            options.frameTime = 1.0f / kSecond;
            window = engine::WindowBackend::Create(options);
            pictures = folder;
        }
        mainroad::PrepareRun(dataDir.path(), 4321);
        engine::Screen::SetResolution(kSizes[0].width, kSizes[0].height);
    }
    ~ScreenCheckTest() override {
        window.reset();
        mainroad::ResetRun();
    }

    void Picture(const std::string& screen) {
        if (!window) return;
        const std::string path =
            pictures + "/" + GetParam().name + "-" + std::to_string(++shots) + ".png";
        engine::WritePng(path, engine::Rendering::Backend().Capture(
                                   0, kSizes[0].width, kSizes[0].height, engine::Color::Black()));
        std::printf("[screencheck] %s: %s\n", path.c_str(), screen.c_str());
    }

    // Looks at what is shown at each size; `screen` says where a person finds it.
    void Look(const std::string& screen) {
        for (const auto& size : kSizes) {
            engine::Screen::SetResolution(size.width, size.height);
            engine.Step(2);
            if (&size == &kSizes[0]) Picture(screen);
            for (const screencheck::Finding& f : check.Look()) {
                const std::string key =
                    std::string(GetParam().name) + " | " + f.kind + " | " + f.path;
                std::string& detail = found[key];
                if (detail.empty())
                    detail = "on " + screen + ": " + f.detail;
                else if (detail.find(f.detail) == std::string::npos &&
                         detail.find(std::to_string(size.width) + "x") == std::string::npos)
                    detail += "; " + f.detail;
            }
        }
        engine::Screen::SetResolution(kSizes[0].width, kSizes[0].height);
        engine.Step(2);
    }

    // The menu manager that holds the menu `id`: the one that lists it, or for a menu of the
    // shared catalogue the scene's own.
    static MenuManager* HolderOf(const std::string& id, bool shared) {
        if (shared) return MenuManager::Instance();
        for (MenuManager* m : engine::Object::FindObjectsOfType<MenuManager>()) {
            for (const auto& info : m->Menus)
                if (info && info->Id == id) return m;
        }
        return nullptr;
    }

    // The menus of every menu manager shown and of the shared catalogue, one at a time.
    void LookAtEveryMenu() {
        std::vector<std::pair<std::string, bool>> menus;  // id, from the catalogue
        for (MenuManager* m : engine::Object::FindObjectsOfType<MenuManager>()) {
            for (const auto& info : m->Menus)
                if (info && !info->Id.empty()) menus.emplace_back(info->Id, false);
        }
        if (const auto catalogue = MenuManager::GlobalMenus();
            catalogue && MenuManager::Instance()) {
            for (const auto& entry : catalogue->Menus)
                menus.emplace_back(catalogue->Prefix + entry.Id, true);
        }
        const std::set<std::string> scenes = LoadedScenes();
        for (const auto& [id, shared] : menus) {
            MenuManager* m = HolderOf(id, shared);
            if (!m || id == m->StartupMenu || id == m->CurrentMenuName()) continue;
            m->OpenMenu(id, false, true);
            engine.Step(kSecond);
            if (LoadedScenes() != scenes) {
                // A menu that leaves the place (abandoning a battle): back to the place for
                // the menus after it.
                std::printf("[screencheck] %s: the menu %s leaves the place\n", GetParam().name,
                            id.c_str());
                if (!GetParam().reach(engine)) return;
                continue;
            }
            Look(std::string(GetParam().name) + " with the menu " + id + " open");
            if (MenuManager* again = HolderOf(id, shared)) again->CloseAllMenus(false);
            engine.Step(kSecond / 2);
        }
    }

    // The harbour's buildings, each with its page open as its button opens it.
    void LookAtEveryBuilding() {
        std::vector<engine::Ref<Quorvale::Hub::HubMenuButton>> buttons;
        for (auto* b : engine::Object::FindObjectsOfType<Quorvale::Hub::HubMenuButton>())
            buttons.emplace_back(b);
        for (const auto& ref : buttons) {
            auto* button = ref.Get();
            if (!button) continue;
            const std::string name = button->gameObject()->name();
            button->OnPointerClick();
            engine.Step(kSecond);
            Look(std::string(GetParam().name) + " with the page of " + name + " open");
            if (MenuManager* m = MenuManager::Instance()) m->CloseAllMenus(false);
            engine.Step(kSecond);
        }
    }

    engine::EngineTestHarness engine{1.0f / kSecond};
    engine::TempFolder dataDir{"screencheck"};
    screencheck::ScreenCheck check;
    std::map<std::string, std::string> found;  // finding -> what a person sees there
    std::unique_ptr<engine::WindowBackend> window;
    std::string pictures;
    int shots = 0;
};

TEST_P(ScreenCheckTest, EveryScreenReadsRight) {
    const Place& place = GetParam();
    ASSERT_TRUE(place.reach(engine)) << place.name << " could not be reached";
    Look(place.name);
    if (std::string(place.name) == "Harbour") LookAtEveryBuilding();
    if (std::string(place.name) != "LoadingScreen") LookAtEveryMenu();

    const std::string prefix = std::string(place.name) + " | ";
    const auto accepted = AcceptedFindings();
    for (const auto& [key, detail] : found) {
        std::printf("[screencheck] %s -- %s\n", key.c_str(), detail.c_str());
        EXPECT_TRUE(accepted.count(key)) << key << "\n    " << detail;
    }
    for (const auto& [key, why] : accepted) {
        if (key.rfind(prefix, 0) == 0) {
            EXPECT_TRUE(found.count(key))
                << key << " is no longer found: take it out of AcceptedFindings.txt";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, ScreenCheckTest, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<Place>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace screen_check_test
