#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Sprite.h"
#include "engine/core/Vector2.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/text/ExternalInputScrollRect.h"
#include "game/presentation/widgets/UIButton.h"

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

// The sprite of the content path `path` ("ui/equipment/EmptySlot"); none when it does not load.
inline std::shared_ptr<engine::Sprite> SpriteAt(const char* path) {
    const auto asset = engine::Resources::Load<SpriteAsset>(path);
    return asset ? asset->Sprite() : nullptr;
}

inline engine::Image* Panel(const char* name, engine::Transform* parent, engine::Vector2 position,
                            engine::Vector2 size, engine::Color colour) {
    auto* image = Box(name, parent, position, size)->AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

// Stretches `root` over its whole parent (the screen, for a menu) and fills it with `colour`:
// the backdrop that dims what lies behind a full-screen menu.
inline engine::Image* Backdrop(engine::GameObject& root, engine::Color colour) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    if (!rect) rect = root.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto* backdrop = root.AddComponent<engine::Image>();
    backdrop->SetColor(colour);
    return backdrop;
}

// A full-screen menu: a dark backdrop over the screen and the window `name` of `size` and
// `colour` in its middle; answers the window.
inline engine::Image* MenuWindow(engine::GameObject& root, const char* name, engine::Vector2 size,
                                 engine::Color colour) {
    Backdrop(root, {0, 0, 0, 0.7f});
    return Panel(name, root.transform(), {0, 0}, size, colour);
}

// Makes `button` close the menu that is open; the menu manager's own back step closes it too.
inline void ClosesCurrentMenu(engine::GameObject& button) {
    auto* close = button.AddComponent<Quorvale::UI::MenuButton>();
    close->Type = Quorvale::UI::MenuButton::ButtonType::CloseCurrentMenu;
    close->OpenOnEscapeButton = false;
}

// A centred text that lets touches through to what lies under it.
inline engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 position,
                           engine::Vector2 size, int fontSize, const char* text = "") {
    engine::Text* label = TextBox(name, parent, position, size, fontSize, text);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// A coloured button with a centred label ("Label") that the button's look drives.
inline Quorvale::UI::UIButton* LabelledButton(const char* name, engine::Transform* parent,
                                              engine::Vector2 position, engine::Vector2 size,
                                              const char* text, engine::Color colour,
                                              int fontSize) {
    engine::Image* face = Panel(name, parent, position, size, colour);
    auto* button = face->gameObject()->AddComponent<Quorvale::UI::UIButton>();
    button->rect = face->gameObject()->GetComponent<engine::RectTransform>();
    button->SetTextComponent(Label("Label", face->transform(), {0, 0}, size, fontSize, text));
    return button;
}

// Registers `root` as the menu `id` of `menus`; the object takes the id as its name.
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

// A horizontal row on `view` (a box of `size`) that only drags forwarded by its elements scroll:
// its content "Content" starts at the view's left edge and lays its elements out in a row.
inline Quorvale::UI::ExternalInputScrollRect* ForwardedRow(engine::GameObject& view,
                                                           engine::Vector2 size) {
    auto* scroll = view.AddComponent<Quorvale::UI::ExternalInputScrollRect>();
    engine::GameObject* content = Box("Content", view.transform(), {0, 0}, size);
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    contentRect->SetPivot({0.0f, 0.5f});
    contentRect->SetLocalPosition({-size.x * 0.5f, 0.0f, 0.0f});
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    scroll->SetContent(contentRect);
    scroll->SetViewport(view.GetComponent<engine::RectTransform>());
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    return scroll;
}

// A vertical list on `view` (a box of `size`) that scrolls up and down: its content "Content"
// stacks its rows from the top, `spacing` apart, each row keeping its own size.
inline engine::ScrollRect* VerticalScroll(engine::GameObject& view, engine::Vector2 size,
                                          float spacing) {
    engine::GameObject* content = Box("Content", view.transform(), {0, 0}, size);
    auto* stack = content->AddComponent<engine::VerticalLayoutGroup>();
    stack->SetSpacing(spacing);
    stack->SetChildControlWidth(false);
    stack->SetChildControlHeight(false);
    stack->SetChildAlignment(engine::TextAnchor::UpperCenter);
    stack->SetChildForceExpandWidth(false);
    stack->SetChildForceExpandHeight(false);
    auto* scroll = view.AddComponent<engine::ScrollRect>();
    scroll->SetContent(content->GetComponent<engine::RectTransform>());
    scroll->SetHorizontal(false);
    return scroll;
}

}  // namespace content::ui
