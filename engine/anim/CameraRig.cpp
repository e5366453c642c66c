// The camera rig: virtual cameras, target groups and the brain that blends between shots.
#include <algorithm>

#include "engine/anim/CameraBrain.h"
#include "engine/anim/TargetGroup.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/core/CloneMap.h"
#include "engine/core/EnabledList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

constexpr const char* kRigSystemId = "engine.camerarig";

// This list and the two below are function-local statics, built on first use, so they do not
// depend on the initialisation order of other files.
EnabledList<VirtualCamera>& Cameras() {
    static EnabledList<VirtualCamera> list;
    return list;
}
EnabledList<TargetGroup>& Groups() {
    static EnabledList<TargetGroup> list;
    return list;
}
EnabledList<CameraBrain>& Brains() {
    static EnabledList<CameraBrain> list;
    return list;
}

// Called from each OnEnable here, so whichever rig component comes up first registers the loop
// step; the HasSystem test keeps later calls from adding it twice.
void InstallRig() {
    if (PlayerLoop::HasSystem(kRigSystemId)) return;
    // After the tweens (which may move targets), before rendering.
    PlayerLoop::AddSystem(
        LoopPhase::Tweens, kRigSystemId, [] { CameraBrain::StepAll(); }, 100);
}

// Counts up from 1, so a camera enabled later holds a larger stamp; ManualUpdate settles equal
// priorities with it.
long long NextStamp() {
    static long long stamp = 0;
    return ++stamp;
}

}  // namespace

// ---- lens and state ----

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
    LensSettings l;
    l.FieldOfView = Mathf::LerpUnclamped(a.FieldOfView, b.FieldOfView, t);
    l.OrthographicSize = Mathf::LerpUnclamped(a.OrthographicSize, b.OrthographicSize, t);
    l.NearClipPlane = Mathf::LerpUnclamped(a.NearClipPlane, b.NearClipPlane, t);
    l.FarClipPlane = Mathf::LerpUnclamped(a.FarClipPlane, b.FarClipPlane, t);
    l.Dutch = Mathf::LerpUnclamped(a.Dutch, b.Dutch, t);
    return l;
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    return {Vector3::LerpUnclamped(a.position, b.position, t),
            Quaternion::Slerp(a.rotation, b.rotation, t), LensSettings::Lerp(a.lens, b.lens, t)};
}

// ---- virtual camera ----

const std::vector<VirtualCamera*>& VirtualCamera::All() {
    return Cameras().items();
}

CameraState VirtualCamera::State() const {
    return {transform()->position(), transform()->rotation(), m_Lens};
}

float VirtualCamera::FramingDistance(float radius, float fieldOfView, float framingSize) {
    const float halfAngle = Mathf::Clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad;
    const float size = Mathf::Clamp(framingSize, 0.01f, 1.0f);
    return radius / size / Mathf::Sin(halfAngle);
}

// Moves the object first and turns it second, because the look direction is measured from the new
// position. Without a follow or look-at target, that part of the transform stays as it was.
CameraState VirtualCamera::UpdateState() {
    Transform* self = transform();
    if (Transform* f = follow_.Get()) {
        Vector3 offset = followOffset;
        const TargetGroup* group =
            frameGroup ? f->gameObject()->GetComponent<TargetGroup>() : nullptr;
        const float length = offset.Magnitude();
        // A near-zero offset has no direction to stretch along, and the division below needs a
        // length.
        if (group && length > 1e-6f) {
            const float needed =
                FramingDistance(group->Radius(), m_Lens.FieldOfView, groupFramingSize);
            // Framing only pushes the camera out: with an offset of length 5, a needed distance of
            // 8 scales it by 1.6, while a needed distance of 3 leaves it at 5.
            if (needed > length) offset = offset * (needed / length);
        }
        self->SetPosition(f->position() + offset);
    }
    if (Transform* l = lookAt_.Get()) {
        const Vector3 dir = l->position() - self->position();
        // With the target at the camera's own position there is no direction to face, so the last
        // rotation is kept.
        if (dir.SqrMagnitude() > 1e-10f) {
            Quaternion q = Quaternion::LookRotation(dir);
            if (m_Lens.Dutch != 0.0f)
                q = q * Quaternion::AngleAxis(m_Lens.Dutch, Vector3::Forward());
            self->SetRotation(q);
        }
    }
    return State();
}

Component* VirtualCamera::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

void VirtualCamera::RemapReferences(const CloneMap& map) {
    follow_ = map.Remap(follow_);
    lookAt_ = map.Remap(lookAt_);
}

void VirtualCamera::OnEnable() {
    InstallRig();
    // A fresh stamp on every enable lets a camera that is switched off and on again win over
    // others of equal priority.
    stamp_ = NextStamp();
    Cameras().Add(this, slot_);
}

void VirtualCamera::OnDisable() {
    Cameras().Remove(slot_, [](VirtualCamera& c) -> EnabledSlot& { return c.slot_; });
}

// ---- target group ----

const std::vector<TargetGroup*>& TargetGroup::All() {
    return Groups().items();
}

// Null is ignored, and so is a transform already in the group, which keeps its old weight and
// radius.
void TargetGroup::AddMember(Transform* t, float weight, float radius) {
    if (!t || FindMember(t) >= 0) return;
    m_Targets.push_back({Ref<Transform>(t), weight, radius});
}

void TargetGroup::RemoveMember(Transform* t) {
    const int i = FindMember(t);
    if (i >= 0) m_Targets.erase(m_Targets.begin() + i);
}

int TargetGroup::FindMember(const Transform* t) const {
    for (std::size_t i = 0; i < m_Targets.size(); ++i) {
        if (t && m_Targets[i].target.Raw() == t && m_Targets[i].target) return static_cast<int>(i);
    }
    return -1;
}

bool TargetGroup::IsEmpty() const {
    return std::none_of(m_Targets.begin(), m_Targets.end(),
                        [](const Target& t) { return t.target && t.weight > 0.0f; });
}

// Weight only decides whether a member counts; it does not scale the member's box. The first
// counted member seeds the result, so the default-built Bounds never widens it. With no such
// member the box has zero size at the group's own position.
Bounds TargetGroup::BoundingBox() const {
    bool any = false;
    Bounds box;
    for (const Target& t : m_Targets) {
        if (!t.target || t.weight <= 0.0f) continue;
        const Bounds b(t.target->position(), Vector3::One() * (t.radius * 2.0f));
        if (!any) {
            box = b;
            any = true;
        } else {
            box.Encapsulate(b);
        }
    }
    return any ? box : Bounds(transform()->position(), Vector3::Zero());
}

// Weighted mean of the members: x = 0 with weight 1 and x = 10 with weight 3 give 7.5. The
// fallback to the group's own position also avoids dividing by zero.
Vector3 TargetGroup::Center() const {
    Vector3 sum;
    float weight = 0.0f;
    for (const Target& t : m_Targets) {
        if (!t.target || t.weight <= 0.0f) continue;
        sum += t.target->position() * t.weight;
        weight += t.weight;
    }
    return weight > 0.0f ? sum / weight : transform()->position();
}

// Lighter members are drawn toward the centre and shrunk by their share of the heaviest weight. In
// the example at Center, the light member with radius 1.5 has share 1/3 and reaches 2.5 + 0.5 = 3;
// the heavy one with radius 1 reaches 2.5 + 1 = 3.5, which is the answer.
float TargetGroup::Radius() const {
    float heaviest = 0.0f;
    for (const Target& t : m_Targets) {
        if (t.target) heaviest = std::max(heaviest, t.weight);
    }
    if (heaviest <= 0.0f) return 0.0f;
    const Vector3 centre = Center();
    float radius = 0.0f;
    for (const Target& t : m_Targets) {
        if (!t.target || t.weight <= 0.0f) continue;
        const float share = t.weight / heaviest;
        const Vector3 at = Vector3::Lerp(centre, t.target->position(), share);
        radius = std::max(radius, Vector3::Distance(centre, at) + t.radius * share);
    }
    return radius;
}

void TargetGroup::DoUpdate() {
    if (!IsEmpty()) transform()->SetPosition(Center());
}

Component* TargetGroup::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

void TargetGroup::RemapReferences(const CloneMap& map) {
    for (Target& t : m_Targets) t.target = map.Remap(t.target);
}

void TargetGroup::OnEnable() {
    InstallRig();
    Groups().Add(this, slot_);
}

void TargetGroup::OnDisable() {
    Groups().Remove(slot_, [](TargetGroup& g) -> EnabledSlot& { return g.slot_; });
}

// ---- brain ----

float BlendDefinition::Evaluate(float t) const {
    // Apart from Cut, each curve runs from 0 to 1. At t = 0.25, EaseInOut gives 0.15625, EaseIn
    // 0.0625 and EaseOut 0.4375.
    t = Mathf::Clamp01(t);
    switch (m_Style) {
        case Style::Cut:
            return 1.0f;
        case Style::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
        case Style::EaseIn:
            return t * t;
        case Style::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Style::HardIn:
            return t * t * t;
        case Style::HardOut: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Style::Linear:
            return t;
    }
    return t;
}

float CameraBrain::BlendWeight() const {
    if (!blending_ || blend_.m_Time <= 0.0f) return 1.0f;
    return blend_.Evaluate(blendElapsed_ / blend_.m_Time);
}

// Keeps the applied state in output_, from which a later blend can start. Dutch is not handed to
// the Camera, since UpdateState works it into the rotation when looking at a target.
void CameraBrain::Apply(const CameraState& s) {
    output_ = s;
    hasOutput_ = true;
    transform()->SetPositionAndRotation(s.position, s.rotation);
    if (auto* cam = gameObject()->GetComponent<Camera>()) {
        cam->SetFieldOfView(s.lens.FieldOfView);
        cam->SetOrthographicSize(s.lens.OrthographicSize);
        cam->SetNearClipPlane(s.lens.NearClipPlane);
        cam->SetFarClipPlane(s.lens.FarClipPlane);
    }
}

// A known id swaps its camera in place and keeps its rank. Any other id, not just -1, adds a new
// entry under a new id, so the caller must keep the returned one.
int CameraBrain::SetCameraOverride(int overrideId, VirtualCamera* camera) {
    for (Override& o : overrides_) {
        if (o.id == overrideId) {
            o.camera = camera;
            return overrideId;
        }
    }
    overrides_.push_back({nextOverrideId_++, Ref<VirtualCamera>(camera)});
    return overrides_.back().id;
}

void CameraBrain::ReleaseCameraOverride(int overrideId) {
    std::erase_if(overrides_, [overrideId](const Override& o) { return o.id == overrideId; });
}

// Walks from the newest entry back; one whose camera is gone or disabled is passed over but stays
// listed, so it wins again once its camera is live.
VirtualCamera* CameraBrain::OverrideCamera() const {
    for (auto it = overrides_.rbegin(); it != overrides_.rend(); ++it) {
        VirtualCamera* c = it->camera.Get();
        if (c && c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

void CameraBrain::ManualUpdate(float dt) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : Cameras().items()) {
        // Cameras that are not picked are updated too, so the outgoing side of a blend keeps
        // following its targets.
        v->UpdateState();
        if (!best || v->Priority() > best->Priority() ||
            (v->Priority() == best->Priority() && v->activationStamp() > best->activationStamp())) {
            best = v;
        }
    }
    if (VirtualCamera* o = OverrideCamera()) best = o;
    // With no live camera the transform stays put and output_ is kept, so the next camera blends
    // from the last shown view.
    if (!best) {
        active_.Reset();
        blending_ = false;
        return;
    }
    if (best != active_.Get()) {
        // The very first shot has no earlier view to blend from, so it cuts.
        const bool first = !active_ && !hasOutput_;
        from_ = active_;
        fromSnapshot_ = hasOutput_ ? output_
                                   : CameraState{transform()->position(), transform()->rotation(),
                                                 best->m_Lens};
        active_ = best;
        // Copied so that editing m_DefaultBlend does not disturb a blend already running.
        blend_ = m_DefaultBlend;
        blendElapsed_ = 0.0f;
        blending_ = !first && blend_.m_Style != BlendDefinition::Style::Cut && blend_.m_Time > 0.0f;
    }
    const CameraState target = best->State();
    if (!blending_) {
        Apply(target);
        return;
    }
    // The frame that starts a blend already counts: with a time of 2 and dt of 0.5, t is 0.25 and
    // EaseInOut shows 0.15625 of the new shot.
    blendElapsed_ += dt;
    // The outgoing camera is read live; the snapshot stands in when there was none or it has gone.
    const CameraState from = from_ ? from_->State() : fromSnapshot_;
    if (blendElapsed_ >= blend_.m_Time) {
        blending_ = false;
        from_.Reset();
        Apply(target);
        return;
    }
    Apply(CameraState::Lerp(from, target, BlendWeight()));
}

// Groups move before the brains run, so cameras following a group see this frame's centre. Each
// brain is checked again just before its turn, as an earlier update may have disabled it.
void CameraBrain::StepAll() {
    for (TargetGroup* g : Groups().items()) g->DoUpdate();
    for (const auto& b : Brains().Handles()) {
        if (b && b->slot_.in()) {
            b->ManualUpdate(b->m_IgnoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
    }
}

void CameraBrain::OnEnable() {
    InstallRig();
    Brains().Add(this, slot_);
}

// Blend state and output_ survive a disable, so a brain enabled again carries on from its last
// view.
void CameraBrain::OnDisable() {
    Brains().Remove(slot_, [](CameraBrain& b) -> EnabledSlot& { return b.slot_; });
}

}  // namespace engine
