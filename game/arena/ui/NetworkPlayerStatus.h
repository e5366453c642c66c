#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/net/match/MatchRecords.h"
#include "game/net/match/NetworkHealth.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/NetworkScores.h"
#include "game/ships/core/ServerMessageData.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class StatusEffect;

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
//
// A remote ship's plate follows its ship on the screen (shrinking with distance, on the border
// with an arrow while the ship is off screen), fades while islands hide the ship's sight points,
// disappears while the ship is dead and shows the player's name (plain text) and flag (none for a
// flag the catalogue does not know) from the player's score record. The local player's plate
// stays where the HUD put it and alone shows the server's status effects on the local player as
// icons, one per effect type, reused.
class NetworkPlayerStatus : public engine::Behaviour {
public:
    std::string networkID;  // the player's backend user id
    engine::Ref<engine::Transform> player;
    engine::Ref<NetworkPlayerShip> networkPlayer;
    bool localPlayer = false;
    // The views while the ship is on and off the screen, the border marker's arrow, the name and
    // the flag images (content data; the name may be absent).
    engine::Ref<engine::GameObject> OnScreenUI, OffScreenUI;
    engine::Ref<engine::RectTransform> DirectionalArrow;
    engine::Ref<engine::Text> DisplayName;
    std::vector<engine::Ref<engine::Image>> Icon;
    // The status icons: made from the template under the container, one per type.
    engine::Template StatusEffectTemplate;
    engine::Ref<engine::Transform> StatusEffectContainer;
    std::map<StatusEffectType, engine::Ref<StatusEffect>> statusEffects;
    engine::Vector2 screenScale{0.89f, 0.67f};
    engine::Vector3 verticaloffset{0, -5, 0};
    engine::Vector3 localScale{1, 1, 1};
    bool playerSet = false;  // the plate shows the name and flag

    const std::string& NetworkID() const { return networkID; }
    // Binds the plate to a ship: its health, and for another player's ship its visibility and
    // life state; the local plate takes the player's status effects.
    void Initialize(engine::Transform* ship, bool local, const std::string& id);
    // The name and flag of a score record.
    void UpdateScore(const NetworkScores& score);
    // Shows or hides the plate, unless the ship is dead.
    void OnTargetVisibilityChanged(bool state);
    // The number of the ship's hidden sight points.
    void OnVisibilityChanged(int value);
    void OnPlayerStateChanged(PlayerState state);
    void ServerMessage_InflictStatusEffect(const ServerMessageData& data);
    void ServerMessage_ClearStatusEffect(const ServerMessageData& data);
    // The countdown of an effect's icon: -1 for none; nullopt when the effect shows no icon.
    static std::optional<float> StatusDuration(StatusEffectType type);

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
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<NetworkHealth> health_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    bool init_ = false;
    bool shipBound_ = false, messagesBound_ = false;
    void PlaceOnScreen();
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
