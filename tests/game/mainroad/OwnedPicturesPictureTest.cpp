// What the player owns and is offered, drawn in an off-screen window and looked at as a player
// would: the chest inventory shows the chest's picture, the equipment screen's grids a dim
// picture of what fits each empty slot and the fitted cannon's own picture, and the shop's cards
// what they sell; each picture stands out from the shape it is drawn on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/prefabs/Chests/ChestMenus.h"
#include "content/prefabs/UI/Equipment.h"
#include "content/prefabs/UI/Shop.h"
#include "content/scenes/Hub.h"
#include "engine/app/WindowBackend.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Sprite.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/chests/Cardfx.h"
#include "game/economy/chests/TreasureCatalogue.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/api/ShipStats.h"
#include "game/items/equipment/fitting/EquipmentManager.h"
#include "game/liveops/store/IAPManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPicture.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace owned_pictures_picture_test {
namespace {

using road::Picture;

// A tier 2 cannon of level 3, and a spare one.
constexpr const char* kFitted = "00000000-0000-4000-8000-0000000000c1%1%1%3%2%0%True";
constexpr const char* kSpare = "00000000-0000-4000-8000-0000000000c2%1%2%1%3%0%True";

// Every test calls OpenWindow first and is skipped when it returns false. What the player owns is
// set before the harbour is entered, so the screens are built from it.
class OwnedPicturesPictureTest : public ::testing::Test {
protected:
    ~OwnedPicturesPictureTest() override {
        // The window goes first, while the engine and the run are still there; left to the
        // member's own destruction it would outlive TearDownRun. This also runs after a skipped
        // test, where PrepareRun was never called.
        window.reset();
        mainroad::TearDownRun();
    }

    bool OpenWindow() {
        engine::WindowOptions options;
        options.visible = false;
        // The same step as the harness below, so 30 steps make one second of game time in the
        // waits.
        options.frameTime = 1.0f / 30.0f;
        window = engine::WindowBackend::Create(options);
        if (!window) return false;
        mainroad::PrepareRun(dataDir.path(), 4321);
        return true;
    }

    // One saved chest, ready to open or still locked.
    static void SaveOneChest(bool ready) {
        auto chests = TreasureCatalogue::Global();
        ASSERT_TRUE(chests);
        // Emptied first, so that the chest added next is the only one and Saved()[0] is certain to
        // be it.
        chests->Load().clear();
        chests->GetNewRandom(true, true, 1.0f);
        ASSERT_EQ(chests->Saved().size(), 1u);
        if (ready) {
            chests->Saved()[0].Unlocking = true;
            chests->Saved()[0].RemainingTime = 1;  // long past
        }
        chests->Save();
    }

    // The frame once `frames` more have passed.
    Picture ShotAfter(int frames) {
        // Steps come before the shot, so a menu that has just opened has time to be laid out and
        // drawn.
        engine.Step(frames);
        return Picture::Shot();
    }

    // How much of the rectangle's middle half (where a plain shape has one colour) stands out
    // from the shape by at least `contrast`: the share of its pixels a picture's ink covers.
    static float InkShare(const Picture& shot, const engine::RectTransform& rect,
                          float contrast = 3.0f) {
        const engine::Rect r = road::Finger::ScreenRect(rect);
        // A quarter is cut off each side: a rectangle from x = 100 and 80 wide is read from 120 up
        // to, but not including, 160. This keeps borders and rounded corners out of the count.
        const int x0 = static_cast<int>(r.xMin() + r.width / 4.0f);
        const int x1 = static_cast<int>(r.xMax() - r.width / 4.0f);
        const int y0 = static_cast<int>(r.yMin() + r.height / 4.0f);
        const int y1 = static_cast<int>(r.yMax() - r.height / 4.0f);
        // With two opposite corners inside the picture, every pixel between them is too. A
        // rectangle that is off the screen or too small counts as having no ink, which fails the
        // callers' checks and keeps the division below from dividing by zero.
        if (!shot.Inside(x0, y0) || !shot.Inside(x1 - 1, y1 - 1) || x1 <= x0 || y1 <= y0)
            return 0.0f;
        // The shape's colour is taken from one pixel, at the left edge of the middle half and
        // halfway down. A picture whose ink reaches that pixel would be taken for the shape, and
        // the share would then count the wrong side.
        const engine::Color32 face = shot.At(x0, (y0 + y1) / 2);
        int inked = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) inked += road::Contrast(face, shot.At(x, y)) >= contrast;
        // For a middle half of 40 by 40 pixels, 1600 in all, more than 80 must stand out to pass
        // the tests' limit of 0.05.
        return static_cast<float>(inked) / static_cast<float>((x1 - x0) * (y1 - y0));
    }

    // Order matters here: finger is built from script and engine, so both are declared before it.
    // Members are destroyed in reverse, which leaves the engine until last.
    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::TempFolder dataDir{"ownedpictures"};
    std::unique_ptr<engine::WindowBackend> window;
    engine::ScriptedInput script;
    road::Finger finger{script, engine};
};

TEST_F(OwnedPicturesPictureTest, TheChestInventoryShowsTheChestsPicture) {
    if (!OpenWindow()) GTEST_SKIP() << "no off-screen GL context on this machine";
    SaveOneChest(false);
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    finger.Press("ChestsButton");
    ASSERT_TRUE(engine.StepUntil(
        [] { return mainroad::CurrentMenu() == content::ChestMenus::kInventoryMenu; }, 30 * 2));
    const Picture shot = ShotAfter(10);
    ASSERT_GT(shot.pixels.width, 0);
    engine::RectTransform* chest = road::Finger::Shown("InfoIcon");
    ASSERT_NE(chest, nullptr);
    EXPECT_GT(InkShare(shot, *chest), 0.05f) << "the chest's picture";
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(engine::Palette::Missing().empty())
        << "no palette colour for " << engine::Palette::Missing().front();
}

// A ready chest opened from the harbour's chest inventory is shown in the treasure room, whose
// cards show what came out.
TEST_F(OwnedPicturesPictureTest, TheTreasureRoomsCardsShowWhatCameOut) {
    if (!OpenWindow()) GTEST_SKIP() << "no off-screen GL context on this machine";
    SaveOneChest(true);
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    finger.Press("ChestsButton");
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("OpenChest"); }, 30 * 2));
    // Capturing starts before the press, so that a treasure room that fails to open can be
    // explained by what was logged on the way.
    engine::LogCapture log(false);
    finger.Press("OpenChest");
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("OpenAllCards"); }, 30 * 15))
        << log.All();
    finger.Press("OpenAllCards");
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("CloseTreasure"); }, 30 * 5));
    // One shot serves all the cards, taken a second after the close button appears.
    const Picture shot = ShotAfter(30);
    int cards = 0;
    for (auto* card : engine::Object::FindObjectsOfType<Quorvale::MiniGames::Treasury::Cardfx>()) {
        // Cards that are hidden or have no sprite show nothing to measure, so they are passed
        // over. The sprite is known to exist when its name is printed below.
        if (!card->gameObject()->activeInHierarchy() || !card->IconImage ||
            !card->IconImage->gameObject()->activeInHierarchy() || !card->IconImage->sprite())
            continue;
        ++cards;
        EXPECT_GT(InkShare(shot, *card->IconImage->GetComponent<engine::RectTransform>()), 0.05f)
            << card->IconImage->sprite()->name << "'s picture on its card";
    }
    // Without this count the test would pass with no card shown at all, as the loop would check
    // nothing.
    EXPECT_GT(cards, 0) << "the room shows the chest's cards";
    finger.Press("CloseTreasure");
    EXPECT_TRUE(engine.StepUntil(
        [] { return !engine::SceneManager::IsLoaded(TreasureSceneLoaderUI::kSceneName); }, 30 * 5));
}

TEST_F(OwnedPicturesPictureTest, TheEquipmentGridsShowWhatFitsThemAndTheFittedCannon) {
    if (!OpenWindow()) GTEST_SKIP() << "no off-screen GL context on this machine";
    Account* account = Account::Instance();
    account->OwnedEquipment.SetProperty({kFitted, kSpare});
    auto record = account->CurrentShipSaveData();
    ASSERT_TRUE(record);
    // All 14 slots are emptied before the first gets the cannon, so nothing fitted earlier can
    // fill a slot that is checked as empty.
    record->Equipment.assign(14, "");
    record->Equipment[0] = kFitted;
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, content::Equipment::kHubButton));
    // The screen's tutorial may open over the grids; it is closed first so that the shot shows the
    // slots themselves.
    if (mainroad::CurrentMenu() == content::Equipment::kTutorialMenu) {
        finger.Press(content::Equipment::kTutorialClose);
        engine.Step(3);
    }
    auto* screen = engine::Object::FindObjectOfType<Quorvale::Equipment::EquipmentManager>();
    ASSERT_NE(screen, nullptr);
    const Picture shot = ShotAfter(10);
    ASSERT_GT(shot.pixels.width, 0);
    const auto& cannons = screen->Categories[0].Slots->slots;
    ASSERT_GE(cannons.size(), 2u);
    EXPECT_GT(InkShare(shot, *cannons[0]->Icon->GetComponent<engine::RectTransform>()), 0.05f)
        << "the fitted cannon's picture";
    for (std::size_t k = 0; k < 3; ++k) {
        // The first grid's slot 0 holds the fitted cannon, so its slot 1 is looked at; the other
        // two grids are empty from slot 0. The pictures in empty slots are dim, hence the lower
        // contrast of 1.5 in place of 3.
        const auto* slot = screen->Categories[k].Slots->slots[k == 0 ? 1 : 0].Get();
        ASSERT_NE(slot, nullptr);
        EXPECT_GT(InkShare(shot, *slot->Icon->GetComponent<engine::RectTransform>(), 1.5f), 0.05f)
            << "grid " << k << "'s empty slot shows what fits it";
    }
    EXPECT_TRUE(engine::Palette::Missing().empty())
        << "no palette colour for " << engine::Palette::Missing().front();
}

TEST_F(OwnedPicturesPictureTest, TheShopsCardsShowWhatTheySell) {
    if (!OpenWindow()) GTEST_SKIP() << "no off-screen GL context on this machine";
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    IAPManager::Instance();
    // The shop is opened only once the store is initialized, so that its cards have products to
    // show.
    ASSERT_TRUE(engine.StepUntil([] { return IAPManager::IsInitialized(); }, 30 * 10));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, content::Shop::kHubButton));
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("GemsSmall") != nullptr; }, 30 * 3));
    const Picture shot = ShotAfter(10);
    engine::RectTransform* card = road::Finger::Shown("GemsSmall");
    ASSERT_NE(card, nullptr);
    // The picture is measured by its own rectangle, since the whole card's would also count its
    // texts as ink.
    engine::Transform* picture = card->transform()->Find("Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(InkShare(shot, *picture->GetComponent<engine::RectTransform>()), 0.05f)
        << "the gem card's picture";
}

}  // namespace
}  // namespace owned_pictures_picture_test
