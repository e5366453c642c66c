#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// Turns its object every frame to face the same way as the main camera, so sprites and labels
// in the scene stay flat to the screen.
class CameraFacingBillboard : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override;
};

// On a camera: the scene's global fog is `enableFog` while this camera draws, and what it was
// before for every other camera.
class CameraFogSetting : public engine::Behaviour {
public:
    bool enableFog = true;
    bool previousFogState = false;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnPreRender() override;
    void OnPostRender() override;
};

// Keeps its object (a lens-flare source) at the camera's position after every frame's updates,
// so the flare is never clipped away. Without a camera set it follows the main camera, and
// waits for one while there is none.
class LensFlareCameraClipFix : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Camera;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override { Camera = map.Remap(Camera); }

protected:
    void LateUpdate() override;
};
