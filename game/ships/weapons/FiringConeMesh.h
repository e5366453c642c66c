#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

// The drawing of one firing cone: a flat band on the sea that starts beside the hull and widens
// along the object's forward axis, from `NearHalfWidth` at `Near` to `FarHalfWidth` at `Far`,
// in `Rows` rows. It is what the cone's material describes: the renderer's colour is the
// material's "_Color", and the rows from the hull out to the share "_Fill" of the band are
// tinted towards "_FillColor" by that colour's alpha, so a reload shows as a fill that drains
// back to the hull. The mesh is the object's own, made when created.
class FiringConeMesh : public engine::Behaviour {
public:
    float Near = 6.0f;
    float Far = 95.0f;
    float NearHalfWidth = 12.0f;
    float FarHalfWidth = 30.0f;
    float Height = 0.3f;  // above the sea
    int Rows = 12;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

    // The tint of a row whose middle lies at `share` of the band (0 at the hull, 1 at its far
    // end) for a fill of `fill` in `fillColor`.
    static engine::Color RowTint(float share, float fill, const engine::Color& fillColor);

    const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Build();
    void Paint();

    std::shared_ptr<engine::Mesh> mesh_;
    float paintedFill_ = -1.0f;
    engine::Color paintedColor_;
};
