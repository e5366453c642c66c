#pragma once

#include <map>
#include <memory>
#include <string>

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
    void Evaluate() {}

    // The object a track acts on (by track); signals of an unbound track go to this object.
    void SetGenericBinding(const TimelineAsset::Track* track, Object* target);
    Object* GetGenericBinding(const TimelineAsset::Track* track) const;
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
    void FireMarkers(double from, double to);

    std::shared_ptr<TimelineAsset> asset_;
    std::map<std::string, Ref<Object>, std::less<>> bindings_;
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
