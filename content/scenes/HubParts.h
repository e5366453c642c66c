#pragma once

#include <memory>
#include <string>
#include <utility>

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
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

// A coloured button with a centred label.
inline Quorvale::UI::UIButton* MakeButton(const char* name, engine::Transform* parent,
                                          engine::Vector2 at, engine::Vector2 size,
                                          const char* label, engine::Color colour,
                                          int fontSize = 40) {
    engine::GameObject* go = ui::Box(name, parent, at, size);
    go->AddComponent<engine::Image>()->SetColor(colour);
    auto* button = go->AddComponent<Quorvale::UI::UIButton>();
    button->rect = go->GetComponent<engine::RectTransform>();
    engine::Text* text = ui::TextBox("Label", go->transform(), {0, 0}, size, fontSize, label);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    button->SetTextComponent(text);
    return button;
}

// A centred label that lets presses through.
inline engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 at,
                           engine::Vector2 size, int fontSize, const char* text = "") {
    engine::Text* label = ui::TextBox(name, parent, at, size, fontSize, text);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// The button closes the current menu.
inline void CloseOnClick(Quorvale::UI::UIButton* button) {
    button->onClick.AddListener(button, [] {
        if (auto* m = Quorvale::UI::MenuManager::Instance()) m->CloseCurrentMenu(false);
    });
}

// `root` becomes the menu `id` of `menus`.
inline std::shared_ptr<Quorvale::UI::MenuInfo> AddMenu(Quorvale::UI::MenuManager& menus,
                                                       engine::GameObject* root, const char* id) {
    root->SetName(id);
    auto record = std::make_shared<Quorvale::UI::MenuInfo>();
    record->Id = id;
    record->Name = id;
    record->MenuRect = root;
    menus.Menus.push_back(record);
    return record;
}

}  // namespace content::hub
