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
    std::uint64_t seq = 0;
    Ref<Object> owner;
    bool hasOwner = false;
    const Behaviour* invoker = nullptr;  // set for named calls
    std::string name;
    std::function<void()> fn;
    double due = 0.0;
    double period = -1.0;  // repeat period for named calls
    bool realtime = false;
    bool dead = false;
};

struct State {
    std::vector<std::unique_ptr<Call>> calls;
    DelayedCalls::Id nextId = 1;
    std::uint64_t seq = 0;
    int running = 0;
};

State& S() {
    static State state;
    return state;
}

// Named calls per behaviour, so IsInvoking() and destruction need no search.
std::unordered_map<const Behaviour*, int>& Counts() {
    static std::unordered_map<const Behaviour*, int> counts;
    return counts;
}

void Count(const Behaviour* b, int delta) {
    auto& counts = Counts();
    const int n = (counts[b] += delta);
    if (n <= 0) counts.erase(b);
}

bool HasCalls(const Behaviour& b) {
    return Counts().count(&b) != 0;
}

void Kill(Call& c) {
    if (c.dead) return;
    c.dead = true;
    if (c.invoker) Count(c.invoker, -1);
}

void Compact() {
    if (S().running > 0) return;
    auto& calls = S().calls;
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](const auto& c) { return c->dead; }),
                calls.end());
}

DelayedCalls::Id Add(std::unique_ptr<Call> call) {
    call->id = S().nextId++;
    call->seq = ++S().seq;
    const DelayedCalls::Id id = call->id;
    S().calls.push_back(std::move(call));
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
    call->due = Time::timeAsDouble() + std::max(0.0f, delay);
    call->period = period;
    Count(&owner, +1);
    Add(std::move(call));
}

void DelayedCalls::Cancel(const Behaviour& owner, std::string_view name) {
    for (auto& c : S().calls) {
        if (!c->dead && c->invoker == &owner && c->name == name) engine::Kill(*c);
    }
    Compact();
}

void DelayedCalls::CancelAll(const Behaviour& owner) {
    if (!HasCalls(owner)) return;
    for (auto& c : S().calls) {
        if (!c->dead && c->invoker == &owner) engine::Kill(*c);
    }
    Compact();
}

bool DelayedCalls::IsInvoking(const Behaviour& owner, std::string_view name) {
    for (auto& c : S().calls) {
        if (!c->dead && c->invoker == &owner && c->name == name) return true;
    }
    return false;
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

void DelayedCalls::Kill(Id id) {
    for (auto& c : S().calls) {
        if (c->id == id) engine::Kill(*c);
    }
    Compact();
}

bool DelayedCalls::IsPending(Id id) {
    for (auto& c : S().calls) {
        if (c->id == id) return !c->dead && (!c->hasOwner || c->owner);
    }
    return false;
}

void DelayedCalls::Run() {
    const std::uint64_t passSeq = ++S().seq;
    S().running += 1;
    // Due calls in the order of their due time, then of their making.
    std::vector<Call*> due;
    const double now = Time::timeAsDouble();
    const double real = Time::realtimeSinceStartupAsDouble();
    for (auto& c : S().calls) {
        if (c->dead || c->seq >= passSeq) continue;
        if (c->hasOwner && !c->owner) {
            engine::Kill(*c);
            continue;
        }
        if (c->due <= (c->realtime ? real : now) + 1e-9) due.push_back(c.get());
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Call* a, const Call* b) { return a->due < b->due; });
    for (Call* c : due) {
        if (c->dead || (c->hasOwner && !c->owner)) continue;
        if (c->invoker) {
            auto* owner = static_cast<Behaviour*>(c->owner.Get());
            const std::string name = c->name;
            if (c->period > 0.0) {
                c->due += c->period;
            } else {
                engine::Kill(*c);
            }
            try {
                Messages::Call(*owner, name);
            } catch (const std::exception& e) {
                Log::Error("Exception in invoked " + name + ": " + e.what());
            }
        } else {
            c->dead = true;
            try {
                c->fn();
            } catch (const std::exception& e) {
                Log::Error(std::string("Exception in a delayed call: ") + e.what());
            }
        }
    }
    S().running -= 1;
    Compact();
}

void DelayedCalls::Reset() {
    S().calls.clear();
    Counts().clear();
    S().running = 0;
}

}  // namespace engine
