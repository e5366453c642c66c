#pragma once

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Settings.h"

namespace content {

// The stand-in for a person at a screen that waits for one, where nobody can play: a headless
// run, or a window left to itself for a demonstration ("demo.unattended_end_screen" in the
// settings). In a window a person plays, it never acts. The screen's own stand-in counts the
// real time that passes without a key, touch or click and, once it has waited long enough,
// says in the log what it chooses and chooses it.
class Unattended {
public:
    // Whether anyone stands in here; read when the screen starts.
    static bool Acts() {
        return engine::Application::isBatchMode() ||
               engine::Settings::Shared().GetBool("demo.unattended_end_screen", false);
    }

    // Adds this frame's real time, or starts over when the player touched anything; true once
    // `seconds` have passed untouched.
    bool Waited(float seconds) {
        if (engine::Input::anyKey() || engine::Input::touchCount() > 0 ||
            engine::Input::GetMouseButton(0)) {
            waited_ = 0.0f;
            return false;
        }
        waited_ += engine::Time::unscaledDeltaTime();
        return waited_ >= seconds;
    }

    // "Nobody at <screen> for <seconds> s (no window|demonstration): <choice>".
    static void Say(const std::string& screen, float seconds, const std::string& choice) {
        engine::Log::Info(
            "Nobody at " + screen + " for " + std::to_string(static_cast<int>(seconds)) + " s (" +
            (engine::Application::isBatchMode() ? "no window" : "demonstration") + "): " + choice);
    }

private:
    float waited_ = 0.0f;
};

}  // namespace content
