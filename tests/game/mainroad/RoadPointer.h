#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace road {

// A player's finger for the road tests: it touches the screen at the centre of a control's
// screen rectangle through scripted input, so a press reaches the control only where a player's
// would (an event system in the scene, the control shown, on screen and on top).
class Finger {
public:
    Finger(engine::ScriptedInput& script, engine::EngineTestHarness& engine)
        : script_(script), engine_(engine) {}

    // The shown screen rectangle of that name, or nullptr.
    static engine::RectTransform* Shown(const std::string& name) {
        for (engine::RectTransform* rect :
             engine::Object::FindObjectsOfType<engine::RectTransform>()) {
            if (rect->gameObject()->name() == name && rect->gameObject()->activeInHierarchy())
                return rect;
        }
        return nullptr;
    }

    // In screen pixels: an overlay canvas's world space is the screen.
    static engine::Rect ScreenRect(const engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    // Why a press at the control's centre would not reach it ("" when it would).
    static std::string Blocked(const std::string& name) {
        engine::RectTransform* rect = Shown(name);
        if (!rect) return "no control " + name + " is shown";
        return BlockedAt(*rect, ScreenRect(*rect).center());
    }

    // Why a press at `at` would not reach the control ("" when it would).
    static std::string BlockedAt(engine::RectTransform& rect, engine::Vector2 at) {
        const std::string& name = rect.gameObject()->name();
        if (!engine::EventSystem::current()) return "no event system takes the press";
        const auto hits = engine::EventSystem::RaycastAll(at);
        if (hits.empty()) return name + " takes no press at its centre";
        engine::GameObject* top = hits.front().gameObject.Get();
        for (engine::Transform* t = top ? top->transform() : nullptr; t; t = t->parent()) {
            if (t == rect.transform()) return "";
        }
        return name + " lies under " + (top ? top->name() : std::string("nothing"));
    }

    // A point of the control that a press reaches, as a player picks a free spot of the sea
    // between the ships' bars: the centre first, then a grid over the control.
    static std::optional<engine::Vector2> FreeSpot(const std::string& name) {
        engine::RectTransform* rect = Shown(name);
        if (!rect) return std::nullopt;
        const engine::Rect r = ScreenRect(*rect);
        if (BlockedAt(*rect, r.center()).empty()) return r.center();
        constexpr int kSteps = 8;
        for (int i = 1; i < kSteps; ++i) {
            for (int j = 1; j < kSteps; ++j) {
                const engine::Vector2 at{r.xMin() + r.width * static_cast<float>(i) / kSteps,
                                         r.yMin() + r.height * static_cast<float>(j) / kSteps};
                if (BlockedAt(*rect, at).empty()) return at;
            }
        }
        return std::nullopt;
    }

    // Touches the control as Tap does; a control a player could not press fails the test.
    void Press(const std::string& name) {
        const std::string blocked = Blocked(name);
        ASSERT_TRUE(blocked.empty()) << name << ": " << blocked;
        Tap(name);
    }

    // Touches the control and lifts the finger in the next frame; false (and nothing pressed)
    // when the press would not reach it.
    bool Tap(const std::string& name) {
        if (!Down(name)) return false;
        Up();
        return true;
    }

    // Touches the screen at `at` and lifts the finger in the next frame, whatever lies there.
    void TapAt(engine::Vector2 at) {
        Install();
        script_.At(script_.currentFrame()).TouchBegin(0, at);
        engine_.Step();
        script_.At(script_.currentFrame()).TouchEnd(0, at);
        engine_.Step();
    }

    // Types `text` on the keyboard into the field that has the focus, a character a frame.
    void Type(const std::string& text) {
        Install();
        for (char c : text) {
            script_.At(script_.currentFrame()).Type(std::string(1, c));
            engine_.Step();
        }
    }

    // Puts the finger on the control and keeps it there.
    bool Down(const std::string& name) {
        if (!Blocked(name).empty()) return false;
        Install();
        at_ = ScreenRect(*Shown(name)).center();
        script_.At(script_.currentFrame()).TouchBegin(0, at_);
        engine_.Step();
        return true;
    }

    void Up() {
        Install();
        script_.At(script_.currentFrame()).TouchEnd(0, at_);
        engine_.Step();
    }

    // Puts the finger down at the screen point `at` and keeps it there.
    void TouchAt(engine::Vector2 at) {
        Install();
        at_ = at;
        script_.At(script_.currentFrame()).TouchBegin(0, at_);
        engine_.Step();
    }

    // Slides the held finger to `to` at a steady 12 pixels a frame, then holds it there for
    // three frames (what lies under it notices it has arrived).
    void SlideTo(engine::Vector2 to) {
        Install();
        while ((to - at_).Magnitude() > 12.0f) {
            at_ = at_ + (to - at_).Normalized() * 12.0f;
            script_.At(script_.currentFrame()).TouchMove(0, at_);
            engine_.Step();
        }
        at_ = to;
        for (int i = 0; i < 3; ++i) {
            script_.At(script_.currentFrame()).TouchMove(0, at_);
            engine_.Step();
        }
    }

    // Where the finger is (or was last lifted).
    engine::Vector2 At() const { return at_; }

    // Puts the finger on the control, slides it `by` pixels in `frames` even steps, one a
    // frame, and lifts it; false (and nothing touched) when the press would not reach it.
    bool Swipe(const std::string& name, engine::Vector2 by, int frames) {
        const std::optional<engine::Vector2> spot = FreeSpot(name);
        if (!spot) return false;
        Install();
        at_ = *spot;
        script_.At(script_.currentFrame()).TouchBegin(0, at_);
        engine_.Step();
        const engine::Vector2 step = by * (1.0f / static_cast<float>(frames < 1 ? 1 : frames));
        for (int i = 0; i < frames; ++i) {
            at_ = at_ + step;
            script_.At(script_.currentFrame()).TouchMove(0, at_);
            engine_.Step();
        }
        Up();
        return true;
    }

    // In the treasure room: opens the chest's cards, or closes the chest once they are open.
    // False when the room offers neither.
    bool SeeTheTreasureRoom() {
        for (const char* name : {"CloseTreasure", "OpenAllCards"})
            if (Shown(name) && Blocked(name).empty()) return Tap(name);
        return false;
    }

    // Steps up to `frames` frames until the control `name` shows. A victory over a ship with
    // cargo opens the loot window first; the finger takes all that fits and closes it, as a player
    // does.
    bool UntilPastTheLoot(const std::string& name, int frames) {
        bool transferred = false;
        for (int i = 0; i < frames; ++i) {
            if (Shown(name)) return true;
            // A chest the battle drops is claimed into a slot.
            if (Shown("ClaimChest") && Blocked("ClaimChest").empty() && Tap("ClaimChest")) continue;
            if (!transferred && Shown("TransferAll") && Blocked("TransferAll").empty()) {
                transferred = Tap("TransferAll");
            } else if (transferred && Shown("Done") && Blocked("Done").empty()) {
                Tap("Done");
            } else if (transferred && Shown("CloseLoot") && Blocked("CloseLoot").empty()) {
                Tap("CloseLoot");  // what did not fit into the cargo stays in the hold
            } else {
                engine_.Step();
            }
        }
        return Shown(name) != nullptr;
    }

private:
    void Install() { engine::Input::SetSource(&script_); }

    engine::ScriptedInput& script_;
    engine::EngineTestHarness& engine_;
    engine::Vector2 at_;
};

}  // namespace road
