#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/economy/chests/OpenTreasureAnimation.h"
#include "game/economy/chests/TreasureCatalogue.h"
#include "game/economy/chests/TreasureKinds.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "tests/game/economy/EconomyFixture.h"

namespace economy_test {

// The profile with a chest catalogue of "Normal", "Rare" and "Epic" chests (their fixed recipes
// grant material cards), two catalogue flags, and a running scene "Harbour" that holds the
// treasure room's gateway (the room itself is the game's scene "TreasureRoom"). The gateway
// counts its scene events.
class RewardsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto data = std::make_shared<TreasuryItemsData>();
        for (auto [id, rarity] :
             {std::tuple{"Normal", 50}, std::tuple{"Rare", 30}, std::tuple{"Epic", 20}}) {
            TreasureChest chest;
            chest.Id = id;
            chest.NameLocalization = std::string("TreasureChest/") + id;
            chest._rarity = rarity;
            data->TreasureChest.push_back(chest);
        }
        data->TreasuryItems = {
            std::make_shared<Quorvale::MiniGames::Treasury::UpgradeMaterialTreasure>(),
            std::make_shared<Quorvale::MiniGames::Treasury::FirstMateTreasure>(),
            std::make_shared<Quorvale::MiniGames::Treasury::GemTreasure>()};
        db->GlobalTreasuryItems = data;
        for (const char* id : {"Default", "Pirate"}) {
            auto flag = std::make_shared<Database::Flag>();
            flag->ID = id;
            db->Flags.push_back(flag);
        }
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Harbour"));
    }
    void TearDown() override {
        engine::tween::Tweens::KillAll();
        EconomyTest::TearDown();
    }

    // Places the gateway in the running scene.
    TreasureSceneLoaderUI* MakeLoader() {
        loader = engine::GameObject::Create("TreasureSceneLoader")
                     ->AddComponent<TreasureSceneLoaderUI>();
        loader->Window = engine::GameObject::Create("Window", loader->transform());
        loader->Window->SetActive(false);
        loader->StartLoading.AddListener([this] { ++started; });
        loader->LoadingFinish.AddListener([this] { ++ready; });
        loader->UnLoadTreasureScene.AddListener([this] { ++unloaded; });
        return loader;
    }

    // Material cards owned: what an opened chest of this catalogue grants.
    static int Cards() {
        int cards = 0;
        for (int n : UpgradeMaterials::OwnedUpgradeMaterials()) cards += n;
        return cards;
    }

    // Runs the frames; with closeRoom the player closes each chest the room shows at once.
    void Frames(float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds; t += step) {
            engine::Engine::Frame(step);
            OpenTreasureAnimation* room = OpenTreasureAnimation::Instance();
            if (closeRoom && room && room->Presenting()) room->OnCloseButton();
        }
    }

    std::function<void()> Counting(int& calls) {
        return [&calls] { ++calls; };
    }

    TreasureSceneLoaderUI* loader = nullptr;
    bool closeRoom = true;
    int started = 0, ready = 0, unloaded = 0;
};

}  // namespace economy_test
