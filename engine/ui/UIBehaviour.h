#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

// Base of the interface components: a Behaviour that hears when its rectangle changes size
// and that knows its RectTransform.
class UIBehaviour : public Behaviour {
public:
    // Enabled on an active object.
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    // The object's RectTransform, nullptr when the object has a plain Transform.
    RectTransform* rectTransform() const;

    // Called when the size of this object's rectangle changed.
    virtual void OnRectTransformDimensionsChange() {}
};

}  // namespace engine
