#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Behaviour;
class Object;

// Delayed calls. Named calls (Behaviour::Invoke) run registered operations on game time and
// stop at time scale 0. Plain calls run a function after a delay on game time or on real
// time (real-time calls run at time scale 0; the tween module's delayed call wraps them);
// they can be killed by id, and are dropped when their owner object is destroyed.
class DelayedCalls {
public:
    using Id = std::uint64_t;

    static void Invoke(Behaviour& owner, std::string_view name, float delay, float period);
    static void Cancel(const Behaviour& owner, std::string_view name);
    static void CancelAll(const Behaviour& owner);
    static bool IsInvoking(const Behaviour& owner, std::string_view name);
    static bool IsInvoking(const Behaviour& owner);

    static Id CallAfter(float delaySeconds, std::function<void()> fn,
                        const Object* owner = nullptr);
    static Id CallAfterRealtime(float delaySeconds, std::function<void()> fn,
                                const Object* owner = nullptr);
    static void Kill(Id id);
    static bool IsPending(Id id);

    // Frame loop point: runs every call that is due.
    static void Run();
    static void Reset();
};

}  // namespace engine
