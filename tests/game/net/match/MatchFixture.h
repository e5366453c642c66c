#pragma once

// The game's match handler over the recording backend, with match ships whose owners the test
// names, and a menu manager holding the match's menus.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../BackendFakes.h"
#include "MatchShips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UISwitchMenu.h"

namespace matchtest {

using Tindrel::Networking::NetworkGameHandler;
using Tindrel::Networking::NetworkPlayerShip;
using Tindrel::Networking::SaltreignNetworkGameHandler;
using GameState = NetworkGameHandler::GameState;

class MatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataDir(dir_.path());
        NetworkGameHandler::SetBackend(backend_);
        auto* go = engine::GameObject::Create("NetworkGameHandler");
        handler_ = go->AddComponent<SaltreignNetworkGameHandler>();
        engine_.Step();
        backend_->availability(true);
    }

    // A match ship owned by `user` (peer `peer`; ours when `mine`), registered as spawned.
    NetworkPlayerShip* Ship(const std::string& user, const std::string& id, bool mine = false) {
        return MakeShip(user, id, mine);
    }

    // The menus "ScoreScreen" and "VictoryScreen" under a menu manager.
    Quorvale::UI::MenuManager* Menus() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->SetActive(false);
        canvas->AddComponent<engine::Canvas>();
        auto* menus = canvas->AddComponent<Quorvale::UI::MenuManager>();
        for (const char* id : {"ScoreScreen", "VictoryScreen"}) AddMenu(*menus, id);
        canvas->SetActive(true);
        engine_.Step();
        return menus;
    }

    // A hidden page under the menu manager, registered as the menu `id`; the score screen's
    // with its four pages.
    static void AddMenu(Quorvale::UI::MenuManager& menus, const char* id) {
        engine::GameObject* page = engine::GameObject::Create(id, menus.transform());
        page->AddComponent<engine::RectTransform>();
        page->SetActive(false);
        if (std::string(id) == "ScoreScreen") {
            auto* pages = page->AddComponent<Quorvale::UI::UISwitchMenu>();
            for (int i = 0; i < 4; ++i) {
                auto* part =
                    engine::GameObject::Create("Page" + std::to_string(i), page->transform());
                pages->Menus.emplace_back(part->AddComponent<engine::RectTransform>());
            }
        }
        auto record = std::make_shared<Quorvale::UI::MenuInfo>();
        record->Id = id;
        record->Name = id;
        record->MenuRect = page;
        menus.Menus.push_back(record);
    }

    // A server message as the match server sends it.
    void Receive(int op, const platform::gamesparks::RTData& data, const std::string& from = "0") {
        platform::gamesparks::RTPacket packet;
        packet.OpCode = op;
        packet.Sender = std::stoi(from);
        packet.Data = data;
        handler_->OnRealTimeMessageReceived(true, from, packet);
    }

    engine::EngineTestHarness engine_;
    engine::TempFolder dir_{"matchhandler"};
    std::shared_ptr<nettest::FakeBackend> backend_ = std::make_shared<nettest::FakeBackend>();
    SaltreignNetworkGameHandler* handler_ = nullptr;
};

}  // namespace matchtest
