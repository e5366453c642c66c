#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Event.h"

namespace engine {

// A background operation (a scene load or unload) advanced by the frame loop. progress goes
// from 0 to 1; a scene load stalls at 0.9 while allowSceneActivation is false. `completed`
// is raised once, when isDone becomes true; a handler added after that is called at once.
class AsyncOperation {
public:
    // The completion event: Add takes the same handler forms as engine::Event.
    class CompletedEvent {
    public:
        explicit CompletedEvent(AsyncOperation& op) : op_(op) {}
        template <class... A>
        void Add(A&&... handler) {
            if (!op_.done_) {
                event_.Add(std::forward<A>(handler)...);
                return;
            }
            Event<AsyncOperation*> once;
            once.Add(std::forward<A>(handler)...);
            once.Invoke(&op_);
        }
        template <class... A>
        bool Remove(A&&... handler) {
            return event_.Remove(std::forward<A>(handler)...);
        }
        void RemoveAll(const void* ownerKey) { event_.RemoveAll(ownerKey); }
        void Clear() { event_.Clear(); }
        int Count() const { return event_.Count(); }
        void Invoke(AsyncOperation* op) const { event_.Invoke(op); }

    private:
        AsyncOperation& op_;
        Event<AsyncOperation*> event_;
    };

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    CompletedEvent completed{*this};

    // ---- driven by SceneManager ----
    void SetProgress(float progress) { progress_ = progress; }
    void Complete() {
        progress_ = 1.0f;
        done_ = true;
        completed.Invoke(this);
    }

private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    int priority_ = 0;
};

}  // namespace engine
