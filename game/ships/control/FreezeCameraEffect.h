#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

// The frozen camera behind full-screen menus: on the main camera, it takes one snapshot of
// what the camera shows, puts it in `FreezeImage` and has the camera draw nothing; unfreezing
// gives the camera back its culling mask and clear mode. One effect is registered at a time;
// every finished scene load unfreezes.
//
// Normal (disabled, drawing) -> FreezeCamera(true) -> Freezing (enabled, waiting for the next
// picture) -> post-process hook -> Frozen (snapshot shown, mask 0, solid colour, disabled)
// -> FreezeCamera(false) or a scene load -> Normal.
class FreezeCameraEffect : public engine::Behaviour, public engine::ImageEffect {
public:
    engine::Ref<engine::RawImage> FreezeImage;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    engine::Ref<engine::Camera> _camera;
    int _cullingMask = -1;
    engine::CameraClearFlags _cameraClearFlags = engine::CameraClearFlags::Skybox;
    bool _freeze = false;
    bool _isFreezed = false;
    bool _ini = false;

    // Freezes (true) or unfreezes (false) the registered effect; without one registered, the
    // first live camera that carries an effect gives it. Devices without 8-bit ARGB render
    // textures or image effects never freeze: the request switches the effect off.
    static void FreezeCamera(bool value);
    // An effect is registered and freezing was asked for.
    static bool IsFreezed();
    static FreezeCameraEffect* Instance() { return _instance.Get(); }

    // The camera side of the switch: mask 0 and a solid colour, or the captured ones back.
    virtual void SetFreeze(bool value);

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<FreezeCameraEffect> _instance;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;

    void OnSceneLoaded() { FreezeCamera(false); }
    void ShowImage(bool shown);
    void ReleaseTexture();
};
