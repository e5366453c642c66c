/*
 * Runs an AnimatorController's layers as state machines on a game object, with parameters,
 * transitions, animation events and state behaviours. Enabled animators sit in one shared list,
 * which a single player-loop system walks in the animation phase, calling Update on them. For each
 * layer Update first settles a pending Play() or the default state, then advances the current
 * state and any blend target, and last looks for a new transition. The controller is only read
 * here; parameter values, times and behaviour objects belong to the animator. Callbacks may
 * disable or destroy the animator, so Update checks for that between its steps.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/detail/Calls.h"
#include "engine/core/EnabledList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr const char* kSystemId = "engine.anim";

// A function-local static is built on first use, so the list does not depend on the order in which
// files are initialised.
EnabledList<Animator>& Animators() {
    static EnabledList<Animator> list;
    return list;
}

using Type = AnimatorControllerParameterType;

const char* TypeName(Type t) {
    switch (t) {
        case Type::Float:
            return "Float";
        case Type::Int:
            return "Int";
        case Type::Bool:
            return "Bool";
        case Type::Trigger:
            return "Trigger";
    }
    // Reached only by a value outside the enum; the result is used just for warning texts.
    return "?";
}

}  // namespace

Animator::Animator() = default;

// Copies the settings and the controller, not the playback. Parameters start at their defaults,
// layers have no state yet, and behaviours are created anew, so those added with AddStateBehaviour
// are not carried over. The copy enters the update list only when it is enabled.
Animator::Animator(const Animator& other)
    : Behaviour(other), speed_(other.speed_), updateMode_(other.updateMode_) {
    SetRuntimeAnimatorController(other.controller_);
}

Component* Animator::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

// Takes an animator that is still listed out of the shared list, so that StepAll does not meet a
// dead object.
Animator::~Animator() {
    if (slot_.in()) OnDisable();
}

// 32-bit FNV-1a over the bytes of the name. The cast to an unsigned byte keeps characters above
// 127 from being sign-extended, which would change the hash. The result may be negative: "a" gives
// 0xE40C292C, which is -468965076 as an int.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Starts from scratch: old values, states and behaviours are dropped without OnStateExit, and a
// null controller leaves the animator empty. The layer and behaviour arrays take the controller's
// shape here and are later indexed with its layer and state numbers, so the controller must not
// gain or lose any while in use.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    params_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters) {
        Value v{p.type};
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // Only a Bool takes its default from the controller; a Trigger starts unset even if
        // defaultBool is true.
        v.b = p.type == Type::Bool && p.defaultBool;
        params_[p.name] = v;
    }
    layers_.resize(controller_->layers.size());
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const auto& states = controller_->layers[l].states;
        layers_[l].behaviours.resize(states.size());
        for (std::size_t s = 0; s < states.size(); ++s) {
            for (const std::string& name : states[s].behaviours) {
                // Every animator gets its own behaviour objects, so these can keep data for one
                // game object. An unknown class name is logged and skipped, and the rest of the
                // state still loads.
                auto b = StateMachineBehaviour::Create(name);
                if (!b) {
                    Log::Warning("Animator: no state behaviour class \"" + name + "\"");
                    continue;
                }
                layers_[l].behaviours[s].push_back(std::move(b));
            }
        }
    }
}

Animator::Value* Animator::Find(std::string_view name, Type type) {
    // Casting const away is valid because this overload runs on a non-const animator, whose values
    // are not const themselves.
    return const_cast<Value*>(std::as_const(*this).Find(name, type));
}

const Animator::Value* Animator::Find(std::string_view name, Type type) const {
    auto it = params_.find(name);
    if (it == params_.end()) {
        Log::Warning("Animator: parameter '" + std::string(name) + "' does not exist.");
        return nullptr;
    }
    // Bools and triggers share the field `b`, so this check is what stops SetBool from firing a
    // trigger. A mismatch counts as not found: setters do nothing and getters return false or
    // zero.
    if (it->second.type != type) {
        Log::Warning("Animator: parameter '" + std::string(name) + "' is not a " + TypeName(type) +
                     ".");
        return nullptr;
    }
    return &it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Find(name, Type::Bool)) v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(name, Type::Bool);
    return v && v->b;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Find(name, Type::Float)) v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(name, Type::Float);
    return v ? v->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Find(name, Type::Int)) v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Value* v = Find(name, Type::Int);
    return v ? v->i : 0;
}
// A trigger stays set across frames until a transition that names it is taken, it is reset, or the
// animator is disabled.
void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Find(name, Type::Trigger)) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Find(name, Type::Trigger)) v->b = false;
}
bool Animator::HasParameter(std::string_view name) const {
    return params_.contains(name);
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    return controller_ && controller_->FindState(layer, stateName) >= 0;
}

// Only notes the request; the switch happens in the next Update, and of several calls before that
// the last one wins for a layer. A negative `layer` addresses every layer that has the state. The
// start is a fraction of the length: 0.5 in a state of 2 seconds starts at 1 second, and zero or
// less starts at the beginning.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    bool found = false;
    for (int l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const int s = controller_->FindState(l, stateName);
        if (s < 0) continue;
        found = true;
        const float length = controller_->layers[static_cast<std::size_t>(l)]
                                 .states[static_cast<std::size_t>(s)]
                                 .length;
        auto& ls = layers_[static_cast<std::size_t>(l)];
        ls.pending = s;
        ls.pendingTime = normalizedTime > 0.0f ? normalizedTime * length : 0.0f;
    }
    if (!found) Log::Warning("Animator.Play: state '" + std::string(stateName) + "' not found");
}

AnimatorStateInfo Animator::InfoFor(int layer, int state, float time) const {
    AnimatorStateInfo info;
    if (!controller_ || state < 0) return info;
    const auto& L = controller_->layers[static_cast<std::size_t>(layer)];
    const auto& S = L.states[static_cast<std::size_t>(state)];
    info.name = S.name;
    info.layerName = L.name;
    info.tag = S.tag;
    info.length = S.length;
    info.speed = S.speed;
    info.loop = S.loop;
    // Counts passes as well as progress: 3 seconds into a looping state of 2 seconds gives 1.5. A
    // state without length reads 0 until time has passed, then 1.
    info.normalizedTime = S.length > 0.0f ? time / S.length : (time > 0.0f ? 1.0f : 0.0f);
    info.shortNameHash = StringToHash(S.name);
    info.fullPathHash = StringToHash(L.name + "." + S.name);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const auto& ls = layers_[static_cast<std::size_t>(layer)];
    int state = ls.current.state;
    if (state < 0 && controller_) {
        // Before the first update: the default state at its start.
        const auto& L = controller_->layers[static_cast<std::size_t>(layer)];
        state = L.defaultState.empty() ? (L.states.empty() ? -1 : 0)
                                       : controller_->FindState(layer, L.defaultState);
    }
    return InfoFor(layer, state, ls.current.state >= 0 ? ls.current.time : 0.0f);
}

// Gives an empty info outside a blend, since `next` is filled only while one runs.
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const Playing& next = layers_[static_cast<std::size_t>(layer)].next;
    return next.state < 0 ? AnimatorStateInfo{} : InfoFor(layer, next.state, next.time);
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return layers_[static_cast<std::size_t>(layer)].next.state >= 0;
}

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return controller_->layers[static_cast<std::size_t>(layer)].name;
}

// Adds to this animator alone, until its controller is set again. If the state is already playing,
// the behaviour gets no OnStateEnter for it and begins with the next update.
void Animator::AddStateBehaviour(std::string_view stateName,
                                 std::shared_ptr<StateMachineBehaviour> b, int layer) {
    if (!controller_ || !b) return;
    const int s = controller_->FindState(layer, stateName);
    if (s < 0) {
        Log::Warning("Animator: no state '" + std::string(stateName) + "' for a behaviour");
        return;
    }
    layers_[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(s)].push_back(
        std::move(b));
}

void Animator::Enter(int layer, Playing& slot, int state, float time) {
    slot.state = state;
    slot.time = time;
    // Events at the entry time itself fire on entering.
    slot.eventCursor = time - 1e-6f;
    const AnimatorStateInfo info = InfoFor(layer, state, time);
    // Iterates over a copy, which also keeps the behaviours alive, so a callback may add
    // behaviours or replace the controller without breaking the loop.
    const auto list =
        layers_[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(state)];
    for (const auto& b : list) b->OnStateEnter(*this, info, layer);
}

void Animator::Exit(int layer, const Playing& slot) {
    // An empty slot has nothing to leave. Update relies on this when it exits both slots without
    // checking them.
    if (slot.state < 0) return;
    const AnimatorStateInfo info = InfoFor(layer, slot.state, slot.time);
    const auto list =
        layers_[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(slot.state)];
    for (const auto& b : list) b->OnStateExit(*this, info, layer);
}

// Moves one slot forward, fires the events passed and then updates the behaviours. On false the
// animator is destroyed or no longer active, and the caller must return without touching its
// members.
bool Animator::Advance(int layer, Playing& slot, float step) {
    const Ref<Animator> self(this);
    const float from = slot.eventCursor;
    slot.time += step;
    // Enter puts the cursor just before the start time, so the second test lets events at the
    // start fire even on a frame with a zero step.
    if (step > 0.0f || from < slot.time) {
        // The cursor moves before the events fire, because a handler may destroy this animator and
        // the slot with it.
        slot.eventCursor = slot.time;
        FireEvents(layer, slot, from, slot.time);
        if (!self || !isActiveAndEnabled()) return false;
    }
    const AnimatorStateInfo info = InfoFor(layer, slot.state, slot.time);
    const auto list =
        layers_[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(slot.state)];
    for (const auto& b : list) b->OnStateUpdate(*this, info, layer);
    return self && isActiveAndEnabled();
}

// Fires what lies after `from` and up to and including `to`, so an event on the border of two
// frames fires once. In a loop of 1 second, a step from 0.9 to 2.3 covers passes 0 to 2 and fires
// an event at 0.25 twice, at 1.25 and 2.25. Such a long step finishes all passes of one event
// before it turns to the next event.
void Animator::FireEvents(int layer, const Playing& slot, float from, float to) {
    const auto& S = controller_->layers[static_cast<std::size_t>(layer)]
                        .states[static_cast<std::size_t>(slot.state)];
    if (S.events.empty() || to <= from) return;
    const Ref<Animator> self(this);
    for (const auto& e : S.events) {
        // Each pass of a looping state fires the event again.
        const int firstLoop =
            (S.loop && S.length > 0.0f) ? static_cast<int>(std::floor(from / S.length)) : 0;
        const int lastLoop =
            (S.loop && S.length > 0.0f) ? static_cast<int>(std::floor(to / S.length)) : 0;
        for (int k = firstLoop; k <= lastLoop; ++k) {
            const float at = e.time + static_cast<float>(k) * S.length;
            if (at <= from || at > to) continue;
            const int received =
                detail::CallOnComponents(*gameObject(), e.functionName, detail::ArgumentOf(e));
            if (received == 0) {
                Log::Warning("Animator: the animation event '" + e.functionName + "' on " +
                             gameObject()->name() + " has no receiver");
            }
            if (!self || !isActiveAndEnabled()) return;
        }
    }
}

void Animator::FinishTransition(int layer) {
    auto& ls = layers_[static_cast<std::size_t>(layer)];
    // The slots are switched before Exit, so a behaviour being left already sees the target as
    // current and no transition running. The target keeps the time it gained during the blend, and
    // its OnStateEnter came when the blend began.
    const Playing source = ls.current;
    ls.current = ls.next;
    ls.next = Playing{};
    ls.transitionElapsed = 0.0f;
    ls.transitionDuration = 0.0f;
    Exit(layer, source);
}

// All conditions must hold. An unknown parameter fails the transition, and an empty list passes.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        auto it = params_.find(c.parameter);
        if (it == params_.end()) return false;
        const Value& v = it->second;
        const float number = v.type == Type::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Equality is for Int parameters only, against the threshold cut to a whole
                // number, so 2.7 compares as 2. For other types both Equals and NotEqual fail.
                ok = v.type == Type::Int && v.i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v.type == Type::Int && v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Consume(const AnimatorController::Transition& t) {
    for (const auto& c : t.conditions) {
        auto it = params_.find(c.parameter);
        if (it != params_.end() && it->second.type == Type::Trigger) it->second.b = false;
    }
}

bool Animator::TryTransitions(int layer) {
    auto& ls = layers_[static_cast<std::size_t>(layer)];
    const auto& L = controller_->layers[static_cast<std::size_t>(layer)];
    const auto& S = L.states[static_cast<std::size_t>(ls.current.state)];
    // Keeps growing past 1 in a loop, so an exit time of 0.9 stays met after the first pass. A
    // state without length counts as finished at once.
    const float normalized = S.length > 0.0f ? ls.current.time / S.length : 1.0f;
    const auto pick = [&](const AnimatorController::Transition& t, bool fromAny) {
        if (fromAny && t.conditions.empty()) return false;  // would fire every frame
        if (t.hasExitTime && normalized < t.exitTime) return false;
        if (!t.hasExitTime && t.conditions.empty()) return false;
        if (!ConditionsHold(t)) return false;
        const int target = controller_->FindState(layer, t.to);
        if (target < 0) return false;
        // Triggers are used up only when the transition is sure to be taken; a candidate rejected
        // above leaves them set for the ones after it.
        Consume(t);
        if (t.duration <= 0.0f) {
            // An instant change exits before it enters and reuses the current slot. The target
            // starts at 0 and first advances on the next update.
            Exit(layer, ls.current);
            Enter(layer, ls.current, target, 0.0f);
            return true;
        }
        // The target plays alongside the source until the blend is done.
        ls.transitionElapsed = 0.0f;
        ls.transitionDuration = t.duration;
        ls.transitionFixed = t.hasFixedDuration;
        Enter(layer, ls.next, target, 0.0f);
        return true;
    };
    // Any-state transitions come before the state's own, and in both lists the first that fits
    // wins, so their order is a priority.
    for (const auto& t : L.anyStateTransitions) {
        if (pick(t, true)) return true;
    }
    for (const auto& t : S.transitions) {
        if (pick(t, false)) return true;
    }
    return false;
}

void Animator::Update(float deltaTime) {
    if (!controller_) return;
    const Ref<Animator> self(this);
    const auto alive = [&] { return self && isActiveAndEnabled(); };
    for (int l = 0; l < layerCount(); ++l) {
        auto& ls = layers_[static_cast<std::size_t>(l)];
        const auto& L = controller_->layers[static_cast<std::size_t>(l)];
        if (L.states.empty()) continue;
        if (ls.pending >= 0) {
            // Play() cancels a running blend: both of its states are left.
            const int s = ls.pending;
            // Cleared before any callback runs, so that a Play() made in one remains queued for
            // the next update.
            ls.pending = -1;
            const Playing source = ls.current;
            const Playing target = ls.next;
            ls.next = Playing{};
            ls.transitionElapsed = 0.0f;
            ls.transitionDuration = 0.0f;
            Exit(l, source);
            Exit(l, target);
            if (!alive()) return;
            Enter(l, ls.current, s, ls.pendingTime);
        } else if (ls.current.state < 0) {
            int s = L.defaultState.empty() ? 0 : controller_->FindState(l, L.defaultState);
            // An unknown default state falls back to the first one; the layer is known to have
            // states at this point.
            if (s < 0) s = 0;
            Enter(l, ls.current, s, 0.0f);
        }
        if (!alive()) return;
        const auto& S = L.states[static_cast<std::size_t>(ls.current.state)];
        const float animatorStep = deltaTime * speed_;
        const float sourceStep = animatorStep * S.speed;
        if (!Advance(l, ls.current, sourceStep)) return;
        if (ls.next.state >= 0) {
            const auto& N = L.states[static_cast<std::size_t>(ls.next.state)];
            if (!Advance(l, ls.next, animatorStep * N.speed)) return;
            // A fixed duration counts in seconds of animator time; otherwise it is a share of the
            // source state's length. A duration of 0.5 on a source of 2 seconds at normal speed
            // thus takes 1 second, and a source without length ends the blend at once.
            if (ls.transitionFixed) {
                ls.transitionElapsed += animatorStep;
            } else {
                ls.transitionElapsed +=
                    S.length > 0.0f ? sourceStep / S.length : ls.transitionDuration;
            }
            if (ls.transitionElapsed >= ls.transitionDuration) {
                FinishTransition(l);
                if (!alive()) return;
            }
        }
        // No transition is considered during a blend, so triggers set meanwhile wait for its end.
        // When the blend has ended just above, a new transition may start in the same frame.
        if (ls.next.state < 0) {
            TryTransitions(l);
            if (!alive()) return;
        }
    }
}

void Animator::StepAll() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    for (const Ref<Animator>& a : Animators().Handles()) {
        // An animator updated earlier in this walk may have destroyed or disabled this one, so
        // both are tested right before its turn.
        if (!a || !a->slot_.in()) continue;
        a->Update(a->updateMode_ == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
    }
}

void Animator::OnEnable() {
    // The first animator enabled installs the system, and the id keeps later ones from adding a
    // second, which would step every animator twice a frame.
    if (!PlayerLoop::HasSystem(kSystemId)) {
        PlayerLoop::AddSystem(LoopPhase::Animation, kSystemId, [] { StepAll(); });
    }
    Animators().Add(this, slot_);
}

void Animator::OnDisable() {
    Animators().Remove(slot_, [](Animator& a) -> EnabledSlot& { return a.slot_; });
    // A disabled animator starts over from its default state and parameter values.
    if (!controller_) return;
    for (const auto& p : controller_->parameters) {
        Value& v = params_[p.name];
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.type == Type::Bool && p.defaultBool;
    }
    // States are dropped without OnStateExit. The behaviour objects stay, and after enabling again
    // the next Update enters the default state anew.
    for (auto& ls : layers_) {
        ls.current = Playing{};
        ls.next = Playing{};
        ls.pending = -1;
        ls.transitionElapsed = 0.0f;
        ls.transitionDuration = 0.0f;
    }
}

}  // namespace engine
