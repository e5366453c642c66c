#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/net/match/NetworkHealth.h"

namespace engine {
class Image;
}

namespace Tindrel::Networking {

// Where a remote ship's nameplate sits: its anchored position on the top-level canvas, whether it
// shows the off-screen border marker, and the arrow's z rotation in degrees.
struct PlatePlacement {
    engine::Vector2 anchored;
    bool offScreen = false;
    float arrowAngle = 0;
};

// The nameplate of a match ship: its health bars play a broadside's predicted hits out as the
// simulated balls land and settle on the server's health once the prediction ends. A server
// report that arrives while its shot is still shown is held (its health and the death routine)
// until the prediction ends: `Distance` / 150 s after it started, or 0.5 s of real time after the
// first ball landed, whichever comes first; a report without a prediction shows at once and its
// death runs at once. A plate that goes runs the deaths it holds.
class NetworkPlayerStatus : public engine::Behaviour {
public:
    struct Record {
        NetworkHealth::Prediction prediction;
        bool StartedSimulation = false;
        int HitCounter = 0;
        float NetworkAdjustedHealth = -1;
        bool FirstHit = false;
        std::function<void()> OnSimulationFinished;
    };
    // The bars: the predicted ones and the one of server-confirmed health (content data).
    std::vector<engine::Image*> HealthBar;
    engine::Image* ServerHealth = nullptr;
    float simulatedHealth = 0;
    std::map<std::int64_t, Record> history;  // predictions in flight by stamp
    // The bars' fills (0 to 1) as last set.
    float predictedFill = 1, serverFill = 1;

    // Binds the plate to a ship's health (once).
    void Initialize(NetworkHealth* health);

    void Health_OnLocalDamageSimulationCreated(const NetworkHealth::Prediction& info);
    void Health_OnLocalHit(std::int64_t timeStamp);
    // True when the report's shot is still shown: its health and death wait for the end.
    bool Health_OnServerReport(NetworkHealth::ServerReport& report);
    void EndLocalDamageSimulation(std::int64_t timeStamp);

    // The plate's scale at `distance` from the camera: 1 up close, 0.4 from 45 units on.
    static float PlateScale(float distance);
    // The place of a plate for the ship's viewport point (z the depth) on a W x H canvas.
    static PlatePlacement Place(engine::Vector3 viewport, float width, float height,
                                engine::Vector2 screenScale = {0.89f, 0.67f});
    // The plate for `hidden` sight points out of four: shown (or hidden; none: unchanged) and
    // the canvas group's alpha.
    struct Sight {
        std::optional<bool> shown;
        float alpha = 0;
    };
    static Sight SightOf(int hidden);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<NetworkHealth> health_;
    struct PendingEnd {
        std::int64_t stamp;
        float at;  // real time
    };
    std::vector<PendingEnd> ends_;
    void Schedule(std::int64_t stamp, float seconds);
    void FillPredicted(float fill);
    void FillBoth(float fill);
    float StartHealth() const;
};

}  // namespace Tindrel::Networking
