#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/worldmap/api/LocationID.h"
#include "game/worldmap/mapscene/view/CameraTargetSettings.h"

class MapLocation;

// Points the world-map camera at something when a tutorial page shows it: a map location, the
// player's ship, an enemy ship near a location, or this object; when the camera has arrived it
// runs OnComplete and hides itself (and, set to Reset, hands the camera back to the player).
class TutorialMissionMapCamera : public engine::Behaviour {
public:
    enum class FindType {
        LocationID = 0,
        PlayerShip = 1,
        EnemyShip = 2,
        ThisObjectLocation = 3,
        Reset = 4
    };

    std::shared_ptr<::CameraTargetSettings> CameraTargetSettings =
        std::make_shared<::CameraTargetSettings>();
    FindType FindObject = FindType::LocationID;
    ::LocationID LocationID = ::LocationID::None;
    engine::AuthoredEvent<> OnComplete;

    virtual void PlayCameraAnim();
    virtual void OnCompleteCall();

    // The object closest to `position` (squared distance; of equals the first); none when empty.
    template <class T>
    static T* FindObjCloseToPosition(const std::vector<T*>& objects, engine::Vector3 position) {
        T* best = nullptr;
        float bestDistance = 0.0f;
        for (T* object : objects) {
            if (!object) continue;
            const float distance = (object->transform()->position() - position).SqrMagnitude();
            if (!best || distance < bestDistance) {
                best = object;
                bestDistance = distance;
            }
        }
        return best;
    }
    // The object closest to the first location with `locationID`; the first object when no
    // location has it; none when the list is empty.
    template <class T>
    static T* FindObjCloseToLocationID(const std::vector<T*>& objects,
                                       const std::vector<MapLocation*>& locations,
                                       ::LocationID locationID) {
        if (const MapLocation* location = FirstWith(locations, locationID))
            return FindObjCloseToPosition(objects, PositionOf(*location));
        return objects.empty() ? nullptr : objects.front();
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static const MapLocation* FirstWith(const std::vector<MapLocation*>& locations,
                                        ::LocationID id);
    static engine::Vector3 PositionOf(const MapLocation& location);
    engine::Transform* FindTarget();
};
