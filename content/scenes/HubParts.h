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
#include "game/hub/api/MenuBaseData.h"
#include "game/hub/menus/HubMenuButton.h"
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

// A building's button of the harbour on `holder` (given a 320 x 110 frame when it has none): it
// opens `menuId` on `record` from the main menu "Hub" and frames the building from `distance`
// away.
inline Quorvale::Hub::HubMenuButton* FillBuildingButton(
    engine::GameObject& holder, engine::Color colour, const char* menuId,
    std::shared_ptr<Quorvale::Hub::MenuBaseData> record, float distance) {
    if (!holder.GetComponent<engine::RectTransform>())
        holder.AddComponent<engine::RectTransform>()->SetSizeDelta({320, 110});
    holder.AddComponent<engine::Image>()->SetColor(colour);
    auto* press = holder.AddComponent<Quorvale::UI::UIButton>();
    press->rect = holder.GetComponent<engine::RectTransform>();
    auto* button = holder.AddComponent<Quorvale::Hub::HubMenuButton>();
    button->Button = press;
    button->MenuId = menuId;
    button->HubMenu = "Hub";
    button->MenuData = std::move(record);
    button->CameraSetting.Distance = distance;
    button->CameraSetting.RotationOffset = {25.0f, 20.0f, 0.0f};
    button->CameraSetting.PositionOffset = {0.0f, 4.0f, 0.0f};
    button->CameraSetting.UseTouchInput = false;
    return button;
}

// The same as a new button `name`, `at` under `parent`, left inactive (the caller adds its parts
// and activates it).
inline Quorvale::Hub::HubMenuButton* BuildingButton(
    const char* name, engine::Transform* parent, engine::Vector2 at, engine::Color colour,
    const char* menuId, std::shared_ptr<Quorvale::Hub::MenuBaseData> record, float distance) {
    engine::GameObject* holder = ui::Box(name, parent, at, {320, 110});
    holder->SetActive(false);
    return FillBuildingButton(*holder, colour, menuId, std::move(record), distance);
}

}  // namespace content::hub
