// The ships' effect templates: the ram hit, the speed-boost trails and the battle's particle
// pool.
#include "content/prefabs/Effects/Effects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/presentation/effects/SpeedBoostFX.h"

namespace content {
namespace {

// A one-shot burst: the constant rate is zero, so the 30 particles released at time 0 are all
// there is. Each lives 1.5 s, so the last ones outlast the 1 s duration.
void RamHit(engine::GameObject& root) {
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->main().loop = false;
    ps->main().duration = 1.0f;
    ps->main().startLifetime = 1.5f;
    ps->emission().rateOverTime = 0.0f;
    ps->emission().bursts = {{0.0f, 30}};
}

void SpeedBoost(engine::GameObject& root) {
    root.AddComponent<Quorvale::FX::SpeedBoostFX>();
    // One trail on each side of the centre line, 3 units behind the origin. Each tapers from 0.4
    // to nothing over its 0.6 s of history.
    for (float x : {-1.2f, 1.2f}) {
        engine::GameObject* side = engine::GameObject::Create("Trail", root.transform());
        side->transform()->SetLocalPosition({x, 0.5f, -3.0f});
        auto* trail = side->AddComponent<engine::TrailRenderer>();
        trail->SetTime(0.6f);
        trail->SetStartWidth(0.4f);
        trail->SetEndWidth(0.0f);
    }
}

void ParticlePool(engine::GameObject& root) {
    root.SetTag("ParticlePool");
}

// The paths need the Effects:: prefix: a bare kRamHit here would name the object being declared,
// not the path.
const engine::RegisterTemplate kRamHit(Effects::kRamHit, RamHit);
const engine::RegisterTemplate kSpeedBoost(Effects::kSpeedBoost, SpeedBoost);
const engine::RegisterTemplate kParticlePool(Effects::kParticlePool, ParticlePool);

}  // namespace
}  // namespace content
