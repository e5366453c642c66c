#pragma once

#include "game/ships/core/ShipInfo.h"

namespace Tindrel::Networking {

// The visuals of a match ship's hull. On another player's ship it keeps four sight points along
// the hull ("Trigger" children at z -25, -8, 8 and 25, on layer "PlayerTriggers") and, while
// something listens to OnVisibilityChanged (the ship's nameplate), casts a ray from each towards
// the camera against layer "Default" every frame, raising the number of hidden points when it
// changes. On every ship the sails burn (FlamingShotsSailsTexture) while the server reports
// flaming-shots damage on it; a clear before any burn changes nothing.
class NetworkShipInfo : public ::ShipInfo {
public:
    void NetworkAwake(bool isMaster) override;
    void ServerMessage_InflictStatusEffect(const ServerMessageData& data) override;
    void ServerMessage_ClearStatusEffect(const ServerMessageData& data) override;
    void RaycastToCamera() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override;

private:
    bool remembered_ = false;  // the sails' own texture is kept in originalTexture
};

}  // namespace Tindrel::Networking
