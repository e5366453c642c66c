#pragma once

#include <vector>

#include "engine/anim/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Ref.h"

namespace engine {

// The blend between two shots.
struct BlendDefinition {
    enum class Style { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear };
    Style m_Style = Style::EaseInOut;
    float m_Time = 2.0f;  // seconds

    // The eased blend weight at `t` (0..1).
    float Evaluate(float t) const;
};

// Drives the Camera on its object from the virtual cameras. Each frame after LateUpdate and
// the tweens (before rendering), it updates the target groups and the live virtual cameras,
// picks the highest-priority one and, when that changes, blends to it with m_DefaultBlend
// (on game time, or real time with m_IgnoreTimeScale). A camera override (a timeline's camera
// track sets one while a shot clip plays) outranks every priority while its camera is live.
class CameraBrain : public Behaviour {
public:
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    BlendDefinition m_DefaultBlend;
    bool m_IgnoreTimeScale = false;

    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }
    // Weight of the incoming camera in the running blend (1 when not blending).
    float BlendWeight() const;
    const CameraState& CurrentState() const { return output_; }

    // Shows `camera` above every priority until released. `overrideId` -1 makes a new
    // override; the answer is the id to set again or release. Among several overrides the
    // most recently made one with a live camera wins; changes blend like any other.
    int SetCameraOverride(int overrideId, VirtualCamera* camera);
    void ReleaseCameraOverride(int overrideId);

    // One camera update of `deltaTime` seconds (the frame loop calls it).
    void ManualUpdate(float deltaTime);
    static void StepAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(const CameraState& s);
    VirtualCamera* OverrideCamera() const;

    struct Override {
        int id = -1;
        Ref<VirtualCamera> camera;
    };
    std::vector<Override> overrides_;
    int nextOverrideId_ = 1;
    Ref<VirtualCamera> active_;
    Ref<VirtualCamera> from_;
    CameraState fromSnapshot_;
    CameraState output_;
    BlendDefinition blend_;
    float blendElapsed_ = 0.0f;
    bool blending_ = false;
    bool hasOutput_ = false;
    EnabledSlot slot_;
};

}  // namespace engine
