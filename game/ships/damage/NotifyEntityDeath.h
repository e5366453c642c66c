#pragma once

#include <string>

#include "engine/bt/BehaviorManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ships/damage/Health.h"

// Tells every running behaviour tree that the Health on its object died, by sending the event
// named by Event; it listens while enabled.
class NotifyEntityDeath : public engine::Behaviour {
public:
    std::string Event = "OnPlayerDeath";

    void Notify() { engine::bt::BehaviorManager::SendEvent(Event); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override {
        health_ = engine::Ref<Health>(gameObject()->GetComponent<Health>());
        if (health_) health_->OnDeath.Add(this, &NotifyEntityDeath::Notify);
    }
    void OnDisable() override {
        if (health_) health_->OnDeath.Remove(this, &NotifyEntityDeath::Notify);
    }

private:
    engine::Ref<Health> health_;
};
