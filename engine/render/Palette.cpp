/*
 * Maps object names to colours and shapes, from JSON or from entries set in code, in one state
 * shared by the whole process. Resolve tries the most specific key first and falls back to a
 * missing colour, noting each unknown name once. Each load, Set or Reset raises a version number.
 * PaletteMemo compares that number and its inputs to decide whether its kept answer still holds.
 * Nothing here takes a lock, so callers must not use it from several threads at once.
 */
#include "engine/render/Palette.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct State {
    std::map<std::string, PaletteEntry, std::less<>> entries;
    Color missing = Color::Magenta();
    bool loaded = false;
    std::vector<std::string> missingNames;
    std::set<std::string, std::less<>> missingSeen;
    std::uint64_t version = 1;
    bool hookAdded = false;
};

State& S() {
    static State state;
    // The hook is registered on first use. The flag is set beforehand and is not cleared by Reset,
    // which itself comes through here, so the hook is added only once.
    if (!state.hookAdded) {
        state.hookAdded = true;
        Engine::AddResetHook("engine.palette", [] { Palette::Reset(); });
    }
    return state;
}

bool ShapeOf(const std::string& text, SpriteShape& out) {
    static const std::map<std::string, SpriteShape> shapes{{"box", SpriteShape::Box},
                                                           {"rounded", SpriteShape::RoundedBox},
                                                           {"circle", SpriteShape::Circle},
                                                           {"ring", SpriteShape::Ring},
                                                           {"bar", SpriteShape::Bar}};
    const auto it = shapes.find(text);
    if (it == shapes.end()) return false;
    out = it->second;
    return true;
}

}  // namespace

bool Palette::LoadJson(std::string_view text, std::string_view source) {
    const std::string where(source);
    // With exceptions switched off, bad JSON gives a discarded value, which the next test catches.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("entries") ||
        !json["entries"].is_object()) {
        Log::Error("Palette " + where + " is not a palette file; colours left as they were");
        return false;
    }
    // Filled aside and moved in at the end, so a rejected file leaves the current palette intact.
    // A successful load replaces everything, including entries added by Set.
    std::map<std::string, PaletteEntry, std::less<>> entries;
    for (const auto& [name, value] : json["entries"].items()) {
        PaletteEntry entry;
        const nlohmann::json* color = nullptr;
        // An entry is either a plain colour string or an object with "color" and optional "shape",
        // "empty" and "track".
        if (value.is_string()) {
            color = &value;
        } else if (value.is_object() && value.contains("color")) {
            color = &value["color"];
            if (value.contains("shape") &&
                !(value["shape"].is_string() &&
                  ShapeOf(value["shape"].get<std::string>(), entry.shape))) {
                Log::Error("Palette " + where + ": entry " + name + " has an unknown shape");
            }
        }
        if (value.is_object()) {
            // A bad optional field is logged but the entry stays, as with an unknown shape; only
            // an unusable main colour leaves the entry out.
            for (auto [field, out] : {std::pair{"empty", &entry.empty}, {"track", &entry.track}}) {
                if (value.contains(field) &&
                    !(value[field].is_string() &&
                      Color::TryParseHtmlString(value[field].get<std::string>(), *out))) {
                    Log::Error("Palette " + where + ": entry " + name + " has a bad " + field);
                }
            }
        }
        if (!color || !color->is_string() ||
            !Color::TryParseHtmlString(color->get<std::string>(), entry.color)) {
            Log::Error("Palette " + where + ": entry " + name + " has no colour; left out");
            continue;
        }
        entries[name] = entry;
    }
    State& s = S();
    Color missing = Color::Magenta();
    if (json.contains("missing") && json["missing"].is_string() &&
        !Color::TryParseHtmlString(json["missing"].get<std::string>(), missing)) {
        // Put back in case the failed parse wrote part of a colour.
        missing = Color::Magenta();
    }
    s.entries = std::move(entries);
    s.missing = missing;
    s.loaded = true;
    // Forgotten because the new palette may know these names; those still absent are reported
    // again.
    s.missingNames.clear();
    s.missingSeen.clear();
    ++s.version;
    return true;
}

bool Palette::LoadFile(const std::string& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        Log::Error("Palette " + path + " could not be read; colours left as they were");
        return false;
    }
    return LoadJson(*text, path);
}

bool Palette::loaded() {
    return S().loaded;
}

void Palette::Set(std::string name, const PaletteEntry& entry) {
    State& s = S();
    s.entries[std::move(name)] = entry;
    s.loaded = true;
    ++s.version;
}

void Palette::Reset() {
    State& s = S();
    s.entries.clear();
    s.missing = Color::Magenta();
    s.loaded = false;
    s.missingNames.clear();
    s.missingSeen.clear();
    // Counts on rather than starting over, so an answer kept from before the reset cannot match a
    // later palette by its number.
    ++s.version;
}

// The pointer leads into the shared table. It must not be kept across a LoadJson or Reset, which
// discard the entries.
const PaletteEntry* Palette::Find(std::string_view name) {
    const State& s = S();
    const auto it = s.entries.find(name);
    return it == s.entries.end() ? nullptr : &it->second;
}

const PaletteEntry* Palette::Find(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (name.empty()) continue;
        if (const PaletteEntry* e = Find(std::string_view(name))) return e;
    }
    return nullptr;
}

Color Palette::MissingColor(std::string_view name) {
    State& s = S();
    // MissingColor may be asked for the same name every frame; the set limits the warning to the
    // first time, while the vector keeps the order in which names turned up.
    if (s.missingSeen.find(name) == s.missingSeen.end()) {
        s.missingSeen.emplace(name);
        s.missingNames.emplace_back(name);
        Log::Warning("Palette has no colour for " + std::string(name) +
                     "; drawn in the missing colour");
    }
    return s.missing;
}

const std::vector<std::string>& Palette::Missing() {
    return S().missingNames;
}

Color Palette::Resolve(std::string_view name, std::string_view fallback, std::string_view tag,
                       const Color& tint, SpriteShape* shape) {
    if (!loaded()) return tint;
    const PaletteEntry* entry = nullptr;
    // For name "Crate", fallback "Box" and tag "Red" the keys are "Crate@Red", "Crate", "Box@Red"
    // and "Box"; the first one found wins. An empty or "Untagged" tag skips the "@" keys.
    for (std::string_view key : {name, fallback}) {
        if (key.empty()) continue;
        if (!tag.empty() && tag != "Untagged") {
            entry = Find(std::string(key) + "@" + std::string(tag));
            if (entry) break;
        }
        entry = Find(key);
        if (entry) break;
    }
    // The missing colour is returned without the tint, and the caller's shape is left as it was.
    if (!entry) return MissingColor(name.empty() ? fallback : name);
    if (shape) *shape = entry->shape;
    return entry->color * tint;
}

std::string Palette::BaseName(std::string_view name) {
    return std::string(BaseNameView(name));
}

std::string_view Palette::BaseNameView(std::string_view name) {
    constexpr std::string_view kInstance = " (Instance)";
    // Repeats because a copy of a copy carries the suffix twice: "Crate (Instance) (Instance)"
    // becomes "Crate". The result is a view into the caller's text and lives no longer than that.
    while (name.size() >= kInstance.size() &&
           name.substr(name.size() - kInstance.size()) == kInstance) {
        name.remove_suffix(kInstance.size());
    }
    return name;
}

std::uint64_t Palette::version() {
    return S().version;
}

namespace {
// Exactly the same colour (a kept answer is only reused for the very same tint).
bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

Color PaletteMemo::Resolve(std::string_view name, std::string_view fallback, std::string_view tag,
                           const Color& tint, SpriteShape* shape) {
    if (!Palette::loaded()) return tint;  // as Resolve gives it, with nothing to keep
    const std::uint64_t now = Palette::version();
    // Any difference in version or inputs means a fresh Resolve. The shape pointer is not
    // compared, since the shape is kept whether or not the caller wants it.
    if (version_ != now || name_ != name || fallback_ != fallback || tag_ != tag ||
        !SameColor(tint_, tint)) {
        // Resolve gives a shape only when it finds an entry: one it leaves alone stays unset.
        constexpr auto kUnset = static_cast<SpriteShape>(-1);
        shape_ = kUnset;
        color_ = Palette::Resolve(name, fallback, tag, tint, &shape_);
        shapeSet_ = shape_ != kUnset;
        version_ = now;
        name_.assign(name);
        fallback_.assign(fallback);
        tag_.assign(tag);
        tint_ = tint;
    }
    // Leaves the caller's shape alone when no entry was found, just as a direct Resolve does.
    if (shape && shapeSet_) *shape = shape_;
    return color_;
}

}  // namespace engine
