#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
class Health;
class Inventory;

// The crew sliders of the loot screen after a won boarding: how many of the defeated crew and
// of the player's own crew to move, shown as "amount/maximum" and announced on every change.
// It starts once both inventories of the transfer screen have announced themselves: the
// player's ship (the battle's registered player) and the defeated one (the battle's target).
// The player's crew is the stored count.
class CrewTransfer : public engine::Behaviour {
public:
    struct CrewTransferScreen {
        engine::Ref<engine::Text> CrewAmount;
        engine::Ref<engine::Slider> CrewSlider;  // 0..1
    };

    CrewTransferScreen PlayerScreen;
    CrewTransferScreen EnemyScreen;
    engine::Ref<engine::GameObject> PlayerShip;
    engine::Ref<engine::GameObject> DefeatedShip;
    bool playerRegisterd = false;
    bool enemyRegisterd = false;
    float playerCrewAmount = 0.0f;
    float defeatedShipCrewAmount = 0.0f;
    int playerCrewTransferAmount = 0;
    int defeatedCrewTransferAmount = 0;
    float playerCrewAmountMax = 0.0f;
    float defeatedShipCrewAmountMax = 0.0f;
    float playerSliderValue = 0.0f;
    float defeatedShipSliderValue = 0.0f;
    engine::Ref<Health> playerHealth;
    engine::Ref<Health> defeatedShipHealth;

    void Initialize();
    void OnValueChanged();
    void WarehouseEvents_OnRegisterShipInventory(Inventory* inventory);
    void WarehouseEvents_OnRegisterWarehouseInventory(Inventory* inventory);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitializeWhenBothRegistered();
};
