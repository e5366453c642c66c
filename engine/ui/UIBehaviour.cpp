#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const {
    return gameObject() ? dynamic_cast<RectTransform*>(transform()) : nullptr;
}

}  // namespace engine
