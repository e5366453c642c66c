#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/worldmap/api/CameraTarget.h"

namespace engine {
class Camera;
}

// The map's edge markers: where the player's ship is while the camera looks elsewhere, where the
// port lies while it is off the screen, where a convoy is bound, and the convoy's health bar
// over the escorted ship. An off-screen point is pinned to the screen's border with an arrow
// pointing its way.
class MissionMapPlayerIcon : public engine::Behaviour {
public:
    static constexpr const char* kPortTag = "MissionMapPort";

    engine::Ref<engine::RectTransform> PlayerIcon;
    engine::Ref<engine::GameObject> IconOnScreen;
    engine::Ref<engine::GameObject> IconOffScreen;
    engine::Ref<engine::RectTransform> PlayerArrow;
    engine::Ref<engine::RectTransform> PortIcon;
    engine::Ref<engine::RectTransform> PortArrow;
    engine::Ref<engine::RectTransform> SettlementIcon;
    engine::Ref<engine::RectTransform> SettlementArrow;
    engine::Ref<engine::GameObject> SettlementOnScreen;
    engine::Ref<engine::GameObject> SettlementOffScreen;
    engine::Ref<engine::RectTransform> AllyHealthBar;
    engine::Ref<engine::Image> AllyHealthImage;
    engine::Vector2 screenScale{1.0f, 1.0f};
    engine::Vector3 AllyHealthOffset{0.0f, -40.0f, 0.0f};
    engine::Ref<engine::RectTransform> canvasRect;
    CameraTarget cameraTarget = CameraTarget::Player;
    bool showSettlementQuest = false;
    bool showAllyHealth = false;

    // Where a marker for the viewport point `vp` goes on a canvas of `size` (its origin the
    // centre), and whether the point is off the screen (then it is pinned to the border and
    // scaled by `edgeScale`).
    static engine::Vector2 Project(engine::Vector3 vp, engine::Vector2 size,
                                   engine::Vector2 edgeScale, bool& offScreen);
    // The arrow's turn (degrees about z) for a marker at `at`: pointing away from the centre.
    static float ArrowAngle(engine::Vector2 at);

    void OnIconClicked();
    void OnPortClicked();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    bool Place(engine::Transform* target, engine::RectTransform* marker,
               engine::RectTransform* arrow, engine::Vector2 size);
    void ShowPlayerMarker(bool onScreen, bool offScreen);

    engine::Ref<engine::Transform> player_;
    engine::Ref<engine::Transform> port_;
    engine::Ref<engine::Transform> settlement_;
    engine::Ref<engine::Transform> ally_;
};
