#pragma once

namespace engine {

// An interface graphic drawn as its own triangles (the geometry it builds in OnPopulateMesh,
// placed like its rectangle) instead of as its rectangle.
class MeshGraphic {
public:
    virtual ~MeshGraphic() = default;
};

}  // namespace engine
