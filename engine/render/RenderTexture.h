#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Texture2D.h"

namespace engine {

// A picture a camera renders into (Camera::SetTargetTexture, Camera::Render). `active()` is
// where Rendering::ReadPixels reads from (the screen when none).
class RenderTexture : public Object {
public:
    RenderTexture(int width, int height, int depth = 24);

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    // The last picture rendered into it.
    const Texture2D& contents() const { return contents_; }
    void SetContents(Texture2D t) { contents_ = std::move(t); }

    static const std::shared_ptr<RenderTexture>& active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 24);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

private:
    int width_;
    int height_;
    int depth_;
    Texture2D contents_;
};

}  // namespace engine
