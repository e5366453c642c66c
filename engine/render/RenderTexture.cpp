/*
 * Gives each render texture one Texture2D made at construction, whose pixels are replaced in
 * place, and keeps one shared active target for the whole program.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

namespace {
std::shared_ptr<RenderTexture>& Active() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Object("RenderTexture"),
      width_(std::max(1, width)),
      height_(std::max(1, height)),
      depth_(depth),
      format_(format),
      contents_(std::make_shared<Texture2D>("RenderTexture", width_, height_)) {}

void RenderTexture::SetContents(Texture2D t) {
    *contents_ = std::move(t);
}

void RenderTexture::Release() {
    contents_->pixels.clear();
    // Clearing alone would keep the vector's capacity.
    contents_->pixels.shrink_to_fit();
}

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
    // Only the active slot is let go here; the texture lives until its last shared pointer goes.
    if (texture && Active() == texture) Active().reset();
}

}  // namespace engine
