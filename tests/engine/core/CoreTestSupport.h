#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace coretest {

// Every hook call of a Recorder lands here as "<object>.<hook>".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

inline std::vector<std::string> TakeJournal() {
    std::vector<std::string> out;
    out.swap(Journal());
    return out;
}

class Recorder : public engine::Behaviour {
public:
    void Note(const std::string& hook) { Journal().push_back(name() + "." + hook); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override {
        Note(focused ? "Focus(true)" : "Focus(false)");
    }
    void OnApplicationQuit() override { Note("Quit"); }
};

// A recorder type with an earlier execution order (set by the tests that use it).
class EarlyRecorder : public Recorder {};

// Records only what its creation and enable hooks see.
class Quiet : public engine::Behaviour {};

}  // namespace coretest
