// The harbour's equipment screen on the road: a captain with a new cannon opens the screen from
// the harbour, fits the cannon into the first slot with the inspector's button and leaves; the
// ship's record and the owned items keep the cannon, the ship's damage grows by its figure, and
// after a restart the screen shows it fitted again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/UI/Equipment.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hub/api/ShipStats.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/items/equipment/fitting/EquipmentInspector.h"
#include "game/items/equipment/fitting/EquipmentManager.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/PlayerShipData.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPicture.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace harbour_equipment_road_test {
namespace {

using Quorvale::Equipment::EquipmentData;
using Quorvale::Equipment::EquipmentManager;
using Quorvale::Equipment::PartScrollItem;

// A tier 2 cannon as the shop sells it.
constexpr const char* kCannon = "00000000-0000-4000-8000-0000000000c1%1%1%3%2%0%True";

class HarbourEquipmentRoadTest : public ::testing::Test {
protected:
    HarbourEquipmentRoadTest() { mainroad::PrepareRun(dataDir.path(), 82); }
    ~HarbourEquipmentRoadTest() override { mainroad::TearDownRun(); }

    // Opens the screen from the harbour's main menu; the tutorial page its first visit shows
    // over it is closed by its button.
    EquipmentManager* OpenScreen() {
        EXPECT_TRUE(mainroad::EnterHarbour(engine, finger));
        EXPECT_TRUE(engine.StepUntil(
            [] { return road::Finger::Blocked(content::Equipment::kHubButton).empty(); }, 30 * 5))
            << road::Finger::Blocked(content::Equipment::kHubButton);
        finger.Press(content::Equipment::kHubButton);
        engine.Step(3);
        tutorialShown = mainroad::CurrentMenu() == content::Equipment::kTutorialMenu;
        if (tutorialShown) {
            finger.Press(content::Equipment::kTutorialClose);
            engine.Step(2);
        }
        EXPECT_EQ(mainroad::CurrentMenu(), EquipmentManager::kMenu);
        return engine::Object::FindObjectOfType<EquipmentManager>();
    }

    // Taps the list's element of the item `id`.
    void TapListed(EquipmentManager& screen, const std::string& id) {
        PartScrollItem* element = nullptr;
        for (PartScrollItem* e : screen.ItemScroll->ActiveElements())
            if (e->gameObject()->activeInHierarchy() && e->CurPart() && e->CurPart()->ID == id)
                element = e;
        ASSERT_NE(element, nullptr) << "the list shows " << id;
        const engine::Vector2 at =
            road::Finger::ScreenRect(*element->GetComponent<engine::RectTransform>()).center();
        engine::Input::SetSource(&script);
        script.At(script.currentFrame()).TouchBegin(0, at);
        engine.Step();
        script.At(script.currentFrame()).TouchEnd(0, at);
        engine.Step();
    }

    bool tutorialShown = false;

    engine::TempFolder dataDir{"harbourequipment"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(HarbourEquipmentRoadTest, ABoughtCannonIsFittedAndKeptAcrossARestart) {
    const EquipmentData cannon(kCannon, false);
    ASSERT_GT(cannon.Damage, 0);
    Account::Instance()->OwnedEquipment.SetProperty({kCannon});
    Account::Instance()->Save();
    Account::Instance()->UpdateStats();
    const float damageBefore = Account::Instance()->CalcUpgrade(UpgradeSlotType::Damage);

    EquipmentManager* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(tutorialShown) << "the first visit shows the tutorial page";
    ASSERT_EQ(screen->Categories[0].Inventory->size(), 1u);
    TapListed(*screen, cannon.ID);
    // Choosing an item with no slot chosen picks the first slot of its grid.
    finger.Press("EquipButton");
    ASSERT_TRUE(screen->Categories[0].Equipped[0]);
    EXPECT_EQ(screen->Categories[0].Equipped[0]->ID, cannon.ID);
    finger.Press(content::Equipment::kHubBack);
    engine.Step(2);
    EXPECT_NE(mainroad::CurrentMenu(), EquipmentManager::kMenu);

    const auto record = Account::Instance()->CurrentShipSaveData();
    ASSERT_TRUE(record);
    ASSERT_FALSE(record->Equipment.empty());
    EXPECT_EQ(EquipmentData(record->Equipment[0], false).ID, cannon.ID);
    EXPECT_EQ(Account::Instance()->OwnedEquipment.HardSetProperty().size(), 1u);
    EXPECT_FLOAT_EQ(Account::Instance()->CalcUpgrade(UpgradeSlotType::Damage),
                    damageBefore + static_cast<float>(cannon.Damage));

    // A new run of the game reads the fitting and the owned items back.
    engine.Reset();
    mainroad::TearDownRun();
    PlayerShipData::ReloadRecords();
    mainroad::PrepareRun(dataDir.path(), 83);
    engine::LogCapture log;
    screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(tutorialShown) << "the tutorial page shows on the first visit only";
    ASSERT_TRUE(screen->Categories[0].Equipped[0]);
    EXPECT_EQ(screen->Categories[0].Equipped[0]->ID, cannon.ID);
    EXPECT_TRUE(screen->Categories[0].Inventory->empty());
    EXPECT_FALSE(log.Contains("Could not find equipped item"));
    EXPECT_FLOAT_EQ(Account::Instance()->CalcUpgrade(UpgradeSlotType::Damage),
                    damageBefore + static_cast<float>(cannon.Damage));
}

// The picture drawn over the slot's icon in the last frame (none when no picture is drawn
// there).
const engine::DrawCall* PictureOn(const Quorvale::Equipment::ItemSlot& slot) {
    const engine::Vector2 at =
        road::Finger::ScreenRect(*slot.Icon->GetComponent<engine::RectTransform>()).center();
    const engine::DrawCall* found = nullptr;
    for (const engine::DrawCall& c : engine::Rendering::NullBackend()->lastFrame()) {
        if (c.kind == engine::DrawCall::Kind::Rect && c.icon != 0 && c.rect.Contains(at))
            found = &c;
    }
    return found;
}

char32_t CodeOf(const char* sprite) {
    const engine::Picture* picture = engine::Pictures::Find(sprite);
    return picture ? picture->code : 0;
}

// A player tells the grids apart by their slots' pictures: an empty slot shows a dim picture of
// what fits there, a fitted cannon its own picture in full ink with its level on the badge.
TEST_F(HarbourEquipmentRoadTest, EachGridShowsItsKindAndAFittedCannonShowsItsPictureAndLevel) {
    Account::Instance()->OwnedEquipment.SetProperty({kCannon});
    EquipmentManager* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    TapListed(*screen, EquipmentData(kCannon, false).ID);
    finger.Press("EquipButton");
    engine.Step(2);

    const char* kinds[] = {"EmptyCannon", "EmptySail", "EmptyHull"};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& slots = screen->Categories[k].Slots->slots;
        ASSERT_FALSE(slots.empty());
        const Quorvale::Equipment::ItemSlot* slot = slots[k == 0 ? 1 : 0].Get();
        ASSERT_NE(slot, nullptr);
        const engine::DrawCall* empty = PictureOn(*slot);
        ASSERT_NE(empty, nullptr) << kinds[k];
        EXPECT_EQ(empty->icon, CodeOf(kinds[k])) << kinds[k];
        EXPECT_LT(empty->ink.a, 0.9f) << "an empty slot's picture is dim";
    }
    EXPECT_NE(CodeOf("EmptyCannon"), CodeOf("EmptySail"));
    EXPECT_NE(CodeOf("EmptySail"), CodeOf("EmptyHull"));
    const Quorvale::Equipment::ItemSlot* fitted = screen->Categories[0].Slots->slots[0].Get();
    ASSERT_NE(fitted, nullptr);
    const engine::DrawCall* cannon = PictureOn(*fitted);
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(cannon->icon, CodeOf("Cannon1"));
    EXPECT_GT(cannon->ink.a, 0.9f);
    ASSERT_TRUE(fitted->LevelContainer && fitted->LevelContainer->activeInHierarchy());
    EXPECT_EQ(fitted->Level->text(), "3");
    EXPECT_EQ(road::SpritesDrawnBare(), std::vector<std::string>{});
}

// Cannons of the harbour's screen: four fitted ones in a record of the current ship.
std::string CannonText(int n) {
    return "00000000-0000-4000-8000-00000000010" + std::to_string(n) + "%1%0%" + std::to_string(n) +
           "%1%0%True";
}

TEST_F(HarbourEquipmentRoadTest, TheShipsSlotLimitSendsCannonsPastItBackToTheList) {
    struct Case {
        float min;           // the fifth maximum-upgrade row's Min
        int usable;          // cannon and sail slots shown
        std::size_t listed;  // of the four fitted cannons, those back in the list
    };
    for (const Case c : {Case{0.5f, 3, 1}, Case{0.0f, 1, 3}, Case{1.0f, 6, 0}}) {
        SCOPED_TRACE(c.min);
        Account* account = Account::Instance();
        PlayerShipData* ship = account->CurrentPlayerShipData();
        ASSERT_NE(ship, nullptr);
        ASSERT_GT(ship->ShipMaxUpgrade.size(), 4u);
        const float authored = ship->ShipMaxUpgrade[4].Min;
        ship->ShipMaxUpgrade[4].Min = c.min;
        std::vector<std::string> owned;
        auto record = account->CurrentShipSaveData();
        record->Equipment.assign(14, "");
        for (int i = 0; i < 4; ++i) {
            owned.push_back(CannonText(i));
            record->Equipment[static_cast<std::size_t>(i)] = CannonText(i);
        }
        account->OwnedEquipment.SetProperty(owned);

        EquipmentManager* screen = OpenScreen();
        ship->ShipMaxUpgrade[4].Min = authored;
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->baseSlots, c.usable);
        EXPECT_EQ(screen->Categories[0].Inventory->size(), c.listed);
        for (int kind = 0; kind < 2; ++kind) {
            int shown = 0;
            for (const auto& slot : screen->Categories[static_cast<std::size_t>(kind)].Slots->slots)
                shown += slot->gameObject()->activeSelf() ? 1 : 0;
            EXPECT_EQ(shown, c.usable) << "grid " << kind;
        }
        // Leaving stores only the cannons that stayed fitted, and keeps all four owned.
        finger.Press(content::Equipment::kHubBack);
        int fitted = 0;
        for (const auto& text : record->Equipment) fitted += text.empty() ? 0 : 1;
        EXPECT_EQ(fitted, 4 - static_cast<int>(c.listed));
        EXPECT_EQ(account->OwnedEquipment.HardSetProperty().size(), 4u);
        // The next case starts a new run of the game.
        engine.Reset();
        mainroad::TearDownRun();
        PlayerShipData::ReloadRecords();
        mainroad::PrepareRun(dataDir.path(), 82);
    }
}

TEST_F(HarbourEquipmentRoadTest, NothingOwnedGivesThreeStarterItems) {
    Account::Instance()->OwnedEquipment.SetProperty({});
    EquipmentManager* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->data.size(), 3u);
    const EquipmentType types[] = {EquipmentType::Cannon, EquipmentType::Sail, EquipmentType::Hull};
    for (int i = 0; i < 3; ++i) {
        auto* item = dynamic_cast<EquipmentData*>(screen->data[static_cast<std::size_t>(i)].get());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Type, types[i]);
        EXPECT_EQ(item->Tier, 1);
        EXPECT_FALSE(item->IsEmpty());
    }
}

TEST_F(HarbourEquipmentRoadTest, ASwapIsPreviewedOnOnePanelAndACombineShortOfGoldChangesNothing) {
    Account::Instance()->OwnedEquipment.SetProperty({CannonText(1), CannonText(2)});
    EquipmentManager* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Stats && screen->ShipSelectStats);

    auto fitted = std::make_shared<EquipmentData>(CannonText(3), false);
    fitted->Damage = 10;
    auto spare = std::make_shared<EquipmentData>(CannonText(4), false);
    spare->Damage = 14;
    auto sail = std::make_shared<EquipmentData>(
        "00000000-0000-4000-8000-000000000201%2%0%0%1%0%True", false);
    screen->OnEquipmentSelected(fitted);
    screen->OnInventorySelected(spare);
    EXPECT_EQ(screen->Stats->Damage._previewAmount, 4.0f);
    EXPECT_EQ(screen->ShipSelectStats->Damage._previewAmount, 0.0f);
    screen->OnInventorySelected(sail);
    EXPECT_EQ(screen->Stats->Damage._previewAmount, 0.0f);

    // A combine the gold does not cover keeps both items.
    const auto target = screen->Categories[0].Inventory->at(0);
    const auto source = screen->Categories[0].Inventory->at(1);
    screen->Categories[0].Equipped[0] = target;
    screen->curEquipmentItem = target;
    screen->curEquipmentCategory = &screen->Categories[0];
    screen->curEquipmentIndex = 0;
    screen->curInventoryItem = source;
    screen->OnEquipmentSelected(target);
    screen->OnInventorySelected(source);
    Account::Instance()->SetHardCurrency(0);
    const int level = target->Level;
    screen->Combine();
    EXPECT_EQ(target->Level, level);
    EXPECT_EQ(screen->Categories[0].Inventory->size(), 2u);
    // With the price in hand the price is paid and the fed item is gone.
    Account::Instance()->SetHardCurrency(source->GetPrice() + 5);
    screen->Combine();
    EXPECT_EQ(screen->Categories[0].Inventory->size(), 1u);
    EXPECT_EQ(Account::Instance()->HardCurrency(), 5);
}

TEST_F(HarbourEquipmentRoadTest, ACombineIsConfirmedOnItsPanelPaidAndFlashed) {
    const EquipmentData kept(CannonText(1), false);
    const EquipmentData fed(CannonText(2), false);
    Account::Instance()->OwnedEquipment.SetProperty({CannonText(1), CannonText(2)});
    EquipmentManager* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    auto* inspector =
        dynamic_cast<Quorvale::Equipment::EquipmentInspector*>(screen->Inspector.Get());
    ASSERT_NE(inspector, nullptr);

    // Fit the first cannon, then choose the second against it.
    TapListed(*screen, kept.ID);
    finger.Press("EquipButton");
    ASSERT_TRUE(screen->Categories[0].Equipped[0]);
    ASSERT_EQ(screen->Categories[0].Equipped[0]->ID, kept.ID);
    const int level = screen->Categories[0].Equipped[0]->Level;
    TapListed(*screen, fed.ID);
    const int price = screen->Categories[0].Inventory->at(0)->GetPrice();
    Account::Instance()->SetHardCurrency(price + 7);

    // The combine button opens the confirmation with the price; cancel changes nothing.
    finger.Press("CombineButton");
    ASSERT_TRUE(finger.Shown(content::Equipment::kCombinePanel));
    ASSERT_TRUE(inspector->ConfirmCombinePrice);
    EXPECT_EQ(inspector->ConfirmCombinePrice->text(), std::to_string(price));
    finger.Press(content::Equipment::kCombineClose);
    EXPECT_FALSE(finger.Shown(content::Equipment::kCombinePanel));
    EXPECT_EQ(screen->Categories[0].Inventory->size(), 1u);
    EXPECT_EQ(Account::Instance()->HardCurrency(), price + 7);

    // Confirmed: paid, the fed cannon is gone into the fitted one, and the panel flashes out.
    finger.Press("CombineButton");
    finger.Press(content::Equipment::kConfirmCombine);
    EXPECT_FALSE(finger.Shown(content::Equipment::kCombinePanel));
    EXPECT_TRUE(screen->Categories[0].Inventory->empty());
    EXPECT_EQ(Account::Instance()->HardCurrency(), 7);
    const auto grown = std::dynamic_pointer_cast<EquipmentData>(screen->Categories[0].Equipped[0]);
    ASSERT_TRUE(grown);
    EXPECT_GT(grown->Level * 1000 + grown->Experience, level * 1000 + kept.Experience);
    ASSERT_TRUE(inspector->CombineEffect);
    engine.Step(10);
    EXPECT_GT(inspector->CombineEffect->color().a, 0.0f) << "the flash is running";
    engine.Step(30 * 4);
    EXPECT_NEAR(inspector->CombineEffect->color().a, 0.0f, 1e-3f) << "the flash ends clear";
}

}  // namespace
}  // namespace harbour_equipment_road_test
