/*
 * Passes changes in the element's settings on to the layout rebuilder.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutElement::SetDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine
