// The battle screen's pieces: the firing cone's fades and ship reports, the status bars, the
// floating bars and their spawner, damage feedback, the radar and the status-effect icon.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/BattleScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/damage/DamageUIFX.h"
#include "game/ships/damage/EnemyStatusFollow.h"
#include "game/ships/damage/FloatingText.h"
#include "game/ships/damage/GameRadar.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/Status.h"
#include "game/ships/damage/StatusEffect.h"
#include "game/ships/damage/StatusUISpawner.h"
#include "game/ships/weapons/FiringConeFx.h"
#include "game/ships/weapons/FiringConeMesh.h"

namespace battle_screen_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// A UI object with its rect in place before the image is added; without a parent it becomes a root
// object.
engine::Image* UiImage(const char* name, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    return go->AddComponent<engine::Image>();
}

// The camera stays at the origin looking along +z, so in the tests below a ship's z is also its
// distance from the camera. The far plane lies well beyond the ships, which stand a few hundred
// units out.
engine::Camera* MainCamera() {
    engine::GameObject* view = engine::GameObject::Create("MainCamera");
    view->SetTag("MainCamera");
    auto* camera = view->AddComponent<engine::Camera>();
    camera->SetFarClipPlane(5000.0f);
    return camera;
}

// Spawns a registered template at the origin, unrotated. The cone tests count on this: starboard
// is then simply +x.
engine::GameObject* Make(const char* path) {
    return engine::Object::Instantiate(engine::Templates::Find(path), Vector3{},
                                       engine::Quaternion::Identity());
}

class BattleScreenTest : public ::testing::Test {
protected:
    BattleScreenTest() {
        engine::RegisterPhysicsModule();
        // The language is shared state that outlasts a test, and the crew text test changes it, so
        // each test starts by setting English.
        engine::LocalizationManager::SetCurrentLanguage("English");
    }
    engine::EngineTestHarness engine;
};

// ---- the firing cone ----

TEST_F(BattleScreenTest, TheConeFadesByTheCameraAngleOfItsSide) {
    // The expected values lie on one line: 0.9 straight ahead of the cone, less 0.02 for each
    // degree the camera is turned away from it. Front is centred on 0 and Right on 90. An angle of
    // 330 counts as 30 degrees off, so 0.9 - 0.6 = 0.3, and 359 as 1 degree off, giving 0.88;
    // Right at 130 is 40 off, giving 0.1.
    auto* fx = Make(content::BattleScreen::kFiringCone)->GetComponent<FiringConeFx>();
    ASSERT_NE(fx, nullptr);
    const struct {
        SlotType side;
        float angle;
        float alpha;
    } cases[] = {{SlotType::Front, 0, 0.9f},    {SlotType::Front, 5, 0.8f},
                 {SlotType::Front, 45, 0.0f},   {SlotType::Front, 330, 0.3f},
                 {SlotType::Front, 359, 0.88f}, {SlotType::Right, 90, 0.9f},
                 {SlotType::Right, 130, 0.1f}};
    for (const auto& c : cases) {
        // The side goes first, since the fade is measured from the centre of the cone that is set.
        fx->SetCone(c.side);
        EXPECT_NEAR(fx->SetFadeValue(c.angle), c.alpha, 1e-4f)
            << static_cast<int>(c.side) << " at " << c.angle;
    }
    fx->SetCone(SlotType::Front);
    // Leaves 0.3 behind as the last opacity. The mortar is then asked at 90, where Right would
    // give 0.9 and Front is far past its fade-out at 45, so 0.3 can only be the kept value.
    fx->SetFadeValue(330.0f);
    fx->SetCone(SlotType::Mortar);
    EXPECT_NEAR(fx->SetFadeValue(90.0f), 0.3f, 1e-4f) << "the mortar keeps the last opacity";
    for (const auto& cone : {fx->FrontCone, fx->BackCone, fx->LeftCone, fx->RightCone}) {
        EXPECT_FALSE(cone->activeSelf()) << "no cone shows for the mortar";
    }
    // Going from the mortar back to a side must switch that side's cone on again.
    fx->SetCone(SlotType::Left);
    EXPECT_TRUE(fx->LeftCone->activeSelf());
    EXPECT_FALSE(fx->RightCone->activeSelf());
}

TEST_F(BattleScreenTest, ThePulseRisesOnceAndTheFillShowsTheReload) {
    auto* fx = Make(content::BattleScreen::kFiringCone)->GetComponent<FiringConeFx>();
    fx->SetCone(SlotType::Right);
    fx->SetPulse(true);
    engine.StepSeconds(0.5f);
    const float half = fx->PulseAlpha();
    // This call comes 0.5 s into the tween. The check after it is 1.1 s from the first call but
    // only 0.6 s from this one, so a tween started anew here would not have reached 1 yet.
    fx->SetPulse(true);  // unchanged: the running tween goes on
    engine.StepSeconds(0.6f);
    EXPECT_GT(half, 0.3f);
    EXPECT_FLOAT_EQ(fx->PulseAlpha(), 1.0f) << "one tween of 1 s from the first call";
    fx->SetFill(1.0f);
    EXPECT_FLOAT_EQ(fx->ConeMaterial->GetFloat("_Fill"), 1.0f);
    // Runs from the 1.0 just set down to 0 over 2 s, so halfway, after 1 s, it stands near 0.5.
    // The tolerance leaves room for where the frames fall.
    fx->DoFill(0.0f, 2.0f);
    engine.StepSeconds(1.0f);
    EXPECT_NEAR(fx->ConeMaterial->GetFloat("_Fill"), 0.5f, 0.05f) << "linear";
    fx->SetFillActive(true);
    engine.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(fx->ConeMaterial->GetColor("_FillColor").a, 1.0f);
    EXPECT_FLOAT_EQ(fx->ConeMaterial->GetColor("_FillColor").r, 1.0f) << "FillColor stays red";

    // The starboard band lies out to starboard; its rows from the hull out to the fill are red,
    // the rest of it plain.
    auto* band = fx->RightCone->GetComponent<FiringConeMesh>();
    // Both are dereferenced below, so a missing band or mesh has to end the test here.
    ASSERT_TRUE(band && band->mesh());
    // With the cone at the origin, a smallest x above 0 means that no part of the band reaches
    // across to the port side.
    EXPECT_GT(fx->RightCone->GetComponent<engine::Renderer>()->bounds().min().x, 0.0f);
    const auto& colours = band->mesh()->colors();
    ASSERT_EQ(colours.size(), band->mesh()->vertices().size());
    // The mesh has four vertices to a row, so vertex i * 4 is the first one of row i.
    const int rows = static_cast<int>(colours.size() / 4);
    const float fill = fx->ConeMaterial->GetFloat("_Fill");
    for (int i = 0; i < rows; ++i) {
        // The middle of the row as a share of the band's depth: with 10 rows, row 3 lies at 0.35.
        // Rows within 0.05 of the fill's edge are not judged, as they may fall on either side of
        // it.
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(rows);
        const engine::Color c = colours[static_cast<std::size_t>(i) * 4];
        SCOPED_TRACE("row " + std::to_string(i));
        if (share < fill - 0.05f) {
            EXPECT_LT(c.g, 0.05f) << "filled";
        } else if (share > fill + 0.05f) {
            EXPECT_FLOAT_EQ(c.g, 1.0f) << "not filled";
        }
    }
}

TEST_F(BattleScreenTest, AShipWithTwoCollidersStaysInTheConeUntilItsLastColliderLeaves) {
    auto* fx = Make(content::BattleScreen::kFiringCone)->GetComponent<FiringConeFx>();
    fx->SetCone(SlotType::Right);
    std::vector<std::string> reports;
    fx->OnObjectEnteredTriggerEvent.Add(
        this, [&](engine::GameObject* go) { reports.push_back("in " + go->name()); });
    fx->OnObjectExitedTriggerEvent.Add(
        this, [&](engine::GameObject* go) { reports.push_back("out " + go->name()); });

    // One kinematic body with two colliders, the hull on the ship itself and the bow on a child 5
    // units ahead. Being kinematic, it stays where it is put, 50 units out to starboard.
    engine::GameObject* ship = engine::GameObject::Create("Enemy");
    ship->transform()->SetPosition({50.0f, 0.0f, 0.0f});
    ship->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* hull = ship->AddComponent<engine::BoxCollider>();
    engine::GameObject* bow = engine::GameObject::Create("Bow", ship->transform());
    bow->transform()->SetLocalPosition({0.0f, 0.0f, 5.0f});
    auto* bowBox = bow->AddComponent<engine::BoxCollider>();
    const int enemyLayer = engine::LayerMask::NameToLayer("Enemy");
    // The child gets the layer too, since setting it on the ship is not relied on to reach the
    // bow.
    ship->SetLayer(enemyLayer);
    bow->SetLayer(enemyLayer);
    // The sea, a shot of the player's and the player's own hull pass through the cone unseen.
    for (const char* layer : {"Default", "PlayerFire", "Player"}) {
        // Each object is named after its layer and stands beside the enemy inside the cone, so if
        // one were reported, the failing list would say which layer came through.
        engine::GameObject* other = engine::GameObject::Create(layer);
        other->SetLayer(engine::LayerMask::NameToLayer(layer));
        other->transform()->SetPosition({50.0f, 0.0f, -3.0f});
        other->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        other->AddComponent<engine::BoxCollider>();
    }
    engine.Step(3);
    EXPECT_EQ(reports, std::vector<std::string>{"in Enemy"}) << "one report for the ship";

    // The ship now has one collider left inside. Reports go by ship, so neither this nor the bow's
    // return may add a line.
    bowBox->SetEnabled(false);
    engine.Step(3);
    EXPECT_EQ(reports.size(), 1u) << "the hull is still inside";
    bowBox->SetEnabled(true);
    engine.Step(3);
    EXPECT_EQ(reports.size(), 1u) << "a collider coming back does not enter again";

    // Both colliders leave within the same step, and the ship must still be reported out just
    // once, under its own name and not the bow's.
    hull->SetEnabled(false);
    bowBox->SetEnabled(false);
    engine.Step(3);
    EXPECT_EQ(reports, (std::vector<std::string>{"in Enemy", "out Enemy"}));
}

// ---- the status bars ----

class StatusBarsTest : public BattleScreenTest {
protected:
    // The object is inactive while its bars, text and start colour are filled in and is switched
    // on last, so the component starts with everything in place.
    StatusBarsTest() {
        engine::GameObject* go = engine::GameObject::Create("Status");
        go->SetActive(false);
        status = go->AddComponent<Quorvale::UI::Status>();
        for (int i = 0; i < 2; ++i) {
            status->HealthBar.emplace_back(UiImage("Health", go->transform()));
        }
        status->CrewBar.emplace_back(UiImage("Crew", go->transform()));
        // CrewChanged has to pass over this slot; the crew test would fail on it otherwise.
        status->CrewBar.emplace_back();  // an empty slot
        auto* text =
            engine::GameObject::Create("CrewText", go->transform())->AddComponent<engine::Text>();
        status->CrewText.emplace_back(text);
        status->startColor = engine::Color::Green();
        for (auto& bar : status->HealthBar) bar->SetColor(status->startColor);
        go->SetActive(true);
    }
    engine::Text* CrewText() const { return status->CrewText[0].Get(); }
    Quorvale::UI::Status* status = nullptr;
};

TEST_F(StatusBarsTest, TheDangerPulseStartsAndStopsOncePerBarOnThePreviousFill) {
    status->HealthChanged(0.6f);
    // Longer than the 0.5 s fill tween, so the next call finds the bar settled at 0.6.
    engine.StepSeconds(0.6f);
    status->HealthChanged(0.2f);
    EXPECT_FALSE(status->DangerTween(0).IsActive()) << "the call found the bar at 0.6";
    engine.StepSeconds(0.25f);
    EXPECT_GT(status->HealthBar[0]->fillAmount(), 0.2f) << "the fill moves over 0.5 s";
    engine.StepSeconds(0.3f);
    EXPECT_NEAR(status->HealthBar[0]->fillAmount(), 0.2f, 1e-4f);

    status->HealthChanged(0.2f);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(status->DangerTween(i).IsPlaying());
    engine.StepSeconds(0.25f);
    EXPECT_NE(status->HealthBar[1]->color(), status->startColor) << "pulsing towards red";
    // The bars are between two colours now. A second tween started here would take that mixed
    // colour as its starting point, and rewinding it would not bring back startColor, which the
    // check after the pulse would show.
    status->HealthChanged(0.2f);  // playing already: no second tween
    status->HealthChanged(0.8f);  // found at 0.2: still pulsing
    for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(status->DangerTween(i).IsPlaying());
    // Lets the fill reach 0.8, so that the repeated call finds the bar out of danger and ends the
    // pulse.
    engine.StepSeconds(0.6f);
    status->HealthChanged(0.8f);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(status->DangerTween(i).IsActive());
        EXPECT_EQ(status->HealthBar[i]->color(), status->startColor)
            << "rewound to the colour before the pulse: the pulse was started once";
    }
    // Checks again after a wait, in case a tween still running moves the colour once more.
    engine.StepSeconds(0.6f);
    EXPECT_EQ(status->HealthBar[0]->color(), status->startColor);
}

TEST_F(StatusBarsTest, CrewTextsRoundHalvesToEvenAndFollowTheLanguage) {
    // The first two cases fall exactly on a half: 0.5 * 35 = 17.5 goes up to the even 18, and 0.25
    // * 10 = 2.5 goes down to the even 2, where rounding halves up would give 3.
    const struct {
        float value;
        int max;
        const char* text;
    } cases[] = {{0.5f, 35, "Crew: 18/35"}, {0.25f, 10, "Crew: 2/10"}, {1.0f, 50, "Crew: 50/50"}};
    for (const auto& c : cases) {
        status->CrewChanged(c.value, c.max);
        EXPECT_EQ(CrewText()->text(), c.text);
    }
    // Puts 18/35 back as the last values. The German text below must come from these, since no
    // CrewChanged follows the change of language.
    status->CrewChanged(0.5f, 35);
    engine.StepSeconds(0.6f);
    EXPECT_NEAR(status->CrewBar[0]->fillAmount(), 0.5f, 1e-4f);
    engine::LocalizationManager::SetCurrentLanguage("German");
    EventManager::LanguageChanged();
    EXPECT_EQ(CrewText()->text(), "Besatzung: 18/35");
    engine::LocalizationManager::SetCurrentLanguage("English");
}

// ---- the floating bars ----

TEST_F(BattleScreenTest, FloatingBarsShrinkWithDistanceAndHoldTheEdgeOffScreen) {
    // Full size up to 200 units and 0.4 from 530 on, with a straight line between: 365 is halfway,
    // so 1 - 0.6 / 2 = 0.7.
    const struct {
        float distance;
        float scale;
    } scales[] = {{100, 1.0f}, {200, 1.0f}, {365, 0.7f}, {530, 0.4f}, {1000, 0.4f}};
    for (const auto& c : scales) {
        EXPECT_NEAR(EnemyStatusFollow::DistanceScale(c.distance), c.scale, 1e-5f) << c.distance;
    }
    const Vector2 size{1920, 1080};
    const Vector2 edge{0.89f, 0.67f};
    // Viewport points run from 0 to 1 and positions are measured from the screen's centre: 0.75 is
    // 0.25 right of it, and 0.25 * 1920 = 480. The second point, at 1.5, is off screen and is held
    // at 0.89 of the half width, 854.4. The third has a negative z, so it counts as off screen
    // although its x and y lie within 0 to 1, and it is held at the bottom, at (-683.52, -361.8).
    const struct {
        Vector3 viewport;
        Vector2 position;
        bool off;
    } places[] = {
        {{0.75f, 0.5f, 10}, {480, 0}, false},
        {{1.5f, 0.5f, 10}, {0.89f * 0.5f * 1920, 0}, true},
        {{0.3f, 0.5f, -10}, {0.89f * -0.4f * 1920, 0.67f * -0.5f * 1080}, true},  // behind
    };
    for (const auto& c : places) {
        bool off = false;
        const Vector2 p = EnemyStatusFollow::ScreenPosition(c.viewport, size, edge, off);
        EXPECT_EQ(off, c.off);
        EXPECT_NEAR(p.x, c.position.x, 0.01f);
        EXPECT_NEAR(p.y, c.position.y, 0.01f);
    }
}

TEST_F(BattleScreenTest, TheSpawnerMakesOneBarPerShipAndDrawsTheNearestLast) {
    MainCamera();
    engine::GameObject* screen = Make(content::BattleScreen::kBattleScreen);
    auto* spawner = screen->GetComponentInChildren<StatusUISpawner>();
    ASSERT_NE(spawner, nullptr);
    engine::GameObject* player = engine::GameObject::Create("Player");
    EventManager::RegisterPlayer(player->transform());
    std::vector<engine::GameObject*> ships;
    // Registered out of order on purpose: ships[0] is the farthest, ships[1] the nearest and
    // ships[2] between them. Bars left in the order of registration would fail the checks below.
    for (float z : {300.0f, 100.0f, 200.0f}) {
        engine::GameObject* ship = engine::GameObject::Create("Ship");
        ship->transform()->SetPosition({0.0f, 0.0f, z});
        auto* health = ship->AddComponent<Health>();
        health->StartHealth = 100.0f;
        health->ResetHealth();
        ships.push_back(ship);
        EventManager::RegisterEnemy(ship->transform());
    }
    EventManager::RegisterEnemy(ships[0]->transform());
    ASSERT_EQ(spawner->spawnedEnemies.size(), 3u) << "a ship registered twice gets one bar";

    engine.StepSeconds(1.1f);
    // The place of a ship's bar among its siblings, or -1 if the ship has none. Later siblings are
    // drawn over earlier ones, so a nearer ship needs a higher index.
    const auto index = [&](engine::GameObject* ship) {
        for (const auto& e : spawner->spawnedEnemies) {
            if (e.Transform.Get() == ship->transform())
                return e.Status->transform()->GetSiblingIndex();
        }
        return -1;
    };
    EXPECT_LT(index(ships[0]), index(ships[2]));
    EXPECT_LT(index(ships[2]), index(ships[1])) << "the nearest ship's bar is drawn last";

    auto* bar = spawner->spawnedEnemies.front().Status.Get();
    EXPECT_TRUE(bar->Initialised()) << "shown after 0.1 s";
    EXPECT_TRUE(bar->Container->activeSelf());
    // Removes the nearest ship; its entry must be gone after one step, so index finds nothing and
    // gives -1.
    EventManager::EnemyKilled(ships[1]->transform());
    engine.Step();
    EXPECT_EQ(spawner->spawnedEnemies.size(), 2u);
    EXPECT_EQ(index(ships[1]), -1);
}

TEST_F(BattleScreenTest, AFloatingBarFollowsItsShipOnScreenAndToTheEdge) {
    engine::Camera* camera = MainCamera();
    // The edge position checked at the end is worked out from this width.
    engine::Screen::SetResolution(1920, 1080);
    engine::GameObject* screen = Make(content::BattleScreen::kBattleScreen);
    auto* spawner = screen->GetComponentInChildren<StatusUISpawner>();
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    // At 365 units the scale is 0.7, as in the table of the test above; the 5 units of height add
    // only about 0.03 to the distance.
    ship->transform()->SetPosition({0.0f, 5.0f, 365.0f});
    ship->AddComponent<Health>()->StartHealth = 100.0f;
    EventManager::RegisterEnemy(ship->transform());
    auto* bar = spawner->spawnedEnemies.at(0).Status.Get();
    // The bar is shown 0.1 s after it is made, so its parts are checked after that.
    engine.StepSeconds(0.2f);
    EXPECT_NEAR(bar->OnScreenUI->transform()->localScale().x, 0.7f, 1e-3f);
    EXPECT_TRUE(bar->OnScreenUI->activeSelf());
    EXPECT_FALSE(bar->OffScreenUI->activeSelf());

    camera->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});  // the ship is now to the left
    engine.Step();
    EXPECT_TRUE(bar->OffScreenUI->activeSelf());
    EXPECT_FALSE(bar->OnScreenUI->activeSelf());
    // The sign tells which side the bar is on and the size how far out: 0.89 * 960 = 854.4.
    const Vector2 at = bar->GetComponent<engine::RectTransform>()->anchoredPosition();
    EXPECT_LT(at.x, 0.0f);
    EXPECT_NEAR(std::abs(at.x), 0.89f * 0.5f * 1920.0f, 1.0f) << "held on the left edge";
}

// ---- damage feedback ----

TEST_F(BattleScreenTest, FloatingNumbersShrinkWithDistanceAndReuseThePool) {
    EXPECT_EQ(FloatingText::SizeAtDistance(60, 250.0f), 30) << "half size at 250 units";
    // Near texts keep their full size: a straight line through the other two cases would give 54
    // here, not 60.
    EXPECT_EQ(FloatingText::SizeAtDistance(60, 50.0f), 60);
    EXPECT_EQ(FloatingText::SizeAtDistance(60, 500.0f), 0);
    MainCamera();
    Make(content::BattleScreen::kBattleScreen);
    FloatingText* numbers = FloatingText::instance;
    ASSERT_NE(numbers, nullptr);
    // The text stands 250 units from the camera at the origin, so its size of 60 becomes 30, which
    // is checked below.
    engine::GameObject* first = numbers->ShowText("12", {0, 0, 250}, FloatingText::Yellow, 60,
                                                  FloatingText::FloatingTextMotion::Up);
    engine::GameObject* second = numbers->ShowText("7", {0, 0, 100}, FloatingText::Blue, 60,
                                                   FloatingText::FloatingTextMotion::Jumping);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second) << "two at once use two pooled objects";
    EXPECT_EQ(first->GetComponent<engine::Text>()->fontSize(), 30);
    engine.StepSeconds(1.0f);
    EXPECT_FALSE(first->activeSelf()) << "hidden after the fade";
    // The fade takes the alpha down on the pooled object itself, so it must be put back, or the
    // next number shown with this object would be invisible.
    EXPECT_FLOAT_EQ(first->GetComponent<engine::Text>()->color().a, 1.0f) << "opaque again";
    // The first object is hidden and free again, so it is handed out once more instead of a third
    // being made.
    EXPECT_EQ(numbers->ShowText("3", {0, 0, 100}, FloatingText::Red, 60,
                                FloatingText::FloatingTextMotion::Up),
              first);
    numbers->ShowText(0, {0, 0, 100}, FloatingText::Red, FloatingText::FloatingTextMotion::Jumping);
    EXPECT_EQ(numbers->TextPool.size(), 2u) << "nothing shown for 0";
}

TEST_F(BattleScreenTest, EdgeFlashesWeighTheImagesByAngleAndStackUpToMaxAlpha) {
    MainCamera();
    Make(content::BattleScreen::kBattleScreen);
    DamageUIFX* fx = DamageUIFX::Instance;
    ASSERT_NE(fx, nullptr);
    ASSERT_EQ(fx->DamageFx.size(), 4u);
    const auto alpha = [fx](int i) { return fx->DamageFx[i].DamageFxImage->color().a; };
    const auto shown = [fx](int i) {
        return fx->DamageFx[i].DamageFxImage->gameObject()->activeSelf();
    };
    fx->Settings.MaxAlpha = 1.0f;
    // A hit at 30 degrees is shared out by direction: image 0 gets cos 30 = 0.866 and image 3 gets
    // sin 30 = 0.5. The other two face away and stay hidden. MaxAlpha is 1 here, so nothing is cut
    // off.
    fx->PlayFX(30.0f, 1.0f);
    EXPECT_NEAR(alpha(0), 0.866f, 1e-3f);
    EXPECT_NEAR(alpha(3), 0.5f, 1e-3f);
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(shown(2));
    engine.StepSeconds(2.1f);
    EXPECT_FALSE(shown(0)) << "faded and reset";

    fx->Settings.MaxAlpha = 0.5f;
    fx->PlayFX(0.0f, 0.3f);
    EXPECT_NEAR(alpha(0), 0.3f, 1e-4f);
    // The first flash is still at 0.3, so the sum would be 0.6; MaxAlpha holds it at 0.5.
    fx->PlayFX(0.0f, 0.3f);
    EXPECT_NEAR(alpha(0), 0.5f, 1e-4f) << "a second hit before the fade stacks to MaxAlpha";
}

// ---- the radar ----

TEST_F(BattleScreenTest, BlipsSitAtTheirOffsetUpToTwoThirdsOfTheRadius) {
    // Blips may go out to radius / 1.5, here 200 / 1.5 = 133.333. The first target is 63.6396 *
    // sqrt(2) = 90 units away and keeps its distance; the one at 500 is held at the limit.
    const float radius = 300.0f / 1.5f;
    const struct {
        Vector3 target;
        float distance;
    } cases[] = {{{63.6396f, 0, 63.6396f}, 90.0f}, {{0, 0, 500}, 133.333f}, {{0, 0, 0}, 0.0f}};
    for (const auto& c : cases) {
        const Vector2 p = Radar::BlipPosition({0, 0, 0}, c.target, 1.0f, radius);
        EXPECT_NEAR(p.Magnitude(), c.distance, 0.01f);
        // A target on the player's own spot has no direction, and dividing by its length of 0
        // would give no number to compare.
        if (c.distance > 0.0f) {
            EXPECT_NEAR(p.x / p.Magnitude(), c.target.x / c.target.Magnitude(), 1e-4f);
            // The world's z becomes the disc's y, so a ship ahead appears at the top.
            EXPECT_NEAR(p.y / p.Magnitude(), c.target.z / c.target.Magnitude(), 1e-4f);
        }
    }
}

TEST_F(BattleScreenTest, TheRadarFollowsTheBattlesShips) {
    engine::GameObject* screen = Make(content::BattleScreen::kBattleScreen);
    auto* radar = screen->GetComponentInChildren<GameRadar>();
    ASSERT_NE(radar, nullptr);
    engine::GameObject* player = engine::GameObject::Create("Player");
    EventManager::RegisterPlayer(player->transform());
    EXPECT_FLOAT_EQ(radar->Radius, 200.0f) << "the disc width / 1.5";
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    enemy->transform()->SetPosition({0.0f, 0.0f, 500.0f});
    EventManager::RegisterEnemy(enemy->transform());
    // The radar, unlike the spawner of the floating bars, does not filter out a ship it already
    // has. Both blips now stand for this one enemy, which the removal checks below make use of.
    EventManager::RegisterEnemy(enemy->transform());
    EXPECT_EQ(radar->Blips.size(), 2u) << "a second registration adds a second blip";
    EventManager::RegisterTargetEnemy(enemy->transform());
    EXPECT_EQ(radar->Blips.size(), 2u);
    EXPECT_EQ(radar->Blips[0].image->sprite(), radar->TargetSprite->sprite());
    EventManager::CameraYawChanged(45.0f);
    engine.Step(2);
    EXPECT_NEAR(radar->thisRadar->localEulerAngles().z, 45.0f, 1e-3f);
    // The disc is turned by 45 degrees, but the blip's local position is not: the enemy dead ahead
    // at 500 units sits straight up at the limit.
    EXPECT_NEAR(radar->Blips[0].image->transform()->localPosition().y, 133.333f, 0.01f);

    EventManager::EnemyKilled(enemy->transform());
    EXPECT_EQ(radar->Blips.size(), 1u) << "one blip goes at once";
    // The kill took one of the two blips. The other now points at a destroyed object, and the
    // radar has to notice that by itself, without another event.
    engine::Object::DestroyImmediate(enemy);
    engine.Step(2);
    EXPECT_TRUE(radar->Blips.empty()) << "a gone target's blip goes at the next physics step";
}

// ---- the status-effect icon ----

TEST_F(BattleScreenTest, StatusEffectIconsIgnoreUnknownTypesAndDrainTheirRing) {
    engine::GameObject* go = engine::GameObject::Create("Effect");
    auto* effect = go->AddComponent<StatusEffect>();
    effect->Icon = engine::Ref<engine::Image>(UiImage("Icon", go->transform()));
    effect->Cooldown = engine::Ref<engine::Image>(UiImage("Ring", go->transform()));
    // With a single sprite only type 0 is known. The types tried below are one under 0, the first
    // past the end and one far past it.
    effect->EffectImages.push_back(std::make_shared<engine::Sprite>());
    // Hidden beforehand, so that being active afterwards can only come from Init.
    go->SetActive(false);
    for (int unknown : {-3, 1, 36}) effect->Init(unknown, 5.0f);
    EXPECT_FALSE(go->activeSelf()) << "a type without a sprite shows nothing";

    // A negative time means no countdown: the ring stays empty and the icon does not end by
    // itself, even after 3 s.
    effect->Init(0, -1.0f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(effect->Icon->sprite(), effect->EffectImages[0]);
    engine.StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(effect->Cooldown->fillAmount(), 0.0f);
    EXPECT_TRUE(go->activeSelf()) << "no ring, shown until Kill";
    effect->Kill();
    EXPECT_FALSE(go->activeSelf());

    // The same icon is used again after Kill. With 2 s to run, the ring is half full after 1 s,
    // and by 2.1 s the icon has hidden itself without a call to Kill.
    effect->Init(0, 2.0f);
    engine.StepSeconds(1.0f);
    EXPECT_NEAR(effect->Cooldown->fillAmount(), 0.5f, 0.05f);
    engine.StepSeconds(1.1f);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace battle_screen_test
