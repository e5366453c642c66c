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
// In its least form the server's health shows at once and the death runs at once; the
// nameplate's playing out of the predicted hits comes with broadsides, server-reconciled
// health and the match nameplates.
class NetworkHealth : public Health {
public:
    struct Prediction {
        std::int64_t TimeStamp = 0;
        float CurrentHealth = -1;         // before the hit
        float LocalCalculatedHealth = 0;  // after it
    };
    std::vector<Prediction> history;  // oldest first

    // A predicted hit of a broadside.
    void TakeLocalDamage(const NetworkFireEvent& fireEvent);
    // The server's health after a hit (`timestamp` -1 when no broadside stands behind it): the
    // newest prediction of that stamp goes; `onDeath` (when set) runs once it is shown.
    void TakeServerDamage(float amount, std::int64_t timestamp,
                          const std::function<void()>& onDeath);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

}  // namespace Tindrel::Networking
