// The shipyard's models and tabs on the road: a ship not owned yet stands in the locked look
// (its flag still flying) with its gun set showing, and takes its own look once bought. The
// customise tabs: the sails, flags and dressing tabs bring the camera close to the shown ship's
// sails, flag and hull and set its sails; closing the tab gives the ship its shipyard framing and
// its sails back. The shipyard's UPGRADE button opens the shipyard building's own upgrade page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content/scenes/HubUpgrade.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/camera/ShopCamera.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/ships/api/PlayerShipData.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace shipyard_looks_road_test {
namespace {

using Quorvale::Garage::GarageMenu;
using Quorvale::Garage::GaragePlayer;
using Quorvale::Hub::BuildingProgress;
using Quorvale::Hub::ShopCamera;

// Frames in a second of game time. The harness steps by 1 / kFps, so a wait of kFps * 2 is 60
// frames, or two seconds.
constexpr int kFps = 30;

// The harness, the script and the finger are built before the constructor's body prepares the run,
// and the destructor's body tears the run down while they still stand. The finger is declared last
// because it refers to both the script and the engine.
class ShipyardLooksRoadTest : public ::testing::Test {
protected:
    ShipyardLooksRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 2468);
        engine::Screen::SetResolution(1280, 720);
        // The clock reads the fixture's own `now`, which no test here moves, so building times do
        // not depend on how long the test takes.
        BuildingProgress::SetClock([this] { return now; });
    }
    ~ShipyardLooksRoadTest() override { mainroad::TearDownRun(); }

    // The assertion inside ends only this helper: a press that fails is recorded, and the calling
    // test goes on to its next line.
    void Press(const char* name) { ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, name)); }

    static ShopCamera* Camera() {
        engine::GameObject* main = engine::GameObject::FindWithTag("MainCamera");
        return main ? main->GetComponent<ShopCamera>() : nullptr;
    }
    // Asked afresh at each call, so it follows the shipyard from ship to ship; null when there is
    // no shipyard or it has no item.
    static GaragePlayer* Shown() {
        GarageMenu* shipyard = GarageMenu::Shop();
        return shipyard ? shipyard->CurrentItem() : nullptr;
    }
    // The camera's place once its blends have run.
    engine::Vector3 Settled() {
        engine.Step(kFps * 2);
        return Camera()->transform()->position();
    }

    engine::TempFolder dataDir{"shipyardlooks"};
    std::int64_t now = 638'000'000'000'000'000;
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / kFps};
    road::Finger finger{script, engine};
};

TEST_F(ShipyardLooksRoadTest, TheCustomiseTabsFrameTheShipsPartsAndSetItsSails) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    Press("ShipyardButton");
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShipYard"; }, kFps * 2));
    // Another ship than the current one: its sails are up.
    Press("NextShip");
    GaragePlayer* ship = Shown();
    ASSERT_NE(ship, nullptr);
    ASSERT_NE(ship->PlayerShipData, nullptr);
    // Kept as a copy, to tell later that the tabs still show this same ship.
    const std::string id = ship->ShipID;
    ASSERT_NE(id, Account::Instance()->CurrentShipId.HardSetProperty());
    // The camera's place in the plain shipyard view, which closing the tabs has to bring back.
    const engine::Vector3 yard = Settled();
    ASSERT_NE(Camera(), nullptr);
    EXPECT_FALSE(ship->IsSailOpen);
    // The expected distances are read from the ship's own data, so retuning a ship's camera
    // settings does not break the test.
    const ::PlayerShipData& data = *ship->PlayerShipData;
    EXPECT_NEAR(Camera()->Distance, data.ShopCameraSettings.Distance, 0.01f);

    struct CloseUp {
        const char* tab;
        float distance;
    };
    const CloseUp views[] = {{"SailsShopTab", data.SailCustomizeCameraSettings.Distance},
                             {"FlagsShopTab", data.FlagCustomizeCameraSettings.Distance},
                             {"DressTab", data.SkinCustomizeCameraSettings.Distance}};
    // Each close-up is measured against the view before it: the sails against the shipyard's
    // framing, the flags against the sails, the dressing against the flags. Two neighbouring tabs
    // that shared one view would fail, even with the right distance.
    engine::Vector3 previous = yard;
    for (const CloseUp& view : views) {
        SCOPED_TRACE(view.tab);
        Press(view.tab);
        const engine::Vector3 at = Settled();
        EXPECT_NEAR(Camera()->Distance, view.distance, 0.01f);
        EXPECT_GT((at - previous).Magnitude(), 1.0f) << "the camera moved to the close-up";
        previous = at;
        EXPECT_TRUE(ship->IsSailOpen) << "the sails are set to show their cloth";
        EXPECT_EQ(Shown()->ShipID, id);
    }

    // The dressing tab pressed again closes its page: the shipyard's framing and the sails
    // come back.
    Press("DressTab");
    const engine::Vector3 back = Settled();
    EXPECT_NEAR(Camera()->Distance, data.ShopCameraSettings.Distance, 0.01f);
    // The place is compared as well as the distance, since a camera at the right distance could
    // still be aimed at another part of the ship.
    EXPECT_LT((back - yard).Magnitude(), 0.5f);
    EXPECT_FALSE(ship->IsSailOpen);

    // A close-up left by another tab of the shipyard ends the same way.
    Press("FlagsShopTab");
    // Only the frames matter here; the place returned is not used.
    Settled();
    EXPECT_NEAR(Camera()->Distance, data.FlagCustomizeCameraSettings.Distance, 0.01f);
    Press("ShipTab");
    Settled();
    EXPECT_NEAR(Camera()->Distance, data.ShopCameraSettings.Distance, 0.01f);
    EXPECT_FALSE(ship->IsSailOpen);
}

TEST_F(ShipyardLooksRoadTest, TheUpgradeButtonOpensTheShipyardsUpgradePage) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    Press("ShipyardButton");
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShipYard"; }, kFps * 2));
    // Checked before the press, so that the page found afterwards can only have come from the
    // button.
    EXPECT_EQ(road::Finger::Shown(content::HubUpgradeScenes::kUpgradeMenu), nullptr);
    Press("UpgradeShipyard");
    engine::RectTransform* page = road::Finger::Shown(content::HubUpgradeScenes::kUpgradeMenu);
    ASSERT_NE(page, nullptr);
    engine::Transform* rows = page->transform()->FindDeep("Requirements");
    ASSERT_NE(rows, nullptr);
    // Counts only the direct children switched on, as a row that is present but inactive asks for
    // nothing the player can see.
    int shown = 0;
    for (int i = 0; i < rows->childCount(); ++i)
        if (rows->GetChild(i)->gameObject()->activeSelf()) ++shown;
    EXPECT_GT(shown, 0) << "the shipyard's next level asks for goods";
    engine::Transform* description = page->transform()->FindDeep("UpgradeDescription");
    ASSERT_NE(description, nullptr);
    EXPECT_FALSE(description->GetComponent<engine::Text>()->text().empty());
    Press("ShipyardUpgradeClose");
    EXPECT_EQ(road::Finger::Shown(content::HubUpgradeScenes::kUpgradeMenu), nullptr);
    // Closing the upgrade page leads back to the shipyard, not out to the harbour.
    EXPECT_EQ(mainroad::CurrentMenu(), "ShipYard");
}

TEST_F(ShipyardLooksRoadTest, AShipNotOwnedLooksLockedWithItsGunsShowingUntilItIsBought) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    // Enough for the Grimjaw: ShipyardRoadTest buys it from the same 2600 and has 100 left, so it
    // costs 2500.
    Account::Instance()->SetHardCurrency(2600);
    Press("ShipyardButton");
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "ShipYard"; }, kFps * 2));
    GaragePlayer* current = Shown();
    ASSERT_NE(current, nullptr);
    // The owned ship is the counter-case: without it, a check that called every ship locked would
    // pass the next part.
    EXPECT_FALSE(current->LooksLocked()) << "the player's own ship";

    Press("NextShip");
    GaragePlayer* ship = Shown();
    ASSERT_NE(ship, nullptr);
    ASSERT_EQ(ship->ShipID, "Grimjaw");
    ASSERT_TRUE(road::Finger::Shown("BuyShip")) << "for sale, not owned";
    EXPECT_TRUE(ship->LooksLocked());
    // Fetched first because the hull's list can hold the gun renderers too; the loop below uses
    // this one to tell the two apart.
    const std::vector<engine::Renderer*> guns = ship->GunRenderers();
    ASSERT_FALSE(guns.empty()) << "the model carries its gun set";
    // Counts the renderers that are not guns, so that a model listing nothing but guns cannot pass
    // without one locked hull part having been checked.
    int hull = 0;
    for (engine::Renderer* r : ship->HullRenderers()) {
        ASSERT_FALSE(r->sharedMaterials().empty());
        const auto& material = r->sharedMaterials().front();
        ASSERT_NE(material, nullptr);
        // The guns are known by their material's name and the rest of the hull by its shader. In
        // the locked look only the first material of each renderer is examined.
        if (std::find(guns.begin(), guns.end(), r) != guns.end()) {
            EXPECT_EQ(material->name(), "ShipyardGuns") << r->gameObject()->name();
            EXPECT_TRUE(r->gameObject()->activeInHierarchy()) << "the gun set shows";
        } else {
            EXPECT_EQ(material->shader(), "ShipLocked") << r->gameObject()->name();
            ++hull;
        }
    }
    EXPECT_GT(hull, 0);

    Press("BuyShip");
    ASSERT_EQ(Account::Instance()->CurrentShipId.HardSetProperty(), "Grimjaw");
    // The same model object is asked again after the purchase: it must change its look in place,
    // without the shipyard being reopened.
    EXPECT_FALSE(ship->LooksLocked());
    for (engine::Renderer* r : ship->HullRenderers()) {
        // Here every material is examined, not just the first, so a locked one left in a later
        // slot is found as well.
        for (const auto& material : r->sharedMaterials())
            EXPECT_TRUE(material && material->shader() != "ShipLocked" &&
                        material->name() != "ShipyardGuns")
                << r->gameObject()->name() << " keeps a locked part";
    }
}

}  // namespace
}  // namespace shipyard_looks_road_test
