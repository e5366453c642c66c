#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"

namespace missions_test {

// A UI canvas with a menu manager holding empty menus of those ids, as a battle scene holds
// its menus; active at once.
inline Quorvale::UI::MenuManager* MakeMenus(std::initializer_list<const char*> ids) {
    Quorvale::UI::MenuManager::SetGlobalMenus(nullptr);
    engine::GameObject* ui = engine::GameObject::Create("UI");
    ui->SetActive(false);
    ui->AddComponent<engine::RectTransform>();
    ui->AddComponent<engine::Canvas>();
    auto* menus = ui->AddComponent<Quorvale::UI::MenuManager>();
    for (const char* id : ids) {
        auto record = std::make_shared<Quorvale::UI::MenuInfo>();
        record->Id = id;
        record->Name = id;
        record->MenuRect = engine::GameObject::Create(id, ui->transform());
        menus->Menus.push_back(record);
    }
    ui->SetActive(true);
    return menus;
}

// Whether the menu of that id shows (menus opened without a history entry are not current).
inline bool IsOpen(Quorvale::UI::MenuManager* menus, const std::string& id) {
    const auto record = menus->GetMenuInfo(id, false, false);
    return record && record->MenuRect && record->MenuRect->activeSelf();
}

}  // namespace missions_test
