#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class VertexHelper;

// A component that rewrites the geometry of the graphic on its own object after the graphic
// built it (see Graphic::GenerateMesh). Enabling, disabling or changing one marks the
// graphic's look as changed.
class BaseMeshEffect : public UIBehaviour {
public:
    // The graphic on its object, or nullptr.
    Graphic* graphic() const;
    virtual void ModifyMesh(VertexHelper& vh) = 0;

protected:
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
    void MarkGraphicDirty() const;
};

}  // namespace engine
