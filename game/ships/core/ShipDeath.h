#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/ships/core/Death.h"

class Ship;

// A ship's death that sinks it: the hull rolls over to one side (optionally tipping bow or
// stern down) while it settles at SinkSpeed / 20 units per second; once the roll passes the
// drawn threshold it goes down at SinkSpeed x size / 20 units per second, and the death
// completes when it is 1.2 ship sizes below where it started (a size of 0 counts as 100).
// Sinking starts once; a second death report does not restart it.
class ShipDeath : public Death {
public:
    bool isSubmerged = false;
    float SinkSpeed = 1.0f;
    float rotationSpeed = 5.0f;    // degrees of roll per second; drawn when sinking starts
    float currentSideBank = 0.0f;  // degrees
    float currentForwardBank = 10.0f;
    engine::Ref<engine::Transform> Ship;  // the transform that sinks (the own one)
    bool startSink = false;
    float desiredSideBank = -170.0f;       // degrees; 180 or -180 once sinking starts
    float sinkWhenReachedRotation = 0.0f;  // degrees of roll where the hull goes down fast
    float shipYside = 0.0f;                // this frame's descent from rolling
    float shipYfrontandBack = 0.0f;        // descent per frame from pitching
    int SinkOnSide = 0;                    // 1 or 2
    int SinkForwardsOrBackwards = 0;       // 0 none, 1 or 2
    float sinkSide = 0.0f;                 // -0.2 or 0.2
    bool rotate = true;
    float startY = 0.0f;
    engine::Ref<::Ship> shipRoot;
    float shipSize = 0.0f;

    void DoDeath() override;
    void StartSinking();
    void SinkShip();
    void SinkSides();
    void CheckShipDepth();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine FindShipRoot();
};
