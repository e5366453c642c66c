#pragma once

#include <memory>

#include "engine/core/Rect.h"
#include "engine/core/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture drawn in the rectangle, `uvRect` choosing the part of it (normalised).
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> t) {
        texture_ = std::move(t);
        SetVerticesDirty();
    }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) {
        uvRect_ = r;
        SetVerticesDirty();
    }
    // Sizes the rectangle to the texture part shown.
    void SetNativeSize();

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
