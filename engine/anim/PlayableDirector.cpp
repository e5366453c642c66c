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
constexpr const char* kSystemId = "engine.timeline";
constexpr double kBeforeStart = -1e-9;

EnabledList<PlayableDirector>& Directors() {
    static EnabledList<PlayableDirector> list;
    return list;
}
}  // namespace

PlayableDirector::PlayableDirector(const PlayableDirector& o)
    : Behaviour(o),
      asset_(o.asset_),
      bindings_(o.bindings_),
      wrap_(o.wrap_),
      updateMode_(o.updateMode_),
      playOnAwake_(o.playOnAwake_) {}

Component* PlayableDirector::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

void PlayableDirector::RemapReferences(const CloneMap& map) {
    for (auto& [track, target] : bindings_) target = map.Remap(target);
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<TimelineAsset> asset) {
    asset_ = std::move(asset);
}

void PlayableDirector::SetTime(double seconds) {
    time_ = seconds < 0.0 ? 0.0 : seconds;
    cursor_ = time_;
}

void PlayableDirector::Play() {
    if (!asset_) {
        Log::Warning("PlayableDirector: nothing to play on " + gameObject()->name());
        return;
    }
    if (state_ == PlayState::Playing) return;
    if (!started_) {
        loops_ = 0;
        cursor_ = time_ > 0.0 ? time_ : kBeforeStart;
    }
    state_ = PlayState::Playing;
    started_ = true;
    played.Invoke(*this);
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
    if (asset != asset_) {
        Stop();
        asset_ = std::move(asset);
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
    const bool wasStarted = started_;
    state_ = PlayState::Paused;
    started_ = false;
    time_ = 0.0;
    cursor_ = 0.0;
    if (wasStarted) stopped.Invoke(*this);
}

void PlayableDirector::SetGenericBinding(const TimelineAsset::Track* track, Object* target) {
    if (!track) return;
    bindings_[track->name] = Ref<Object>(target);
}

Object* PlayableDirector::GetGenericBinding(const TimelineAsset::Track* track) const {
    if (!track) return nullptr;
    auto it = bindings_.find(track->name);
    return it == bindings_.end() ? nullptr : it->second.Get();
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
        if (Object* bound = GetGenericBinding(&track)) {
            if (auto* go = dynamic_cast<GameObject*>(bound)) {
                target = go;
            } else if (auto* c = dynamic_cast<Component*>(bound)) {
                target = c->gameObject();
            }
        }
        for (const TimelineAsset::Marker& m : track.markers) {
            if (m.time <= from || m.time > to) continue;
            const Ref<GameObject> targetRef(target);
            if (!targetRef) break;
            detail::CallOnComponents(*target, m.operation, detail::ArgumentOf(m));
            if (!self) return;
        }
    }
}

void PlayableDirector::Tick(double dt) {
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
    if (!self || state_ != PlayState::Playing) return;
    switch (wrap_) {
        case DirectorWrapMode::Hold:
            time_ = length;
            cursor_ = length;
            break;
        case DirectorWrapMode::Loop:
            if (length <= 0.0) {
                time_ = 0.0;
                cursor_ = 0.0;
                break;
            }
            while (time_ >= length) {
                time_ -= length;
                ++loops_;
            }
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
    if (!PlayerLoop::HasSystem(kSystemId)) {
        PlayerLoop::AddSystem(
            LoopPhase::Animation, kSystemId, [] { StepAll(); }, 10);
    }
    Directors().Add(this, slot_);
    if (playOnAwake_ && asset_) Play();
}

void PlayableDirector::OnDisable() {
    Directors().Remove(slot_, [](PlayableDirector& d) -> EnabledSlot& { return d.slot_; });
    // A disabled director stops where it is, quietly.
    state_ = PlayState::Paused;
    started_ = false;
    time_ = 0.0;
    cursor_ = 0.0;
}

}  // namespace engine
