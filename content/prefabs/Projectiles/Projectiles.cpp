// Shot and effect templates of the ammunition records ("Path" and "HitEffectPath" of
// data/ammo/*.json): a small ball with a rigid body that flies straight, drawn as a dark shot
// with a short white trail, the mortar's shell, and the pooled effects where a shot lands: a
// burst of fire and smoke on a hit, a white spray where it falls into the sea.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeMeshes.h"
#include "game/ships/weapons/HitEffect.h"
#include "game/ships/weapons/PathShell.h"
#include "game/ships/weapons/StraightShell.h"
#include "game/ships/weapons/TemplateRoots.h"

namespace {

// The shot as the player sees it: a dark ball a little larger than its collider, so that it
// reads from the battle camera, and a short fading trail behind it.
void ShotLook(engine::GameObject& root, float radius) {
    const float r = std::max(radius * 2.0f, 0.6f);
    engine::GameObject* ball = engine::GameObject::Create("Shot", root.transform());
    ball->transform()->SetLocalPosition({0.0f, -r, 0.0f});
    std::vector<engine::Vector2> outline;
    for (int i = 0; i < 8; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 8.0f;
        outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    ball->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::ShapeMeshes::Prism(outline, 2.0f * r));
    ball->AddComponent<engine::MeshRenderer>()->SetMaterial(
        std::make_shared<engine::Material>("Shot"));
    engine::GameObject* wake = engine::GameObject::Create("ShotTrail", root.transform());
    auto* trail = wake->AddComponent<engine::TrailRenderer>();
    trail->SetMaterial(std::make_shared<engine::Material>("ShotTrail"));
    trail->SetTime(0.25f);
    trail->SetStartWidth(r);
    trail->SetEndWidth(0.0f);
}

// A short burst of particles named `look` (their palette colour) from the effect's place.
void Burst(engine::GameObject& root, const char* look, int count, float speed, float size) {
    engine::GameObject* burst = engine::GameObject::Create(look, root.transform());
    auto* ps = burst->AddComponent<engine::ParticleSystem>();
    ps->main().loop = false;
    ps->main().duration = 0.5f;
    ps->main().startLifetime = 1.0f;
    ps->main().startSpeed = speed;
    ps->main().startSize = size;
    ps->emission().rateOverTime = 0.0f;
    ps->emission().bursts = {{0.0f, count}};
}

engine::Template::Builder Ball(float radius, float speed) {
    return [radius, speed](engine::GameObject& root) {
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(1.0f);
        root.AddComponent<engine::SphereCollider>()->SetRadius(radius);
        ShotLook(root, radius);
        auto* shell = root.AddComponent<StraightShell>();
        shell->CompleteSpeed = speed;
        shell->HitFX = TemplateRoot(engine::Templates::Find("Projectiles/HitSplash"));
        shell->DestroyFX = TemplateRoot(engine::Templates::Find("Projectiles/WaterSplash"));
        shell->HitClip = engine::Resources::Load<engine::AudioClip>("audio/ShellHit");
        shell->DestroyClip = engine::Resources::Load<engine::AudioClip>("audio/ShellSplash");
    };
}

// The mortar's shell: moved along its path by the weapon that fires it, or left to fall.
void MortarBall(engine::GameObject& root) {
    root.AddComponent<engine::Rigidbody>()->SetMass(1.0f);
    root.AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    ShotLook(root, 0.5f);
    auto* shell = root.AddComponent<PathShell>();
    shell->HitFX = TemplateRoot(engine::Templates::Find("Projectiles/HitSplash"));
    shell->DestroyFX = TemplateRoot(engine::Templates::Find("Projectiles/WaterSplash"));
}

// A hit on a ship: fire and smoke from where the shot struck.
void Splash(engine::GameObject& root) {
    root.AddComponent<HitEffect>()->selfDestructTime = 2.0f;
    Burst(root, "ShotHit", 24, 6.0f, 1.6f);
}

// A shot that falls into the sea: a spray of white water.
void WaterSplash(engine::GameObject& root) {
    root.AddComponent<HitEffect>()->selfDestructTime = 2.0f;
    Burst(root, "Splash", 30, 9.0f, 2.0f);
}

const engine::RegisterTemplate kCannonball("Projectiles/Cannonball", Ball(0.3f, 60.0f));
const engine::RegisterTemplate kFireball("Projectiles/Fireball", Ball(0.3f, 55.0f));
const engine::RegisterTemplate kChain("Projectiles/Chain", Ball(0.4f, 50.0f));
const engine::RegisterTemplate kScatter("Projectiles/Scatter", Ball(0.2f, 60.0f));
const engine::RegisterTemplate kMortarBall("Projectiles/MortarBall", MortarBall);
const engine::RegisterTemplate kSplash("Projectiles/HitSplash", Splash);
const engine::RegisterTemplate kWaterSplash("Projectiles/WaterSplash", WaterSplash);

}  // namespace
