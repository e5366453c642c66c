/*
 * Stores scripted events per frame number and replays them through Poll. The Frame methods build
 * one event each, or two for KeyPress, and append it through Add, so events within a frame arrive
 * in the order of the calls. Frames themselves may be scripted in any order, as the map sorts
 * them. Poll advances by one frame per call, whether or not that frame has events.
 */
#include "engine/input/ScriptedInput.h"

#include <utility>

namespace engine {

namespace {
InputEvent Make(InputEvent::Type type, int id = 0, Vector2 pos = {}) {
    InputEvent e;
    e.type = type;
    e.id = id;
    e.position = pos;
    return e;
}
}  // namespace

// Looks the frame up by number each time and creates it on first use. A Frame points back at its
// script, so the script must stay alive and in place while the Frame is used.
ScriptedInput::Frame& ScriptedInput::Frame::Add(InputEvent e) {
    owner_->frames_[index_].push_back(std::move(e));
    return *this;
}

ScriptedInput::Frame& ScriptedInput::Frame::TouchBegin(int fingerId, Vector2 position,
                                                       float pressure) {
    InputEvent e = Make(InputEvent::Type::TouchDown, fingerId, position);
    e.pressure = pressure;
    return Add(std::move(e));
}

ScriptedInput::Frame& ScriptedInput::Frame::TouchMove(int fingerId, Vector2 position,
                                                      float pressure) {
    InputEvent e = Make(InputEvent::Type::TouchMove, fingerId, position);
    e.pressure = pressure;
    return Add(std::move(e));
}

// The event's own position stays at its default; keepPosition tells the reader to ignore it.
ScriptedInput::Frame& ScriptedInput::Frame::TouchEnd(int fingerId) {
    InputEvent e = Make(InputEvent::Type::TouchUp, fingerId);
    e.keepPosition = true;
    return Add(std::move(e));
}

ScriptedInput::Frame& ScriptedInput::Frame::TouchEnd(int fingerId, Vector2 position) {
    return Add(Make(InputEvent::Type::TouchUp, fingerId, position));
}

ScriptedInput::Frame& ScriptedInput::Frame::TouchCancel(int fingerId) {
    return Add(Make(InputEvent::Type::TouchCancel, fingerId));
}

ScriptedInput::Frame& ScriptedInput::Frame::MouseMove(Vector2 position) {
    return Add(Make(InputEvent::Type::MouseMove, 0, position));
}

ScriptedInput::Frame& ScriptedInput::Frame::MouseDown(int button, Vector2 position) {
    return Add(Make(InputEvent::Type::MouseDown, button, position));
}

ScriptedInput::Frame& ScriptedInput::Frame::MouseUp(int button, Vector2 position) {
    return Add(Make(InputEvent::Type::MouseUp, button, position));
}

ScriptedInput::Frame& ScriptedInput::Frame::Scroll(Vector2 steps) {
    InputEvent e = Make(InputEvent::Type::Scroll);
    e.vector = {steps.x, steps.y, 0.0f};
    return Add(std::move(e));
}

ScriptedInput::Frame& ScriptedInput::Frame::KeyDown(KeyCode key) {
    InputEvent e = Make(InputEvent::Type::KeyDown);
    e.key = key;
    return Add(std::move(e));
}

ScriptedInput::Frame& ScriptedInput::Frame::KeyUp(KeyCode key) {
    InputEvent e = Make(InputEvent::Type::KeyUp);
    e.key = key;
    return Add(std::move(e));
}

// Called on frame 4, this puts the down in 4 and the up in 5. It returns the frame 4 handle, so
// chained calls continue there.
ScriptedInput::Frame& ScriptedInput::Frame::KeyPress(KeyCode key) {
    KeyDown(key);
    owner_->At(index_ + 1).KeyUp(key);
    return *this;
}

ScriptedInput::Frame& ScriptedInput::Frame::Type(std::string text) {
    InputEvent e = Make(InputEvent::Type::Text);
    e.text = std::move(text);
    return Add(std::move(e));
}

ScriptedInput::Frame& ScriptedInput::Frame::Accelerate(Vector3 g) {
    InputEvent e = Make(InputEvent::Type::Acceleration);
    e.vector = g;
    return Add(std::move(e));
}

// Compares the highest scripted frame with the next one due: with a last frame of 3 it turns true
// after the fourth Poll. An empty script is finished from the start.
bool ScriptedInput::Finished() const {
    return frames_.empty() || frames_.rbegin()->first < next_;
}

// Uses find so that polling does not create empty frames, and copies the events so that Rewind can
// replay them.
void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    auto it = frames_.find(next_);
    if (it != frames_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    ++next_;
}

}  // namespace engine
