#pragma once

#include <memory>
#include <string>

#include "content/prefabs/UI/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"

namespace content::chests {

// A labelled button of the chest screens: a face a finger can meet and its text.
inline Quorvale::UI::UIButton* Button(const char* name, engine::Transform* parent,
                                      engine::Vector2 position, engine::Vector2 size,
                                      const char* text,
                                      engine::Color face = {0.55f, 0.35f, 0.12f, 1}) {
    engine::Image* image = ui::Panel(name, parent, position, size, face);
    auto* button = image->gameObject()->AddComponent<Quorvale::UI::UIButton>();
    button->rect = image->gameObject()->GetComponent<engine::RectTransform>();
    engine::Text* label = ui::TextBox("Label", image->transform(), {0, 0}, size, 28, text);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    button->SetTextComponent(label);
    return button;
}

// An animator that plays the controller "anim/<name>" on real time.
inline engine::Animator* Animator(engine::GameObject& go, const std::string& name) {
    auto* animator = go.AddComponent<engine::Animator>();
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>("anim/" + name));
    return animator;
}

}  // namespace content::chests
