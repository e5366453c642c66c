#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::ui {

// A rectangle `size` big at `position` under `parent`.
inline engine::GameObject* Box(const char* name, engine::Transform* parent,
                               engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return go;
}

inline engine::Text* TextBox(const char* name, engine::Transform* parent, engine::Vector2 position,
                             engine::Vector2 size, int fontSize, const char* text = "") {
    auto* label = Box(name, parent, position, size)->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    label->SetText(text);
    return label;
}

inline engine::Image* Panel(const char* name, engine::Transform* parent, engine::Vector2 position,
                            engine::Vector2 size, engine::Color colour) {
    auto* image = Box(name, parent, position, size)->AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

}  // namespace content::ui
