// The assembled game places what its folders hold: every component class of the game is added
// by some scene, template or game code when the content is built and run, and every scene is
// asked for by a loader. What is not placed yet is exactly the checked-in list, each entry with
// its reason; the list only shrinks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <typeinfo>
#include <vector>

#include "content/scenes/Hub.h"
#include "content/scenes/MissionMapScenes.h"
#include "engine/core/Component.h"
#include "engine/core/ContentCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/UsageCensus.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "tests/game/mainroad/PlacementTypes.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/support/SourceDir.h"

namespace placement_test {
namespace {

namespace fs = std::filesystem;

// The game's own component classes: those of the engine, the platform stand-ins and the test
// programs are not the game's to place.
bool IsGameComponent(const placement::LinkedClass& linked) {
    static const char* const kNotTheGames[] = {
        "engine::", "platform::", "testing::", "mainroad::", "road::"};
    if (!placement::DerivesFrom(*linked.type, typeid(engine::Component))) return false;
    if (linked.name.find("(anonymous namespace)") != std::string::npos) return false;
    // A class made from a class template stands or falls with the classes built on it.
    if (linked.name.find('<') != std::string::npos) return false;
    return std::none_of(
        std::begin(kNotTheGames), std::end(kNotTheGames),
        [&linked](const char* prefix) { return linked.name.rfind(prefix, 0) == 0; });
}

// "component <C++ name> -- <reason>" and "scene <name> -- <reason>", one a line.
struct Entry {
    std::string what;  // "component Name" or "scene Name"
    std::string reason;
};

std::vector<Entry> CheckedInNotPlacedYet() {
    std::ifstream in(fs::path(test_support::SourceDir()) / "tests/game/mainroad/NotPlacedYet.txt");
    std::vector<Entry> entries;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t dash = line.find(" -- ");
        if (dash == std::string::npos) {
            entries.push_back({line, ""});
        } else {
            entries.push_back({line.substr(0, dash), line.substr(dash + 4)});
        }
    }
    return entries;
}

// Every text of the content's records (the JSON files under content/): the scenes that
// missions, quests and battles name are among them.
std::set<std::string> NamedInContentRecords() {
    std::set<std::string> texts;
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& value) {
        if (value.is_string()) {
            texts.insert(value.get<std::string>());
        } else if (value.is_structured()) {
            for (const auto& item : value) collect(item);
        }
    };
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(test_support::SourceDir()) / "content")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        collect(nlohmann::json::parse(in, nullptr, false));
    }
    return texts;
}

// What a part of the run placed: the component classes attached and the scenes asked for.
struct Usage {
    std::vector<const std::type_info*> components;
    std::vector<std::string> scenes;
};

// What the census holds since it was last cleared, and a clear census for the next part.
Usage TakeCensus() {
    Usage usage{engine::UsageCensus::ComponentTypes(), engine::UsageCensus::RequestedScenes()};
    engine::UsageCensus::Clear();
    return usage;
}

bool AnyDerivesFrom(const std::vector<const std::type_info*>& types, const std::type_info& base) {
    return std::any_of(types.begin(), types.end(), [&base](const std::type_info* t) {
        return placement::DerivesFrom(*t, base);
    });
}

class PlacementTest : public ::testing::Test {
protected:
    ~PlacementTest() override { mainroad::ResetRun(); }

    // Builds every registered scene on its own and lets it run a few frames: what its objects
    // add when they wake, start and run, and the scenes they ask for, by scene.
    std::map<std::string, Usage> BuildEveryScene() {
        const engine::LogCapture quiet;
        std::map<std::string, Usage> byScene;
        for (const std::string& scene : engine::ContentCatalogue::SceneNames()) {
            engine::UsageCensus::Clear();
            engine::SceneManager::LoadScene(scene);
            // This check's own load is no request of the game's.
            engine::UsageCensus::ForgetSceneRequest(scene);
            engine.Step(3);
            byScene[scene] = TakeCensus();
        }
        return byScene;
    }

    // Makes every registered template once: a template is placed by whatever instantiates it.
    Usage BuildEveryTemplate() {
        const engine::LogCapture quiet;
        engine::UsageCensus::Clear();
        for (const std::string& path : engine::ContentCatalogue::TemplatePaths()) {
            if (engine::GameObject* made =
                    engine::Object::Instantiate(engine::Templates::Find(path)))
                engine::Object::Destroy(made);
            engine.Step(1);
        }
        return TakeCensus();
    }

    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::TempFolder dataDir{"placement"};
};

TEST_F(PlacementTest, EveryComponentAndSceneIsPlacedOrListedWithItsReason) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' build inlines and names the game code's `AddComponent<T>` otherwise, so
    // its objects do not show what game code adds; the plain build's run of this test counts.
    GTEST_SKIP() << "the placement census reads the plain build's objects";
#endif
    mainroad::PrepareRun(dataDir.path(), 17);
    const std::vector<placement::LinkedClass> linked = placement::LinkedClasses();
    ASSERT_FALSE(linked.empty()) << "the program's symbol table lists its classes";
    // This program is built in the build tree beside the game's libraries' object files.
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    ASSERT_FALSE(error) << "this program's own path: " << error.message();
    const fs::path gameObjects =
        program.parent_path().parent_path().parent_path().parent_path() / "game";
    const std::set<std::string> addedByCode = placement::ClassesAddedIn(gameObjects);
    ASSERT_FALSE(addedByCode.empty()) << "the game's object files lie under " << gameObjects;

    // The start-up as the game runs it, to the title screen.
    engine::UsageCensus::Clear();
    engine::SceneManager::LoadScene(engine::SceneBuilders::NameAt(0));
    ASSERT_TRUE(
        engine.StepUntil([] { return engine::SceneManager::IsLoaded("StartMenu"); }, 30 * 30))
        << "the start-up reaches the title screen";
    const Usage startUp = TakeCensus();
    const std::map<std::string, Usage> byScene = BuildEveryScene();
    const Usage templates = BuildEveryTemplate();
    // The gameplay loader's sets that it names only as it loads them.
    for (int lesson : {0, 1}) LoadInScenes::Instance()->LoadGameplayTutorial(lesson);
    const Usage loader = TakeCensus();
    // The harbour's tutorial steps, which bring their own lessons into the harbour.
    for (int step : {3, 6}) {
        const engine::LogCapture quiet;
        engine::PlayerPrefs::SetInt(TutorialManager::kIndexKey, step);
        engine::SceneManager::LoadScene(content::HubScenes::kEssentials);
        engine.Step(3);
    }
    engine::PlayerPrefs::DeleteKey(TutorialManager::kIndexKey);
    const Usage harbourLessons = TakeCensus();

    // Placed: what the start-up and the templates made, what the game's code adds as it runs,
    // and what every scene that is reached made. Reached: a scene the start-up or the gameplay
    // loader asks for, that the build list, the loader's sets or a content record name, that a
    // reached scene asks for, or whose one loader is placed.
    std::vector<const std::type_info*> added = startUp.components;
    added.insert(added.end(), harbourLessons.components.begin(), harbourLessons.components.end());
    added.insert(added.end(), templates.components.begin(), templates.components.end());
    for (const placement::LinkedClass& c : linked)
        if (addedByCode.count(c.name) != 0) added.push_back(c.type);
    std::set<std::string> reached = NamedInContentRecords();
    reached.insert(startUp.scenes.begin(), startUp.scenes.end());
    reached.insert(loader.scenes.begin(), loader.scenes.end());
    for (const std::string& scene : engine::SceneBuilders::BuildList()) reached.insert(scene);
    for (const std::string& scene : LoadInScenes::AllSceneNames()) reached.insert(scene);
    std::set<std::string> counted;
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [scene, usage] : byScene) {
            if (reached.count(scene) == 0 || !counted.insert(scene).second) continue;
            grew = true;
            added.insert(added.end(), usage.components.begin(), usage.components.end());
            reached.insert(usage.scenes.begin(), usage.scenes.end());
        }
        // Loaders whose scenes are fixed: the treasure room's gateway and the world map's quest
        // spots.
        if (AnyDerivesFrom(added, typeid(TreasureSceneLoaderUI)))
            grew |= reached.insert(TreasureSceneLoaderUI::kSceneName).second;
        if (reached.count(content::MissionMapScenes::kMap) != 0)
            for (const auto& spot : content::MissionMapScenes::kQuestSpots)
                grew |= reached.insert(spot.scene).second;
        // The winter map has one quest spot more: the territory battle's.
        if (reached.count(content::MissionMapScenes::kWinterMap) != 0)
            grew |= reached.insert(content::MissionMapScenes::kTerritorySpot.scene).second;
    }

    std::set<std::string> notPlaced;
    for (const placement::LinkedClass& c : linked) {
        // A base class counts as placed when any class made from it is.
        if (IsGameComponent(c) && !AnyDerivesFrom(added, *c.type))
            notPlaced.insert("component " + c.name);
    }
    for (const std::string& scene : engine::ContentCatalogue::SceneNames())
        if (reached.count(scene) == 0) notPlaced.insert("scene " + scene);

    const std::vector<Entry> listed = CheckedInNotPlacedYet();
    std::vector<std::string> listedNames;
    for (const Entry& e : listed) {
        EXPECT_FALSE(e.reason.empty()) << e.what << " gives its reason after \" -- \"";
        listedNames.push_back(e.what);
    }
    EXPECT_TRUE(std::is_sorted(listedNames.begin(), listedNames.end()))
        << "NotPlacedYet.txt is sorted";
    std::string unlisted, nowPlaced;
    for (const std::string& what : notPlaced)
        if (std::find(listedNames.begin(), listedNames.end(), what) == listedNames.end())
            unlisted += "\n  " + what;
    for (const std::string& what : listedNames)
        if (notPlaced.count(what) == 0) nowPlaced += "\n  " + what;
    EXPECT_TRUE(unlisted.empty())
        << "placed nowhere: place each where it belongs, or list it with the reason why not:"
        << unlisted;
    EXPECT_TRUE(nowPlaced.empty())
        << "listed but placed (or gone): take the line out of NotPlacedYet.txt:" << nowPlaced;
}

}  // namespace
}  // namespace placement_test
