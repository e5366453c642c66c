// The player's status display and the objective markers of the battle screen.
#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/Battle/BattleScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/screen/HudObjective.h"
#include "game/presentation/screen/ObjectiveIcon.h"
#include "game/presentation/text/PlayerStatus.h"
#include "game/ships/core/ShipProfile.h"

namespace battle_hud_test {
namespace {

using engine::Vector3;
using Quorvale::Hud::Alignment;
using Quorvale::Hud::HudObjective;
using Quorvale::Hud::ObjectiveIcon;

// A profile at level 0 with 18 of 35 crew.
class SmallCrewProfile : public CatalogueShipProfile {
public:
    // Levels count from zero in the profile, and the display adds one.
    int Level() override { return 0; }
    int CurrentCrew() override { return 18; }
    // The value of the Crew slot serves as the crew maximum, the 35 in "18/35". Other slots keep
    // their catalogue values.
    float CalcUpgrade(UpgradeSlotType type) override {
        return type == UpgradeSlotType::Crew ? 35.0f : CatalogueShipProfile::CalcUpgrade(type);
    }
};

// Builds the battle screen from its template with a main camera and a fixed profile, language and
// resolution. Objectives are separate world objects that find their way into the HudObjective of
// that screen.
class BattleHudTest : public ::testing::Test {
protected:
    BattleHudTest() {
        ShipProfile::Set(std::make_shared<SmallCrewProfile>());
        engine::LocalizationManager::SetCurrentLanguage("English");
        // The expected positions follow from this size: the screen centre is at (800, 450).
        engine::Screen::SetResolution(1600, 900);
        engine::GameObject* view = engine::GameObject::Create("MainCamera");
        view->SetTag("MainCamera");
        camera = view->AddComponent<engine::Camera>();
        camera->SetFarClipPlane(5000.0f);
        screen = engine::Object::Instantiate(
            engine::Templates::Find(content::BattleScreen::kBattleScreen), Vector3{},
            engine::Quaternion::Identity());
        hud = screen->GetComponentInChildren<HudObjective>();
    }
    // The profile and the language are global and would outlast the engine harness, so both are
    // set back here.
    ~BattleHudTest() override {
        ShipProfile::Set(nullptr);
        engine::LocalizationManager::SetCurrentLanguage("English");
    }

    ObjectiveIcon* Objective(Vector3 at) {
        engine::GameObject* go =
            engine::Object::Instantiate(engine::Templates::Find(content::BattleScreen::kObjective),
                                        at, engine::Quaternion::Identity());
        return go->GetComponent<ObjectiveIcon>();
    }
    // The marker is an object of its own on the screen, apart from the objective in the world.
    // Tests move the objective and then read the marker after a step.
    Vector3 MarkerAt(ObjectiveIcon* icon) { return icon->UIIcon()->transform()->position(); }
    // The layer's and the marker's, in screen pixels: the battle screen scales with the screen.
    float Margin() const {
        // Offset.x and the 10 are in canvas units, so their sum is multiplied by the root canvas
        // scale. With an Offset.x of 20 and a scale of 1, for example, the marker would sit 30
        // pixels from the edge.
        return (hud->Offset.x + 10.0f) *
               hud->GetComponentInParent<engine::Canvas>()->rootCanvas()->scaleFactor();
    }

    engine::EngineTestHarness engine;
    engine::Camera* camera = nullptr;
    engine::GameObject* screen = nullptr;
    HudObjective* hud = nullptr;
};

TEST_F(BattleHudTest, ThePlayersDisplayShowsLevelCrewAndLanguage) {
    auto* status = screen->GetComponentInChildren<PlayerStatus>();
    ASSERT_NE(status, nullptr);
    EXPECT_FLOAT_EQ(status->HealthBar[0]->fillAmount(), 1.0f) << "starts full";
    engine::GameObject* player = engine::GameObject::Create("Player");
    EventManager::RegisterPlayer(player->transform());
    EXPECT_EQ(status->Level[0]->text(), "1") << "a level 0 profile shows level 1";
    // The crew text is redrawn on events, not polled each frame, so the event has to be raised
    // before the text is read.
    EventManager::PlayerCrewChanged();
    EXPECT_EQ(status->CrewText[0]->text(), "Crew: 18/35");
    engine::LocalizationManager::SetCurrentLanguage("Spanish");
    // Changing the language does not by itself announce it here; this event is what makes the
    // display write its text again.
    EventManager::LanguageChanged();
    EXPECT_EQ(status->CrewText[0]->text(), "Tripulación: 18/35");
    EventManager::PlayerHealthChanged(0.4f);
    // The bar moves to its new value over time, so the test waits before comparing it with 0.4.
    engine.StepSeconds(0.6f);
    EXPECT_NEAR(status->HealthBar[0]->fillAmount(), 0.4f, 1e-4f);
}

TEST_F(BattleHudTest, MarkersSitOverTheirObjectOrAtTheEdgeFacingIt) {
    ObjectiveIcon* ahead = Objective({0.0f, 0.0f, 100.0f});
    engine.Step();
    ASSERT_EQ(hud->Icons().size(), 1u);
    EXPECT_NEAR(MarkerAt(ahead).x, 800.0f, 0.5f) << "over the object";
    EXPECT_FALSE(ahead->Arrow->gameObject()->activeSelf());
    EXPECT_EQ(ahead->CurrentText(), ahead->TextTop.Get()) << "the label above the marker";
    EXPECT_EQ(ahead->CurrentText()->text(), "100 M");

    // Off screen to the left at the centre's height.
    ahead->transform()->SetPosition({-1000.0f, 0.0f, 100.0f});
    // Marker, arrow and label are updated in the frame, so a moved objective needs a step before
    // it is checked.
    engine.Step();
    EXPECT_NEAR(MarkerAt(ahead).x, Margin(), 0.5f);
    EXPECT_TRUE(ahead->Arrow->gameObject()->activeSelf());
    EXPECT_EQ(ahead->CurrentText(), ahead->TextRight.Get());
    // Euler angles are read back in the range 0 to 360, so a rotation of -90 appears as 270.
    EXPECT_NEAR(ahead->Arrow->transform()->eulerAngles().z, 270.0f, 0.1f) << "-90 degrees";

    // Straight behind: mirrored to the centre, held at the middle of the left edge.
    ahead->transform()->SetPosition({0.0f, 0.0f, -100.0f});
    engine.Step();
    EXPECT_NEAR(MarkerAt(ahead).x, Margin(), 0.5f);
    // Half of 900. A marker with no sideways direction gets angle 0, which belongs to the left
    // edge and its middle; the edge geometry test below checks the same point.
    EXPECT_NEAR(MarkerAt(ahead).y, 450.0f, 0.5f);
    EXPECT_NEAR(ahead->Arrow->transform()->eulerAngles().z, 270.0f, 0.1f);
}

TEST_F(BattleHudTest, DistancesRoundHalvesToEvenAndHideNearTheObject) {
    // 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up would give 3 for the first and rounding
    // them down would give 3 for the second, so the pair together pins the rule.
    ObjectiveIcon* icon = Objective({0.0f, 0.0f, 2.5f});
    engine.Step();
    EXPECT_EQ(icon->CurrentText()->text(), "2 M");
    icon->transform()->SetPosition({0.0f, 0.0f, 3.5f});
    engine.Step();
    EXPECT_EQ(icon->CurrentText()->text(), "4 M");

    icon->HideIcon = ObjectiveIcon::HideType::HideIcon;
    hud->UnitScale = 2.0f;
    const struct {
        float z;
        // With a unit scale of 2 the marker is still hidden at exactly 10 and shown at 10.05. The
        // last two distances go back and forth once more, so hiding must be reversible.
        bool shown;
    } cases[] = {{10.0f, false}, {10.05f, true}, {9.0f, false}, {30.0f, true}};
    for (const auto& c : cases) {
        icon->transform()->SetPosition({0.0f, 0.0f, c.z});
        engine.Step();
        // It is the marker that gets switched off. The objective itself stays active and
        // registered, which lets it show again.
        EXPECT_EQ(icon->UIIcon()->activeSelf(), c.shown) << "world distance " << c.z;
    }
}

TEST_F(BattleHudTest, MarkersRegisterOnceAndTheNearerIsDrawnLast) {
    ObjectiveIcon* far = Objective({0.0f, 0.0f, 300.0f});
    ObjectiveIcon* near = Objective({10.0f, 0.0f, 50.0f});
    engine.Step();
    // The icon registered itself when it was created, so this second call must leave the count at
    // two.
    hud->RegisterIcon(far);
    EXPECT_EQ(hud->Icons().size(), 2u);
    engine.Step();
    // Siblings with a higher index are drawn later and so on top; the objective at distance 50
    // must cover the one at 300.
    EXPECT_GT(near->UIIcon()->transform()->GetSiblingIndex(),
              far->UIIcon()->transform()->GetSiblingIndex());
    // Deactivating takes the icon off the list and hides its marker at once, without a step, and
    // activating it registers it again.
    near->gameObject()->SetActive(false);
    EXPECT_EQ(hud->Icons().size(), 1u);
    EXPECT_FALSE(near->UIIcon()->activeSelf());
    near->gameObject()->SetActive(true);
    EXPECT_EQ(hud->Icons().size(), 2u);
    // Destroying must unregister as well, or the list would keep a dangling icon.
    engine::Object::DestroyImmediate(far->gameObject());
    EXPECT_EQ(hud->Icons().size(), 1u);
}

TEST_F(BattleHudTest, TheEdgeGeometryFollowsTheScreenDiagonal) {
    // 1600 x 900: the diagonal's angle from the x axis is about 29.36 degrees.
    const struct {
        // 29 lies just under the diagonal's angle and still belongs to the left edge, while 30
        // lies just over it and falls to the bottom. Positive angles turn towards the bottom,
        // negative ones towards the top.
        float r;
        Alignment a;
    } cases[] = {{0.0f, Alignment::Left},    {29.0f, Alignment::Left}, {30.0f, Alignment::Bottem},
                 {90.0f, Alignment::Bottem}, {-90.0f, Alignment::Top}, {180.0f, Alignment::Right},
                 {-170.0f, Alignment::Right}};
    for (const auto& c : cases) EXPECT_EQ(hud->GetPointAlignment(c.r), c.a) << c.r;
    const Vector3 left = hud->FindClosedPointInCorner(0.0f, {0.0f, 0.0f});
    EXPECT_NEAR(left.x, 0.0f, 1e-3f);
    EXPECT_NEAR(left.y, 450.0f, 1e-3f);
    // The offset moves the point inwards from the edge and not along it: y becomes 5, while x
    // stays at the centre, 1600 / 2 = 800.
    const Vector3 bottom = hud->FindClosedPointInCorner(90.0f, {5.0f, 5.0f});
    EXPECT_NEAR(bottom.x, 800.0f, 1e-2f);
    EXPECT_NEAR(bottom.y, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(HudObjective::GetCornerRotation(Alignment::Top), 180.0f);
}

}  // namespace
}  // namespace battle_hud_test
