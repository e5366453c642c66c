/*
 * Keeps the list of enabled lights: the enable and disable hooks add and remove a light, and the
 * destructor removes it too, as the list holds plain pointers.
 */
#include "engine/render/Light.h"

namespace engine {

// The enabled lights.
struct LightRegistry {
    static EnabledList<Light>& List() {
        static EnabledList<Light> lights;
        return lights;
    }
    static void Leave(Light& light) {
        List().Remove(light.enabledSlot_, [](Light& l) -> EnabledSlot& { return l.enabledSlot_; });
    }
};

Light::~Light() {
    LightRegistry::Leave(*this);
}

const std::vector<Light*>& Light::Enabled() {
    return LightRegistry::List().items();
}

void Light::OnEnable() {
    LightRegistry::List().Add(this, enabledSlot_);
}

void Light::OnDisable() {
    LightRegistry::Leave(*this);
}

}  // namespace engine
