#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace engine {

// A background operation (a scene load or unload) advanced by the frame loop. progress goes
// from 0 to 1; a scene load stalls at 0.9 while allowSceneActivation is false. `completed`
// is raised once, when isDone becomes true (a handler added afterwards is not called).
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    Event<AsyncOperation*> completed;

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
