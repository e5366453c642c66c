#pragma once

#include <memory>
#include <string>

#include "engine/core/ContentRecord.h"
#include "engine/core/JsonRecordFwd.h"

namespace engine {

// A font as a content record ("$type": "Font"). Text is measured with fixed glyph advances
// (those of DejaVu Sans, regular and bold, read from the font file once and kept in code), so
// layout gives the same answer with or without a display. `path` names the file a window
// backend draws with.
struct Font : ContentRecord {
    std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    float ascender = 1901.0f / 2048.0f;    // em
    float descender = 483.0f / 2048.0f;    // em, below the baseline
    float lineHeight = 2384.0f / 2048.0f;  // em, baseline to baseline

    SALTREIGN_RECORD("Font", path, ascender, descender, lineHeight)

    // The horizontal advance of a character at size 1 (em), regular or bold.
    float Advance(char32_t codePoint, bool bold) const;

    // The default font: DejaVu Sans (content "ui/Fonts/DejaVuSans" when present, else built in).
    static std::shared_ptr<Font> Default();
};

}  // namespace engine
