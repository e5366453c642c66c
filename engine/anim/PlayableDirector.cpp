/*
 * Plays timelines: StepAll ticks the enabled directors that are not in Manual mode, Advance moves
 * the time and fires the markers passed, and UpdateCameraTracks then shows or releases virtual
 * cameras to match. `time_` is the playhead, `cursor_` the point up to which markers have fired,
 * and `shots_` the camera overrides to give back later. Markers and events run outside code that
 * may stop or destroy the director, so several steps hold a Ref to it and check that afterwards.
 */
#include "engine/anim/PlayableDirector.h"

#include <cmath>
#include <limits>

#include "engine/anim/detail/Calls.h"
#include "engine/core/CloneMap.h"
#include "engine/core/EnabledList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr const char* kTimelineSystemId = "engine.timeline";
// Markers fire in the range (from, to], so starting at exactly 0 would skip a marker at time 0;
// starting just below includes it.
constexpr double kBeforeStart = -1e-9;

constexpr std::string_view kCameraTrack = "Camera";

EnabledList<PlayableDirector>& Directors() {
    static EnabledList<PlayableDirector> list;
    return list;
}

// The object a binding or reference stands for: itself, or the object of a component.
GameObject* GameObjectOf(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    return nullptr;
}

// A component of type T that a binding or reference stands for.
template <class T>
T* ComponentOf(Object* o) {
    if (auto* t = dynamic_cast<T*>(o)) return t;
    GameObject* go = GameObjectOf(o);
    return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

// Playback state and `shots_` stay at their defaults: a copy that shared an override id would
// release the original's camera.
PlayableDirector::PlayableDirector(const PlayableDirector& o)
    : Behaviour(o),
      asset_(o.asset_),
      bindings_(o.bindings_),
      references_(o.references_),
      wrap_(o.wrap_),
      updateMode_(o.updateMode_),
      playOnAwake_(o.playOnAwake_) {}

Component* PlayableDirector::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

void PlayableDirector::RemapReferences(const CloneMap& map) {
    for (auto& [track, target] : bindings_) target = map.Remap(target);
    for (auto& [name, value] : references_) value = map.Remap(value);
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<TimelineAsset> asset) {
    // A shot stores a clip index into the current asset, which means nothing in another one.
    if (asset != asset_) ReleaseCameraTracks();
    asset_ = std::move(asset);
}

void PlayableDirector::SetTime(double seconds) {
    time_ = seconds < 0.0 ? 0.0 : seconds;
    cursor_ = time_;
    UpdateCameraTracks();
}

void PlayableDirector::Evaluate() {
    UpdateCameraTracks();
}

void PlayableDirector::Play() {
    if (!asset_) {
        Log::Warning("PlayableDirector: nothing to play on " + gameObject()->name());
        return;
    }
    if (state_ == PlayState::Playing) return;
    // A paused director keeps its time, cursor and loop count. A fresh start after SetTime(2) has
    // its cursor at 2, so a marker at exactly 2 does not fire; from time 0, a marker at 0 does.
    if (!started_) {
        loops_ = 0;
        cursor_ = time_ > 0.0 ? time_ : kBeforeStart;
    }
    state_ = PlayState::Playing;
    started_ = true;
    UpdateCameraTracks();
    played.Invoke(*this);
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
    // The same asset continues from a pause; another one stops the old run first, so `stopped` may
    // be raised and the time returns to 0.
    if (asset != asset_) {
        Stop();
        SetPlayableAsset(std::move(asset));
    }
    Play();
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    paused.Invoke(*this);
}

void PlayableDirector::Resume() {
    if (started_ && state_ == PlayState::Paused) {
        state_ = PlayState::Playing;
        played.Invoke(*this);
    }
}

void PlayableDirector::Stop() {
    // The state is reset before `stopped` is raised, so a listener may call Play and get a fresh
    // start; a second Stop raises nothing.
    const bool wasStarted = started_;
    state_ = PlayState::Paused;
    started_ = false;
    time_ = 0.0;
    cursor_ = 0.0;
    ReleaseCameraTracks();
    if (wasStarted) stopped.Invoke(*this);
}

void PlayableDirector::SetGenericBinding(const TimelineAsset::Track* track, Object* target) {
    if (!track) return;
    // Keyed by track name, so bindings carry over to another asset with equally named tracks, and
    // tracks sharing a name share one binding.
    bindings_[track->name] = Ref<Object>(target);
}

Object* PlayableDirector::GetGenericBinding(const TimelineAsset::Track* track) const {
    if (!track) return nullptr;
    auto it = bindings_.find(track->name);
    return it == bindings_.end() ? nullptr : it->second.Get();
}

void PlayableDirector::SetReferenceValue(const std::string& name, Object* value) {
    references_[name] = Ref<Object>(value);
}

Object* PlayableDirector::GetReferenceValue(std::string_view name) const {
    auto it = references_.find(name);
    return it == references_.end() ? nullptr : it->second.Get();
}

double PlayableDirector::ClipTime(std::string_view trackName, int clipIndex) const {
    const TimelineAsset::Track* track = asset_ ? asset_->FindTrack(trackName) : nullptr;
    if (!track || clipIndex < 0 || clipIndex >= static_cast<int>(track->clips.size())) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return time_ - track->clips[static_cast<std::size_t>(clipIndex)].start;
}

bool PlayableDirector::IsClipActive(std::string_view trackName, int clipIndex) const {
    const double t = ClipTime(trackName, clipIndex);
    // A number here also proves that the asset, track and index are valid, so the next lookup
    // needs no checks.
    if (std::isnan(t)) return false;
    const auto& clip = asset_->FindTrack(trackName)->clips[static_cast<std::size_t>(clipIndex)];
    return started_ && t >= 0.0 && t < clip.duration;
}

void PlayableDirector::FireMarkers(double from, double to) {
    if (!asset_ || to <= from) return;
    const Ref<PlayableDirector> self(this);
    const std::shared_ptr<TimelineAsset> asset = asset_;  // a marker may swap the asset
    for (const TimelineAsset::Track& track : asset->tracks) {
        if (track.muted || track.markers.empty()) continue;
        GameObject* target = gameObject();
        if (GameObject* bound = GameObjectOf(GetGenericBinding(&track))) target = bound;
        for (const TimelineAsset::Marker& m : track.markers) {
            // Going from 1.0 to 1.5 fires a marker at 1.5 but not one at 1.0, which the range
            // ending there has covered.
            if (m.time <= from || m.time > to) continue;
            const Ref<GameObject> targetRef(target);
            if (!targetRef) break;
            detail::CallOnComponents(*target, m.operation, detail::ArgumentOf(m));
            if (!self) return;
        }
    }
}

bool PlayableDirector::ClipLive(const TimelineAsset::Clip& clip) const {
    if (!started_ || time_ < clip.start) return false;
    if (time_ < clip.end()) return true;
    // Holding at the end keeps showing what ends there.
    const double length = duration();
    // With length 4, a clip from 2 to 4 stays live at time 4, while one from 0 to 2 does not.
    return wrap_ == DirectorWrapMode::Hold && time_ >= length && clip.end() >= length;
}

CameraBrain* PlayableDirector::BrainFor(const TimelineAsset::Track& track) const {
    // A bound object without a CameraBrain gives null; the search is just for an unbound track.
    if (Object* bound = GetGenericBinding(&track)) return ComponentOf<CameraBrain>(bound);
    return Object::FindObjectOfType<CameraBrain>();
}

VirtualCamera* PlayableDirector::CameraFor(const TimelineAsset::Clip& clip) const {
    const std::string& name = clip.virtualCamera.empty() ? clip.name : clip.virtualCamera;
    if (Object* ref = GetReferenceValue(name)) return ComponentOf<VirtualCamera>(ref);
    GameObject* go = GameObject::Find(name);
    return go ? go->GetComponent<VirtualCamera>() : nullptr;
}

void PlayableDirector::ReleaseShot(CameraShot& shot) {
    if (CameraBrain* brain = shot.brain.Get()) brain->ReleaseCameraOverride(shot.overrideId);
    shot = CameraShot{};
}

void PlayableDirector::ReleaseCameraTracks() {
    for (auto& [name, shot] : shots_) ReleaseShot(shot);
    shots_.clear();
}

void PlayableDirector::UpdateCameraTracks() {
    if (!asset_) return;
    for (const TimelineAsset::Track& track : asset_->tracks) {
        if (track.kind != kCameraTrack) continue;
        int active = -1;
        // A muted track finds no clip here, so a shot it was showing is released below.
        for (std::size_t i = 0; i < track.clips.size() && !track.muted; ++i) {
            const auto& clip = track.clips[i];
            if (!ClipLive(clip)) continue;
            // On equal starts the clip listed later wins. For clips 0 to 3 and 2 to 5 at time 2.5,
            // the second is shown.
            if (active < 0 || clip.start >= track.clips[static_cast<std::size_t>(active)].start) {
                active = static_cast<int>(i);
            }
        }
        auto found = shots_.find(track.name);
        if (active < 0) {
            if (found != shots_.end()) {
                ReleaseShot(found->second);
                shots_.erase(found);
            }
            continue;
        }
        CameraShot& shot = shots_[track.name];
        if (shot.clip == active) continue;
        // A new shot: resolve its brain and camera once.
        ReleaseShot(shot);
        // Stored before the lookups, so a failed one warns once and is not retried until the shot
        // changes or is released.
        shot.clip = active;
        const auto& clip = track.clips[static_cast<std::size_t>(active)];
        CameraBrain* brain = BrainFor(track);
        VirtualCamera* camera = CameraFor(clip);
        if (!brain || !camera) {
            Log::Warning("PlayableDirector: the camera clip '" + clip.name + "' of track '" +
                         track.name + "' on " + gameObject()->name() + " has no " +
                         (brain ? "virtual camera" : "camera brain"));
            continue;
        }
        shot.brain = brain;
        shot.overrideId = brain->SetCameraOverride(-1, camera);
    }
}

void PlayableDirector::Tick(double dt) {
    const Ref<PlayableDirector> self(this);
    Advance(dt);
    // Advance may have destroyed the director through a marker or a `stopped` listener. A paused
    // director still refreshes its cameras here.
    if (self) UpdateCameraTracks();
}

void PlayableDirector::Advance(double dt) {
    if (state_ != PlayState::Playing || !asset_) return;
    const Ref<PlayableDirector> self(this);
    const double length = duration();
    time_ += dt;
    if (time_ < length) {
        FireMarkers(cursor_, time_);
        cursor_ = time_;
        return;
    }
    // At or past the end.
    FireMarkers(cursor_, length);
    // A marker may have paused, stopped or destroyed the director; the wrap step is then left out.
    if (!self || state_ != PlayState::Playing) return;
    switch (wrap_) {
        case DirectorWrapMode::Hold:
            time_ = length;
            cursor_ = length;
            break;
        case DirectorWrapMode::Loop:
            // Subtracting a zero length would never bring the time below it, so the loop further
            // down would not end.
            if (length <= 0.0) {
                time_ = 0.0;
                cursor_ = 0.0;
                break;
            }
            // With length 4, time 3.9 and a step of 0.3, the time becomes 4.2, then 0.2 with one
            // loop counted; a long step can count several.
            while (time_ >= length) {
                time_ -= length;
                ++loops_;
            }
            // The new lap starts just before 0, so markers at 0 fire again.
            cursor_ = kBeforeStart;
            FireMarkers(cursor_, time_);
            cursor_ = time_;
            break;
        case DirectorWrapMode::None:
            Stop();
            break;
    }
}

void PlayableDirector::StepAll() {
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    for (const auto& d : Directors().Handles()) {
        // Ticking an earlier director can destroy or disable a later one, so each is checked just
        // before its turn.
        if (!d || !d->slot_.in()) continue;
        switch (d->updateMode_) {
            case DirectorUpdateMode::Manual:
                break;
            case DirectorUpdateMode::UnscaledGameTime:
            case DirectorUpdateMode::DSPClock:
                d->Tick(unscaled);
                break;
            case DirectorUpdateMode::GameTime:
                d->Tick(scaled);
                break;
        }
    }
}

void PlayableDirector::OnEnable() {
    if (!PlayerLoop::HasSystem(kTimelineSystemId)) {
        PlayerLoop::AddSystem(
            LoopPhase::Animation, kTimelineSystemId, [] { StepAll(); }, 10);
    }
    Directors().Add(this, slot_);
    if (playOnAwake_ && asset_) Play();
}

void PlayableDirector::OnDisable() {
    Directors().Remove(slot_, [](PlayableDirector& d) -> EnabledSlot& { return d.slot_; });
    // A disabled director stops where it is, quietly.
    ReleaseCameraTracks();
    // Stop is not used because it would raise `stopped`. Clearing `started_` makes the next Play
    // begin a new run with the loop count at 0.
    state_ = PlayState::Paused;
    started_ = false;
    time_ = 0.0;
    cursor_ = 0.0;
}

}  // namespace engine
