/*
 * Implements the enabled switch of a behaviour and passes its timed work on. Routines go to
 * RoutineScheduler and delayed calls to DelayedCalls, each with this behaviour as the owner. The
 * base frame hooks run just for types that do not override them, and take the behaviour off the
 * matching list in World.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/detail/World.h"

namespace engine {

Behaviour::Behaviour() {
    isBehaviour_ = true;
}

// Copies the enabled switch but not the started, pending or hook bits. Those take their defaults,
// so a copy has its own Start ahead and all three frame hooks set, even if the source had dropped
// some.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again stops here, before RefreshEnabled.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshEnabled();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && !IsDestroyed();
}

// The base frame hooks take the behaviour off their list: a type that does not override a
// hook costs nothing per frame after its first one.
void Behaviour::FixedUpdate() {
    // Clears this hook's bit and leaves the other two. The second argument of DropHook picks the
    // list: 0 fixed update, 1 update, 2 late update.
    hooks_ &= static_cast<std::uint8_t>(~kFixedUpdate);
    detail::World::Get().DropHook(this, 0);
}
void Behaviour::Update() {
    hooks_ &= static_cast<std::uint8_t>(~kUpdate);
    detail::World::Get().DropHook(this, 1);
}
void Behaviour::LateUpdate() {
    hooks_ &= static_cast<std::uint8_t>(~kLateUpdate);
    detail::World::Get().DropHook(this, 2);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return RoutineScheduler::Start(*this, std::string(), std::move(routine));
}

Coroutine Behaviour::StartCoroutine(std::string name, Routine routine) {
    return RoutineScheduler::Start(*this, std::move(name), std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    RoutineScheduler::Stop(routine);
}

void Behaviour::StopCoroutine(std::string_view name) {
    RoutineScheduler::StopByName(*this, name);
}

void Behaviour::StopAllCoroutines() {
    RoutineScheduler::StopAll(*this);
}

void Behaviour::Invoke(std::string_view name, float delaySeconds) {
    DelayedCalls::Invoke(*this, name, delaySeconds, -1.0f);
}

void Behaviour::InvokeRepeating(std::string_view name, float delaySeconds, float periodSeconds) {
    // Written as a negated comparison so that NaN is refused too. A refused call is logged and
    // schedules nothing.
    if (!(periodSeconds > 0.00001f)) {
        Log::Error("InvokeRepeating of '" + std::string(name) +
                   "': the repeat period must be above 0.00001 s");
        return;
    }
    DelayedCalls::Invoke(*this, name, delaySeconds, periodSeconds);
}

void Behaviour::CancelInvoke(std::string_view name) {
    DelayedCalls::Cancel(*this, name);
}
void Behaviour::CancelInvoke() {
    DelayedCalls::CancelAll(*this);
}
bool Behaviour::IsInvoking(std::string_view name) const {
    return DelayedCalls::IsInvoking(*this, name);
}
bool Behaviour::IsInvoking() const {
    return DelayedCalls::IsInvoking(*this);
}

}  // namespace engine
