/*
 * Stores a choice of sibling position as a serializable record and applies it to an object's
 * transform on request.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serial/Fields.h"
#include "game/presentation/menus/MenuState.h"

namespace Quorvale::UI {

// Placement of a menu object among its siblings when the menu opens.
struct SiblingIndexInfo {
    // The member has the same name as its enum and hides it inside the struct, hence the qualified
    // names here and in the case labels.
    Quorvale::UI::SiblingIndexType SiblingIndexType = Quorvale::UI::SiblingIndexType::None;
    // Used only when the type is Custom; the other types ignore it.
    int Custom = 0;

    void SetSibling(engine::GameObject* object) const {
        if (!object) return;
        engine::Transform* t = object->transform();
        switch (SiblingIndexType) {
            case Quorvale::UI::SiblingIndexType::Last:
                t->SetAsLastSibling();
                break;
            case Quorvale::UI::SiblingIndexType::First:
                t->SetAsFirstSibling();
                break;
            case Quorvale::UI::SiblingIndexType::Custom:
                t->SetSiblingIndex(Custom);
                break;
            case Quorvale::UI::SiblingIndexType::None:
                break;
        }
    }

    SALTREIGN_RECORD("Quorvale.UI.SiblingIndexInfo", SiblingIndexType, Custom)
};

}  // namespace Quorvale::UI
