#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine

namespace Quorvane::MiniGames::Treasury {

// The effects of one chest model: its animator ("OpenChest"), the gold inside, the lid and the
// glows, its own copies of the effect material ("_Color", "_BlackAndWhite") and the glow material
// ("_Color", "_Glow"), and its particles, which always run on real time.
class TreasureFX : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> TreasureMesh;  // element 1 is the lid
    std::vector<engine::Ref<engine::GameObject>> GoldMesh;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystem;
    engine::Ref<engine::GameObject> OpenGlow, UnlockGlow;
    std::shared_ptr<engine::Material> FxMaterial, GlowMaterial;
    engine::Vector3 UnlockRotation{-94, 0, 0}, CloseRotation{-90, 0, 0};
    engine::Vector3 UnlockPosition{0, 0, 0}, ClosePosition{0, 0, 0};
    engine::Ref<engine::Animator> Animator;

    void OpenTreasure();
    void UnlockTreasure(bool value);
    void EmptyFx(bool empty);
    void SetAlpha(float a);
    void DisableAnimtions(bool enabled);

    const std::shared_ptr<engine::Material>& fxMaterial() const { return _fxMaterial; }
    const engine::Color& color() const { return _treasureColor; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Transform* Lid() const;
    engine::Animator* FindAnimator();

    std::shared_ptr<engine::Material> _fxMaterial, _glowMaterial;
    engine::Color _treasureColor = engine::Color::White();
    float _emptyFxAlpha = 1.0f;
    bool _unlockTreasure = false;
    engine::tween::Tween _lidRotation, _lidPosition, _glowTween;
};

}  // namespace Quorvane::MiniGames::Treasury
