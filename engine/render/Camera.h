#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Event.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Plane.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// What a camera's picture starts from before it draws (numbered as the original engine's):
// the sky, its background colour, the last picture with only the depth cleared, or nothing.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view of the world. It looks along its transform's forward (+z), y up. Screen points are
// in pixels from the bottom left, viewport points in 0..1; the z of a converted point is its
// distance in front of the camera (negative when behind it, where x and y come out mirrored,
// as the original engine gives them).
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    // The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    // Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees);
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool v) { orthographic_ = v; }
    float orthographicSize() const { return orthographicSize_; }  // half height, world units
    void SetOrthographicSize(float s) { orthographicSize_ = s; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    int cullingMask() const { return cullingMask_; }
    // Whether the culling mask lets the layer be drawn at all.
    bool DrawsLayer(int layer) const { return (cullingMask_ & (1 << (layer & 31))) != 0; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    // Per layer: objects farther than this are not drawn (0 = the far plane).
    const std::array<float, 32>& layerCullDistances() const { return layerCull_; }
    void SetLayerCullDistances(const std::array<float, 32>& d) { layerCull_ = d; }
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    const Color& backgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& c) { background_ = c; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }

    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

    // The target texture's size, or the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height; follows the pixel size unless set.
    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0.0f; }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point (parallel to forward when orthographic).
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // The six planes of the view (left, right, bottom, top, near, far), normals inward.
    std::array<Plane, 6> FrustumPlanes() const;
    // Whether bounds on `layer` are drawn by this camera (mask, view and cull distance).
    bool Sees(const Bounds& bounds, int layer) const;
    // The view as it stands: its planes and the camera's place. Sees with a view taken once
    // answers as Sees does while the camera holds still (the drawing pass asks for every
    // renderer in a row).
    struct View {
        std::array<Plane, 6> planes;
        Vector3 position;
    };
    View CurrentView() const;
    bool Sees(const View& view, const Bounds& bounds, int layer) const;

    // Renders this camera now, into its target texture (or the screen picture).
    void Render();

    // Raised for every camera just before it draws and just after, after the OnPreRender /
    // OnPostRender hooks of the behaviours on its own object. Engine::Reset clears them.
    // Post-process hooks (ImageEffect) run after the post-render ones.
    static Event<Camera*>& onPreRender();
    static Event<Camera*>& onPostRender();

    Component* CloneInto(GameObject& target) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.0f;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    float aspect_ = 0.0f;
    int cullingMask_ = -1;
    std::array<float, 32> layerCull_{};
    Color background_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    std::shared_ptr<RenderTexture> target_;
    bool orthographic_ = false;
    EnabledSlot registered_;  // in the camera list (index 0) or not
    // The planes last worked out and what they were worked out from: every renderer asks the
    // camera each frame, and the planes change only when the camera moves or its view does.
    struct FrustumKey {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 0.0f;
        float orthographicSize = 0.0f;
        float aspect = 0.0f;
        float nearPlane = 0.0f;
        float farPlane = 0.0f;
        bool orthographic = false;
        bool valid = false;
    };
    mutable FrustumKey frustumKey_;
    mutable std::array<Plane, 6> frustum_{};
    std::array<Plane, 6> WorkOutFrustum(const Vector3& pos, const Quaternion& rot) const;
};

}  // namespace engine
