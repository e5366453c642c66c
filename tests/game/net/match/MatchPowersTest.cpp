// A match ship's powers and the server's status effects: what the controlled ship does at once,
// what it reports (34), and how every copy follows the effects (35, 36) and the relayed mortar.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "MatchFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "game/foundation/events/EventManager.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkFiringCone.h"
#include "game/net/match/NetworkMortar.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/ships/weapons/CurvedLine.h"
#include "game/ships/weapons/MortarShell.h"
#include "game/ships/weapons/TriggerEvents.h"

namespace match_powers_test {
namespace {

namespace gs = platform::gamesparks;
using Tindrel::Networking::NetworkEventManager;
using Tindrel::Networking::NetworkFiringCone;
using Tindrel::Networking::NetworkMortar;
using Tindrel::Networking::NetworkPlayerShip;
using Tindrel::Networking::SpecialAbility;
using Tindrel::Networking::StatusEffectType;
using GameState = Tindrel::Networking::NetworkGameHandler::GameState;

// Plays both ends of a match around real ship components. Spawn and Effect deliver server messages
// through Receive, the static calls on NetworkEventManager and EventManager act as the player's
// input, and Actions reads back what the device sent. The tests make their ships first, mark the
// controlled one with SetAsMaster, and then send messages that find a ship by its user id. Timed
// effects advance only when the engine is stepped, so checks made without a step in between see
// the same instant. Mortar tests must call ServeShells before MortarShip, which takes its
// projectile from shell_.
class MatchPowersTest : public matchtest::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        handler_->SwitchGameState(GameState::Spectator);
    }
    void Spawn(const char* user, float x = 0, float z = 0) {
        gs::RTData spawn;
        spawn.SetString(1, user).SetFloat(2, x).SetFloat(3, z).SetFloat(4, 0);
        Receive(28, spawn);
    }
    // Op 35 inflicts an effect and 36 clears it, with the same keys. Without a side, key 3 is left
    // out altogether, since a 0 there would be a value for the reader to judge.
    void Effect(bool inflicted, const char* user, StatusEffectType type,
                std::optional<int> side = std::nullopt) {
        gs::RTData d;
        d.SetString(1, user).SetInt(2, static_cast<int>(type));
        if (side) d.SetInt(3, *side);
        Receive(inflicted ? 35 : 36, d);
    }
    // The special actions (34) the device sent, as their keys.
    std::vector<ServerMessageData> Actions() const {
        // The session's sent list is not emptied between calls, so the result covers everything
        // sent since the test began and the expected counts are running totals.
        std::vector<ServerMessageData> out;
        for (const auto& s : backend_->session.sentData)
            if (s.opCode == 34)
                out.push_back(Tindrel::Networking::SaltreignNetworkGameHandler::FromRTData(s.data));
        return out;
    }
    // A ship with its mortar: the marker, the aim line and a shell the pool hands out.
    NetworkPlayerShip* MortarShip(const std::string& user, const std::string& id, bool mine) {
        // Needs shell_ to be set already, because its transform becomes the mortar's projectile
        // below.
        auto* ship = matchtest::MakeShip(user, id, mine);
        engine::GameObject* go = ship->gameObject();
        go->SetActive(false);  // the mortar wakes with its parts set, as from its template
        auto* mortar = go->AddComponent<NetworkMortar>();
        mortar->BlastZone =
            engine::GameObject::Create("BlastZone" + id, go->transform())->transform();
        mortar->Line = go->AddComponent<CurvedLine>();
        mortar->Line->curveXZ = engine::AnimationCurve::Linear(0, 0, 1, 1);
        mortar->Projectile = shell_->transform();
        go->SetActive(true);  // the ship finds its mortar when enabled
        return ship;
    }
    void ServeShells() {
        auto* go = engine::GameObject::Create("Shell");
        shell_ = go->AddComponent<MortarShell>();
        go->SetActive(false);
        // Plays the projectile pool with a single shell that is both the requested template and
        // the instance handed out. A test can therefore watch shell_ itself to see whether a shot
        // was launched. A request for any other projectile gets null.
        EventManager::OnRequestSpawnProjectile.Add(this, [this](engine::Transform* requested) {
            return requested == shell_->transform() ? shell_->transform() : nullptr;
        });
    }
    // A firing cone template like the arena's: two sides, each with its trigger volume, sharing
    // one white material.
    static engine::Template ConeTemplate() {
        constexpr const char* kPath = "Tests/SniperCone";
        // Templates are registered under a path, so a second test asking for the cone must find
        // the first registration and not add another.
        if (!engine::Templates::Has(kPath)) {
            engine::Templates::Register(kPath, [](engine::GameObject& root) {
                auto* cone = root.AddComponent<NetworkFiringCone>();
                cone->ConeMaterial = std::make_shared<engine::Material>("Cone");
                cone->ConeMaterial->SetColor("_Color", {1, 1, 1, 0.35f});
                // The tuples carry pointers to the cone's own fields, so the loop body fills
                // LeftCone and LeftTrigger on one pass and RightCone and RightTrigger on the next.
                for (auto [name, side, trigger] :
                     {std::tuple{"LeftCone", &cone->LeftCone, &cone->LeftTrigger},
                      std::tuple{"RightCone", &cone->RightCone, &cone->RightTrigger}}) {
                    auto* look = engine::GameObject::Create(name, root.transform());
                    *side = engine::Ref<engine::GameObject>(look);
                    *trigger = engine::Ref<TriggerEvents>(
                        engine::GameObject::Create("Trigger", look->transform())
                            ->AddComponent<TriggerEvents>());
                }
            });
        }
        return engine::Templates::Find(kPath);
    }
    MortarShell* shell_ = nullptr;
};

TEST_F(MatchPowersTest, ASurgeSpentOnARockSendsNoRamAndOneOnAShipReportsIt) {
    auto* own = Ship("user-1", "11", true);
    own->SetAsMaster();
    auto* other = Ship("user-2", "21");
    other->gameObject()->AddComponent<engine::BoxCollider>();
    auto* rock = engine::GameObject::Create("Rock");
    auto* rockCollider = rock->AddComponent<engine::BoxCollider>();
    Spawn("user-1");
    engine_.Step();

    NetworkEventManager::SpecialActivated(SpecialAbility::Surge, 30);
    EXPECT_TRUE(own->surgeActive);
    EXPECT_FLOAT_EQ(own->speedIncrease, 40.0f);
    EXPECT_FLOAT_EQ(own->accelerationIncrease, 90.0f);
    engine::Collision onRock;
    onRock.collider = rockCollider;
    // The collision is handed over directly, so the result doesn't depend on the physics step
    // bringing the two ships together.
    own->OnCollisionEnter(onRock);
    EXPECT_FALSE(own->surgeActive) << "the first thing touched spends the surge";
    engine::Collision onShip;
    onShip.collider = other->GetComponent<engine::BoxCollider>();
    // This same collision is sent again after the next activation and is then reported. What
    // differs between the two calls is the surge, not the ship that was hit.
    own->OnCollisionEnter(onShip);
    EXPECT_TRUE(Actions().empty()) << "a rock is no ram, and a spent surge rams nothing";

    NetworkEventManager::SpecialActivated(SpecialAbility::Surge, 30);
    own->OnCollisionEnter(onShip);
    const auto actions = Actions();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].GetInt(1), static_cast<int>(SpecialAbility::Surge));
    // The report names the rammed ship's player, not its network id "21".
    EXPECT_EQ(actions[0].GetString(2), "user-2");
    EXPECT_FALSE(own->surgeActive);

    // The increases end after their 5 s of game time; a surge never touched ends by itself.
    NetworkEventManager::SpecialActivated(SpecialAbility::Surge, 30);
    // Three surges have been activated without any time passing, two of them already spent by a
    // touch. The increases must still come back to exactly 0, with nothing left over from the
    // earlier ones. The extra 0.2 s leaves room for whole frames past the 5 s.
    engine_.StepSeconds(5.2f);
    EXPECT_FLOAT_EQ(own->speedIncrease, 0.0f);
    EXPECT_FLOAT_EQ(own->accelerationIncrease, 0.0f);
    EXPECT_FALSE(own->surgeActive);
}

TEST_F(MatchPowersTest, TheHandbrakeStopsTheShipAndReloadReadiesBothBroadsides) {
    auto* own = Ship("user-1", "11", true);
    own->SetAsMaster();
    own->broadsides = {{1, 4}, {3, 4}};
    own->stats.ReloadSpeed = 10000;
    Spawn("user-1");
    engine_.Step();
    own->OnSailSpeed(0, true);
    engine_.StepSeconds(2.0f);
    // The ship has to be moving first, or the stop checked below would prove nothing.
    ASSERT_GT(own->currentSpeed, 1.0f);

    NetworkEventManager::SpecialActivated(SpecialAbility::Handbrake, 30);
    // The decrease equals the ship's own Speed, so the two add up to a target of 0, and the raised
    // acceleration gets the ship there quickly.
    EXPECT_FLOAT_EQ(own->speedIncrease, -own->Speed);
    EXPECT_FLOAT_EQ(own->rotationIncrease, 60.0f);
    EXPECT_FLOAT_EQ(own->accelerationIncrease, 150.0f);
    engine_.StepSeconds(1.5f);
    EXPECT_NEAR(own->currentSpeed, 0.0f, 1e-3f) << "stopped within the handbrake";
    // With the 1.5 s above this makes 2.2 s in all, by which time the handbrake has ended and the
    // speed is no longer held down.
    engine_.StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(own->speedIncrease, 0.0f);

    // Counts all the broadsides (26) sent so far, so the second check expects 4 and not 2.
    auto fired = [&] {
        std::size_t n = 0;
        for (const auto& s : backend_->session.sentData) n += s.opCode == 26 ? 1 : 0;
        return n;
    };
    NetworkEventManager::DirectionalFireInput(1);
    NetworkEventManager::DirectionalFireInput(3);
    // No frame is stepped between any of the five shots, so the reload cannot run out by itself.
    // Side 1 is refused here and accepted again below only because of the Reload power.
    NetworkEventManager::DirectionalFireInput(1);  // inside the reload
    EXPECT_EQ(fired(), 2u);
    NetworkEventManager::SpecialActivated(SpecialAbility::Reload, 20);
    NetworkEventManager::DirectionalFireInput(1);
    NetworkEventManager::DirectionalFireInput(3);
    EXPECT_EQ(fired(), 4u);
}

TEST_F(MatchPowersTest, FlamingShotsInflictedTwiceAndClearedOnceLeaveTheModifierAtOne) {
    auto* own = Ship("user-1", "11", true);
    own->SetAsMaster();
    auto* copy = Ship("user-2", "21");
    // The own ship and the copy must react alike. A second infliction leaves the modifier at 2 and
    // does not double it to 4, and a single clearing brings it back to 1 however many times it was
    // inflicted.
    for (auto* ship : {own, copy}) {
        const char* user = ship == own ? "user-1" : "user-2";
        Effect(true, user, StatusEffectType::FlamingShotsDamage);
        EXPECT_FLOAT_EQ(ship->DamageModifier, 2.0f) << user;
        Effect(true, user, StatusEffectType::FlamingShotsDamage);
        EXPECT_FLOAT_EQ(ship->DamageModifier, 2.0f) << user;
        Effect(false, user, StatusEffectType::FlamingShotsDamage);
        EXPECT_FLOAT_EQ(ship->DamageModifier, 1.0f) << user;
    }
    // Another player's effect leaves this ship alone; the chain shot's slow is the own ship's.
    Effect(true, "user-2", StatusEffectType::FlamingShotsDamage);
    EXPECT_FLOAT_EQ(own->DamageModifier, 1.0f);
    Effect(true, "user-1", StatusEffectType::ChainShot_Slowed);
    Effect(true, "user-2", StatusEffectType::ChainShot_Slowed);
    // The slow is half of the ship's own Speed, taken off as a negative increase. The copy gets
    // the same message and keeps 0.
    EXPECT_FLOAT_EQ(own->speedIncrease, -0.5f * own->Speed);
    EXPECT_FLOAT_EQ(copy->speedIncrease, 0.0f);
    // No clearing message is sent for the slow: it has to run out by itself within this time.
    engine_.StepSeconds(6.2f);
    EXPECT_FLOAT_EQ(own->speedIncrease, 0.0f);
}

TEST_F(MatchPowersTest, TheSniperChargeStartsFromAnArmedShotAndEndsWithTheBroadside) {
    auto* own = Ship("user-1", "11", true);
    own->SetAsMaster();
    own->broadsides = {{1, 4}, {3, 4}};
    auto* copy = Ship("user-2", "21");
    Spawn("user-1");
    engine_.Step();

    // A press before arming must send nothing, so the single action counted further down can only
    // come from the second press.
    NetworkEventManager::FireDown(1);
    EXPECT_TRUE(Actions().empty()) << "no armed sniper shot";
    NetworkEventManager::SpecialActivated(SpecialAbility::SniperShot, 30);
    EXPECT_TRUE(own->sniperShotActive);
    NetworkEventManager::FireDown(3);
    const auto actions = Actions();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].GetInt(1), static_cast<int>(SpecialAbility::SniperShot));
    EXPECT_EQ(actions[0].GetInt(2), 3);
    engine_.StepSeconds(2.5f);
    // Half of the 5 s charge gives 0.5, and the tolerance of 0.05 stands for a quarter of a second
    // of frames.
    EXPECT_NEAR(own->sniperCharge, 0.5f, 0.05f);
    // That makes 6.5 s in all, well past full, so the exact 1 below shows the charge is capped.
    engine_.StepSeconds(4.0f);
    EXPECT_FLOAT_EQ(own->sniperCharge, 1.0f) << "full after 5 s";
    NetworkEventManager::DirectionalFireInput(3);
    EXPECT_FALSE(own->sniperShotActive);
    EXPECT_FLOAT_EQ(own->sniperCharge, 0.0f);
    // A charge still running would climb from 0 again, which a check made in the same frame as the
    // broadside could not see.
    engine_.Step(3);
    EXPECT_FLOAT_EQ(own->sniperCharge, 0.0f) << "the charge stopped";

    // Another player's ship charges from the server's word and stops at its clearing.
    Effect(true, "user-2", StatusEffectType::SniperShot_Updated, 1);
    engine_.StepSeconds(1.0f);
    EXPECT_GT(copy->sniperCharge, 0.1f);
    // The charge starts with SniperShot_Updated but is ended by clearing SniperShot_Loaded, so the
    // two messages carry different effect types.
    Effect(false, "user-2", StatusEffectType::SniperShot_Loaded);
    EXPECT_FLOAT_EQ(copy->sniperCharge, 0.0f);
    engine_.Step(3);
    EXPECT_FLOAT_EQ(copy->sniperCharge, 0.0f);
}

TEST_F(MatchPowersTest, TheSniperChargeGrowsAndReddensTheOwnShipsConeUntilTheBroadside) {
    auto* own = Ship("user-1", "11", true);
    own->SetAsMaster();
    // The template and both lengths must be in place before InitializeShip, which makes the cone.
    own->FiringConeTemplate = ConeTemplate();
    own->stats.Length = 10;
    own->stats.ConeLength = 40;
    own->InitializeShip(nullptr);  // arms the plain hull: the controlled ship's cone is made
    NetworkFiringCone* cone = own->networkFiringCone.Get();
    ASSERT_NE(cone, nullptr);
    own->broadsides = {{1, 4}, {3, 4}};
    Spawn("user-1");
    engine_.Step();
    const engine::Vector3 rest = cone->transform()->localScale();
    ASSERT_EQ(rest, engine::Vector3(1, 1, 2));
    auto colour = [cone] { return cone->ConeMaterial->GetColor("_Color"); };

    const engine::Color plain = colour();
    // The template's white has blue at 1 while the whole charge has it at 0, so blue tells the
    // cone's own colour from a charging one.
    ASSERT_EQ(plain.b, 1.0f);
    NetworkEventManager::SpecialActivated(SpecialAbility::SniperShot, 30);
    EXPECT_EQ(colour(), plain) << "arming alone changes nothing";
    NetworkEventManager::FireDown(1);
    EXPECT_NEAR(colour().g, 1.0f, 0.05f) << "yellow, its first frame of charge";
    EXPECT_FLOAT_EQ(colour().b, 0.0f);
    engine_.StepSeconds(2.5f);
    // Yellow and red differ only in green, which falls from 1 to 0 over 5 s and so stands at 0.5
    // after 2.5 s.
    EXPECT_NEAR(colour().g, 0.5f, 0.05f) << "half way from yellow to red";
    EXPECT_NEAR(cone->transform()->localScale().x, 1.5f, 0.05f);
    // The cone widens and shortens as it charges. Half way, x is 1.5 on its way from 1 to about 2,
    // and z is 1.075, midway between 2 and 0.15.
    EXPECT_NEAR(cone->transform()->localScale().z, (2.0f + 0.15f) / 2.0f, 0.05f);
    engine_.StepSeconds(3.0f);
    EXPECT_EQ(cone->transform()->localScale(), cone->endScale) << "full after 5 s";
    EXPECT_EQ(colour(), cone->endColor);

    NetworkEventManager::DirectionalFireInput(1);
    // After 0.6 s the size must be back exactly, but the colour is only checked for being near.
    // Its exact return is expected one frame later.
    engine_.StepSeconds(0.6f);
    EXPECT_EQ(cone->transform()->localScale(), rest) << "back to its size";
    EXPECT_GT(colour().g, 0.9f) << "no longer red";
    engine_.Step();
    EXPECT_EQ(colour(), plain) << "the cone's own colour again";
    EXPECT_TRUE(cone->LeftCone->activeSelf() && cone->RightCone->activeSelf())
        << "the own ship keeps its cone";
    engine_.StepSeconds(1.0f);
    EXPECT_EQ(cone->transform()->localScale(), rest) << "the charge stopped with the broadside";
}

TEST_F(MatchPowersTest, AnotherShipsChargeShowsOnTheServersSideAndItsClearingHidesTheCone) {
    // The other players' ships are made without a cone and keep the charge alone; one that has
    // a cone shows the charge on the side the server names.
    auto* copy = Ship("user-2", "21");
    copy->networkFiringCone = engine::Ref<NetworkFiringCone>(
        NetworkFiringCone::CreateFor(*copy, ConeTemplate(), 10, 40, 0));
    NetworkFiringCone* cone = copy->networkFiringCone.Get();
    ASSERT_NE(cone, nullptr);
    const engine::Vector3 rest = cone->transform()->localScale();
    // Both sides are hidden first, so the one found active afterwards must have been shown by the
    // server's message.
    cone->LeftCone->SetActive(false);
    cone->RightCone->SetActive(false);

    Effect(true, "user-2", StatusEffectType::SniperShot_Updated, 1);
    EXPECT_TRUE(cone->RightCone->activeSelf()) << "side 1 is the right";
    EXPECT_FALSE(cone->LeftCone->activeSelf());
    EXPECT_NEAR(cone->ConeMaterial->GetColor("_Color").g, 1.0f, 0.05f) << "yellow";
    EXPECT_FLOAT_EQ(cone->ConeMaterial->GetColor("_Color").b, 0.0f);
    engine_.StepSeconds(2.5f);
    EXPECT_NEAR(cone->transform()->localScale().x, 1.5f, 0.05f);

    // The clearing hides both sides at once, before any frame runs, while the size still takes its
    // time to return on the hidden cone.
    Effect(false, "user-2", StatusEffectType::SniperShot_Loaded);
    EXPECT_FALSE(cone->LeftCone->activeSelf());
    EXPECT_FALSE(cone->RightCone->activeSelf());
    engine_.StepSeconds(0.6f);
    EXPECT_EQ(cone->transform()->localScale(), rest);
    EXPECT_FLOAT_EQ(copy->sniperCharge, 0.0f);

    Effect(true, "user-2", StatusEffectType::SniperShot_Updated, 3);
    EXPECT_TRUE(cone->LeftCone->activeSelf()) << "side 3 is the left";
}

TEST_F(MatchPowersTest, TheMortarOpensOnBothCopiesAndFiresFromTheOwnersShot) {
    ServeShells();
    auto* own = MortarShip("user-1", "11", true);
    own->SetAsMaster();
    auto* copy = MortarShip("user-2", "21", false);
    Spawn("user-1", 0, 0);
    // Placed 100 away from the own ship, so an aim that starts at the wrong ship or at the origin
    // would show in x.
    Spawn("user-2", 100, 0);
    engine_.Step();
    NetworkMortar* mine = own->mortarFireable.Get();
    NetworkMortar* theirs = copy->mortarFireable.Get();
    ASSERT_TRUE(mine && theirs);

    EventManager::FireInput();
    EXPECT_TRUE(Actions().empty()) << "no mortar loaded";
    Effect(true, "user-1", StatusEffectType::Mortar_Loaded);
    Effect(true, "user-2", StatusEffectType::Mortar_Loaded);
    EXPECT_TRUE(mine->IsOpen() && mine->subscribed);
    EXPECT_TRUE(theirs->IsOpen());
    EXPECT_FALSE(theirs->subscribed) << "only the own ship aims by touch";
    EXPECT_TRUE(theirs->marker->activeSelf());
    EXPECT_FLOAT_EQ(theirs->HitPos().x, 100.0f) << "the aim starts at the ship";

    // Firing only reports the target here. The own shell waits for the server to clear the load,
    // at the end of this test.
    EventManager::FireInput();
    const auto actions = Actions();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].GetInt(1), static_cast<int>(SpecialAbility::Mortar));
    // The expected target is 0, so a missing key has to turn into something else, here -1, or it
    // would pass unnoticed.
    EXPECT_FLOAT_EQ(actions[0].GetFloat(2).value_or(-1), 0.0f);
    EXPECT_FLOAT_EQ(actions[0].GetFloat(3).value_or(-1), 0.0f);

    // The other player's shot reaches this device: its copy fires at once at the target.
    gs::RTData relayed;
    // The relayed form puts the player first, which moves the ability, x and z one key up from
    // where the sender had them: 2, 3 and 4 in place of 1, 2 and 3. The target is 150 straight
    // ahead of the copy at x 100.
    relayed.SetString(1, "user-2").SetInt(2, 3).SetFloat(3, 100).SetFloat(4, 150);
    Receive(34, relayed);
    EXPECT_FLOAT_EQ(theirs->HitPos().z, 150.0f);
    EXPECT_TRUE(shell_->gameObject()->activeSelf()) << "the shell flies";
    engine_.StepSeconds(0.9f);
    EXPECT_TRUE(theirs->IsOpen()) << "150 away the shell flies 1 s";
    engine_.StepSeconds(0.2f);
    EXPECT_FALSE(theirs->IsOpen());
    EXPECT_FALSE(theirs->marker->activeSelf());

    // The own ship fires when the server clears its load.
    Effect(false, "user-1", StatusEffectType::Mortar_Loaded);
    EXPECT_FALSE(mine->subscribed);
    engine_.Step(2);
    EXPECT_FALSE(mine->IsOpen()) << "a target at the ship lands at once";
}

TEST_F(MatchPowersTest, ATouchOnTheSeaMovesTheTargetAndOneMeetingNothingLeavesIt) {
    engine::Screen::SetResolution(1280, 720);
    ServeShells();
    auto* own = MortarShip("user-1", "11", true);
    own->SetAsMaster();
    NetworkMortar* mortar = own->mortarFireable.Get();
    // Restricts the aiming ray to the water, so the ships cannot take the touch meant for the sea.
    mortar->LayerMask = engine::LayerMask::GetMask({"Water"});
    auto* eye = engine::GameObject::Create("Eye");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({40.0f, 100.0f, 25.0f});
    // Looking straight down from above (40, 25), the ray through the screen's centre meets the sea
    // at just those coordinates, which gives the test its expected target.
    eye->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});  // straight down
    eye->AddComponent<engine::Camera>();
    auto* sea = engine::GameObject::Create("Sea");
    sea->SetLayer(engine::LayerMask::NameToLayer("Water"));
    sea->AddComponent<engine::BoxCollider>()->SetSize({1000.0f, 1.0f, 1000.0f});
    Spawn("user-1");
    engine_.Step(2);
    std::vector<float> told;
    mortar->OnUpdate = [&told](float x, float z) { told = {x, z}; };

    // Loading opens the mortar and subscribes it to touches; before this the touch below would
    // have no listener.
    Effect(true, "user-1", StatusEffectType::Mortar_Loaded);
    EventManager::TouchPanelInput({640.0f, 360.0f, 0.0f});  // the screen's centre
    EXPECT_NEAR(mortar->HitPos().x, 40.0f, 1e-3f);
    EXPECT_NEAR(mortar->HitPos().z, 25.0f, 1e-3f);
    // The sea's box is 1 thick, yet the target's height must be exactly 0 and not that of the
    // surface the ray met.
    EXPECT_FLOAT_EQ(mortar->HitPos().y, 0.0f);
    EXPECT_EQ(told, (std::vector<float>{mortar->HitPos().x, mortar->HitPos().z}));
    // The target moves during the touch itself, while the marker is checked only after a frame has
    // run.
    engine_.Step();
    EXPECT_NEAR(mortar->marker->transform()->position().x, 40.0f, 1e-3f) << "the marker follows";

    // A touch whose ray meets nothing on the mask leaves the target where it was.
    sea->SetActive(false);
    // Emptied so that the last check can tell a missing callback from the values left by the first
    // touch.
    told.clear();
    EventManager::TouchPanelInput({100.0f, 360.0f, 0.0f});
    EXPECT_NEAR(mortar->HitPos().x, 40.0f, 1e-3f);
    EXPECT_TRUE(told.empty());
}

TEST(NetworkMortarFlightTest, TheShellFliesLongerTheFurtherItGoesButNever3s) {
    const struct {
        float distance, seconds;
    } table[] = {{0, 0}, {150, 1}, {300, 1.5f}, {-5, 0}, {1e7f, 3}};
    for (const auto& row : table)
        EXPECT_NEAR(NetworkMortar::FlightTime(row.distance), row.seconds, 1e-3f) << row.distance;
    EXPECT_LT(NetworkMortar::FlightTime(1e5f), 3.0f);
}

TEST_F(MatchPowersTest, DestroyingTheShipWhileAimingLeavesNoTouchListenerAndNoMarker) {
    ServeShells();
    auto* own = MortarShip("user-1", "11", true);
    own->SetAsMaster();
    Spawn("user-1");
    engine_.Step();
    const int before = EventManager::OnTouchPanelInput.Count();
    Effect(true, "user-1", StatusEffectType::Mortar_Loaded);
    NetworkMortar* mortar = own->mortarFireable.Get();
    ASSERT_TRUE(mortar && mortar->subscribed);
    EXPECT_EQ(EventManager::OnTouchPanelInput.Count(), before + 1);
    // Holds the marker apart from the mortar, because the mortar pointer must not be used once the
    // ship is destroyed. The reference turns false when its object goes.
    engine::Ref<engine::GameObject> marker(mortar->marker.Get());
    ASSERT_TRUE(marker);
    // Without a parent the marker isn't destroyed along with the ship's hierarchy, so its removal
    // below has to be done explicitly by the mortar.
    EXPECT_EQ(marker->transform()->parent(), nullptr) << "the marker waits on the sea";

    engine::Object::Destroy(own->gameObject());
    // Destruction is checked after a frame, in which the listener and the marker must both go.
    engine_.Step();
    EXPECT_EQ(EventManager::OnTouchPanelInput.Count(), before);
    EXPECT_FALSE(marker) << "the marker went with its ship";
    EventManager::TouchPanelInput({10, 10, 0});  // nobody left to answer
    // Neither this late clearing nor the touch before it has an expectation: they pass if nothing
    // reaches the destroyed ship.
    Effect(false, "user-1", StatusEffectType::Mortar_Loaded);
}

}  // namespace
}  // namespace match_powers_test
