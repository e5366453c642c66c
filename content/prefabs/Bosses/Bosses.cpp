/*
 * Assembles the sea monster's fight: the head, the standing and striking tentacles, the patterns
 * that place tentacles, and the damage pools. Each builder is registered under its path; the
 * patterns and the pool attack store the template they need, found by path, instead of building a
 * copy. One function template serves both striking tentacles, so a change there reaches the attack
 * and the wave version alike. Head and tentacles go on the boss layer before anything else is
 * added to them, and each animation event relay sits on the same object as its animator.
 */
#include "content/prefabs/Bosses/Bosses.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/ai/bosses/BossAttackPatterns.h"
#include "game/ai/bosses/BossHealth.h"
#include "game/ai/bosses/BossSuddenDeathPoolAttack.h"
#include "game/ai/bosses/ChasingTentacles.h"
#include "game/ai/bosses/KrakenBossManager.h"
#include "game/ai/bosses/KrakenTentacleAttack.h"
#include "game/presentation/effects/AttackCone.h"
#include "game/ships/core/BattleLayers.h"

namespace content {
namespace {

using namespace Quorvale::Saltreign::Bosses;

// The name is completed to a resource path: "Tentacle" loads "anim/Tentacle", which the standing
// and the striking tentacles share.
std::shared_ptr<engine::AnimatorController> Animation(const char* name) {
    return engine::Resources::Load<engine::AnimatorController>(std::string("anim/") + name);
}

engine::Animator* AddAnimator(engine::GameObject& go, const char* name) {
    auto* animator = go.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(Animation(name));
    return animator;
}

void OnBossLayer(engine::GameObject& go) {
    // Must come before the lookup: the name can only be turned into a layer number once the layer
    // exists.
    BattleLayers::Ensure();
    go.SetLayer(engine::LayerMask::NameToLayer("Boss"));
}

// The animator and its event relay sit on the child "Model", while the collider, sound and health
// stay on the root.
void BuildHead(engine::GameObject& root) {
    OnBossLayer(root);
    engine::GameObject* model = engine::GameObject::Create("Model", root.transform());
    AddAnimator(*model, "KrakenHead");
    auto* relay = model->AddComponent<Kraken::KrakenAnimtionsEvents>();
    for (const char* side : {"NostrilLeft", "NostrilRight"}) {
        auto* nostril = engine::GameObject::Create(side, model->transform())
                            ->AddComponent<engine::ParticleSystem>();
        relay->NoseParticles.emplace_back(nostril);
    }
    root.AddComponent<engine::SphereCollider>()->SetRadius(30.0f);
    root.AddComponent<engine::AudioSource>();
    auto* health = root.AddComponent<BossHealth>();
    health->BossName = "Sea Monster";
    // The sphere reaches 30 above the root, so an offset of 60 leaves the bar 30 clear of its top.
    health->HealthBarOffset = {0.0f, 60.0f, 0.0f};
}

// Carries health and a solid box but no attack component, unlike the tentacles from BuildTentacle.
// Its starting health is left at the BossHealth default.
void BuildMainTentacle(engine::GameObject& root) {
    OnBossLayer(root);
    AddAnimator(root, "Tentacle");
    root.AddComponent<TentacleAnimationEvents>();
    root.AddComponent<engine::BoxCollider>()->SetSize({8.0f, 40.0f, 8.0f});
    auto* health = root.AddComponent<BossHealth>();
    health->HideStatusBar = true;
    health->HealthBarOffset = {0.0f, 45.0f, 0.0f};
}

// The cone drawn on the water around a tentacle.
Quorvale::FX::AttackCone* AddCone(engine::GameObject& root) {
    engine::GameObject* coneObject = engine::GameObject::Create("Cone", root.transform());
    // Raised slightly so that the cone does not lie in the same plane as the root.
    coneObject->transform()->SetLocalPosition({0.0f, 0.3f, 0.0f});
    // The filter gets no mesh here. Filter and renderer are both in place before AttackCone is
    // added to the object.
    coneObject->AddComponent<engine::MeshFilter>();
    coneObject->AddComponent<engine::MeshRenderer>();
    return coneObject->AddComponent<Quorvale::FX::AttackCone>();
}

// T must offer the damage, cone, indicator, event and strike fields set below. Fields that only
// the wave enemy has belong in the if constexpr branch, which is dropped for other types.
template <class T>
void BuildTentacle(engine::GameObject& root) {
    OnBossLayer(root);
    auto* zone = root.AddComponent<engine::SphereCollider>();
    zone->SetIsTrigger(true);
    zone->SetRadius(60.0f);
    AddAnimator(root, "Tentacle");
    root.AddComponent<TentacleAnimationEvents>();
    root.AddComponent<engine::AudioSource>();
    auto* health = root.AddComponent<BossHealth>();
    health->StartHealth = 60.0f;
    health->HideStatusBar = true;
    engine::GameObject* hitBox = engine::GameObject::Create("HitBox", root.transform());
    // Centred 30 ahead with a length of 50, the box runs from 30 - 25 = 5 to 30 + 25 = 55 in front
    // of the root, so it stays within the trigger zone of 60.
    hitBox->transform()->SetLocalPosition({0.0f, 2.0f, 30.0f});
    auto* box = hitBox->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({10.0f, 6.0f, 50.0f});
    auto* indicator = engine::GameObject::Create("SpawnIndicator", root.transform())
                          ->AddComponent<engine::ParticleSystem>();
    auto* tentacle = root.AddComponent<T>();
    // A fraction of the victim's full hull, not points: a hull of 400 loses 40 per hit.
    tentacle->Damage = 0.1f;
    tentacle->AttackCone = engine::Ref<Quorvale::FX::AttackCone>(AddCone(root));
    tentacle->SpawnIndicator = engine::Ref<engine::ParticleSystem>(indicator);
    // Finds the relay added above, so that line has to stay ahead of this one.
    tentacle->animationEvents =
        engine::Ref<TentacleAnimationEvents>(root.GetComponent<TentacleAnimationEvents>());
    // Each pair holds whether the strike is enabled and its warning time in seconds.
    tentacle->HasForwardAttack = {true, 1.5f};
    tentacle->HasFrontSweepAttack = {true, 1.5f};
    tentacle->Has360Attack = {true, 1.5f};
    if constexpr (std::is_same_v<T, KrakenTentacleEnemy>) {
        tentacle->tentacleHealth = engine::Ref<Health>(health);
        tentacle->coneOnSpawn = true;
        tentacle->CanSpawnOutsideNavmesh = true;
    }
}

// P only needs a field AttackObj. It receives the tentacle's template, so the pattern itself
// decides when and where copies appear.
template <class P>
void BuildPattern(engine::GameObject& root) {
    root.AddComponent<P>()->AttackObj = engine::Templates::Find(Bosses::kAttackTentacle);
}

void BuildPool(engine::GameObject& root) {
    engine::GameObject* disc = engine::GameObject::Create("Disc", root.transform());
    disc->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    disc->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
    disc->AddComponent<engine::MeshRenderer>();
    // Starts with no extent at all, so a new pool covers nothing until its root is scaled up.
    root.transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
}

const engine::RegisterTemplate kHead(Bosses::kKrakenHead, BuildHead);
const engine::RegisterTemplate kMain(Bosses::kMainTentacle, BuildMainTentacle);
const engine::RegisterTemplate kAttack(Bosses::kAttackTentacle,
                                       BuildTentacle<KrakenTentacleAttack>);
const engine::RegisterTemplate kWave(Bosses::kWaveTentacle, BuildTentacle<KrakenTentacleEnemy>);
const engine::RegisterTemplate kPattern1(Bosses::kPatterns[0], BuildPattern<BossAttackPattern1>);
const engine::RegisterTemplate kPattern2(Bosses::kPatterns[1], BuildPattern<BossAttackPattern2>);
const engine::RegisterTemplate kPattern3(Bosses::kPatterns[2], BuildPattern<BossAttackPattern3>);
// BuildPattern does not fit here, because this pattern's template field is called
// attackingTemplate.
const engine::RegisterTemplate kChasing(Bosses::kChasingPattern, [](engine::GameObject& root) {
    root.AddComponent<BossAttackPatternChasingTentacle>()->attackingTemplate =
        engine::Templates::Find(Bosses::kAttackTentacle);
});
const engine::RegisterTemplate kPools(Bosses::kSuddenDeathPools, [](engine::GameObject& root) {
    auto* attack = root.AddComponent<BossSuddenDeathPoolAttack>();
    attack->PoolTemplate = engine::Templates::Find(Bosses::kPool);
    // A fraction of the full hull per second: a hull of 400 loses 20 each second.
    attack->Damage = 0.05f;
});
const engine::RegisterTemplate kPoolDisc(Bosses::kPool, BuildPool);

}  // namespace
}  // namespace content
