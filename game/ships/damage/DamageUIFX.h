#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

// Flashes at the screen edges on the side the player's ship was hit from. The edge images
// stand in order around the screen; for an angle a, image i of N weighs cos(360 / N x i + a)
// and every image of positive weight w plays with w x damage: its alpha grows by that value
// up to MaxAlpha (so hits from one side stack), its scale runs from MinScale to maxScale, and
// after FadeDelay it fades out. These tweens run on game time.
class DamageUIFX : public engine::Behaviour {
public:
    struct DamageFxInfo {
        engine::Ref<engine::Image> DamageFxImage;
    };
    struct TeenSettings {
        float MaxAlpha = 1.0f;
        float FadeDuration = 1.0f;  // seconds
        float FadeDelay = 1.0f;     // seconds
        engine::tween::Ease FadeEase = engine::tween::Ease::Linear;
        float ScaleDuration = 1.0f;  // seconds
        engine::tween::Ease ScaleEase = engine::tween::Ease::OutCubic;
        engine::Vector3 MinScale{1.0f, 1.0f, 1.0f};
        engine::Vector3 maxScale{1.0f, 1.0f, 1.0f};
    };

    static DamageUIFX* Instance;
    std::vector<DamageFxInfo> DamageFx;
    TeenSettings Settings;

    void PlayDamageFx(engine::Vector3 target, engine::Vector3 hit, float angleOffset, float damage);
    void PlayDamageFx(engine::Vector3 target, float angleOffset, float damage);
    void PlayFX(float angle, float damage);
    engine::Camera* MainCamera();

    // The weight of image i of n for an angle in degrees.
    static float Weight(int i, int n, float angle);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override {
        for (auto& info : DamageFx) info.DamageFxImage = map.Remap(info.DamageFxImage);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Play(engine::Image& image, float value);
    static void Reset(engine::Image& image);
    engine::Ref<engine::Camera> _camera;
};
