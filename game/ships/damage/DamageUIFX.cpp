/*
 * Turns a hit into an angle around the screen and flashes the edge images that face it. Both
 * PlayDamageFx overloads work out the angle from the camera's position and hand it to PlayFX,
 * which weighs the images and calls Play on those that count. A flash that runs its course ends in
 * Reset, which leaves the image transparent and inactive.
 */
#include "game/ships/damage/DamageUIFX.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/StaticState.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

decltype(DamageUIFX::Instance) DamageUIFX::Instance = nullptr;
SALTREIGN_RESET_STATIC(DamageUIFX::Instance, DamageUIFX::Instance = nullptr);

using engine::Mathf;

void DamageUIFX::Awake() {
    Instance = this;
    for (auto& info : DamageFx) {
        if (info.DamageFxImage) Reset(*info.DamageFxImage);
    }
}

void DamageUIFX::OnDestroy() {
    // A newer instance may hold the slot by now, and the older one going away must not clear it.
    if (Instance == this) Instance = nullptr;
}

engine::Camera* DamageUIFX::MainCamera() {
    if (!_camera) _camera = engine::Ref<engine::Camera>(engine::Camera::main());
    return _camera.Get();
}

void DamageUIFX::Reset(engine::Image& image) {
    engine::Color c = image.color();
    c.a = 0.0f;
    image.SetColor(c);
    image.gameObject()->SetActive(false);
}

// With four images and an angle of 45, images 0 and 3 weigh about 0.71 and images 1 and 2 about
// -0.71, so only 0 and 3 play.
float DamageUIFX::Weight(int i, int n, float angle) {
    return std::cos((360.0f / static_cast<float>(n) * static_cast<float>(i) + angle) *
                    Mathf::Deg2Rad);
}

void DamageUIFX::PlayDamageFx(engine::Vector3 target, engine::Vector3 hit, float angleOffset,
                              float damage) {
    engine::Camera* cam = MainCamera();
    if (!cam) return;
    const engine::Vector3 eye = cam->transform()->position();
    // Rounds the direction from hit to target to quarter turns: an offset of 10 in x and 1 in z is
    // about 84 degrees, or 0.94 quarters, so 1, which adds 90 degrees below.
    const float quarter =
        Mathf::Round(std::atan2(target.x - hit.x, target.z - hit.z) * Mathf::Rad2Deg / 90.0f);
    const float angle = std::atan2(target.z - eye.z, target.x - eye.x) * Mathf::Rad2Deg +
                        quarter * 90.0f + angleOffset;
    PlayFX(angle, damage);
}

void DamageUIFX::PlayDamageFx(engine::Vector3 target, float angleOffset, float damage) {
    engine::Camera* cam = MainCamera();
    if (!cam) return;
    const engine::Vector3 eye = cam->transform()->position();
    PlayFX(std::atan2(eye.x - target.x, eye.z - target.z) * Mathf::Rad2Deg + angleOffset, damage);
}

void DamageUIFX::PlayFX(float angle, float damage) {
    const int n = static_cast<int>(DamageFx.size());
    for (int i = 0; i < n; ++i) {
        engine::Image* image = DamageFx[static_cast<std::size_t>(i)].DamageFxImage.Get();
        const float w = Weight(i, n, angle);
        if (image && w > 0.0f) Play(*image, w * damage);
    }
}

void DamageUIFX::Play(engine::Image& image, float value) {
    image.gameObject()->SetActive(true);
    // The earlier fade and scale are stopped before new values are set, or they would go on
    // changing them. The alpha reached so far is kept: 0.5 plus a value of 0.35 gives 0.85.
    engine::tween::Tweens::Kill(&image);
    engine::tween::Tweens::Kill(image.transform());
    engine::Color c = image.color();
    c.a = Mathf::Clamp(c.a + value, 0.0f, Settings.MaxAlpha);
    image.SetColor(c);
    image.transform()->SetLocalScale(Settings.MinScale);
    engine::tween::Scale(image.transform(), Settings.maxScale, Settings.ScaleDuration)
        .SetEase(Settings.ScaleEase);
    engine::Image* held = &image;
    engine::tween::Fade(&image, 0.0f, Settings.FadeDuration)
        .SetDelay(Settings.FadeDelay)
        .SetEase(Settings.FadeEase)
        .OnComplete([held] { Reset(*held); });
}
