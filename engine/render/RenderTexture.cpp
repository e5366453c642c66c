#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

namespace {
std::shared_ptr<RenderTexture>& Active() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : Object("RenderTexture"),
      width_(std::max(1, width)),
      height_(std::max(1, height)),
      depth_(depth),
      contents_("RenderTexture", width_, height_) {}

const std::shared_ptr<RenderTexture>& RenderTexture::active() {
    return Active();
}
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
    Active() = std::move(texture);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
    return std::make_shared<RenderTexture>(width, height, depth);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (texture && Active() == texture) Active().reset();
}

}  // namespace engine
