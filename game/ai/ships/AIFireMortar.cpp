/*
 * Runs one mortar launch as a small state machine in Update, with the shell's own active flag
 * telling the launch frame from the rising frames. OnEnable hides the shell and clears
 * destroyCheck, which makes the next Update take the launch branch.
 */
#include "game/ai/ships/AIFireMortar.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/ai/ships/EffectSound.h"

using engine::Vector3;

void AIFireMortar::OnEnable() {
    if (mortarBall) mortarBall->SetActive(false);
    if (smoke) smoke->Stop();
    destroyCheck = false;
}

void AIFireMortar::Update() {
    if (!mortarBall) return;
    engine::Transform* shell = mortarBall->transform();
    mortarBallPosition = shell->position();
    // Tested before the shell moves, on the flag of an earlier frame. A missing smoke counts as
    // finished.
    if (destroyCheck && !(smoke && smoke->IsAlive())) {
        gameObject()->SetActive(false);
        return;
    }
    if (!mortarBall->activeSelf()) {
        shell->SetPosition({mortarBallPosition.x, 0.0f, mortarBallPosition.z});
        mortarBall->SetActive(true);
        PlayEffectSound(sound);
        if (smoke) smoke->Play();
    } else {
        shell->SetPosition(Vector3::MoveTowards(
            mortarBallPosition, {mortarBallPosition.x, kTop, mortarBallPosition.z}, kRisePerFrame));
    }
    // The exact comparison can hold because MoveTowards does not overshoot: from 0, step 333 gives
    // 999 and step 334 stops at 1000. The position is the one read at the top of Update, so the
    // flag follows a frame after arrival.
    if (mortarBallPosition.y == kTop) destroyCheck = true;
}

void AIFireMortar::RemapReferences(const engine::CloneMap& map) {
    mortarBall = map.Remap(mortarBall);
    smoke = map.Remap(smoke);
}
