// The AI's weapon templates that are not broadside guns, and the aircraft (see Enemies.h).
#include "content/prefabs/Enemies/Enemies.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gradient.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ai/ships/AIFireMortar.h"
#include "game/ai/ships/AiTasks.h"
#include "game/ai/ships/AirCraftController.h"
#include "game/ai/ships/EnemyMortarAnimation.h"
#include "game/ai/ships/ExplosiveCrate.h"
#include "game/ships/control/MoveInDirection.h"
#include "game/ships/weapons/BombDrop.h"
#include "game/ships/weapons/Mortar.h"

namespace content {
namespace {

// Builds the mine, the mortar pieces, the bomb and the aircraft, each by adding a game component
// to a bare root and pointing its fields at freshly made children. Small helpers make those
// children, the one-off effects and the water markers. The builders set up parts and values only,
// and the behaviour over time belongs to the components. The aircraft also depends on the bomb
// template, which it finds by name.
engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    return engine::GameObject::Create(name, parent.transform());
}

// A one-off effect of `seconds` that does not start by itself.
engine::ParticleSystem* Burst(engine::GameObject& parent, const char* name, float seconds) {
    auto* ps = Child(parent, name)->AddComponent<engine::ParticleSystem>();
    ps->main().loop = false;
    ps->main().playOnAwake = false;
    ps->main().duration = seconds;
    // The lifetime equals the duration, so particles born at time 0 last until the run ends.
    ps->main().startLifetime = seconds;
    // With no steady emission, the burst of 20 at time 0 is all that a run emits.
    ps->emission().rateOverTime = 0.0f;
    ps->emission().bursts = {{0.0f, 20}};
    return ps;
}

// The marker on the water: a child holding the sprite.
engine::GameObject* Marker(engine::GameObject& parent, const char* name) {
    // The sprite sits one level down, so moving or scaling the returned object carries it along.
    engine::GameObject* marker = Child(parent, name);
    Child(*marker, "Sprite")->AddComponent<engine::SpriteRenderer>();
    return marker;
}

void MineTemplate(engine::GameObject& root) {
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    // As a trigger the sphere reports overlaps and does not push ships away.
    trigger->SetIsTrigger(true);
    trigger->SetRadius(Enemies::kMineRadius);
    auto* mine = root.AddComponent<ExplosiveCrate>();
    mine->crate = Child(root, "Crate");
    mine->targetRange = Marker(root, "Range");
    mine->explosion = Burst(root, "Explosion", 1.0f);
    mine->splash = Burst(root, "Splash", 1.0f);
    // Not made with Burst, which would switch looping and the automatic start off.
    auto* smoke = Child(root, "Smoke")->AddComponent<engine::ParticleSystem>();
    mine->smoke = smoke;
    mine->timeActive = 10.0f;
}

void LaunchTemplate(engine::GameObject& root) {
    auto* launch = root.AddComponent<AIFireMortar>();
    launch->mortarBall = Child(root, "Shell");
    launch->smoke = Burst(root, "Smoke", 2.0f);
}

void ImpactTemplate(engine::GameObject& root) {
    auto* impact = root.AddComponent<EnemyMortarAnimation>();
    impact->mortar = Child(root, "Shell");
    impact->mortarTarget = Marker(root, "Marker");
    impact->splash = Burst(root, "Splash", 1.0f);
    impact->hit = Burst(root, "Hit", 1.0f);
    impact->damage = 20.0f;
    impact->secondsBeforeImpact = 3.0f;
}

void StrikeTemplate(engine::GameObject& root) {
    auto* strike = root.AddComponent<Mortar>();
    strike->MortarTarget = Marker(root, "Ring");
    strike->MortarObj = Child(root, "Shell");
    strike->SplashEffect = Burst(root, "Splash", 1.0f);
    strike->HitEffect = Burst(root, "Hit", 1.0f);
    // Falls in a straight line from full at 0 to a quarter at 1, so halfway gives 0.625.
    strike->DamageFallOff = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.25f);
    // Blends from green at 0 to red at 1, with the same faint alpha at both keys.
    strike->TargetCircleColor.SetColorKeys(
        {{engine::Color(0, 1, 0, 0.2f), 0.0f}, {engine::Color(1, 0, 0, 0.2f), 1.0f}});
}

void BombTemplate(engine::GameObject& root) {
    root.AddComponent<MoveInDirection>();
}

void AircraftTemplate(engine::GameObject& root) {
    // Runs before the tree is loaded below, so the AI tasks are already registered by then.
    RegisterAiTasks();
    root.SetTag("Enemy");
    root.AddComponent<AirCraftController>();
    auto* bay = root.AddComponent<BombDrop>();
    // The lookup happens when an aircraft is built, not during registration, so the order of the
    // registrations at the end does not matter to it.
    bay->Bomb = engine::Templates::Find(Enemies::kAircraftBomb);
    root.AddComponent<engine::bt::BehaviorTree>()->SetExternalBehavior(
        engine::Resources::Load<engine::bt::ExternalBehavior>(Enemies::kAircraftTree));
}

const engine::RegisterTemplate kMine(Enemies::kMine, MineTemplate);
const engine::RegisterTemplate kLaunch(Enemies::kMortarLaunch, LaunchTemplate);
const engine::RegisterTemplate kImpact(Enemies::kMortarImpact, ImpactTemplate);
const engine::RegisterTemplate kStrike(Enemies::kMortarStrike, StrikeTemplate);
const engine::RegisterTemplate kBomb(Enemies::kAircraftBomb, BombTemplate);
const engine::RegisterTemplate kAircraft(Enemies::kAircraft, AircraftTemplate);

}  // namespace
}  // namespace content
