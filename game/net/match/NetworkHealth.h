#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/net/match/MatchRecords.h"
#include "game/ships/damage/Health.h"

namespace Tindrel::Networking {

// The health of a match ship, set by the match server: it keeps the predicted hits of each
// broadside by their stamp until the server's health for that stamp comes, never subtracts
// damage and never kills the ship itself (the server's died flag does, through the callback).
// Only the server's reports set the health, clamped to 0..the starting health. A prediction the
// server never confirms is dropped 5 s of match clock after its shot, so it never becomes the
// base of later ones. No nameplate holds a shot yet, so the server's health shows at once and the
// death runs at once; the nameplates' playing out of the predicted hits comes with broadsides,
// server-reconciled health and the match nameplates.
class NetworkHealth : public Health {
public:
    // How long an unconfirmed prediction is kept, in ms of match clock after its shot.
    static constexpr std::int64_t kPredictionLifetime = 5000;
    struct Prediction {
        std::int64_t TimeStamp = 0;
        float CurrentHealth = -1;  // before the hit
        float Amount = 0;          // the predicted damage
        std::int32_t ApproximateHits = 0;
        float Distance = 0;
        int DamagePerHit = 0;
        float LocalCalculatedHealth = 0;  // after it
    };
    std::vector<Prediction> history;  // oldest first

    // Damage per landed ball: rounded to the nearest whole number (halves to even); 0 without
    // hits.
    static int DamagePerHit(float damage, std::int32_t hits);

    // A predicted hit of a broadside.
    void TakeLocalDamage(const NetworkFireEvent& fireEvent);
    // The server's health after a hit (`timestamp` -1 when no broadside stands behind it): the
    // newest prediction of that stamp goes; `onDeath` (when set) runs once it is shown. A health
    // that is not a number is logged and changes nothing but the death.
    void TakeServerDamage(float amount, std::int64_t timestamp,
                          const std::function<void()>& onDeath);
    // Drops the predictions of shots older than the lifetime at match clock `now` (ms).
    void DropStale(std::int64_t now);
    // Damage from anything but the server's reports (collisions, stray shells) changes nothing.
    void TakeDamage(float amount, ProjectileType type, engine::Vector3 hitLocation,
                    engine::Transform* damageGiver, engine::Collider* collider) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

}  // namespace Tindrel::Networking
