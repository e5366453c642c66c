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
#include "platform/firebase/IAnalytics.h"
#include "platform/services/PlatformServices.h"

// Keeps the analytics screens a test's menus report, instead of the local service's log. The
// game reports a screen with an empty screen name and the screen as its class.
class RecordingAnalytics : public platform::firebase::IAnalytics {
public:
    void SetAnalyticsCollectionEnabled(bool) override {}
    void LogEvent(const std::string&, const std::vector<platform::firebase::Parameter>&) override {}
    void SetCurrentScreen(const std::string&, const std::string& screenClass) override {
        screens.push_back(screenClass);
    }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    std::vector<std::string> screens;
};

// A UI canvas with a menu manager and a few menus, as a scene would hold them. Menus are added
// before Build (the manager reads its list when created); Build runs the first frame.
class MenuTestScene {
public:
    MenuTestScene() {
        keptAnalytics = platform::PlatformServices::Shared().analytics;
        platform::PlatformServices::Shared().analytics = analytics;
        Quorvale::UI::MenuManager::SetGlobalMenus(nullptr);
        engine::Time::SetTimeScale(1.0f);
        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->SetActive(false);
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(3);
        manager = canvasObject->AddComponent<Quorvale::UI::MenuManager>();
    }

    ~MenuTestScene() { platform::PlatformServices::Shared().analytics = keptAnalytics; }
    MenuTestScene(const MenuTestScene&) = delete;
    MenuTestScene& operator=(const MenuTestScene&) = delete;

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

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<platform::firebase::IAnalytics> keptAnalytics;
    engine::EngineTestHarness engine;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    Quorvale::UI::MenuManager* manager = nullptr;
};
