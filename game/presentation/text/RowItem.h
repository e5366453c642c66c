#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Quorvale::UI {

// The base of a table row made by RowHelper: its optional background takes the row colour.
class RowItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> BackGround;  // may be empty

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return engine::CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override {
        BackGround = map.Remap(BackGround);
    }
};

}  // namespace Quorvale::UI
