/*
 * Wraps the shared widget and animation calls with the settings the chest screens have in common,
 * so a screen supplies just what differs: name, place, text and face colour for a button, or a
 * controller name for an animator.
 */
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

// A labelled button of the chest screens.
inline Quorvale::UI::UIButton* Button(const char* name, engine::Transform* parent,
                                      engine::Vector2 position, engine::Vector2 size,
                                      const char* text,
                                      engine::Color face = {0.55f, 0.35f, 0.12f, 1}) {
    // The last argument is fixed here, so callers can vary the face colour but not that value.
    return ui::LabelledButton(name, parent, position, size, text, face, 28);
}

// An animator that plays the controller "anim/<name>" on real time.
inline engine::Animator* Animator(engine::GameObject& go, const std::string& name) {
    auto* animator = go.AddComponent<engine::Animator>();
    // Scaled time would freeze these animations under a menu that sets the time scale to 0.
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>("anim/" + name));
    return animator;
}

}  // namespace content::chests
