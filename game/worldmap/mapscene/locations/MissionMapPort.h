#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Inventory;
namespace Quorvale::UI {
class UIButton;
}

// A panel of the map that asks a yes-or-no question over the map (its root `MenuRoot`): opening
// shows it and raises MissionMapEvents::OpenMenu, either answer hides it.
class MissionMapMenu : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MenuRoot;

    virtual void OnMenuYes();
    virtual void OnMenuNo();
    virtual void OnOpenMenu() { Show(); }
    // Shows the panel.
    void Show();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

// The map's panel that asks whether to sail back to the harbour. It shows when the player's
// ship enters the harbour's location; yes loads the harbour at time scale 1, no hides it.
class MissionMapPort : public MissionMapMenu {
public:
    void OnMenuYes() override;
    void OnMenuNo() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The harbour panel's goods views: it answers the map's requests for the ship's and the
// warehouse's inventory while it exists, and its transfer button moves the whole cargo into
// the warehouse (through the goods transfer that listens to WarehouseEvents).
class PortUI : public engine::Behaviour {
public:
    engine::Ref<Quorvale::UI::UIButton> ButtonEnterPort;
    engine::Ref<Quorvale::UI::UIButton> ButtonTransferAll;
    engine::Ref<Inventory> ShipInventory;
    engine::Ref<Inventory> WarehouseInventory;

    void TransferAll();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
