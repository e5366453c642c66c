#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace Quorvale::Tutorial {

// Shows a named control of the screen inside a tutorial page: a copy of it (or the control
// itself) that takes no touches, with pointer elements hung on it. Set up once, on the first
// activation that finds the control; deactivating hides the pointers and keeps the copy.
class TutorialCloneUIElement : public engine::Behaviour {
public:
    enum class OffsetType : int { None = 0, Local = 1, WorldPositionStays = 2 };

    struct ParentUIInfo {
        engine::Ref<engine::RectTransform> UI;
        OffsetType offsetType = OffsetType::None;
        engine::Vector3 LocalOffset;
        bool ResetLocalScale = false;
        engine::Vector3 LocalScale{1, 1, 1};
    };

    std::string UIName;  // found through the battle screen's control root
    bool CloneUI = true;
    bool DisableRaycast = true;
    std::vector<ParentUIInfo> ParentUI;
    engine::Ref<engine::Transform> _currentUI;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quorvale::Tutorial
