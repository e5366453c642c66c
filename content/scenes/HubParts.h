#pragma once

#include <memory>
#include <utility>

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"

// The pieces the harbour's scenes are built from (content/scenes/Hub.cpp, Shipyard.cpp).
namespace content::hub {

// A shape `size` big at `at` under `parent`, drawn with `mesh`.
inline void Block(engine::GameObject& parent, const char* name, engine::Vector3 at,
                  engine::Vector3 size, std::shared_ptr<engine::Mesh> mesh) {
    engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>();
}

// A coloured button of the harbour with a centred label.
inline Quorvale::UI::UIButton* MakeButton(const char* name, engine::Transform* parent,
                                          engine::Vector2 at, engine::Vector2 size,
                                          const char* label, engine::Color colour,
                                          int fontSize = 40) {
    return ui::LabelledButton(name, parent, at, size, label, colour, fontSize);
}

}  // namespace content::hub
