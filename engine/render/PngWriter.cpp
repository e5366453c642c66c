/*
 * Builds a PNG in memory from a texture, using zlib for the compression and the checksums, and
 * saves it to disk. EncodePng reports every failure as an empty result, which WritePng checks
 * before it touches the disk.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

// PNG stores its numbers with the high byte first: 258 becomes 0, 0, 1, 2.
void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

// `type` must have at least four characters. The length counts the data alone, while the checksum
// covers the type and the data but not the length.
void PutChunk(std::vector<unsigned char>& out, const char* type,
              const std::vector<unsigned char>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // An index rather than a pointer, since the inserts below may move the buffer.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(data.size() + 4));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<unsigned char> EncodePng(const Texture2D& picture) {
    const int w = picture.width, h = picture.height;
    // The loops below index by width and height, so the pixel count must match exactly. The casts
    // come before the multiplication to keep it from overflowing int.
    if (w <= 0 || h <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
        return {};
    }
    std::vector<unsigned char> raw;
    // Each row takes one filter byte plus four bytes per pixel: a 2 by 3 picture needs 3 * 9 = 27
    // bytes.
    raw.reserve(static_cast<std::size_t>(h) * (static_cast<std::size_t>(w) * 4 + 1));
    for (int y = h - 1; y >= 0; --y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < w; ++x) {
            const Color32& c = picture.pixels[static_cast<std::size_t>(y) * w + x];
            raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
        }
    }
    // packedSize goes in as the room available, here the worst case, and comes back as the bytes
    // used; hence the resize after compressing.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) !=
        Z_OK) {
        return {};
    }
    packed.resize(packedSize);

    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    PutU32(header, static_cast<std::uint32_t>(w));
    PutU32(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    // The order matters: IHDR has to come first and IEND last.
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

bool WritePng(const std::string& path, const Texture2D& picture) {
    const std::vector<unsigned char> png = EncodePng(picture);
    if (png.empty()) {
        Log::Error("Screenshot not written: no picture for " + path);
        return false;
    }
    // Kept beside the target, so the rename stays within one directory.
    const std::string temp = path + ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        // A failed open also leaves the stream in a failed state, so this one test covers opening
        // and writing.
        if (!file) {
            Log::Error("Screenshot not written: cannot write " + temp);
            std::remove(temp.c_str());
            return false;
        }
    }
    // The block above has closed the file by now, so its buffered bytes are handed over before the
    // rename.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("Screenshot not written: cannot move it to " + path);
        std::remove(temp.c_str());
        return false;
    }
    Log::Info("Screenshot written to " + path);
    return true;
}

}  // namespace engine
