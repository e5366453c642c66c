#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "game/net/match/MatchRecords.h"
#include "game/ships/damage/Health.h"

namespace Tindrel::Networking {

// The health of a match ship, set by the match server: it keeps the predicted hits of each
// broadside by their stamp until the server's health for that stamp comes, never subtracts
// damage and never kills the ship itself (the server's died flag does, through the callback).
// Only the server's reports set the health, clamped to 0..the starting health. A prediction the
// server never confirms is dropped 5 s of match clock after its shot, so it never becomes the
// base of later ones. The ship's nameplate may hold a death back while it still shows that shot
// (at most until its prediction ends); without a plate holding the shot the death runs at once.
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
    // A new prediction, and a simulated ball of a shot (by its stamp) landing on the ship.
    engine::Event<Prediction> OnLocalDamageSimulationCreated;
    engine::Event<std::int64_t> OnLocalHit;
    // The server's report of a shot as the nameplate gets it: the stamp, the server's health and
    // the death routine (or none).
    struct ServerReport {
        std::int64_t TimeStamp = -1;
        float Amount = 0;
        std::function<void()> OnSimulationFinished;
    };
    // Set by the ship's nameplate: true when it takes the report's death routine to run once it
    // has shown the shot.
    std::function<bool(ServerReport&)> holder;

    void TakeLocalHit(std::int64_t timeStamp) { OnLocalHit.Invoke(timeStamp); }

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
    // Drops the newest prediction of a shot (once the shot has been shown).
    void DropPrediction(std::int64_t timeStamp);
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
