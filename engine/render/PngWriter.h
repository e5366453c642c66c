#pragma once

#include <string>
#include <vector>

#include "engine/core/Texture2D.h"

namespace engine {

// Encodes a picture as an 8-bit RGBA PNG (rows top first: the texture's last row, as textures
// keep their bottom row first). Empty when the picture has no pixels.
std::vector<unsigned char> EncodePng(const Texture2D& picture);
// Writes the PNG through a temporary file renamed into place; false (with a log line) on
// failure, leaving any old file untouched.
bool WritePng(const std::string& path, const Texture2D& picture);

}  // namespace engine
