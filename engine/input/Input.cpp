/*
 * Turns a frame's list of raw events into the state that game code polls: touches, mouse, buttons,
 * keys, text and acceleration. One static State holds it all. The frame step polls the source and
 * calls ProcessFrame, which ages the old state, applies the events in order and then copies the
 * fingers into the list that GetTouch reads. Real touches and the mouse can stand in for each
 * other, and the helpers below keep the two from echoing. There is no locking, so calls must come
 * from one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// A Touch plus what is needed to delay its end by one frame. The pending fields matter while
// pendingEnd is set; AgeState then turns them into the final phase and position.
struct Finger {
    Touch touch;
    bool pendingEnd = false;  // lifted in the frame it began: Ended next frame
    bool pendingCancel = false;
    Vector2 pendingPosition;
};

// Held arrays last across frames, while Down and Up arrays, scroll and text cover one frame and
// are cleared by AgeState. The initial values here are also what Reset restores.
struct State {
    InputSource* source = nullptr;
    bool installed = false;
    bool multiTouch = true;
    bool simulateMouse = true;
    // Latches on the first pressure above 0, since support is learned from the events themselves.
    bool pressureSeen = false;

    std::vector<Finger> fingers;  // in the order they went down
    // A copy of the fingers made by PublishTouches; changes to fingers stay invisible to callers
    // until it runs.
    std::vector<Touch> touches;   // what touchCount / GetTouch report
    int primaryFinger = -1;       // the real finger that drives the mouse, -1 for none

    Vector2 mouse;
    bool mousePresent = false;
    std::array<bool, 3> buttonHeld{};
    std::array<bool, 3> buttonDown{};
    std::array<bool, 3> buttonUp{};
    Vector2 scroll;

    std::array<bool, kKeyCodeCount> keyHeld{};
    std::array<bool, kKeyCodeCount> keyDown{};
    std::array<bool, kKeyCodeCount> keyUp{};
    // Equals the number of true entries in keyHeld, so anyKey needs no scan. SetKey must change
    // both together.
    int keysHeld = 0;
    bool anyDown = false;
    std::string text;
    // One g along -z until the first Acceleration event replaces it.
    Vector3 acceleration{0.0f, 0.0f, -1.0f};
    std::set<std::string, std::less<>> unknownAxes;
};

// Built on first use, so it is ready even when called during static initialization.
State& S() {
    static State s;
    return s;
}

// Identifies both the frame step and the reset hook.
constexpr const char* kSystemId = "engine.input";

// Guards the key arrays: 329 is the last valid index, and 330 or a negative number gives -1.
int KeyIndex(KeyCode key) {
    const int v = static_cast<int>(key);
    return v >= 0 && v < kKeyCodeCount ? v : -1;
}

// The id alone is not enough, because the mouse's finger is 0 and a real finger may be 0 too. The
// pointer goes stale once fingers gains or loses an element.
Finger* FindFinger(int id, bool fromMouse) {
    for (Finger& f : S().fingers) {
        if (f.touch.fingerId == id && f.touch.fromMouse == fromMouse) return &f;
    }
    return nullptr;
}

// A finger waiting for its delayed end counts as lifted here although its phase still says Began.
bool AnyRealFingerHeld() {
    for (const Finger& f : S().fingers) {
        if (!f.touch.fromMouse && f.touch.phase != TouchPhase::Ended &&
            f.touch.phase != TouchPhase::Canceled && !f.pendingEnd)
            return true;
    }
    return false;
}

// Tells whether the finger is already lifted, so further moves or lifts for it must be ignored.
bool Finished(const Finger& f) {
    return f.pendingEnd || f.touch.phase == TouchPhase::Ended ||
           f.touch.phase == TouchPhase::Canceled;
}

// An id may come back in the frame its earlier touch was lifted. The finished entry is then
// removed first, so that FindFinger cannot meet two entries with one id.
void FingerDown(int id, Vector2 pos, float pressure, bool fromMouse) {
    State& s = S();
    if (Finger* f = FindFinger(id, fromMouse)) {
        if (!Finished(*f)) return;  // already down: the move events carry it on
        std::erase_if(s.fingers, [&](const Finger& g) { return &g == f; });
    }
    Finger f;
    f.touch.fingerId = id;
    f.touch.position = pos;
    // Stays at the point of contact, as later moves change position alone.
    f.touch.rawPosition = pos;
    f.touch.phase = TouchPhase::Began;
    f.touch.type = fromMouse ? TouchType::Indirect : TouchType::Direct;
    f.touch.pressure = pressure;
    f.touch.fromMouse = fromMouse;
    s.fingers.push_back(f);
    if (pressure > 0.0f) s.pressureSeen = true;
}

// Moves add up within a frame: x going 100, 110, 130 leaves a deltaPosition of 30. Moves for an
// unknown or lifted finger are dropped, which is also how plain mouse motion without a pressed
// button passes through.
void FingerMove(int id, Vector2 pos, float pressure, bool fromMouse) {
    Finger* f = FindFinger(id, fromMouse);
    if (!f || Finished(*f)) return;
    f->touch.deltaPosition += pos - f->touch.position;
    f->touch.position = pos;
    f->touch.pressure = pressure;
    f->touch.deltaTime = Time::unscaledDeltaTime();
    if (pressure > 0.0f) S().pressureSeen = true;
    // A finger in its first frame stays Began even if it moved, so that callers still see the
    // press.
    if (f->touch.phase != TouchPhase::Began && f->touch.deltaPosition != Vector2::Zero()) {
        f->touch.phase = TouchPhase::Moved;
    }
}

// Ends a finger now, or in the next frame if it is still Began. Overwriting Began at once would
// hide a quick tap's start from code that polls once per frame.
void FingerUp(int id, Vector2 pos, bool keepPosition, bool cancel, bool fromMouse) {
    Finger* f = FindFinger(id, fromMouse);
    if (!f || Finished(*f)) return;
    const Vector2 at = keepPosition ? f->touch.position : pos;
    if (f->touch.phase == TouchPhase::Began) {
        f->pendingEnd = true;
        f->pendingCancel = cancel;
        f->pendingPosition = at;
        return;
    }
    f->touch.deltaPosition += at - f->touch.position;
    f->touch.position = at;
    f->touch.phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
}

// Flags a change, not an event: a second down while held sets nothing. Down and up in one frame
// leave both flags set and the button not held.
void SetButton(int button, bool down) {
    State& s = S();
    if (button < 0 || button > 2) return;
    if (down && !s.buttonHeld[button]) s.buttonDown[button] = true;
    if (!down && s.buttonHeld[button]) s.buttonUp[button] = true;
    s.buttonHeld[button] = down;
}

void SetKey(KeyCode key, bool down) {
    State& s = S();
    const int k = KeyIndex(key);
    // Rejects KeyCode::None (0) as well as numbers outside the table.
    if (k <= 0) return;
    if (down && !s.keyHeld[k]) {
        s.keyDown[k] = true;
        s.anyDown = true;
        ++s.keysHeld;
    }
    if (!down && s.keyHeld[k]) {
        s.keyUp[k] = true;
        --s.keysHeld;
    }
    s.keyHeld[k] = down;
}

// Ended fingers are removed before delayed ends are promoted. In the other order a tap's Ended
// phase would be erased before anyone saw it.
void AgeState() {
    State& s = S();
    std::erase_if(s.fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : s.fingers) {
        f.touch.deltaPosition = Vector2::Zero();
        if (f.pendingEnd) {
            f.touch.position = f.pendingPosition;
            f.touch.phase = f.pendingCancel ? TouchPhase::Canceled : TouchPhase::Ended;
            f.pendingEnd = false;
        } else {
            f.touch.phase = TouchPhase::Stationary;
        }
    }
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.anyDown = false;
    s.scroll = Vector2::Zero();
    s.text.clear();
}

// A real finger (the first one down while the mouse is idle) moves the mouse and its button.
void DriveMouseFromTouch(const InputEvent& e) {
    State& s = S();
    if (!s.simulateMouse) return;
    switch (e.type) {
        case InputEvent::Type::TouchDown:
            // The first finger takes the mouse unless the left button is already held, and keeps
            // it until lifted. A second finger down meanwhile has no effect on the mouse.
            if (s.primaryFinger < 0 && !s.buttonHeld[0]) {
                s.primaryFinger = e.id;
                s.mouse = e.position;
                SetButton(0, true);
            }
            break;
        case InputEvent::Type::TouchMove:
            if (e.id == s.primaryFinger) s.mouse = e.position;
            break;
        case InputEvent::Type::TouchUp:
        case InputEvent::Type::TouchCancel:
            if (e.id == s.primaryFinger) {
                // A cancel, or a lift without a position, leaves the mouse where the finger last
                // put it.
                if (!e.keepPosition && e.type == InputEvent::Type::TouchUp) s.mouse = e.position;
                SetButton(0, false);
                s.primaryFinger = -1;
            }
            break;
        default:
            break;
    }
}

// Routes one event to the helpers. Touches reach the mouse through SetButton and not through a
// MouseDown event, so a simulated click cannot create a second, mouse-made finger.
void Apply(const InputEvent& e) {
    State& s = S();
    switch (e.type) {
        case InputEvent::Type::TouchDown:
            FingerDown(e.id, e.position, e.pressure, false);
            DriveMouseFromTouch(e);
            break;
        case InputEvent::Type::TouchMove:
            FingerMove(e.id, e.position, e.pressure, false);
            DriveMouseFromTouch(e);
            break;
        case InputEvent::Type::TouchUp:
        case InputEvent::Type::TouchCancel:
            FingerUp(e.id, e.position, e.keepPosition || e.type == InputEvent::Type::TouchCancel,
                     e.type == InputEvent::Type::TouchCancel, false);
            DriveMouseFromTouch(e);
            break;
        case InputEvent::Type::MouseMove:
            s.mousePresent = true;
            s.mouse = e.position;
            FingerMove(0, e.position, 0.0f, true);
            break;
        case InputEvent::Type::MouseDown:
            s.mousePresent = true;
            s.mouse = e.position;
            SetButton(e.id, true);
            // The left button becomes finger 0 unless a real finger is down; the button state
            // itself is set either way.
            if (e.id == 0 && s.simulateMouse && !AnyRealFingerHeld()) {
                FingerDown(0, e.position, 0.0f, true);
            }
            break;
        case InputEvent::Type::MouseUp:
            s.mousePresent = true;
            s.mouse = e.position;
            SetButton(e.id, false);
            // Does not test simulateMouse, so a mouse finger begun earlier still ends if the
            // setting was switched off meanwhile. Without such a finger the call does nothing.
            if (e.id == 0) FingerUp(0, e.position, false, false, true);
            break;
        case InputEvent::Type::Scroll:
            // Several wheel events in one frame add up.
            s.scroll += Vector2(e.vector.x, e.vector.y);
            break;
        case InputEvent::Type::KeyDown:
            SetKey(e.key, true);
            break;
        case InputEvent::Type::KeyUp:
            SetKey(e.key, false);
            break;
        case InputEvent::Type::Text:
            s.text += e.text;
            break;
        case InputEvent::Type::Acceleration:
            s.acceleration = e.vector;
            break;
    }
}

// With multi-touch off the list stops after the oldest finger. The others are still tracked, so
// the next oldest takes its place once the first has been dropped.
void PublishTouches() {
    State& s = S();
    s.touches.clear();
    for (const Finger& f : s.fingers) {
        s.touches.push_back(f.touch);
        if (!s.multiTouch) break;
    }
}

// Runs ProcessFrame even without a source, so that one-frame flags still expire.
void RunFrame() {
    std::vector<InputEvent> events;
    if (InputSource* src = S().source) src->Poll(events);
    Input::ProcessFrame(events);
}

// Opposite keys cancel out: D and LeftArrow held together give 1 - 1 = 0.
float Axis(std::string_view name) {
    auto held = [](KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b); };
    if (name == "Horizontal") {
        return (held(KeyCode::RightArrow, KeyCode::D) ? 1.0f : 0.0f) -
               (held(KeyCode::LeftArrow, KeyCode::A) ? 1.0f : 0.0f);
    }
    if (name == "Vertical") {
        return (held(KeyCode::UpArrow, KeyCode::W) ? 1.0f : 0.0f) -
               (held(KeyCode::DownArrow, KeyCode::S) ? 1.0f : 0.0f);
    }
    State& s = S();
    // insert reports true for a new name, which limits the log to one error per name until Reset
    // empties the set.
    if (s.unknownAxes.insert(std::string(name)).second) {
        Log::Error("Input axis '" + std::string(name) + "' is not set up");
    }
    return 0.0f;
}

}  // namespace

void Input::Install() {
    State& s = S();
    PlayerLoop::AddSystem(LoopPhase::Input, kSystemId, &RunFrame);
    // The hook is registered once. Reset keeps the installed flag, so a later Install does not add
    // another.
    if (!s.installed) {
        s.installed = true;
        Engine::AddResetHook(kSystemId, [] {
            Input::Reset();
            PlayerLoop::AddSystem(LoopPhase::Input, kSystemId, &RunFrame);
        });
    }
}

// Passing nullptr still installs the step. The source must outlive its use here, as a bare pointer
// is kept.
void Input::SetSource(InputSource* source) {
    S().source = source;
    Install();
}

InputSource* Input::source() {
    return S().source;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

// Returns a copy, which stays unchanged when the next frame rebuilds the list.
Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<std::size_t>(index)];
}

// The reference shows the live list: its contents change with the next frame, and references to
// its elements may dangle.
const std::vector<Touch>& Input::touches() {
    return S().touches;
}
bool Input::multiTouchEnabled() {
    return S().multiTouch;
}
// Publishes again so that touchCount reflects the setting within the current frame.
void Input::SetMultiTouchEnabled(bool enabled) {
    S().multiTouch = enabled;
    PublishTouches();
}
bool Input::simulateMouseWithTouches() {
    return S().simulateMouse;
}
void Input::SetSimulateMouseWithTouches(bool enabled) {
    S().simulateMouse = enabled;
}
bool Input::touchPressureSupported() {
    return S().pressureSeen;
}

Vector3 Input::mousePosition() {
    return {S().mouse.x, S().mouse.y, 0.0f};
}
bool Input::mousePresent() {
    return S().mousePresent;
}
Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}
// The range test comes first, since the array has three entries and an index outside it would read
// past them.
bool Input::GetMouseButton(int b) {
    return b >= 0 && b < 3 && S().buttonHeld[b];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < 3 && S().buttonDown[b];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < 3 && S().buttonUp[b];
}

// None and numbers outside the table read as not held.
bool Input::GetKey(KeyCode key) {
    const int k = KeyIndex(key);
    return k > 0 && S().keyHeld[k];
}
bool Input::GetKeyDown(KeyCode key) {
    const int k = KeyIndex(key);
    return k > 0 && S().keyDown[k];
}
bool Input::GetKeyUp(KeyCode key) {
    const int k = KeyIndex(key);
    return k > 0 && S().keyUp[k];
}
// Mouse buttons count too, including a left button held by a simulating touch.
bool Input::anyKey() {
    const State& s = S();
    return s.keysHeld > 0 || s.buttonHeld[0] || s.buttonHeld[1] || s.buttonHeld[2];
}
bool Input::anyKeyDown() {
    const State& s = S();
    return s.anyDown || s.buttonDown[0] || s.buttonDown[1] || s.buttonDown[2];
}
const std::string& Input::inputString() {
    return S().text;
}

float Input::GetAxis(std::string_view axisName) {
    return Axis(axisName);
}
// Same value as GetAxis; neither applies smoothing.
float Input::GetAxisRaw(std::string_view axisName) {
    return Axis(axisName);
}

Vector3 Input::acceleration() {
    return S().acceleration;
}

// The order matters: ageing after the events would wipe this frame's down and up flags, and
// publishing before them would report last frame's touches.
void Input::ProcessFrame(const std::vector<InputEvent>& events) {
    AgeState();
    for (const InputEvent& e : events) Apply(e);
    PublishTouches();
}

void Input::Reset() {
    State& s = S();
    // Saved across the wipe because the reset hook remains registered; losing the flag would let
    // Install register it twice.
    const bool installed = s.installed;
    s = State{};
    s.installed = installed;
}

}  // namespace engine
