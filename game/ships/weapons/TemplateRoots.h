#pragma once

#include "engine/core/Template.h"
#include "engine/core/Transform.h"

// The template object of a template: built once, inactive and kept across scene loads, so that
// pools and the event hub can name a template by its root (pools copy it) and its components
// can be read without instantiating it. Nullptr for an invalid template.
engine::Transform* TemplateRoot(const engine::Template& original);
