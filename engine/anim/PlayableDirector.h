#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/CameraBrain.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

// What a timeline does past its end: hold the last frame (and keep playing), loop, or stop.
// The numbers are the original engine's.
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
enum class DirectorUpdateMode { DSPClock = 0, GameTime = 1, UnscaledGameTime = 2, Manual = 3 };
enum class PlayState { Paused = 0, Playing = 1 };

// Plays a TimelineAsset. Time advances in the animation phase (game time by default); signal
// markers fire once each time the time passes theirs (again on every loop). With wrap mode
// None the director stops at the end: time goes back to 0 and `stopped` is raised.
// Camera tracks (kind "Camera") show each clip's virtual camera on their brain for the clip's
// time range (held at the end with wrap mode Hold) and release it afterwards, when the
// director stops or is switched off; the brain blends between shots with its default blend.
// Where two clips of a track overlap, the one that starts later is shown.
class PlayableDirector : public Behaviour {
public:
    PlayableDirector() = default;
    // A copy has the same timeline, settings and bindings (remapped into a cloned tree), no
    // listeners, and starts from the beginning.
    PlayableDirector(const PlayableDirector& other);
    Component* CloneInto(GameObject& target) const override;
    void RemapReferences(const CloneMap& map) override;

    const std::shared_ptr<TimelineAsset>& playableAsset() const { return asset_; }
    void SetPlayableAsset(std::shared_ptr<TimelineAsset> asset);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
    DirectorWrapMode extrapolationMode() const { return wrap_; }
    void SetExtrapolationMode(DirectorWrapMode m) { wrap_ = m; }
    DirectorUpdateMode timeUpdateMode() const { return updateMode_; }
    void SetTimeUpdateMode(DirectorUpdateMode m) { updateMode_ = m; }

    double time() const { return time_; }
    // Jumps without firing the markers passed over.
    void SetTime(double seconds);
    double duration() const { return asset_ ? asset_->Length() : 0.0; }
    PlayState state() const { return state_; }
    // Times the timeline has wrapped round since it was last played from the start.
    int loopCount() const { return loops_; }

    void Play();
    void Play(std::shared_ptr<TimelineAsset> asset);
    void Pause();
    void Resume();
    // Back to time 0, paused; raises `stopped` when it was playing or paused mid-way.
    void Stop();
    // Shows the current time without advancing (no markers fire).
    void Evaluate();

    // The object a track acts on (by track); signals of an unbound track go to this object.
    void SetGenericBinding(const TimelineAsset::Track* track, Object* target);
    Object* GetGenericBinding(const TimelineAsset::Track* track) const;
    // Objects that clips name (the virtual cameras of camera clips).
    void SetReferenceValue(const std::string& name, Object* value);
    Object* GetReferenceValue(std::string_view name) const;
    // Seconds into a clip of a track (negative before it, past its duration after it), or
    // NaN when there is no such clip.
    double ClipTime(std::string_view trackName, int clipIndex) const;
    bool IsClipActive(std::string_view trackName, int clipIndex) const;

    Event<PlayableDirector&> played;
    Event<PlayableDirector&> paused;
    Event<PlayableDirector&> stopped;

    // Advances by `deltaTime` seconds (the frame loop calls it; Manual mode waits for this).
    void Tick(double deltaTime);
    static void StepAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The shot a camera track is showing.
    struct CameraShot {
        int clip = -1;
        Ref<CameraBrain> brain;
        int overrideId = -1;
    };
    void FireMarkers(double from, double to);
    void Advance(double deltaTime);
    bool ClipLive(const TimelineAsset::Clip& clip) const;
    void UpdateCameraTracks();
    void ReleaseShot(CameraShot& shot);
    void ReleaseCameraTracks();
    CameraBrain* BrainFor(const TimelineAsset::Track& track) const;
    VirtualCamera* CameraFor(const TimelineAsset::Clip& clip) const;

    std::shared_ptr<TimelineAsset> asset_;
    std::map<std::string, Ref<Object>, std::less<>> bindings_;
    std::map<std::string, Ref<Object>, std::less<>> references_;
    std::map<std::string, CameraShot, std::less<>> shots_;  // by camera track name
    double time_ = 0.0;
    double cursor_ = 0.0;  // markers up to here have fired
    int loops_ = 0;
    PlayState state_ = PlayState::Paused;
    DirectorWrapMode wrap_ = DirectorWrapMode::None;
    DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
    bool playOnAwake_ = true;
    bool started_ = false;  // playing or paused away from the start
    EnabledSlot slot_;
};

}  // namespace engine
