#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaterialGraphic.h"

namespace Quorvale::UI {

// A full-screen effect behind a menu: an interface graphic drawn through the material made
// from `Shader` on first use (never saved with the scene, and dropped at once when the graphic
// is disabled). Each kind writes the material's "_Color" and "_Intensity" from the graphic's
// colour and its own intensity.
class MenuScreenEffectBase : public engine::Graphic, public engine::MaterialGraphic {
public:
    std::string Shader;

    // The material, made on first use.
    engine::Material* material() const;
    const engine::Material* materialForRendering() const override { return material(); }
    void SetColor(engine::Color c) override;
    // Stretches the graphic over its parent: no scale, no turn, anchors (0, 0) to (1, 1),
    // pivot (0, 0), no size offset, at the parent's origin.
    void FillScreen();

protected:
    void OnDisable() override;
    // Writes the effect's properties into the material.
    virtual void UpdateMaterial(engine::Material& target) const = 0;
    void RefreshMaterial() const;

private:
    mutable std::shared_ptr<engine::Material> material_;
};

// Blurs what lies behind it: "_Color" is white blended towards the colour by its alpha, and
// "_Intensity" is the intensity times that alpha.
class MenuEffectBlur : public MenuScreenEffectBase {
public:
    float Intensity() const { return intensity; }
    void SetIntensity(float value);
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void UpdateMaterial(engine::Material& target) const override;

private:
    float intensity = 0.0f;
};

// Darkens the screen towards its edges in the colour: "_Intensity" is 1 / (1 - e) - 1 for the
// eased intensity e (cubic ease-out), 0 at intensity 0 and growing without bound towards 1.
class MenuEffectVignetting : public MenuScreenEffectBase {
public:
    float Intensity() const { return intensity; }
    void SetIntensity(float value);
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    // The material's "_Intensity" for an intensity.
    static float ShaderIntensity(float intensity);

protected:
    void UpdateMaterial(engine::Material& target) const override;

private:
    float intensity = 0.0f;
};

}  // namespace Quorvale::UI
