/*
 * Looks up the RectTransform on each call, giving nullptr without an object.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const {
    return gameObject() ? RectTransform::Of(transform()) : nullptr;
}

}  // namespace engine
