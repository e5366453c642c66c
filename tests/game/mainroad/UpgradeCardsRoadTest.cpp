// The forge's card strip and item card on the road: in the harbour's cannon forge the strip
// shows the cards the player holds, highest tier first; a tapped card goes into the preview
// (the item card shows the previewed level), a card pulled upward goes in too, a sideways drag
// only scrolls the strip, and after the forge the card shows the new tier's star.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes/Upgrades.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hub/BuildingProgress.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/items/upgrades/upgrademenus/UpgradeCardScroll.h"
#include "game/profile/account/Account.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace upgrade_cards_road_test {
namespace {

using content::UpgradeScreens;
using Quorvale::Prototyping::UpgradeCardScroll;
using Quorvale::Prototyping::UpgradeCardScrollItem;

class UpgradeCardsRoadTest : public ::testing::Test {
protected:
    UpgradeCardsRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 7123);
        engine::Screen::SetResolution(1280, 720);
        Quorvale::Hub::BuildingProgress::SetClock([this] { return now; });
    }
    ~UpgradeCardsRoadTest() override { mainroad::TearDownRun(); }

    void Press(const char* name) { ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, name)); }
    static std::string TextOf(const char* name, const char* under = nullptr) {
        engine::RectTransform* rect = road::Finger::Shown(under ? under : name);
        if (rect && under) {
            engine::Transform* child = rect->transform()->Find(name);
            rect = child ? child->GetComponent<engine::RectTransform>() : nullptr;
        }
        engine::Text* text = rect ? rect->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // The strip's shown cards, left to right, as their badges read ("" for no badge).
    static std::vector<std::string> Cards() {
        std::vector<std::string> shown;
        const engine::Rect view =
            road::Finger::ScreenRect(*road::Finger::Shown(UpgradeScreens::kCardStrip));
        for (UpgradeCardScrollItem* card : Strip()->ActiveElements()) {
            auto* rect = card->GetComponent<engine::RectTransform>();
            if (!card->gameObject()->activeInHierarchy() ||
                !view.Contains(road::Finger::ScreenRect(*rect).center()))
                continue;
            shown.push_back(card->LevelContainer->activeSelf() ? card->Level->text() : "");
        }
        return shown;
    }
    static UpgradeCardScroll* Strip() {
        engine::RectTransform* view = road::Finger::Shown(UpgradeScreens::kCardStrip);
        return view ? view->GetComponent<UpgradeCardScroll>() : nullptr;
    }
    // Where a finger touches the strip's shown card with that badge, none when none shows.
    static std::optional<engine::Vector2> Card(const std::string& badge) {
        engine::RectTransform* view = road::Finger::Shown(UpgradeScreens::kCardStrip);
        for (UpgradeCardScrollItem* card : Strip()->ActiveElements()) {
            auto* rect = card->GetComponent<engine::RectTransform>();
            const engine::Vector2 at = road::Finger::ScreenRect(*rect).center();
            const std::string shown =
                card->LevelContainer->activeSelf() ? card->Level->text() : std::string();
            if (card->gameObject()->activeInHierarchy() && shown == badge &&
                road::Finger::ScreenRect(*view).Contains(at) &&
                road::Finger::BlockedAt(*rect, at).empty())
                return at;
        }
        return std::nullopt;
    }
    // Puts the finger on `at`, slides it `by` and lifts it.
    void Slide(engine::Vector2 at, engine::Vector2 by) {
        finger.TouchAt(at);
        finger.SlideTo(at + by);
        finger.Up();
        engine.Step(2);
    }
    static int ShownStars() {
        int shown = 0;
        engine::RectTransform* stars = road::Finger::Shown("ItemCardStars");
        for (engine::Image* star : stars->GetComponentsInChildren<engine::Image>(true))
            shown += star->gameObject()->activeInHierarchy() ? 1 : 0;
        return shown;
    }

    engine::TempFolder dataDir{"upgradecards"};
    std::int64_t now = 638'000'000'000'000'000;
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(UpgradeCardsRoadTest, TappedAndPulledCardsGoIntoTheForgeAndTheCardShowsThePreview) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    Account* account = Account::Instance();
    account->SetHardCurrency(20000);
    // Loot of earlier voyages: a 100-card, a 250-card and three 1-cards.
    for (int tier : {0, 2, 0, 3, 0}) {
        const UpgradeMaterial card{tier};
        ASSERT_TRUE(UpgradeMaterials::AddCard(&card));
    }
    Press("UpgradesButton");
    ASSERT_TRUE(engine.StepUntil(
        [] { return mainroad::CurrentMenu() == UpgradeScreens::kEquipmentMenu; }, 30 * 2));
    engine.Step(2);
    ASSERT_NE(Strip(), nullptr);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"+3", "+2", ""})) << "highest first, then scroll";
    EXPECT_EQ(Strip()->Data()->size(), 5u);
    EXPECT_EQ(TextOf("ItemCardLevel"), "0");
    EXPECT_EQ(ShownStars(), 5) << "a new item shows the five stars of its band";

    // A sideways drag scrolls the strip and puts nothing in.
    engine::RectTransform* content = Strip()->ScrollView->content();
    const float scrolled = content->anchoredPosition().x;
    Slide(*Card("+3"), {-60.0f, 0.0f});
    EXPECT_LT(content->anchoredPosition().x, scrolled - 40.0f) << "the strip has scrolled";
    EXPECT_FALSE(Card("+3")) << "the first card has scrolled out of view";
    EXPECT_EQ(TextOf("Remaining", "Material3"), "1");
    EXPECT_EQ(TextOf("ItemCardLevel"), "0");

    // A 1-card pulled up out of the strip goes into the preview, and leaves the strip.
    ASSERT_TRUE(Card(""));
    Slide(*Card(""), {0.0f, 80.0f});
    EXPECT_EQ(TextOf("Remaining", "Material0"), "2");
    EXPECT_EQ(TextOf("ItemCardLevel"), "1");
    EXPECT_EQ(Strip()->Data()->size(), 4u);

    // A tap on the 100-card puts it in: the preview reaches the first tier.
    ASSERT_TRUE(Card("+2"));
    finger.TapAt(*Card("+2"));
    engine.Step(2);
    EXPECT_EQ(TextOf("Remaining", "Material2"), "0");
    EXPECT_EQ(TextOf("ItemCardLevel"), "101");
    EXPECT_EQ(Strip()->Data()->size(), 3u);
    EXPECT_FALSE(Card("+2"));

    // The forge pays; the card shows the first tier's star, and the strip what is left.
    Press("Forge");
    EXPECT_EQ(account->GetEquipedUpgradeItemBySlot(UpgradeSlot::Cannon)->TotalTier, 1);
    EXPECT_EQ(TextOf("ItemCardLevel"), "0");
    EXPECT_EQ(ShownStars(), 1);
    std::size_t left = 0;
    for (const char* button : {"Material0", "Material1", "Material2", "Material3"})
        left += static_cast<std::size_t>(std::stoi(TextOf("Remaining", button)));
    EXPECT_EQ(Strip()->Data()->size(), left);
    ASSERT_FALSE(Strip()->Data()->empty());
    EXPECT_EQ(Strip()->Data()->front().Tier, 3) << "the 250-card is still there, first";
}

}  // namespace
}  // namespace upgrade_cards_road_test
