#pragma once

#include <string_view>

namespace engine {

// Keyboard keys and mouse buttons, numbered as the original engine numbers them so that values
// stored by the game keep their meaning. Escape is the phone's back key.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Home = 278,
    End = 279,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Mouse0 = 323,
    Mouse1,
    Mouse2,
};

// The highest key number plus one (sizes the key tables).
inline constexpr int kKeyCodeCount = 330;

// "Escape", "A", "Alpha1"... as the original writes key names; "None" for unknown values.
std::string_view KeyCodeName(KeyCode key);
// Reads a key by that name (case-insensitive); false when unknown.
bool KeyCodeFromName(std::string_view name, KeyCode& out);

}  // namespace engine
