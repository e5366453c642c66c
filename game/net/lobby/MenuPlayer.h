#pragma once

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/net/lobby/IGarageItem.h"

class PlayerShipData;
class ShipInfo;
class ShipObject;

namespace Tindrel::Networking {

// The lobby shipyard's preview: the catalogue ship at an index as a model inside `Container`,
// made on first view and kept (hidden) after, with the account's flag and sail. `Container`
// sways gently every physics step. SetSails lowers (or raises) the model's sails one after
// another, 0.8 s of real time apart; a new call cancels the pending steps.
class MenuPlayer : public engine::Behaviour, public IGarageItem {
public:
    static constexpr float kSailStep = 0.8f;  // seconds of real time between two sails

    ::PlayerShipData* PlayerShipData = nullptr;
    engine::Ref<::ShipInfo> PlayerShipInfo;
    engine::Ref<engine::Transform> Container;
    engine::Vector3 screenPos;
    engine::Ref<ShipObject> curShip;
    std::map<int, engine::Ref<ShipObject>> spawnedShips;
    bool IsSailOpen = false;
    std::vector<engine::tween::Tween> _sailTweens;

    void OnSelect(int index) override;
    void OnDeselect(int index) override;
    void OnEquip(int index) override { SetSails(true); }
    virtual void SetSails(bool value);
    void SetFlag(int ID);
    void SetSail(int ID);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void CancelSails();
};

}  // namespace Tindrel::Networking
