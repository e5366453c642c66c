#include "game/net/match/NetworkHealth.h"

#include <string>

#include "engine/core/Log.h"

namespace Tindrel::Networking {

void NetworkHealth::TakeLocalDamage(const NetworkFireEvent& fireEvent) {
    const float base = history.empty() ? CurrentHealth() : history.back().CurrentHealth;
    history.push_back({fireEvent.TimeStamp, base, base - fireEvent.Damage});
    engine::Log::Info(
        "Taking local damage from timestamp: " + std::to_string(fireEvent.TimeStamp) +
        ", LocalCalculatedHealth is: " + std::to_string(history.back().LocalCalculatedHealth));
}

void NetworkHealth::TakeServerDamage(float amount, std::int64_t timestamp,
                                     const std::function<void()>& onDeath) {
    if (timestamp != -1) {
        for (auto it = history.rbegin(); it != history.rend(); ++it) {
            if (it->TimeStamp == timestamp) {
                history.erase(std::next(it).base());
                break;
            }
        }
    }
    currentHealth = amount;
    OnHealthChanged();
    engine::Log::Info("Taking server damage from timestamp: " + std::to_string(timestamp) +
                      ", ServerCalculatedHealth is: " + std::to_string(CurrentHealth()));
    if (onDeath) onDeath();
}

}  // namespace Tindrel::Networking
