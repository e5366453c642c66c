// Pieces placed where a player meets them: the harbour header's drawer shows the nations along
// a bar by the player's standing with each; a chest bought from the travelling merchant on the
// world map is shown in the treasure room; a settlement's frame holds its market, whose prices
// follow the player's standing with the settlement's nation, its own music while it is open, and
// its governor's page, which at
// Clarence Town offers the collect quest and the convoy quest.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "content/scenes/MapSpecialShips.h"
#include "content/scenes/MissionMapScenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/market/MarketBuyPage.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/profile/account/Account.h"
#include "game/quests/QuestManager.h"
#include "game/quests/factions/HeaderFactionBar.h"
#include "game/quests/factions/NationsManager.h"
#include "game/quests/governor/governorpage/SettlementQuestsUI.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "tests/game/mainroad/RoadGovernor.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadMerchant.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace placement_road_test {
namespace {

constexpr int kFps = 30;

using Quorvale::Quests::NationsManager;

class PlacementRoadTest : public ::testing::Test {
protected:
    PlacementRoadTest() { mainroad::PrepareRun(dataDir.path(), 6061); }
    ~PlacementRoadTest() override { mainroad::TearDownRun(); }

    // On the map with its menus, once the loading screen has faded.
    bool OnTheMap() {
        return road::SailToTheMap(engine) &&
               engine.StepUntil([] { return road::Finger::Blocked("QuestLogButton").empty(); },
                                kFps * 5);
    }

    // The ship sails from open water into the settlement `place`; its frame opens.
    bool Enter(const char* place) {
        return road::SailInto(engine, place) &&
               engine.StepUntil([] { return road::Finger::Shown("SettlementPanel"); }, kFps * 5);
    }

    void Press(const char* name) {
        ASSERT_TRUE(
            engine.StepUntil([name] { return road::Finger::Blocked(name).empty(); }, kFps * 3))
            << road::Finger::Blocked(name);
        finger.Tap(name);
        engine.Step(2);
    }

    // The unit price the settlement's market asks for lumber, read off its row.
    std::string LumberPrice() {
        engine::RectTransform* row = road::Finger::Shown("MarketRow_Lumber");
        if (!row) return "no lumber row";
        engine::Transform* price = row->transform()->Find("Price");
        auto* text = price ? price->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "no price";
    }

    // Havanna's market, opened by touch from its frame, at a Spanish standing of `standing`.
    std::string HavannaLumberAt(float standing) {
        NationsManager::SetAffinity(Factions::Spanish, standing);
        if (!Enter("Havanna")) return "Havanna's frame did not open";
        Press("MarketTab");
        auto* buy = engine::Object::FindObjectOfType<Quorvale::Hub::MarketBuyPage>();
        if (!buy || !buy->isActiveAndEnabled()) return "no market page";
        const std::string price = LumberPrice();
        Press("CloseSettlement");
        return price;
    }

    std::int64_t now = engine::DateTime(2026, 6, 1, 9, 0, 0).Ticks();
    engine::TempFolder dataDir{"placementroad"};
    engine::EngineTestHarness engine{1.0f / kFps};
    engine::ScriptedInput script;
    road::Finger finger{script, engine};
    // Set once the engine has started, put back before it stops.
    road::MerchantClock clock{now};
};

TEST_F(PlacementRoadTest, TheHarbourHeaderShowsEveryNationAtThePlayersStanding) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "HeaderToggle"));
    engine.Step(kFps);  // the drawer slides out
    ASSERT_TRUE(road::Finger::Shown("HeaderFactionBar")) << "the drawer shows the nations' bar";
    auto* bar = engine::Object::FindObjectOfType<Quorvale::Quests::HeaderFactionBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->_nationIcons.size(), 6u) << "every nation but the holiday one";
    const auto british = [bar]() -> engine::GameObject* {
        for (const auto& nation : bar->_nationIcons)
            if (nation.FactionType == Factions::British) return nation.Icon;
        return nullptr;
    };
    ASSERT_NE(british(), nullptr);
    ASSERT_TRUE(british()->activeInHierarchy());
    const float before = british()->transform()->position().x;
    // Closed, the standing with Britain rises; opened again, the bar shows it.
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "HeaderToggle"));
    engine.Step(kFps);
    NationsManager::SetAffinity(Factions::British, 0.9f);
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "HeaderToggle"));
    engine.Step(kFps);
    EXPECT_GT(british()->transform()->position().x, before + 30.0f)
        << "a better standing moves the nation along the bar";
}

TEST_F(PlacementRoadTest, AChestBoughtFromTheMerchantOnTheMapIsShownInTheTreasureRoom) {
    ASSERT_TRUE(OnTheMap());
    if (road::Finger::Shown("TutorialClose")) finger.Tap("TutorialClose");
    // The merchant calls a minute into the first visit; sailing into it opens its shop.
    now += 61LL * 10'000'000;
    ASSERT_TRUE(engine.StepUntil(
        [] {
            engine::GameObject* m = engine::GameObject::Find("TravelingMerchant");
            return m && m->activeInHierarchy();
        },
        kFps * 2));
    ASSERT_TRUE(road::SailIntoTheMerchant(engine)) << "the merchant's shop";
    engine.Step(2);

    // The card that sells a chest, by the name it shows.
    engine::GameObject* chestCard = nullptr;
    for (engine::RectTransform* rect : engine::Object::FindObjectsOfType<engine::RectTransform>()) {
        if (rect->gameObject()->name() != "MerchantCard") continue;
        engine::Transform* name = rect->transform()->Find("Name");
        auto* text = name ? name->GetComponent<engine::Text>() : nullptr;
        if (text && text->text() == "Rare chest") chestCard = rect->gameObject();
    }
    ASSERT_NE(chestCard, nullptr) << "the merchant sells a chest";
    chestCard->SetName("ChestCard");
    Account::Instance()->SetHardCurrency(5000);
    const engine::LogCapture log(false);
    Press("ChestCard");
    Press(content::MapSpecialShips::kMerchantBuy);
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(TreasureSceneLoaderUI::kSceneName); },
        kFps * 10))
        << "the chest is shown in the treasure room";
    EXPECT_FALSE(log.Contains(TreasureSceneLoaderUI::kMissingLog));
    // The room is played through and closed; the map is back.
    ASSERT_TRUE(engine.StepUntil(
        [this] {
            finger.SeeTheTreasureRoom();
            return !engine::SceneManager::IsLoaded(TreasureSceneLoaderUI::kSceneName);
        },
        kFps * 30));
    EXPECT_TRUE(engine::SceneManager::IsLoaded(content::MissionMapScenes::kMap));
}

TEST_F(PlacementRoadTest, ASettlementsMarketAsksLessTheBetterThePlayerStandsWithItsNation) {
    ASSERT_TRUE(OnTheMap());
    const std::string poor = HavannaLumberAt(0.25f);
    const std::string good = HavannaLumberAt(0.9f);
    ASSERT_FALSE(poor.empty());
    ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(poor[0]))) << poor;
    ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(good[0]))) << good;
    EXPECT_GT(std::stoi(poor), std::stoi(good))
        << "a friend of Spain buys cheaper in Havanna: " << poor << " against " << good;
}

TEST_F(PlacementRoadTest, HavannaPlaysItsOwnMusicWhileItsFrameIsOpen) {
    ASSERT_TRUE(OnTheMap());
    const auto music = [] {
        auto* audio = Quorvale::Audio::AudioManager::Instance();
        engine::AudioSource* source =
            audio ? audio->GetAudioSources(Quorvale::Audio::SoundType::Music) : nullptr;
        return source ? source->clip() : nullptr;
    };
    const auto theme = engine::Resources::Load<engine::AudioClip>("audio/SettlementTheme");
    ASSERT_NE(theme, nullptr);
    const auto before = music();
    ASSERT_NE(before, theme);
    ASSERT_TRUE(Enter("Havanna"));
    EXPECT_TRUE(engine.StepUntil([&] { return music() == theme; }, kFps * 3))
        << "the settlement's music fades in";
    Press("CloseSettlement");
    EXPECT_TRUE(engine.StepUntil([&] { return music() == before; }, kFps * 3))
        << "the map's music comes back";
}

TEST_F(PlacementRoadTest, ClarenceTownsGovernorOffersTheCollectAndTheConvoyQuests) {
    ASSERT_TRUE(OnTheMap());
    NationsManager::SetAffinity(Factions::British, 0.5f);
    ASSERT_TRUE(Enter("ClarenceTown"));
    Press("GovernorTab");
    auto* page = engine::Object::FindObjectOfType<Quorvale::Quests::SettlementQuestsUI>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isActiveAndEnabled()) << "the governor's page shows";
    ASSERT_EQ(page->_governorQuestItems.size(), 2u);
    EXPECT_NE(page->_governorQuestItems[0]->TitleText->text().find("Lost"), std::string::npos)
        << page->_governorQuestItems[0]->TitleText->text();
    EXPECT_NE(page->_governorQuestItems[1]->TitleText->text().find("Convoy"), std::string::npos)
        << page->_governorQuestItems[1]->TitleText->text();

    // The first card, the collect quest, is taken by touch.
    engine::GameObject* card = page->_governorQuestItems[0]->gameObject();
    card->SetName("CollectCard");
    Press("CollectCard");
    ASSERT_TRUE(engine.StepUntil(
        [] { return QuestManager::GetCurrentSettlementQuestData() != nullptr; }, kFps * 10));
    EXPECT_EQ(QuestManager::GetCurrentSettlementQuestData()->SettlementQuestDataPath,
              "quests/governor/LostCargo");
    EXPECT_EQ(QuestManager::GetCurrentSettlementQuestData()->QuestOwner,
              LocationID::Settlement_ClarenceTown);
}

}  // namespace
}  // namespace placement_road_test
