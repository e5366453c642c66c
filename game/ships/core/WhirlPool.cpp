/*
 * Turns trigger contacts into a pull and hull damage on one held ship. OnTriggerEnter records the
 * ship and its components, OnTriggerExit lets go, and between the two FixedUpdate computes one
 * force and feeds it to both Health and Player. Update runs apart from this and only keeps the
 * visual turning.
 */
#include "game/ships/core/WhirlPool.h"

#include "engine/core/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TransformTweens.h"
#include "game/ships/control/Player.h"
#include "game/ships/damage/Health.h"

using engine::Vector3;

void WhirlPool::Awake() {
    if (auto* sphere = GetComponent<engine::SphereCollider>()) size = sphere->radius();
    if (whirlPool) whirlPoolTransform = whirlPool->transform();
}

void WhirlPool::OnTriggerEnter(engine::Collider& other) {
    engine::Transform* root = other.transform()->root();
    auto* ship = root->GetComponent<Player>();
    if (!ship) return;
    // A ship with three colliders enters three times: the first contact sets the count to 1, the
    // others raise it to 3, and three exits bring it back to 0.
    if (player.Get() == ship) {
        ++shipCollidersInside_;
        return;
    }
    shipTransform = root;
    player = ship;
    rigid = root->GetComponent<engine::Rigidbody>();
    health = root->GetComponent<Health>();
    pullShip = true;
    maxDragForce = ship->Speed * 0.5f;
    shipCollidersInside_ = 1;
}

// Only the held ship's own colliders count: a shot or another ship leaving keeps the pull.
void WhirlPool::OnTriggerExit(engine::Collider& other) {
    if (!shipTransform || other.transform()->root() != shipTransform.Get()) return;
    if (--shipCollidersInside_ > 0) return;
    // FixedUpdate sends no more forces once pullShip is false, so the last one has to be cleared
    // here, while player is still set.
    if (player) player->SetPullForce(0.0f, transform()->position());
    shipTransform = nullptr;
    player = nullptr;
    pullShip = false;
    shipCollidersInside_ = 0;
}

// With maxDragForce 4, size 10 and a ship 5 from the centre, the force is 4 x (1.2 + 1 - 0.5) =
// 6.8 with the centre abeam and 2.8 with it dead ahead.
float WhirlPool::PullForce(Vector3 position, Vector3 right) const {
    const Vector3 centre = transform()->position();
    const float drag =
        engine::Mathf::Abs(Vector3::Dot(right, (centre - position).Normalized())) + 0.2f;
    const float distance = Vector3::Distance(centre, position);
    return maxDragForce * (drag + 1.0f - (size > 0.0f ? distance / size : 0.0f));
}

void WhirlPool::FixedUpdate() {
    if (!pullShip || !shipTransform) return;
    const Vector3 centre = transform()->position();
    const float force = PullForce(shipTransform->position(), shipTransform->right());
    if (health) {
        health->TakeDamage(DamagePerSecond * force, ProjectileType::None, centre, transform(),
                           nullptr);
    }
    if (player) player->SetPullForce(force, centre);
}

void WhirlPool::Update() {
    // The flag means that a new turn may start. It stays false while the two half-turns run, so no
    // second pair of tweens begins on the same visual.
    if (!rotating || !whirlPoolTransform) return;
    rotating = false;
    engine::Transform* visual = whirlPoolTransform.Get();
    const float half = RotateSpeed;
    engine::tween::Rotate(visual, {0.0f, 180.0f, 0.0f}, half)
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete([this, visual, half] {
            engine::tween::Rotate(visual, {0.0f, 359.9f, 0.0f}, half)
                .SetEase(engine::tween::Ease::Linear)
                .OnComplete([this, visual] {
                    visual->SetLocalEulerAngles(Vector3());
                    rotating = true;
                });
        });
}

void WhirlPool::RemapReferences(const engine::CloneMap& map) {
    shipTransform = map.Remap(shipTransform);
    player = map.Remap(player);
    rigid = map.Remap(rigid);
    health = map.Remap(health);
    whirlPool = map.Remap(whirlPool);
    whirlPoolTransform = map.Remap(whirlPoolTransform);
}
