#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {

class Mesh;

// How far a cloth vertex may move from its place in the mesh (world units): 0 pins it (the
// edge of a flag on its pole).
struct ClothSkinningCoefficient {
    float maxDistance = std::numeric_limits<float>::max();
};

// A simple cloth over the mesh of a SkinnedMeshRenderer (or MeshFilter) on its object: each
// vertex is a particle stepped by Verlet integration once per rendered frame on game time
// (nothing moves while the time scale is 0), pulled by gravity (when `useGravity`), the
// `externalAcceleration` and a random acceleration drawn each step within +-
// `randomAcceleration` per axis (through Random), damped by `damping` (0..1); each mesh edge
// then keeps its length (pulled back by `stretchingStiffness`, 0..1), and each vertex stays
// within its coefficient's `maxDistance` of its place in the mesh. Accelerations are world
// vectors; the simulation runs in the object's space, so a moving ship carries its flag.
//
// Enabling it starts from the mesh's own shape, so switching a cloth off and on clears
// whatever tangles it had. `vertices()` are the simulated positions in the object's space
// (the mesh's while it has not stepped), which a drawing backend shows in place of the mesh.
class Cloth : public Behaviour {
public:
    Cloth();
    ~Cloth() override;

    Vector3 externalAcceleration() const { return external_; }
    void SetExternalAcceleration(const Vector3& a) { external_ = a; }
    Vector3 randomAcceleration() const { return random_; }
    void SetRandomAcceleration(const Vector3& a) { random_ = a; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool v) { useGravity_ = v; }
    float damping() const { return damping_; }
    void SetDamping(float d);
    float stretchingStiffness() const { return stiffness_; }
    void SetStretchingStiffness(float s);
    // One per mesh vertex; when they do not match the mesh, every vertex is free.
    const std::vector<ClothSkinningCoefficient>& coefficients() const { return coefficients_; }
    void SetCoefficients(std::vector<ClothSkinningCoefficient> c);

    const std::vector<Vector3>& vertices() const { return positions_; }
    // Forgets the motion so far (velocities become zero), keeping the current shape.
    void ClearTransformMotion();

    // One step of every enabled cloth (the render phase runs it each frame).
    static void StepAll();
    void Step(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Mesh> SourceMesh() const;
    void Restart();

    Vector3 external_;
    Vector3 random_;
    bool useGravity_ = true;
    float damping_ = 0.0f;
    float stiffness_ = 1.0f;
    std::vector<ClothSkinningCoefficient> coefficients_;

    std::vector<Vector3> rest_;
    std::vector<Vector3> positions_;
    std::vector<Vector3> previous_;
    struct Edge {
        int a, b;
        float length;
    };
    std::vector<Edge> edges_;
};

}  // namespace engine
