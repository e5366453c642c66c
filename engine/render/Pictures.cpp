/*
 * Keeps one process-wide table from sprite names to icon characters, together with the path of the
 * font that holds them. LoadJson builds a new table aside and then replaces the old one whole,
 * while Set adds or changes a single entry. Lookups read that table directly, FontLacks checks it
 * against the font file, and InkOn combines a picture with the palette to choose a readable
 * colour.
 */
#include "engine/render/Pictures.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include <SDL2/SDL_ttf.h>

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Palette.h"

namespace engine {

namespace {

struct PicturesState {
    // The transparent comparison lets Find look up a string_view without building a string.
    std::map<std::string, Picture, std::less<>> pictures;
    std::string font;
    bool loaded = false;
    bool hookAdded = false;
};

PicturesState& PicturesS() {
    static PicturesState state;
    if (!state.hookAdded) {
        // Set before the hook is added, and Reset leaves it alone, so the hook is added once
        // however often the table is cleared.
        state.hookAdded = true;
        Engine::AddResetHook("engine.pictures", [] { Pictures::Reset(); });
    }
    return state;
}

// A code point written in hexadecimal ("E502"); false for anything else or one outside Unicode.
bool ParseCode(const std::string& text, char32_t& out) {
    unsigned long value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value, 16);
    // The whole text has to be digits: "E502" gives 58626, while "0xE502" stops at the x and is
    // refused. Zero is refused too, being the code of a Picture that was never filled in.
    if (text.empty() || error != std::errc() || at != end || value == 0 || value > 0x10FFFF)
        return false;
    out = static_cast<char32_t>(value);
    return true;
}

// The weights add up to 1, so white gives 1; pure green (0.7152) counts as light in InkOn and pure
// red (0.2126) as dark. Alpha plays no part.
float Luminance(const Color& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

}  // namespace

bool Pictures::LoadJson(std::string_view text, std::string_view source) {
    const std::string where(source);
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("pictures") ||
        !json["pictures"].is_object()) {
        Log::Error("Pictures " + where + " is not a picture table; pictures left as they were");
        return false;
    }
    std::map<std::string, Picture, std::less<>> pictures;
    for (const auto& [name, value] : json["pictures"].items()) {
        Picture picture;
        // The json is const, where operator[] needs an existing key, so contains has to come
        // first.
        if (value.is_object() && value.contains("icon") && value["icon"].is_string())
            picture.icon = value["icon"].get<std::string>();
        if (value.is_object() && value.contains("ink") && value["ink"].is_string())
            picture.ink = value["ink"].get<std::string>();
        if (!value.is_object() || !value.contains("code") || !value["code"].is_string() ||
            !ParseCode(value["code"].get<std::string>(), picture.code)) {
            Log::Error("Pictures " + where + ": " + name + " has no readable code; left out");
            // One bad entry does not fail the load; even a table with no usable entry replaces the
            // old one and returns true.
            continue;
        }
        pictures[name] = picture;
    }
    PicturesState& s = PicturesS();
    s.pictures = std::move(pictures);
    // A table without a font clears the earlier path, so new codes are not paired with an old
    // font.
    s.font = json.contains("font") && json["font"].is_string() ? json["font"].get<std::string>()
                                                               : std::string();
    s.loaded = true;
    return true;
}

bool Pictures::LoadFile(const std::string& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        Log::Error("Pictures " + path + " could not be read; pictures left as they were");
        return false;
    }
    return LoadJson(*text, path);
}

bool Pictures::loaded() {
    return PicturesS().loaded;
}

// Counts as loading even when no file was read; the font path stays as it was.
void Pictures::Set(std::string name, const Picture& picture) {
    PicturesState& s = PicturesS();
    s.pictures[std::move(name)] = picture;
    s.loaded = true;
}

void Pictures::Reset() {
    PicturesState& s = PicturesS();
    s.pictures.clear();
    s.font.clear();
    s.loaded = false;
}

// The pointer leads into the map. Adding other names keeps it valid, but Reset or a successful
// load ends it.
const Picture* Pictures::Find(std::string_view name) {
    const PicturesState& s = PicturesS();
    const auto it = s.pictures.find(name);
    return it == s.pictures.end() ? nullptr : &it->second;
}

std::vector<std::string> Pictures::Names() {
    std::vector<std::string> names;
    for (const auto& [name, picture] : PicturesS().pictures) names.push_back(name);
    return names;
}

const std::string& Pictures::fontPath() {
    return PicturesS().font;
}

bool Pictures::FontLacks(std::vector<std::string>& names) {
    names.clear();
    const PicturesState& s = PicturesS();
    // SDL_ttf is started here if nothing has done so yet, and is left running afterwards.
    if (s.font.empty() || (!TTF_WasInit() && TTF_Init() != 0)) return false;
    // The size does not affect which characters the font provides.
    TTF_Font* font = TTF_OpenFont(s.font.c_str(), 16);
    if (!font) return false;
    for (const auto& [name, picture] : s.pictures) {
        if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(picture.code))) names.push_back(name);
    }
    TTF_CloseFont(font);
    return true;
}

Color Pictures::InkOn(const Picture& picture, const Color& under, float alpha) {
    const bool light = Luminance(under) > 0.5f;
    const PaletteEntry* entry = picture.ink.empty() ? nullptr : Palette::Find(picture.ink);
    // Also reached when the picture names an ink that the palette lacks.
    if (!entry) entry = Palette::Find(light ? "PictureInkDark" : "PictureInk");
    Color ink = entry ? entry->color
                      : (light ? Color(0.1f, 0.09f, 0.08f, 1.0f) : Color(0.96f, 0.95f, 0.9f, 1.0f));
    // Changes a copy, so the palette entry keeps its own alpha: an entry at 0.5 drawn with alpha
    // 0.5 gives 0.25.
    ink.a *= alpha;
    return ink;
}

}  // namespace engine
