/*
 * Keeps one list of pending calls, which owns them, and an index from each behaviour to its live
 * named calls. Killing a call marks it dead and takes it out of the index at once, but its memory
 * stays until the list is compacted. A pass first collects the due calls as raw pointers, then
 * runs them, and compaction is held off while it does, so callbacks may add or cancel calls
 * freely. All state is shared and unlocked, so callers must stay on one thread.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Call {
    DelayedCalls::Id id = 0;
    // Drawn from the same counter as the passes of Run, so a call made before a pass has a smaller
    // number than the pass.
    std::uint64_t seq = 0;
    Ref<Object> owner;
    // Tells a call made without an owner from one whose owner is gone; the reference tests false
    // in both cases.
    bool hasOwner = false;
    const Behaviour* invoker = nullptr;  // set for named calls
    std::string name;
    std::function<void()> fn;
    // In seconds, on the real-time clock if realtime is set, otherwise on game time.
    double due = 0.0;
    double period = -1.0;  // repeat period for named calls
    bool realtime = false;
    bool dead = false;
};

struct DelayedState {
    std::vector<std::unique_ptr<Call>> calls;
    DelayedCalls::Id nextId = 1;
    std::uint64_t seq = 0;
    // Passes of Run in progress; above zero, no call may be freed by compaction.
    int running = 0;
    std::size_t dead = 0;  // calls in the list that are dead
};

DelayedState& DelayedS() {
    static DelayedState state;
    return state;
}

// The live named calls of each behaviour, so that asking after them, cancelling them and the
// behaviour's destruction need no search through every call.
std::unordered_map<const Behaviour*, std::vector<Call*>>& ByInvoker() {
    static std::unordered_map<const Behaviour*, std::vector<Call*>> calls;
    return calls;
}

bool HasCalls(const Behaviour& b) {
    return ByInvoker().count(&b) != 0;
}

// A copy: killing them changes the list.
std::vector<Call*> CallsOf(const Behaviour& b) {
    const auto it = ByInvoker().find(&b);
    return it == ByInvoker().end() ? std::vector<Call*>() : it->second;
}

// The caller must know the call is still live, since a second marking would count it twice.
void MarkDead(Call& c) {
    c.dead = true;
    ++DelayedS().dead;
}

void Kill(Call& c) {
    if (c.dead) return;
    MarkDead(c);
    if (!c.invoker) return;
    const auto it = ByInvoker().find(c.invoker);
    if (it == ByInvoker().end()) return;
    std::erase(it->second, &c);
    // An entry exists only while it holds a live call; HasCalls relies on this and looks at the
    // key alone.
    if (it->second.empty()) ByInvoker().erase(it);
}

void Compact() {
    if (DelayedS().running > 0) return;
    auto& calls = DelayedS().calls;
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](const auto& c) { return c->dead; }),
                calls.end());
    DelayedS().dead = 0;
}

// A dead call is passed over until the list is compacted: a cancel compacts only once most of
// the list is dead, so that cancelling many calls between two frames costs no pass each.
void CompactIfMostlyDead() {
    // With 10 calls, 5 dead ones give 10 > 10 and nothing happens; the sixth gives 12 > 10 and
    // compacts.
    if (DelayedS().dead * 2 > DelayedS().calls.size()) Compact();
}

DelayedCalls::Id Add(std::unique_ptr<Call> call) {
    call->id = DelayedS().nextId++;
    call->seq = ++DelayedS().seq;
    const DelayedCalls::Id id = call->id;
    DelayedS().calls.push_back(std::move(call));
    return id;
}

}  // namespace

void DelayedCalls::Invoke(Behaviour& owner, std::string_view name, float delay, float period) {
    if (!Messages::Has(owner, name)) {
        Log::Error("Trying to Invoke method: " + owner.name() + "." + std::string(name) +
                   " couldn't be called.");
        return;
    }
    auto call = std::make_unique<Call>();
    call->owner = Ref<Object>(&owner);
    call->hasOwner = true;
    call->invoker = &owner;
    call->name = std::string(name);
    // A negative delay counts as zero, so the call is due at the next pass.
    call->due = Time::timeAsDouble() + std::max(0.0f, delay);
    call->period = period;
    // The pointer stays good after the move below and when the list grows, because only the
    // unique_ptr moves, not the call.
    ByInvoker()[&owner].push_back(call.get());
    Add(std::move(call));
}

void DelayedCalls::Cancel(const Behaviour& owner, std::string_view name) {
    bool killed = false;
    for (Call* c : CallsOf(owner)) {
        if (c->name != name) continue;
        engine::Kill(*c);
        killed = true;
    }
    if (killed) CompactIfMostlyDead();
}

void DelayedCalls::CancelAll(const Behaviour& owner) {
    if (!HasCalls(owner)) return;
    for (Call* c : CallsOf(owner)) engine::Kill(*c);
    CompactIfMostlyDead();
}

bool DelayedCalls::IsInvoking(const Behaviour& owner, std::string_view name) {
    const auto it = ByInvoker().find(&owner);
    if (it == ByInvoker().end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [name](const Call* c) { return c->name == name; });
}

bool DelayedCalls::IsInvoking(const Behaviour& owner) {
    return HasCalls(owner);
}

namespace {
DelayedCalls::Id AddPlain(float delaySeconds, std::function<void()> fn, const Object* owner,
                          bool realtime) {
    auto call = std::make_unique<Call>();
    call->owner = Ref<Object>(const_cast<Object*>(owner));
    call->hasOwner = owner != nullptr;
    call->fn = std::move(fn);
    call->realtime = realtime;
    const double now = realtime ? Time::realtimeSinceStartupAsDouble() : Time::timeAsDouble();
    call->due = now + std::max(0.0f, delaySeconds);
    return Add(std::move(call));
}
}  // namespace

DelayedCalls::Id DelayedCalls::CallAfter(float delaySeconds, std::function<void()> fn,
                                         const Object* owner) {
    return AddPlain(delaySeconds, std::move(fn), owner, false);
}

DelayedCalls::Id DelayedCalls::CallAfterRealtime(float delaySeconds, std::function<void()> fn,
                                                 const Object* owner) {
    return AddPlain(delaySeconds, std::move(fn), owner, true);
}

// Searches the whole list; an unknown or already finished id changes nothing.
void DelayedCalls::Kill(Id id) {
    for (auto& c : DelayedS().calls) {
        if (c->id == id) engine::Kill(*c);
    }
    CompactIfMostlyDead();
}

bool DelayedCalls::IsPending(Id id) {
    for (auto& c : DelayedS().calls) {
        // False as soon as the owner is destroyed, even before a pass has marked the call dead.
        if (c->id == id) return !c->dead && (!c->hasOwner || c->owner);
    }
    return false;
}

void DelayedCalls::Run() {
    const std::uint64_t passSeq = ++DelayedS().seq;
    DelayedS().running += 1;
    // Due calls in the order of their due time, then of their making.
    std::vector<Call*> due;
    const double now = Time::timeAsDouble();
    const double real = Time::realtimeSinceStartupAsDouble();
    for (auto& c : DelayedS().calls) {
        if (c->dead || c->seq >= passSeq) continue;
        if (c->hasOwner && !c->owner) {
            // Only marks the call, so the list being walked here does not change.
            engine::Kill(*c);
            continue;
        }
        // The small tolerance lets a call run now when rounding has put its due time a hair past
        // the clock.
        if (c->due <= (c->realtime ? real : now) + 1e-9) due.push_back(c.get());
    }
    // Calls are appended and compaction keeps their order, so a stable sort leaves equal due times
    // in order of making.
    std::stable_sort(due.begin(), due.end(),
                     [](const Call* a, const Call* b) { return a->due < b->due; });
    for (Call* c : due) {
        // Checked again because a callback earlier in this pass may have killed the call or
        // destroyed its owner.
        if (c->dead || (c->hasOwner && !c->owner)) continue;
        if (c->invoker) {
            auto* owner = static_cast<Behaviour*>(c->owner.Get());
            const std::string name = c->name;
            if (c->period > 0.0) {
                // Counts from the due time, not from now, so late frames cause no drift: due at
                // 2.0 with period 0.5 and run at 2.1, it is next due at 2.5. After a long frame it
                // catches up by one run per pass.
                c->due += c->period;
            } else {
                // Killed before it runs, so the operation no longer sees this call as pending and
                // can invoke itself again under the same name.
                engine::Kill(*c);
            }
            try {
                Messages::Call(*owner, name);
            } catch (const std::exception& e) {
                Log::Error("Exception in invoked " + name + ": " + e.what());
            }
        } else {
            // Marked first, so killing its own id from inside the function does nothing and the
            // dead count stays right. Plain calls are not in the index, so marking is enough.
            MarkDead(*c);
            try {
                c->fn();
            } catch (const std::exception& e) {
                Log::Error(std::string("Exception in a delayed call: ") + e.what());
            }
        }
    }
    DelayedS().running -= 1;
    // Must follow the decrement, as compaction does nothing while a pass is counted.
    Compact();
}

// The list and the index are cleared together, since the index points into the list. Ids keep
// counting up, so one kept from before a reset never matches a newer call.
void DelayedCalls::Reset() {
    DelayedS().calls.clear();
    DelayedS().dead = 0;
    ByInvoker().clear();
    DelayedS().running = 0;
}

}  // namespace engine
