#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {

// Lens of a virtual camera, copied to the real camera while the virtual one is live.
struct LensSettings {
    float FieldOfView = 60.0f;  // vertical degrees
    float OrthographicSize = 5.0f;
    float NearClipPlane = 0.1f;
    float FarClipPlane = 5000.0f;
    float Dutch = 0.0f;  // roll in degrees

    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
};

// Where a virtual camera (or a blend of two) puts the real camera.
struct CameraState {
    Vector3 position;
    Quaternion rotation;
    LensSettings lens;

    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

// One shot of the camera rig. With a follow target it sits at the target's position plus
// `followOffset` (world space); with a look-at target it turns to face it. The brain on the
// main camera shows the live virtual camera of highest priority (the most recently enabled
// one among equals) and blends when that changes. With `frameGroup` and a TargetGroup as the
// follow target, the camera backs off along `followOffset` until the group's bounding sphere,
// enlarged by 1 / `groupFramingSize`, fits the lens's vertical field of view (never closer
// than the offset itself), so every member stays in view.
class VirtualCamera : public Behaviour {
public:
    LensSettings m_Lens;
    Vector3 followOffset{0.0f, 0.0f, -10.0f};
    bool frameGroup = false;
    float groupFramingSize = 0.8f;  // share of the view the group's sphere may fill

    // How far from its centre a sphere of `radius` must be seen to fill `framingSize` of a
    // vertical field of view of `fieldOfView` degrees.
    static float FramingDistance(float radius, float fieldOfView, float framingSize);

    int Priority() const { return priority_; }
    void SetPriority(int p) { priority_ = p; }
    Transform* Follow() const { return follow_.Get(); }
    void SetFollow(Transform* t) { follow_ = t; }
    Transform* LookAt() const { return lookAt_.Get(); }
    void SetLookAt(Transform* t) { lookAt_ = t; }

    // Moves this object to where the camera should be and answers that state.
    CameraState UpdateState();
    CameraState State() const;
    // Order of the last enable (ties of priority go to the most recent).
    long long activationStamp() const { return stamp_; }

    static const std::vector<VirtualCamera*>& All();

    Component* CloneInto(GameObject& target) const override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    int priority_ = 10;
    long long stamp_ = 0;
    EnabledSlot slot_;
};

}  // namespace engine
