// The map locations that quests place: the dialogue spot plays its chapter and, at its end,
// finishes its quest and goes; a settlement kill quest's spots carry the catalogue's quest icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/scenes/MapTestSea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/Database.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuests.h"
#include "game/quests/TutorialChapter.h"
#include "game/worldmap/locations/MapLocationDialogue.h"
#include "game/worldmap/locations/SettlementMissionMapLocation.h"
#include "game/worldmap/ships/PlayerMapShip.h"
#include "game/worldmap/view/MapIconManager.h"

namespace {

// The template is registered under this name before any test runs, and the dialogue test finds it
// by the same name.
constexpr const char* kChapter = "Test/MapDialogueChapter";

// A chapter of one page.
const engine::RegisterTemplate kChapterTemplate(kChapter, [](engine::GameObject& root) {
    // One default page is enough: a single NextPage call then runs past the end and finishes the
    // chapter.
    root.AddComponent<TutorialChapter>()->chapters.resize(1);
});

// A settlement quest that counts its updates.
class CountingQuest : public SettlementQuestMissionData {
public:
    int updates = 0;
    // Replaces the base class's work without calling it, so a test sees how often the update was
    // asked for and nothing else happens.
    void UpdateQuest(::LocationID) override { ++updates; }
};

// The fixture loads the test sea and gives its player a map ship. Tests create a location, let
// frames run so that it sets itself up, and may then bring the ship in with Enter.
class MapLocationsTest : public ::testing::Test {
protected:
    MapLocationsTest() {
        // Content types and the physics and navigation modules are registered before the scene
        // loads, since its objects are built from them. The step afterwards lets the loaded
        // objects start before the player is looked up.
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        engine::RegisterNavModule();
        engine::SceneManager::LoadScene(content::MapTestSea::kSceneName);
        engine.Step();
        player = engine::GameObject::Find("Player");
        player->AddComponent<MissionMap::PlayerMapShip>();
    }
    // The current quest is static, so without this it would carry over into the next test.
    ~MapLocationsTest() override { QuestManager::CurrentSettlementQuest = nullptr; }

    // The player's ship heads for `place` and is moved into it.
    void Enter(MapIcon* place) {
        // The destination is set before the move, so the ship arrives at a place it was heading
        // for. It is then put there directly, and the frames give physics time to report the
        // contact.
        player->GetComponent<MissionMap::PlayerMapShip>()->SetDestination(place);
        player->transform()->SetPosition(place->transform()->position());
        engine.Step(3);
    }

    // Compares addresses, not positions. A null argument would match an entry whose own reference
    // yields null, so callers pass a transform that is still alive.
    static bool Registered(const engine::Transform* at) {
        const auto& icons = MapIconManager::Instance()->Icons();
        return std::any_of(icons.begin(), icons.end(), [at](const MapIconManager::Entry& e) {
            return e.Transform.Get() == at;
        });
    }

    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::GameObject* player = nullptr;
};

TEST_F(MapLocationsTest, TheDialogueSpotPlaysItsChapterThenFinishesItsQuestAndGoes) {
    engine::GameObject* go = engine::GameObject::Create("Dialogue");
    go->transform()->SetPosition({0, 0, 200});
    auto* spot = go->AddComponent<MapLocationDialogue>();
    spot->TutorialChapterTemplate = engine::Templates::Find(kChapter);
    // Two separate quests: the one handed to the spot must become complete, while the current one
    // in QuestManager must be told to update. Both are held here, so they can be read after the
    // spot has gone.
    auto handed = std::make_shared<SettlementQuestMissionData>();
    spot->SetQuestMissionData(handed);
    auto current = std::make_shared<CountingQuest>();
    QuestManager::CurrentSettlementQuest = current;
    engine.Step(2);
    // Shows that the icon was there to begin with, so its absence later means it was removed.
    ASSERT_TRUE(Registered(go->transform()));

    Enter(spot);
    TutorialChapter* chapter = spot->_tutorialChapter.Get();
    ASSERT_NE(chapter, nullptr) << "the chapter plays";
    EXPECT_TRUE(chapter->gameObject()->activeSelf());
    EXPECT_FALSE(handed->QuestIsComplete);
    // These references turn false when their objects are destroyed. A raw pointer would dangle by
    // the time it is tested.
    const engine::Ref<engine::GameObject> chapterObject(chapter->gameObject());
    const engine::Ref<engine::GameObject> spotObject(go);
    const engine::Ref<engine::Transform> where(go->transform());

    chapter->NextPage();  // past its only page
    // No frame runs between NextPage and these checks, so completion, the update and the icon's
    // removal happen inside the call. The objects themselves are checked one frame later.
    EXPECT_TRUE(handed->QuestIsComplete);
    EXPECT_EQ(current->updates, 1);
    EXPECT_FALSE(Registered(where.Get()));
    engine.Step();
    EXPECT_FALSE(chapterObject) << "the chapter is gone";
    EXPECT_FALSE(spotObject) << "and the spot";
}

TEST_F(MapLocationsTest, AKillQuestsSpotCarriesTheCataloguesQuestIconWhenItHasOne) {
    Database* db = Database::Instance();
    ASSERT_NE(db, nullptr);
    // The database is shared by all who use it, so its icons are copied here and put back at the
    // end.
    const auto saved = db->QuestIcons;
    auto icon = std::make_shared<SpriteAsset>();
    icon->SetName("custom");
    auto entry = std::make_shared<Database::QuestIcon>();
    entry->QuestType = QuestType::Custom;
    entry->Icon = icon;
    for (const bool withIcons : {false, true}) {
        SCOPED_TRACE(withIcons ? "with quest icons" : "without");
        // Cleared in both rounds, so icons already in the catalogue cannot supply the result: the
        // first round must find none.
        db->QuestIcons.clear();
        if (withIcons) db->QuestIcons.push_back(entry);
        engine::GameObject* go = engine::GameObject::Create("KillSpot");
        // A new spot each round, set up by Initialise after the catalogue has been changed, so no
        // icon is left from the round before.
        auto* spot = go->AddComponent<SettlementMissionMapLocation>();
        spot->Initialise(1);
        ASSERT_NE(spot->newLoc, nullptr);
        EXPECT_EQ(spot->newLoc->SpriteIcon, withIcons ? icon : nullptr);
        EXPECT_EQ(spot->newLoc->LocationID, ::LocationID::Story_Quest);
        EXPECT_EQ(spot->GroupIndex, 1);
    }
    db->QuestIcons = saved;
}

}  // namespace
