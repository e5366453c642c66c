/*
 * Replaces the live camera picture with a still one. A static request finds the registered effect,
 * saves the camera's settings and enables the component; the next OnRenderImage copies the
 * picture, blanks the camera and disables the component again. Unfreezing restores the settings at
 * once, without waiting for a picture. The saved mask and clear flags are valid only if they were
 * read while the camera was not frozen.
 */
#include "game/ships/control/FreezeCameraEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "game/foundation/scenes/LoadInScenes.h"

decltype(FreezeCameraEffect::_instance) FreezeCameraEffect::_instance;
const bool FreezeCameraEffect::staticResets_ = [] {
    engine::StaticState::Add(&_instance, sizeof(_instance),
                             [] { FreezeCameraEffect::_instance = {}; });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

void FreezeCameraEffect::Awake() {
    _camera = GetComponent<engine::Camera>();
    if (_camera) {
        _cullingMask = _camera->cullingMask();
        _cameraClearFlags = _camera->clearFlags();
    }
    // The first effect to wake registers itself and goes idle until a freeze is requested; later
    // ones leave the registration alone.
    if (!_instance) {
        _instance = this;
        SetEnabled(false);
        ShowImage(false);
    }
    LoadInScenes::OnSceneLoaded.Add(this, &FreezeCameraEffect::OnSceneLoaded);
}

void FreezeCameraEffect::OnDestroy() {
    // Only the registered effect clears the registration, so destroying another one does not
    // unregister it.
    if (_instance.Get() == this) _instance = nullptr;
    ReleaseTexture();
    _renderTexture.reset();
    ShowImage(false);
    LoadInScenes::OnSceneLoaded.Remove(this, &FreezeCameraEffect::OnSceneLoaded);
}

bool FreezeCameraEffect::IsFreezed() {
    return _instance && _instance->_freeze;
}

void FreezeCameraEffect::FreezeCamera(bool value) {
    if (!_instance) {
        for (engine::Camera* cam : engine::Camera::allCameras()) {
            if (auto* effect = cam->GetComponent<FreezeCameraEffect>()) {
                _instance = effect;
                break;
            }
        }
    }
    FreezeCameraEffect* effect = _instance.Get();
    if (!effect) return;
    // Leaves before _freeze is set, so a refused request does not make IsFreezed true.
    if (value && (!engine::RenderCapabilities::SupportsRenderTextureFormat(
                      engine::RenderTextureFormat::ARGB32) ||
                  !engine::RenderCapabilities::supportsImageEffects())) {
        effect->SetEnabled(false);
        return;
    }
    // Skipped while a freeze is in force: a second request would otherwise save mask 0 and the
    // solid colour as the settings to restore. An unfreeze before any freeze reads the current
    // values first, so the restore below writes back what was there.
    if ((value || !effect->_ini) && !effect->_freeze && effect->_camera) {
        effect->_cullingMask = effect->_camera->cullingMask();
        effect->_cameraClearFlags = effect->_camera->clearFlags();
        effect->_ini = true;
    }
    effect->_freeze = value;
    if (value) {
        // Nothing is blanked yet; the enabled component waits for OnRenderImage to deliver a
        // picture.
        effect->SetEnabled(true);
        return;
    }
    if (effect->_camera) {
        effect->_camera->SetCullingMask(effect->_cullingMask);
        effect->_camera->SetClearFlags(effect->_cameraClearFlags);
    }
    effect->ReleaseTexture();
    effect->ShowImage(false);
}

void FreezeCameraEffect::OnRenderImage(engine::RenderTexture& source,
                                       engine::RenderTexture* /*destination*/) {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // A texture of the right size is reused, and FreezeImage is already bound to it; after a
    // change of screen size both are renewed.
    if (!_renderTexture || _renderTexture->width() != width || _renderTexture->height() != height) {
        ReleaseTexture();
        _renderTexture = std::make_shared<engine::RenderTexture>(
            width, height, 32, engine::RenderTextureFormat::ARGB32);
        if (FreezeImage) FreezeImage->SetTexture(_renderTexture->texture());
    }
    engine::Graphics::Blit(source, *_renderTexture);
    // Uses the present request, not the one that enabled the component: if the freeze was
    // cancelled meanwhile, this restores the camera and drops the copy just made.
    SetFreeze(_freeze);
    // One picture is enough. Staying enabled would copy the blanked camera's output over the
    // snapshot on the next frame.
    SetEnabled(false);
}

void FreezeCameraEffect::SetFreeze(bool value) {
    if (_camera) {
        _camera->SetCullingMask(value ? 0 : _cullingMask);
        _camera->SetClearFlags(value ? engine::CameraClearFlags::SolidColor : _cameraClearFlags);
    }
    _isFreezed = value;
    if (!value) {
        ReleaseTexture();
        SetEnabled(false);
    }
    ShowImage(value);
}

void FreezeCameraEffect::ShowImage(bool shown) {
    if (FreezeImage) FreezeImage->SetEnabled(shown);
}

void FreezeCameraEffect::ReleaseTexture() {
    // Releases the texture's contents but keeps the object, so OnRenderImage can still compare its
    // size and reuse it.
    if (_renderTexture) _renderTexture->Release();
}

engine::Component* FreezeCameraEffect::CloneInto(engine::GameObject& target) const {
    FreezeCameraEffect* copy = CloneComponent(*this, target);
    if (copy) copy->_renderTexture.reset();  // a copy takes its own snapshot
    return copy;
}

void FreezeCameraEffect::RemapReferences(const engine::CloneMap& map) {
    FreezeImage = map.Remap(FreezeImage);
    _camera = map.Remap(_camera);
}
