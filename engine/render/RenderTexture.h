#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Texture2D.h"

namespace engine {

// Colour formats of a render texture (numbered as the original engine's).
enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, RGB565 = 4, Default = 7 };

// A picture a camera renders into (Camera::SetTargetTexture, Camera::Render). `active()` is
// where Rendering::ReadPixels reads from (the screen when none). Its picture is one shared
// texture for its whole life, so an image showing `texture()` shows every new picture.
class RenderTexture : public Object {
public:
    RenderTexture(int width, int height, int depth = 24,
                  RenderTextureFormat format = RenderTextureFormat::Default);

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    // The last picture rendered into it.
    const Texture2D& contents() const { return *contents_; }
    void SetContents(Texture2D t);
    const std::shared_ptr<Texture2D>& texture() const { return contents_; }
    // Frees the picture's pixels (the size stays; the next render fills it again).
    void Release();
    bool IsCreated() const { return !contents_->pixels.empty(); }

    static const std::shared_ptr<RenderTexture>& active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 24);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

private:
    int width_;
    int height_;
    int depth_;
    RenderTextureFormat format_;
    std::shared_ptr<Texture2D> contents_;
};

}  // namespace engine
