#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

// An interface rectangle under `parent`, at `position` (anchored) with `size` (pixels).
inline engine::GameObject* Box(const char* name, engine::Transform* parent,
                               engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return go;
}

// A text in such a rectangle.
inline engine::Text* TextBox(const char* name, engine::Transform* parent, engine::Vector2 position,
                             engine::Vector2 size, int fontSize) {
    auto* text = Box(name, parent, position, size)->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    return text;
}

}  // namespace content
