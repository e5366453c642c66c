#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// The input of the current frame: touches, mouse, keys, the accelerometer. At the start of
// each frame (the Input phase of the frame loop) the state of the previous frame is aged
// (down/up flags cleared, ended touches dropped, held touches become Stationary) and the
// events of the installed InputSource are applied in order.
//
// Touch phases: a new finger is Began in its first frame, Moved in a frame where it moved,
// Stationary otherwise, Ended (or Canceled) in the frame it was lifted, then gone. A finger
// that goes down and up within one frame is Began in that frame and Ended in the next, so no
// press is lost. With `multiTouchEnabled` off only the first finger counts.
//
// With `simulateMouseWithTouches` on (the default) the mouse's left button stands in for a
// finger while no real finger is down (fingerId 0, `fromMouse` set), and the first real finger
// drives the mouse position and left button while the mouse is idle.
class Input {
public:
    // Installs the frame step in the frame loop (again after Engine::Reset, which the module's
    // reset hook does by itself once installed). Called by SetSource.
    static void Install();
    // The source read each frame (not owned; nullptr for none). Installs the frame step.
    static void SetSource(InputSource* source);
    static InputSource* source();

    // ---- touches ----
    static int touchCount();
    // The touch at `index` (0 .. touchCount - 1); a default touch for other indices.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool enabled);
    static bool touchPressureSupported();

    // ---- mouse ----
    static Vector3 mousePosition();
    static bool mousePresent();
    static Vector2 mouseScrollDelta();
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // ---- keys ----
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed this frame.
    static const std::string& inputString();

    // "Horizontal" (arrows, A/D) and "Vertical" (arrows, W/S): -1, 0 or 1. Unknown axes read
    // 0 and log an error once per name.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);

    // ---- device ----
    static Vector3 acceleration();

    // ---- driven by the frame loop ----
    // Ages last frame's state and applies `events` (what the source would have delivered).
    static void ProcessFrame(const std::vector<InputEvent>& events);
    // Forgets all state and the source (Engine::Reset calls this).
    static void Reset();
};

}  // namespace engine
