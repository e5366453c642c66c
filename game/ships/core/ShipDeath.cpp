/*
 * Sinks the ship's own transform once its death is reported. DoDeath switches the colliders off
 * and draws the random course of the sinking; from then on each frame rolls and lowers the hull,
 * then checks its depth. The ship size that sets the fast descent and the final depth comes from
 * the Ship on the root object, looked up one frame after Start.
 */
#include "game/ships/core/ShipDeath.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ships/core/Ship.h"

void ShipDeath::Start() {
    StartCoroutine(FindShipRoot());
}

engine::Routine ShipDeath::FindShipRoot() {
    co_await engine::NextFrame();
    // The member named Ship hides the class, hence the leading colons. Until this reference is
    // set, SinkSides and CheckShipDepth return without doing anything.
    if (!shipRoot) shipRoot = transform()->root()->GetComponent<::Ship>();
}

void ShipDeath::DoDeath() {
    DisableColliders();
    StartSinking();
}

void ShipDeath::StartSinking() {
    if (startSink) return;
    Ship = transform();
    SinkShip();
}

void ShipDeath::SinkShip() {
    // Whole-number draws, both ends included.
    SinkOnSide = engine::Random::Range(1, 3);
    SinkForwardsOrBackwards = engine::Random::Range(0, 3);
    // Only a draw of 2 rolls towards +180; the threshold test in SinkSides splits the sides the
    // same way.
    desiredSideBank = SinkOnSide == 2 ? 180.0f : -180.0f;
    if (SinkForwardsOrBackwards != 0) {
        sinkWhenReachedRotation = static_cast<float>(engine::Random::Range(80, 110));
        rotationSpeed = static_cast<float>(engine::Random::Range(5, 11));
        sinkSide = SinkForwardsOrBackwards == 1 ? -0.2f : 0.2f;
    } else {
        sinkWhenReachedRotation = static_cast<float>(engine::Random::Range(100, 130));
        rotationSpeed = static_cast<float>(engine::Random::Range(5, 8));
    }
    startSink = true;
    startY = Ship->position().y;
}

void ShipDeath::Update() {
    if (!startSink) return;
    SinkSides();
    CheckShipDepth();
}

void ShipDeath::SinkSides() {
    if (!Ship || !shipRoot) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = Ship.Get();
    const engine::Vector3 angles = t->localEulerAngles();
    // Maps 0..360 to -180..180, so 350 becomes -10 and a roll to the other side can be compared by
    // sign.
    const float roll = angles.z > 180.0f ? angles.z - 360.0f : angles.z;

    float pitchStep = 0.0f;
    const bool pitches = SinkForwardsOrBackwards != 0;
    if (rotate) {
        currentSideBank =
            engine::Mathf::MoveTowards(currentSideBank, desiredSideBank, dt * rotationSpeed);
        if (pitches) {
            pitchStep = dt * sinkSide * rotationSpeed / 10.0f;
            shipYfrontandBack = dt * SinkSpeed / 5.0f;
        }
    }
    const bool reached = SinkOnSide == 2 ? roll > sinkWhenReachedRotation
                                         : roll < 0.0f && roll < -sinkWhenReachedRotation;
    if (reached) {
        // Stops the roll at the threshold, at most 130, well short of the 180 target.
        rotate = false;
        // With SinkSpeed 1 and size 40 the descent rises from 0.05 to 2 units per second.
        shipYside = dt * SinkSpeed * (shipRoot->ShipSize() / 20.0f);
    } else {
        shipYside = dt * SinkSpeed / 20.0f;
    }
    engine::Vector3 p = t->position();
    p.y -= shipYside + shipYfrontandBack;
    t->SetPosition(p);
    t->SetLocalEulerAngles(
        engine::Vector3(angles.x - pitchStep * currentForwardBank, angles.y, currentSideBank));
}

void ShipDeath::CheckShipDepth() {
    if (!Ship || !shipRoot) return;
    shipSize = shipRoot->ShipSize();
    if (shipSize == 0.0f) shipSize = 100.0f;
    // Size 100 completes 120 units below startY; the flag keeps Complete from running again.
    if (!isSubmerged && Ship->position().y < startY - shipSize / 5.0f - shipSize) {
        isSubmerged = true;
        Complete();
    }
}
