#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ships/core/PlayerShip.h"

// The base of the multiplayer ships: the side flags, the firing side from the camera yaw
// (FiringSide), the ships in the firing cone and a lean fire handler. The multiplayer ship
// subscribes its handlers to the events itself.
class PlayerController : public PlayerShip {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> FireYell;
    ::SlotType curFireDirection = ::SlotType::Front;
    int fireCounter = 0;
    float lastYaw = -1.0f;
    std::array<bool, 5> availableDirections{};  // Front, Right, Back, Left, Mortar
    std::vector<engine::Ref<engine::Transform>> enemiesInCone;

    bool IsPlayerController() const override { return true; }
    void InitializeShip(::ShipObject* obj) override;
    // "HullCannon" below deck, else "DeckCannon", for every slot.
    engine::Template GetGunForSlot(::SlotType slot, bool isBelowDeck) override;
    ::ProjectileType GetProjectileForSlot(::SlotType) override {
        return ::ProjectileType::Cannonball;
    }
    Fireable* AddFireableComponent() override;

    virtual void OnFireInput();
    virtual void OnCameraYawChanged(float yaw);
    virtual void OnFireDirectionChanged(::SlotType type) {}
    void OnEnemyEnteredCone(engine::Transform* enemy);
    void OnEnemyExitedCone(engine::Transform* enemy);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    Fireable* FirstGroup(::SlotType slot) const;
};
