/*
 * Sizes the rectangle to the texture's size times the shown UV fraction, collapsing the anchors so
 * that sizeDelta is the size.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture_) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({texture_->width * uvRect_.width, texture_->height * uvRect_.height});
}

}  // namespace engine
