#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
// What happens when the system has stopped and its last particle has died.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

// A particle emitter. Each particle has a lifetime and the count follows the emission rate and
// bursts; the window draws them as small quads leaving the system's place (GetParticles). The
// system runs in the render phase on game time (real time with main().useUnscaledTime), scaled by
// main().simulationSpeed.
//
// States: playing (isPlaying), paused (isPaused), stopped (isStopped). After Stop with
// StopEmitting the particles live on (IsAlive stays true) until they die. When a system that
// was playing has stopped and has no particles left, its stop action runs; Callback calls the
// operation "OnParticleSystemStopped" on the components of its object (calls by name).
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;  // seconds of one cycle
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;  // seconds
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::White();
        int maxParticles = 1000;
        bool playOnAwake = true;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 0;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        std::vector<Burst> bursts;
    };

    ParticleSystem();
    // A copy has the same modules and starts stopped, without particles.
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;
    Component* CloneInto(GameObject& target) const override;

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Runs `seconds` at once and leaves the system paused (from the start when `restart`).
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    // Adds `count` particles now.
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    // Playing or with live particles (children too when asked).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // One live particle as it is drawn: its place in the world and how far through its life
    // it is (0 new, 1 dying).
    struct ParticleView {
        Vector3 position;
        float age = 0.0f;
    };
    // The live particles, oldest first: each leaves the system's place at the start speed in
    // its own direction within a cone about the system's up axis, slowing as it goes.
    void GetParticles(std::vector<ParticleView>& out) const;
    // The enabled systems.
    static const std::vector<ParticleSystem*>& All();

    // One step of `dt` seconds (the render phase calls it for every enabled system).
    void Step(float dt);
    static void StepAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForTree(bool withChildren, F&& fn);
    void Spawn(int count);
    void Finish();
    void Leave();

    MainModule main_;
    EmissionModule emission_;
    struct Particle {
        float life;          // seconds left
        std::uint32_t seed;  // picks its direction
        // The cosines and sines of its way round and its lean from up, worked out from the
        // seed when it is emitted (every frame draws every particle).
        float cosRound = 1.0f;
        float sinRound = 0.0f;
        float cosLean = 1.0f;
        float sinLean = 0.0f;
        // e^(-2 age): how much of its run is still ahead, carried from step to step so that
        // drawing it takes no exponential.
        float ahead = 1.0f;
    };
    static Particle Emitted(float life, std::uint32_t seed);
    std::vector<Particle> particles_;
    std::uint32_t spawned_ = 0;
    State state_ = State::Stopped;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool emitting_ = false;
    bool stopPending_ =
        false;  // stopped after playing; the stop action waits for the last particle
    EnabledSlot registryIndex_;
};

}  // namespace engine
