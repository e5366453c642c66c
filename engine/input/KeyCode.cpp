/*
 * Converts between key numbers and their names. Names come from two places: a short list of
 * individually named keys, and a table generated for letters, digits and function keys.
 * KeyCodeName looks in both, and KeyCodeFromName searches by calling it for each number, so the
 * two directions cannot disagree.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

namespace {

struct NamedKey {
    KeyCode key;
    std::string_view name;
};

constexpr std::array kNamedKeys{
    NamedKey{KeyCode::None, "None"},
    NamedKey{KeyCode::Backspace, "Backspace"},
    NamedKey{KeyCode::Tab, "Tab"},
    NamedKey{KeyCode::Return, "Return"},
    NamedKey{KeyCode::Escape, "Escape"},
    NamedKey{KeyCode::Space, "Space"},
    NamedKey{KeyCode::Delete, "Delete"},
    NamedKey{KeyCode::KeypadEnter, "KeypadEnter"},
    NamedKey{KeyCode::UpArrow, "UpArrow"},
    NamedKey{KeyCode::DownArrow, "DownArrow"},
    NamedKey{KeyCode::RightArrow, "RightArrow"},
    NamedKey{KeyCode::LeftArrow, "LeftArrow"},
    NamedKey{KeyCode::Home, "Home"},
    NamedKey{KeyCode::End, "End"},
    NamedKey{KeyCode::RightShift, "RightShift"},
    NamedKey{KeyCode::LeftShift, "LeftShift"},
    NamedKey{KeyCode::RightControl, "RightControl"},
    NamedKey{KeyCode::LeftControl, "LeftControl"},
    NamedKey{KeyCode::RightAlt, "RightAlt"},
    NamedKey{KeyCode::LeftAlt, "LeftAlt"},
    NamedKey{KeyCode::Mouse0, "Mouse0"},
    NamedKey{KeyCode::Mouse1, "Mouse1"},
    NamedKey{KeyCode::Mouse2, "Mouse2"},
};

// Names of the keys in a numbered run ("A".."Z", "Alpha0".."Alpha9", "F1".."F12").
const std::string* RunName(KeyCode key) {
    // Built on first use and indexed by key number: 97 + 2 = 99 holds "C", 48 + 7 = 55 holds
    // "Alpha7", 282 + 11 = 293 holds "F12". Other slots stay empty, which marks them as not in a
    // run.
    static const auto names = [] {
        std::array<std::string, kKeyCodeCount> out;
        for (int c = 0; c < 26; ++c) out[97 + c] = std::string(1, static_cast<char>('A' + c));
        for (int d = 0; d < 10; ++d) out[48 + d] = "Alpha" + std::to_string(d);
        for (int f = 0; f < 12; ++f) out[282 + f] = "F" + std::to_string(f + 1);
        return out;
    }();
    const int v = static_cast<int>(key);
    if (v < 0 || v >= kKeyCodeCount || names[v].empty()) return nullptr;
    return &names[v];
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast is needed because tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

// The view points at literals or the static table, so it stays valid after the call.
std::string_view KeyCodeName(KeyCode key) {
    for (const NamedKey& k : kNamedKeys) {
        if (k.key == key) return k.name;
    }
    if (const std::string* run = RunName(key)) return *run;
    return "None";
}

bool KeyCodeFromName(std::string_view name, KeyCode& out) {
    for (int v = 0; v < kKeyCodeCount; ++v) {
        const auto key = static_cast<KeyCode>(v);
        const std::string_view n = KeyCodeName(key);
        // Unused numbers are also called "None"; they are skipped so that this name means 0. On
        // failure out is left untouched.
        if ((n != "None" || v == 0) && EqualsIgnoreCase(n, name)) {
            out = key;
            return true;
        }
    }
    return false;
}

}  // namespace engine
