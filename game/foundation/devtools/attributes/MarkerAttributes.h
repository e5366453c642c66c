#pragma once

#include <string>

#include "game/foundation/devtools/attributes/FieldAttribute.h"

// Annotations without settings, and the two with a label or a scene filter: they only say how
// the content tools show a field.

namespace Quorvale::Tools {

// A list of scene names chosen from the build's scenes.
class ScenePickerAttribute : public FieldAttribute {};

// A text field holding the names of types derived from `Type`.
class TypePopupAttribute : public FieldAttribute {
public:
    explicit TypePopupAttribute(std::string type) : Type(std::move(type)) {}
    std::string Type;  // the base type's name
};

// A text field holding a unique identifier.
class UniqueIdentifierAttribute : public FieldAttribute {};

// A vector field edited as a position.
class Vector3PositionAttribute : public FieldAttribute {};

}  // namespace Quorvale::Tools

// A text field holding a ship id.
class ShipIDAttribute : public FieldAttribute {};

// A field shown but not editable.
class ReadOnlyAttribute : public FieldAttribute {};

// A text field holding a scene name, from the scenes enabled in the build or from all scenes.
class SceneNameAttribute : public FieldAttribute {
public:
    explicit SceneNameAttribute(bool activeScenesOnly = true)
        : activeScenesOnly(activeScenesOnly) {}
    bool activeScenesOnly = true;
    int selectedValue = 0;  // editor state
};

// An enumeration field or element shown under another label.
class EnumLabelAttribute : public FieldAttribute {
public:
    explicit EnumLabelAttribute(std::string label) : label(std::move(label)) {}
    std::string label;
};
