#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"

namespace engine {

// One raw happening from a device, in the order it happened within the frame. Positions are
// screen pixels from the bottom-left corner.
struct InputEvent {
    enum class Type {
        TouchDown,     // id = finger, position, pressure
        TouchMove,     // id = finger, position, pressure
        TouchUp,       // id = finger, position (unless keepPosition)
        TouchCancel,   // id = finger
        MouseMove,     // position
        MouseDown,     // id = button (0 left, 1 right, 2 middle), position
        MouseUp,       // id = button, position
        Scroll,        // vector.x, vector.y: wheel steps
        KeyDown,       // key
        KeyUp,         // key
        Text,          // text typed (UTF-8)
        Acceleration,  // vector: the device's acceleration in g
    };
    Type type = Type::MouseMove;
    int id = 0;
    Vector2 position;
    Vector3 vector;
    float pressure = 0.0f;
    KeyCode key = KeyCode::None;
    std::string text;
    bool keepPosition = false;  // TouchUp: lift where the finger last was
};

// Where the input of a frame comes from: the window host feeds SDL events through this,
// the headless host and tests use ScriptedInput. Called once per frame at the start of the
// frame, on the main thread.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events of the frame that starts now.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
