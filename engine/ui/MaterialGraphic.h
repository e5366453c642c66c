#pragma once

namespace engine {

class Material;

// An interface graphic drawn with a material of its own. A material of a screen-effect shader
// (ScreenEffectShaders, engine/render/RenderBackend.h) draws the graphic's rectangle as that
// screen effect; any other material leaves the plain interface look.
class MaterialGraphic {
public:
    virtual ~MaterialGraphic() = default;
    // None while it has no material.
    virtual const Material* materialForRendering() const = 0;
};

}  // namespace engine
