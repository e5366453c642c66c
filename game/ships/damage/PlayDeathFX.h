#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/ships/damage/Health.h"

// Fire effects on a ship part that start when the ship dies: it listens to the death of the
// Health on its root object from its start until it is destroyed.
class PlayDeathFX : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> fire;

    void ResetFX() {
        for (auto& fx : fire) {
            if (!fx) continue;
            fx->Stop();
            fx->gameObject()->SetActive(false);
        }
    }
    void OnDeath() {
        for (auto& fx : fire) {
            if (!fx) continue;
            fx->gameObject()->SetActive(true);
            fx->Play();
        }
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override {
        for (auto& fx : fire) fx = map.Remap(fx);
    }

protected:
    void Start() override {
        health_ = engine::Ref<Health>(transform()->root()->gameObject()->GetComponent<Health>());
        if (health_) health_->OnDeath.Add(this, &PlayDeathFX::OnDeath);
        for (auto& fx : fire) {
            if (fx) fx->gameObject()->SetActive(false);
        }
    }
    void OnDestroy() override {
        if (health_) health_->OnDeath.Remove(this, &PlayDeathFX::OnDeath);
    }

private:
    engine::Ref<Health> health_;
};
