#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/DatabaseFields.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/worldmap/mapscene/view/MapIconUI.h"

namespace engine {
class Camera;
}

// The map's overlay of place icons: one widget per place registered with MapIconManager (made
// from the place's template; a place without one draws nothing), placed every frame over its
// place at the place's offset scaled with the zoom, half transparent while the player's ship
// is within kNearDistance of the place, with a quest marker that follows the quests (each
// place's own "always marked" flag holds for its own icon only). Placement allocates nothing.
class MissionMapIcons : public engine::Behaviour {
public:
    static constexpr float ZOOM_SCALE = 0.5f;
    static constexpr float kNearDistance = 100.0f;
    static constexpr float kNearAlpha = 0.5f;
    static constexpr float kFadeRate = 4.0f;  // fraction of the gap per second of real time

    std::shared_ptr<SpriteAsset> QuestSprite;
    engine::Ref<engine::RectTransform> ViewportRect;

    // The overlay position of a point at viewport point `vp` on an overlay of `size` (origin
    // at its centre), with `offset` at scaled zoom `scaledZoom`.
    static engine::Vector2 Place(engine::Vector2 vp, engine::Vector2 size, engine::Vector2 offset,
                                 float scaledZoom);

    // The frame's placement and fade of every icon (run after the frame's movement).
    void PlaceIcons();

    // Deactivates every widget whose place kind is not in `exclude`.
    void DisableAllIcons(std::initializer_list<::LocationType> exclude);
    void OnNewMainQuestAvailible(bool available);

    const std::vector<engine::Ref<MapIconUI>>& Icons() const { return mapIcons_; }
    float scaledZoom() const { return scaledZoom_; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Register(engine::Transform* place, const std::shared_ptr<DatabaseFields::Location>& record,
                  engine::Vector2 offset);
    void Remove(engine::Transform* place);
    void Zoom(float zoom);
    void RefreshQuests();

    std::vector<engine::Ref<MapIconUI>> mapIcons_;
    float currentZoom_ = 0.0f;
    float scaledZoom_ = 0.0f;
    bool mainQuestAvailable_ = false;
    engine::Ref<engine::Transform> playerTransform_;
};
