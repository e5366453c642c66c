#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/presentation/screen/IWorldUIObject.h"

namespace Quorvale::UI {

// A world object with an interface element over it: registers its template with the scene's
// WorldItemsUIDrawer when created, shows the element while enabled, hides it while disabled.
class WorldUIObject : public engine::Behaviour, public IWorldUIObject {
public:
    engine::Template _UITemplate;
    engine::Ref<engine::Transform> _transform;

    engine::Template UITemplate() const override { return _UITemplate; }
    engine::Transform* ObjTransform() const override { return _transform.Get(); }
    // Removes this object's element.
    void Destroy();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quorvale::UI
