#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
struct RoutineTask;
}

// A routine: a C++20 coroutine run by the engine's scheduler, the engine's timed script.
//
//   Routine Sink(float seconds) {
//       co_await WaitForSeconds(seconds);      // game time
//       co_await NextFrame();
//       co_await WaitUntil([this] { return hull_ <= 0; });
//       co_await Explode();                   // another routine, run at once until it ends
//   }
//   StartCoroutine(Sink(2.0f));               // from a Behaviour
//
// Starting runs the body at once up to its first wait. A routine belongs to the Behaviour
// that started it and ends when that object is deactivated or destroyed. Take parameters by
// value (a reference parameter dangles once the caller's expression ends). A predicate
// captures `this` or the routine's own locals, never the caller's.
class Routine {
public:
    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<promise_type> continuation;  // the routine awaiting this one

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> done) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it at once inside the awaiting one; the awaiting routine goes
    // on when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// What a routine waits for.
enum class WaitKind {
    NextFrame,
    Seconds,          // game time (stops at time scale 0)
    SecondsRealtime,  // real time
    Until,
    While,
    FixedUpdate,
    EndOfFrame,
    Routine,  // another started routine (a Coroutine handle)
};

struct WaitSpec {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> predicate;
    int routineId = 0;
};

inline WaitSpec MakeWait(WaitKind kind, double seconds = 0.0, std::function<bool()> predicate = {},
                         int routineId = 0) {
    WaitSpec spec;
    spec.kind = kind;
    spec.seconds = seconds;
    spec.predicate = std::move(predicate);
    spec.routineId = routineId;
    return spec;
}

// Awaitable wait of a routine.
struct WaitAwaiter {
    WaitSpec spec;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// The routine waits...
// until the routines pass of the next frame (after Update);
inline WaitAwaiter NextFrame() {
    return {MakeWait(WaitKind::NextFrame)};
}
// for `seconds` of game time;
inline WaitAwaiter WaitForSeconds(float seconds) {
    return {MakeWait(WaitKind::Seconds, seconds)};
}
// for `seconds` of real time (runs at time scale 0);
inline WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {MakeWait(WaitKind::SecondsRealtime, seconds)};
}
// What a wait takes as its predicate: a small callable that owns nothing, a lambda that
// captures `this`, references, plain pointers or small values, at most two words. Anything
// that owns a resource (a string, a shared pointer, a std::function) fails to compile, as
// does a bigger callable.
template <typename Predicate>
concept OwningNothing = std::is_trivially_copyable_v<std::decay_t<Predicate>> &&
                            std::is_trivially_destructible_v<std::decay_t<Predicate>> &&
                            sizeof(std::decay_t<Predicate>) <= 2 * sizeof(void*) &&
                        std::is_invocable_r_v<bool, std::decay_t<Predicate>&>;

// until `predicate` holds (checked once a frame, from the next frame on);
template <typename Predicate>
WaitAwaiter WaitUntil(Predicate predicate) {
    static_assert(OwningNothing<Predicate>,
                  "a wait's predicate may capture only `this`, plain pointers and small values");
    return {MakeWait(WaitKind::Until, 0.0, std::function<bool()>(predicate))};
}
// while `predicate` holds;
template <typename Predicate>
WaitAwaiter WaitWhile(Predicate predicate) {
    static_assert(OwningNothing<Predicate>,
                  "a wait's predicate may capture only `this`, plain pointers and small values");
    return {MakeWait(WaitKind::While, 0.0, std::function<bool()>(predicate))};
}
// until after the next fixed step;
inline WaitAwaiter WaitForFixedUpdate() {
    return {MakeWait(WaitKind::FixedUpdate)};
}
// until the end of this frame (after rendering).
inline WaitAwaiter WaitForEndOfFrame() {
    return {MakeWait(WaitKind::EndOfFrame)};
}

// A started routine. Awaiting it waits until it ends (or is stopped).
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(int id) : id_(id) {}
    int id() const { return id_; }
    bool IsValid() const { return id_ != 0; }
    // True while the routine has not ended or been stopped.
    bool IsRunning() const;
    bool operator==(const Coroutine&) const = default;

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const {
        WaitAwaiter{MakeWait(WaitKind::Routine, 0.0, {}, id_)}.await_suspend(h);
    }
    void await_resume() const noexcept {}

private:
    int id_ = 0;
};

}  // namespace engine
