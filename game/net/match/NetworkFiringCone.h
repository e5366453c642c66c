#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "game/net/match/MatchRecords.h"
#include "game/ships/weapons/FiringConeFx.h"

namespace Tindrel::Networking {

class NetworkPlayerShip;

// The firing cone of the ship this device controls. It shows the broadside the camera faces
// (only that side's renderer; both trigger volumes stay on), keeps the ships inside each side's
// trigger (the left reports side 1, the right side 3), asks every physics step for the damage
// areas of the shown side and tints the cone from the best predicted hit: Color1 blended
// towards red by the largest W x H. It also shows the sniper shot's charge. The base's pulse and
// fill never run here.
class NetworkFiringCone : public FiringConeFx {
public:
    enum class ConeState { None = 0, Left = 1, Right = 2 };
    // The colliders of one ship inside a trigger.
    struct PlayerObject {
        std::vector<engine::GameObject*> Colliders;
    };

    std::function<void(NetworkPlayerShip*, int)> OnPlayerEntered;
    std::function<void(NetworkPlayerShip*, int)> OnPlayerExited;
    std::map<std::string, PlayerObject> rightPlayerObjects;  // by player id
    std::map<std::string, PlayerObject> leftPlayerObjects;
    engine::Vector3 originalScale;
    engine::Vector3 endScale{2.0f, 1.0f, 0.15f};
    engine::Transform* _transform = nullptr;
    engine::Color originalColor;
    engine::Color startColor{1.0f, 1.0f, 0.0f, 1.0f};
    engine::Color endColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::MeshRenderer> LeftRenderer, RightRenderer;
    ConeState _coneState = ConeState::None;

    // Records the fire direction; shows the left renderer only for Left, the right only for
    // Right.
    void SetCone(::SlotType slot) override;
    // The base's fade for the camera angle; the state follows it (a fade of 0 hides the cone, a
    // fade above 0 shows the fire direction's side).
    float SetFadeValue(float angle) override;
    void SetPulse(bool) override {}
    void SetFill(float) override {}
    void SetFillActive(bool) override {}
    void OnObjectEntered(engine::GameObject*) override {}
    void OnObjectExit(engine::GameObject*) override {}
    // The answer to the damage-area request: the largest W x H (stopping at exactly 1) tints
    // the cone.
    void OnReceivedDamageData(const std::vector<AreaDamageData>& list);
    // The sniper shot's charge (SniperShot only; every other power is ignored).
    void ActivateSpecial(SpecialAbility type, int direction);
    void ActivateSpecial(SpecialAbility type);
    void UpdateSpecial(SpecialAbility type, float amount);
    void EndSpecial(SpecialAbility type, bool isMaster);

    // The cone of `ship` from `coneTemplate`: under the ship, stretched along its length, each
    // side's cone reaching the cone length abeam, moved forward by the offset; its entered and
    // exited ships forwarded to the match's event hub as ships in the local firing range.
    static NetworkFiringCone* CreateFor(NetworkPlayerShip& ship,
                                        const engine::Template& coneTemplate, float length,
                                        float coneLength, float offset);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Initialize() override {}

private:
    void Entered(engine::GameObject* obj, int side);
    void Exited(engine::GameObject* obj, int side);
    void OnLeftEntered(engine::GameObject* obj) { Entered(obj, 1); }
    void OnLeftExited(engine::GameObject* obj) { Exited(obj, 1); }
    void OnRightEntered(engine::GameObject* obj) { Entered(obj, 3); }
    void OnRightExited(engine::GameObject* obj) { Exited(obj, 3); }
    void OnNetworkPlayerDestroyed(engine::Transform* ship);
    void OnNetworkPlayerLeft(const std::string& id, NetworkPlayerShip* ship);
    void Forget(NetworkPlayerShip* ship, const std::string& id);
    void SetMaterialColor(const engine::Color& color);
    bool bound_ = false;
    engine::tween::Tween scaleTween_, colorTween_;
};

}  // namespace Tindrel::Networking
