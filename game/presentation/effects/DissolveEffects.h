#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// Dissolves an animated model: its skinned meshes share one material whose "_Dissolve" runs
// from 1 to -1 over 20 s while its trails, sharing another, fade out over 2 s (real time).
class DissolveMaterial : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedRenderers;
    std::shared_ptr<engine::Material> disolveMaterial;
    std::vector<engine::Ref<engine::TrailRenderer>> trailRenderers;
    std::shared_ptr<engine::Material> trailMaterial;

    void Disolve();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::tween::Tween dissolve_, trailFade_;
};

// Pops and flashes the images of its direct children one after another, settles each on
// `EndColor`, then raises `OnComplete`.
class ChildAffector : public engine::Behaviour {
public:
    bool PlayOnAwake = false;
    float Delay = 0.0f;
    float ChildDelay = 1.0f;
    float EndDelay = 1.0f;
    engine::Color StartingColor = engine::Color::White();
    engine::Color FlashToColor = engine::Color::White();
    engine::Color EndColor = engine::Color::White();
    float ScaleFrom = 1.0f;
    float FlashToDuration = 1.0f;
    float ToEndDuration = 1.0f;
    engine::Event<> OnComplete;
    std::vector<engine::Ref<engine::Image>> images;

    void Init();
    void Play();
    void SetInitColors();
    void Animate();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
};
