/*
 * Keeps the list of enabled renderers and gives each its world bounds, materials and draw call.
 * The render phase asks for bounds(), then passes them to DrawSeen, which lends them to MakeCall
 * through seenBounds_ while Draw runs. The kept bounds, colour memo and draw call change inside
 * const methods, so even const use of one renderer must not overlap between threads. shared_ and
 * own_ run in parallel and must stay the same length.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/EnabledList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Palette.h"
#include "engine/render/Rendering.h"

namespace engine {

namespace {
EnabledList<Renderer>& RendererRegistry() {
    static EnabledList<Renderer> renderers;
    return renderers;
}
void Leave(EnabledSlot& slot) {
    RendererRegistry().Remove(slot, [](Renderer& r) -> EnabledSlot& { return r.registryIndex_; });
}
}  // namespace

Renderer::Renderer() = default;

Renderer::Renderer(const Renderer& other)
    : Component(other),
      shared_(other.shared_),
      own_(other.shared_.size(), false),
      sortingOrder_(other.sortingOrder_),
      enabled_(other.enabled_) {}

Renderer::~Renderer() {
    Leave(registryIndex_);
}

const std::vector<Renderer*>& Renderer::All() {
    return RendererRegistry().items();
}

void Renderer::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the refresh, since IsEnabledSelf answers from this field.
    enabled_ = enabled;
    RefreshEnabled();
}

void Renderer::OnEnable() {
    // Repeating this on each enable is harmless: Install adds its loop systems only when they are
    // not there.
    Rendering::Install();
    RendererRegistry().Add(this, registryIndex_);
}

void Renderer::OnDisable() {
    Leave(registryIndex_);
    if (visible_) SetVisible(false);
}

void Renderer::SetVisible(bool visible) {
    if (visible_ == visible) return;
    // Changed before the hooks run, so a hook that sets the same visibility again returns at once
    // instead of repeating them.
    visible_ = visible;
    // The hooks may destroy things: walk handles.
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* b : gameObject()->GetComponents<Behaviour>()) receivers.emplace_back(b);
    for (const Ref<Behaviour>& b : receivers) {
        if (!b) continue;
        visible ? b->OnBecameVisible() : b->OnBecameInvisible();
    }
}

namespace {
// Exactly the same bounds (kept bounds are reused only for the very same local ones).
bool SameBounds(const Bounds& a, const Bounds& b) {
    const Vector3 &ac = a.center, &bc = b.center, &ae = a.extents, &be = b.extents;
    return ac.x == bc.x && ac.y == bc.y && ac.z == bc.z && ae.x == be.x && ae.y == be.y &&
           ae.z == be.z;
}
}  // namespace

Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    const Transform* t = transform();
    const std::uint32_t pose = t->poseVersion();
    KeptBounds& k = kept_;
    // A hit needs the same transform, pose count and local bounds; the local bounds are asked for
    // on each call, so a changed shape is noticed even when the object stands still.
    if (k.valid && k.transform == t && k.pose == pose && SameBounds(k.local, local)) {
        return k.world;
    }
    // The box's centre goes through the matrix; each world half-size is what the three local
    // half-sizes add up to along that axis, whichever way the box is turned.
    const Matrix4x4& m = t->localToWorldMatrix();
    const float* a = m.m;
    const Vector3 e = local.extents;
    Bounds world;
    world.center = m.MultiplyPoint3x4(local.center);
    // Absolute values keep a negative matrix entry from shrinking the box. With half-sizes (1, 2,
    // 3) and a quarter turn about y, a[0] is 0 and a[8] is 1 or -1, so the world x half-size is 3;
    // y stays 2 and z becomes 1.
    world.extents = Vector3(std::abs(a[0]) * e.x + std::abs(a[4]) * e.y + std::abs(a[8]) * e.z,
                            std::abs(a[1]) * e.x + std::abs(a[5]) * e.y + std::abs(a[9]) * e.z,
                            std::abs(a[2]) * e.x + std::abs(a[6]) * e.y + std::abs(a[10]) * e.z);
    k = {t, pose, local, world, true};
    return world;
}

std::shared_ptr<Material> Renderer::material() {
    if (shared_.empty()) {
        shared_.push_back(nullptr);
        own_.push_back(false);
    }
    // The flag makes the copy happen once: a shared "Rock" is replaced by "Rock (Instance)", and
    // later calls return that same copy. An empty slot gets a new default material.
    if (!own_[0]) {
        auto copy =
            shared_[0] ? std::make_shared<Material>(*shared_[0]) : std::make_shared<Material>();
        copy->SetName((shared_[0] ? shared_[0]->name() : std::string("Default-Material")) +
                      " (Instance)");
        shared_[0] = std::move(copy);
        own_[0] = true;
    }
    return shared_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    SetSharedMaterial(std::move(m));
    // Must follow SetSharedMaterial, which marks the slot as shared. With the flag set, material()
    // hands back this very material instead of a copy.
    own_[0] = true;
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    // Gives the returned reference something lasting to point at when there are no materials.
    static const std::shared_ptr<Material> none;
    return shared_.empty() ? none : shared_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (shared_.empty()) {
        shared_.push_back(std::move(m));
        own_.push_back(false);
    } else {
        shared_[0] = std::move(m);
        own_[0] = false;
    }
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < shared_.size(); ++i) {
        // Slots already owned are kept, so edits made through an earlier material() call survive.
        if (own_[i]) continue;
        auto copy =
            shared_[i] ? std::make_shared<Material>(*shared_[i]) : std::make_shared<Material>();
        copy->SetName((shared_[i] ? shared_[i]->name() : std::string("Default-Material")) +
                      " (Instance)");
        shared_[i] = std::move(copy);
        own_[i] = true;
    }
    return shared_;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
    shared_ = std::move(m);
    // Resizes the flags with the new list and drops ownership, so the next material() call copies
    // again.
    own_.assign(shared_.size(), false);
}

DrawCall& Renderer::MakeCall(const Camera& camera) const {
    DrawCall& call = call_;
    call.Clear();
    call.name = gameObject()->name();
    call.camera = camera.GetInstanceID();
    // Outside DrawSeen the pointer is null and the bounds are worked out here.
    call.bounds = seenBounds_ ? *seenBounds_ : bounds();
    call.order = sortingOrder_;
    std::string_view key;
    if (const auto& m = sharedMaterial()) {
        call.color = m->color();
        // A material without a name of its own goes by its shader, or else by its object.
        key = Palette::BaseNameView(m->name());
        if (key == "Material") key = {};
        // A material called "Material" with the "Standard" shader leaves the key empty; with
        // another shader, that shader's name becomes the key.
        if (key.empty() && m->shader() != "Standard") {
            key = m->shader();
        }
    }
    call.color = color_.Resolve(key, call.name, OwnerTag(), call.color);
    call.mesh = DrawnMesh();
    // Without a mesh the matrix stays the identity that Clear put there.
    if (call.mesh) call.localToWorld = transform()->localToWorldMatrix();
    return call;
}

const std::string& Renderer::OwnerTagOf(const Transform* from) {
    static const std::string untagged = "Untagged";
    for (const Transform* t = from; t; t = t->parent()) {
        // The object's own tag wins over its parents'; an untagged child of a tagged parent takes
        // the parent's tag.
        if (t->gameObject()->tag() != untagged) return t->gameObject()->tag();
    }
    return untagged;
}

void Renderer::DrawSeen(RenderBackend& backend, const Camera& camera, const Bounds& bounds) const {
    // Clears the borrowed pointer even if Draw throws; otherwise it would outlive the caller's
    // bounds and a later MakeCall would read it.
    struct Seen {
        const Bounds*& slot;
        ~Seen() { slot = nullptr; }
    } seen{seenBounds_};
    seenBounds_ = &bounds;
    Draw(backend, camera);
    // The kept call does not hold the mesh past its draw.
    call_.mesh.reset();
}

void Renderer::Draw(RenderBackend& backend, const Camera& camera) const {
    backend.DrawShape(MakeCall(camera));
}

}  // namespace engine
