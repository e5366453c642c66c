#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuManager.h"

// A UI canvas with a menu manager and a few menus, as a scene would hold them. Menus are added
// before Build (the manager reads its list when created); Build runs the first frame.
class MenuTestScene {
public:
    MenuTestScene() {
        Quorvale::UI::MenuManager::SetGlobalMenus(nullptr);
        Quorvale::UI::MenuManager::ClearAllOpenMenuInScenes();
        EscapeHandler::SetUnSafeInstance(nullptr);
        engine::Time::SetTimeScale(1.0f);
        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->SetActive(false);
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(3);
        manager = canvasObject->AddComponent<Quorvale::UI::MenuManager>();
    }

    std::shared_ptr<Quorvale::UI::MenuInfo> Add(const std::string& id, float timeScale = 1.0f) {
        auto record = std::make_shared<Quorvale::UI::MenuInfo>();
        record->Id = id;
        record->Name = id;
        record->TimeScale = timeScale;
        record->MenuRect = engine::GameObject::Create(id, canvasObject->transform());
        manager->Menus.push_back(record);
        return record;
    }

    void Build() {
        canvasObject->SetActive(true);
        engine.Step();
    }

    std::vector<std::string> History() const {
        std::vector<std::string> ids;
        for (const auto& r : manager->History()) ids.push_back(r->Id);
        return ids;
    }

    engine::EngineTestHarness engine;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    Quorvale::UI::MenuManager* manager = nullptr;
};
