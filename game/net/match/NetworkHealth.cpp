/*
 * Keeps a match ship's health at what the server last reported, with a list of predicted hits
 * beside it. A local shot adds a prediction and announces it; the server's report for the same
 * stamp removes it, sets the health and settles who runs the death routine. The stamp is the only
 * link between the two, so both sides must use the one the shot was fired with.
 */
#include "game/net/match/NetworkHealth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/net/library/NetworkGameHandler.h"

namespace Tindrel::Networking {
namespace {

// The match clock when a match runs; otherwise `fallback`.
std::int64_t MatchClock(std::int64_t fallback) {
    auto* handler = NetworkGameHandler::UnSafeInstance();
    const std::int64_t now = handler ? handler->GetUniversalTimeStamp() : 0;
    return now > 0 ? now : fallback;
}

}  // namespace

// 50 damage over 4 hits is 12.5 and gives 12, while 54 over 4 is 13.5 and gives 14.
int NetworkHealth::DamagePerHit(float damage, std::int32_t hits) {
    if (hits <= 0 || !std::isfinite(damage)) return 0;
    return static_cast<int>(std::nearbyint(damage / static_cast<float>(hits)));
}

void NetworkHealth::DropPrediction(std::int64_t timeStamp) {
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        if (it->TimeStamp == timeStamp) {
            // A reverse iterator's base lies one past its element, so it takes one more step to
            // erase the match itself.
            history.erase(std::next(it).base());
            return;
        }
    }
}

void NetworkHealth::DropStale(std::int64_t now) {
    std::erase_if(history, [now](const Prediction& p) {
        // An age of exactly 5000 ms is still kept, and a negative stamp never expires.
        return p.TimeStamp >= 0 && now - p.TimeStamp > kPredictionLifetime;
    });
}

void NetworkHealth::TakeLocalDamage(const NetworkFireEvent& fireEvent) {
    DropStale(MatchClock(fireEvent.TimeStamp));
    const float base = history.empty() ? CurrentHealth() : history.back().CurrentHealth;
    Prediction p;
    p.TimeStamp = fireEvent.TimeStamp;
    p.CurrentHealth = base;
    p.Amount = fireEvent.Damage;
    p.ApproximateHits = fireEvent.ApproximateHits;
    p.Distance = fireEvent.Distance;
    p.DamagePerHit = DamagePerHit(fireEvent.Damage, fireEvent.ApproximateHits);
    p.LocalCalculatedHealth = base - fireEvent.Damage;
    history.push_back(p);
    engine::Log::Info(
        "Taking local damage from timestamp: " + std::to_string(fireEvent.TimeStamp) +
        ", LocalCalculatedHealth is: " + std::to_string(history.back().LocalCalculatedHealth));
    OnLocalDamageSimulationCreated.Invoke(p);
}

void NetworkHealth::TakeServerDamage(float amount, std::int64_t timestamp,
                                     const std::function<void()>& onDeath) {
    if (timestamp != -1) DropPrediction(timestamp);
    // Without a match clock the newest prediction's stamp stands in for the present, so older ones
    // still age against it.
    if (!history.empty()) DropStale(MatchClock(history.back().TimeStamp));
    if (std::isfinite(amount)) {
        // Without a starting health there is no ceiling: a report of 900 becomes 800 for a start
        // of 800, but stays 900 for a start of 0.
        currentHealth =
            StartHealth > 0 ? std::clamp(amount, 0.0f, StartHealth) : std::max(amount, 0.0f);
        OnHealthChanged();
    } else {
        engine::Log::Warning("NetworkHealth: ignored a server health that is not a number");
    }
    engine::Log::Info("Taking server damage from timestamp: " + std::to_string(timestamp) +
                      ", ServerCalculatedHealth is: " + std::to_string(CurrentHealth()));
    ServerReport report{timestamp, CurrentHealth(), onDeath};
    // The holder is asked about every report, also one without a death. Once it answers true,
    // running the routine is its duty alone.
    const bool held = holder && holder(report);
    if (!held && onDeath) onDeath();
}

void NetworkHealth::TakeDamage(float, ProjectileType, engine::Vector3, engine::Transform*,
                               engine::Collider*) {}

}  // namespace Tindrel::Networking
