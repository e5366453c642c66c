// Shot and effect templates of the ammunition records ("Path" and "HitEffectPath" of
// data/ammo/*.json): a small ball with a rigid body that flies straight, the mortar's shell, and
// a pooled splash.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/ships/weapons/HitEffect.h"
#include "game/ships/weapons/PathShell.h"
#include "game/ships/weapons/StraightShell.h"
#include "game/ships/weapons/TemplateRoots.h"

namespace {

engine::Template::Builder Ball(float radius, float speed) {
    return [radius, speed](engine::GameObject& root) {
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(1.0f);
        root.AddComponent<engine::SphereCollider>()->SetRadius(radius);
        auto* shell = root.AddComponent<StraightShell>();
        shell->CompleteSpeed = speed;
        shell->HitFX = TemplateRoot(engine::Templates::Find("Projectiles/HitSplash"));
        shell->HitClip = engine::Resources::Load<engine::AudioClip>("audio/ShellHit");
        shell->DestroyClip = engine::Resources::Load<engine::AudioClip>("audio/ShellSplash");
    };
}

// The mortar's shell: moved along its path by the weapon that fires it, or left to fall.
void MortarBall(engine::GameObject& root) {
    root.AddComponent<engine::Rigidbody>()->SetMass(1.0f);
    root.AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    root.AddComponent<PathShell>()->HitFX =
        TemplateRoot(engine::Templates::Find("Projectiles/HitSplash"));
}

void Splash(engine::GameObject& root) {
    root.AddComponent<HitEffect>()->selfDestructTime = 2.0f;
}

const engine::RegisterTemplate kCannonball("Projectiles/Cannonball", Ball(0.3f, 60.0f));
const engine::RegisterTemplate kFireball("Projectiles/Fireball", Ball(0.3f, 55.0f));
const engine::RegisterTemplate kChain("Projectiles/Chain", Ball(0.4f, 50.0f));
const engine::RegisterTemplate kScatter("Projectiles/Scatter", Ball(0.2f, 60.0f));
const engine::RegisterTemplate kMortarBall("Projectiles/MortarBall", MortarBall);
const engine::RegisterTemplate kSplash("Projectiles/HitSplash", Splash);

}  // namespace
