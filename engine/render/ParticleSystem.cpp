/*
 * Runs particle emitters: enabled systems sit in a shared registry, and StepAll steps each of them
 * on scaled or unscaled time. Step ages and drops particles, then moves the cycle clock and spawns
 * from the rate and the bursts, and calls Finish once emission has ended and the last particle is
 * gone. Play, Pause, Stop and Simulate set the state that Step reads; Stop leaves the stop action
 * to a later Step through stopPending_. Particles store no position, so GetParticles works their
 * places out from the current transform and live particles move with their object.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EnabledList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Rendering.h"

namespace engine {

namespace {
EnabledList<ParticleSystem>& ParticleRegistry() {
    static EnabledList<ParticleSystem> systems;
    return systems;
}
// Simulate moves in steps no longer than this. Step spawns particles with their full life, so one
// long step would give all its particles the same age; short ones spread the ages.
constexpr float kSimulateStep = 1.0f / 30.0f;
}  // namespace

ParticleSystem::ParticleSystem() = default;

// The registry slot stays at its default along with the clock and the particles; a copied slot
// would claim the other system's place in the registry.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), main_(other.main_), emission_(other.emission_) {}

Component* ParticleSystem::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

ParticleSystem::~ParticleSystem() {
    Leave();
}

void ParticleSystem::Leave() {
    ParticleRegistry().Remove(registryIndex_,
                              [](ParticleSystem& p) -> EnabledSlot& { return p.registryIndex_; });
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>()) fn(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        // Resuming keeps the clock, the delay and emitting_, so a system paused while its last
        // particles were dying out goes on dying out and does not emit again.
        if (ps.state_ == State::Paused) {
            ps.state_ = State::Playing;
            return;
        }
        if (ps.state_ == State::Playing) return;
        // Particles left from an earlier run stay, and clearing stopPending_ cancels a stop action
        // still waiting for them.
        ps.state_ = State::Playing;
        ps.emitting_ = true;
        ps.stopPending_ = false;
        ps.time_ = 0.0f;
        ps.emitCarry_ = 0.0f;
        ps.delayLeft_ = ps.main_.startDelay;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        // A stopped system with live particles can be paused too, which freezes them; an idle one
        // stays stopped.
        if (ps.state_ == State::Playing || ps.particleCount() > 0) ps.state_ = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& ps) {
        // Read before the state and the particles change: stopping an idle system must not queue a
        // stop action.
        const bool wasRunning = ps.state_ != State::Stopped || ps.particleCount() > 0;
        ps.state_ = State::Stopped;
        ps.emitting_ = false;
        ps.time_ = 0.0f;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
        if (wasRunning) ps.stopPending_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForTree(withChildren, [seconds, restart](ParticleSystem& ps) {
        if (restart) {
            ps.particles_.clear();
            // Play merely resumes a paused system and ignores a playing one, so a full restart has
            // to begin from Stopped.
            ps.state_ = State::Stopped;
            ps.Play(false);
        } else if (ps.state_ != State::Playing) {
            ps.state_ = State::Playing;
            ps.emitting_ = true;
        }
        float left = std::max(0.0f, seconds);
        int guard = 0;
        // The guard ends the loop after 100000 steps, about 3333 simulated seconds.
        while (left > 0.0f && guard++ < 100000) {
            const float dt = std::min(left, kSimulateStep);
            // Step multiplies by simulationSpeed, so dividing here makes `seconds` simulated time:
            // at speed 2, a dt of 1/30 goes in as 1/60 and comes out as 1/30.
            ps.Step(dt / std::max(ps.main_.simulationSpeed, 1e-6f));
            left -= dt;
        }
        // A system that ran out during the loop was set to Stopped by Finish and keeps that state.
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // A paused system without particles does not count as alive.
    if (state_ == State::Playing || !particles_.empty()) return true;
    if (!withChildren) return false;
    for (const ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>()) {
        if (ps->state_ == State::Playing || !ps->particles_.empty()) return true;
    }
    return false;
}

void ParticleSystem::Spawn(int count) {
    // What does not fit is dropped, not owed: with a limit of 1000 and 990 alive, a burst of 30
    // adds 10. The max covers a limit lowered below the live count.
    const int room = std::max(0, main_.maxParticles - particleCount());
    const int n = std::min(count, room);
    for (int i = 0; i < n; ++i) particles_.push_back(Emitted(main_.startLifetime, spawned_++));
}

void ParticleSystem::Step(float dt) {
    if (state_ == State::Paused || dt <= 0.0f) return;
    dt *= main_.simulationSpeed;
    if (dt <= 0.0f) return;
    // Age and drop particles.
    const float slowing = std::exp(-2.0f * dt);
    for (Particle& p : particles_) {
        p.life -= dt;
        // The factors multiply up to e^(-2 age) however time is cut: two steps of 0.25 s give
        // e^-0.5 twice, the same e^-1 as one step of 0.5 s.
        p.ahead *= slowing;
    }
    // remove_if keeps the order of the survivors, which GetParticles relies on to list the oldest
    // first.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.life <= 0.0f; }),
                     particles_.end());

    // Emission follows ageing, so particles born in this step lose no life until the next one.
    if (state_ == State::Playing && emitting_) {
        float run = dt;
        if (delayLeft_ > 0.0f) {
            delayLeft_ -= dt;
            // The part of the step beyond the delay still emits: with 0.04 s of delay left and a
            // dt of 0.1, run is 0.06.
            run = delayLeft_ < 0.0f ? -delayLeft_ : 0.0f;
            if (delayLeft_ < 0.0f) delayLeft_ = 0.0f;
        }
        // Each pass stops at the end of the cycle. With a duration of 5, time_ at 4.9 and 0.3 to
        // run, a looping system does 0.1, wraps to 0 and then does 0.2.
        while (run > 0.0f && emitting_) {
            const float left = main_.duration - time_;
            const float step = std::min(run, std::max(left, 0.0f));
            const float from = time_;
            time_ += step;
            run -= step;
            if (emission_.enabled) {
                // The fraction is carried over, so low rates still emit: 10 per second over 0.25 s
                // makes 2.5, which spawns 2 and keeps 0.5.
                emitCarry_ += emission_.rateOverTime * step;
                const int whole = static_cast<int>(emitCarry_);
                emitCarry_ -= static_cast<float>(whole);
                Spawn(whole);
                for (const Burst& b : emission_.bursts) {
                    // The window leaves out its start and includes its end, so a burst on a step
                    // boundary fires once. A burst at time 0 needs the extra test, as no window
                    // ends there before it.
                    if ((b.time > from || (from == 0.0f && b.time == 0.0f)) && b.time <= time_) {
                        Spawn(b.count);
                    }
                }
            }
            if (time_ >= main_.duration) {
                // A duration of zero stops emission even when looping, since wrapping would never
                // use up `run`.
                if (main_.loop && main_.duration > 0.0f) {
                    time_ = 0.0f;
                    if (run <= 0.0f) break;
                } else {
                    emitting_ = false;
                }
            }
            if (step <= 0.0f && run > 0.0f && !main_.loop) break;
        }
        if (!emitting_) stopPending_ = true;
    }
    // Stopped systems get here too, which is how the action queued by Stop runs after the last
    // particle dies.
    if (!emitting_ && particles_.empty() && stopPending_) Finish();
}

void ParticleSystem::Finish() {
    // The state is settled before the action, so a handler that calls Play finds a stopped system
    // and its new run is not overwritten.
    stopPending_ = false;
    state_ = State::Stopped;
    time_ = 0.0f;
    switch (main_.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Object::Destroy(gameObject());
            break;
        case ParticleSystemStopAction::Callback:
            gameObject()->SendMessage("OnParticleSystemStopped");
            break;
    }
}

const std::vector<ParticleSystem*>& ParticleSystem::All() {
    return ParticleRegistry().items();
}

// The same seed gives the same direction. Without the added constant, seed 0 would stay 0 through
// the mixing steps.
ParticleSystem::Particle ParticleSystem::Emitted(float life, std::uint32_t seed) {
    // Two fractions from the seed (an integer hash): the way round and the lean from up.
    std::uint32_t h = seed * 2654435761u + 0x9E3779B9u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    const float round = static_cast<float>(h & 0xFFFFu) / 65535.0f;
    const float lean = static_cast<float>((h >> 16) & 0xFFFFu) / 65535.0f;
    const float a = 6.2831853f * round;
    const float tilt = 1.0f * lean;  // up to about 57 degrees from up
    return {life, seed, std::cos(a), std::sin(a), std::cos(tilt), std::sin(tilt)};
}

void ParticleSystem::GetParticles(std::vector<ParticleView>& out) const {
    out.clear();
    if (particles_.empty()) return;
    const Transform* t = transform();
    const Vector3 origin = t->position();
    const Vector3 up = t->up();
    const Vector3 right = t->right();
    const Vector3 forward = t->forward();
    const float lifetime = std::max(main_.startLifetime, 1e-3f);
    out.reserve(particles_.size());
    for (const Particle& p : particles_) {
        const Vector3 dir =
            up * p.cosLean + (right * p.cosRound + forward * p.sinRound) * p.sinLean;
        // startLifetime may have changed since the particle was emitted: lowered to 2 with 4 s of
        // life left, the difference is -2 and the age clamps to 0.
        const float age = std::clamp(lifetime - p.life, 0.0f, lifetime);
        // Slowing as it goes: it comes to rest half a second's run from where it left.
        const float run = main_.startSpeed * 0.5f * (1.0f - p.ahead);
        out.push_back({origin + dir * run, age / lifetime});
    }
}

void ParticleSystem::StepAll() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Stop actions may disable or destroy systems.
    for (const Ref<ParticleSystem>& ps : ParticleRegistry().Handles()) {
        if (ps && ps->registryIndex_.in()) {
            ps->Step(ps->main_.useUnscaledTime ? unscaled : scaled);
        }
    }
}

void ParticleSystem::OnEnable() {
    Rendering::Install();
    ParticleRegistry().Add(this, registryIndex_);
    // Runs on every enable, and OnDisable has reset the state, so the system starts from the
    // beginning each time.
    if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Leave();
    // A disabled system stops at once, without its stop action.
    particles_.clear();
    state_ = State::Stopped;
    emitting_ = false;
    stopPending_ = false;
    time_ = 0.0f;
}

}  // namespace engine
