/*
 * Builds the small world that the shipyard tests run in: a database of ships, a profile in a
 * temporary folder and templates from which hulls and shop models are spawned. One path string
 * ties each ship's database entry to its template, and the template hands every spawned hull the
 * same ship data that the test holds, so a change made by a test reaches the spawned objects.
 * SetUp has to finish before a menu is made, because the menu builds its list from the database.
 * Each registered path is remembered and unregistered at the end.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/items/api/GlobalStats.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/core/ShipObject.h"

namespace shipyard_test {

using Quorvale::Garage::GarageMenu;
using Quorvale::Garage::GaragePlayer;
using Quorvale::Garage::Requirement;
using Quorvale::Garage::UnlockType;

// A catalogue of three shop ships and one that is not sold, each with a hull template whose
// ship info has three sail animators; the profile made on demand over a fresh data folder.
//   "Cutter"  owned from the start, 10 cargo slots
//   "Brig"    for sale at a shipyard tier, 2 cargo slots
//   "Galleon" needs the Brig, 2 cargo slots
class ShipyardTest : public ::testing::Test {
protected:
    // SetUp registers the model under this path and MakeShipyard looks it up again.
    static constexpr const char* kModel = "ShipyardTest/Model";

    void SetUp() override {
        // Comes first, so that the profile created further down reads and writes in the temporary
        // folder.
        engine::Paths::SetDataDir(dataDir.path());
        db = engine::GameObject::Create("Catalogue")->AddComponent<Database>();
        db->GlobalStats = std::make_shared<GlobalStats>();
        // The two ends of the cargo range: a ship with space 0.0 gets 2 slots, one with 1.0 gets
        // 10.
        db->GlobalStats->ShipInventorySpace = {2.0f, 10.0f};
        db->GlobalStats->CombinedPurchaseCost = 1000;
        cutter = AddShip("Cutter", UnlockType::Unlocked, 1.0f, true);
        brig = AddShip("Brig", UnlockType::ShipyardTierRequired, 0.0f, true);
        // The price is this factor times CombinedPurchaseCost: 2.5 * 1000 = 2500.
        brig->PurchaseCost = 2.5f;
        galleon = AddShip("Galleon", UnlockType::ShipyardTierRequired, 0.0f, true);
        Requirement needsBrig;
        needsBrig.UnlockType = UnlockType::ShipRequired;
        needsBrig.ShipID = "Brig";
        galleon->Requirements.push_back(needsBrig);
        AddShip("Raft", UnlockType::None, 0.0f, false);
        Register(kModel, [](engine::GameObject& root) { root.AddComponent<GaragePlayer>(); });
        // Limits the warehouse to 30 of each kind, which the cargo transfer amounts are worked out
        // from.
        Account::Instance()->WarehouseStackSize.SetHardSetProperty(30);
    }

    void TearDown() override {
        for (const auto& path : templates) engine::Templates::Unregister(path);
    }

    // Makes the ship data, the template that spawns it and the database entry that points to the
    // template. The order of the calls is the order in the shop, so Cutter, Brig and Galleon have
    // the indices 0, 1 and 2.
    std::shared_ptr<PlayerShipData> AddShip(const std::string& id, UnlockType unlock, float space,
                                            bool shop) {
        auto data = std::make_shared<PlayerShipData>();
        data->SetName(id);
        data->UIFriendlyName = id;
        data->UnlockType = unlock;
        data->InventorySpace = space;
        // Crew runs from 10 to 40 over the upgrade levels; a ship without upgrades holds 10.
        data->ShipMaxUpgrade = {{UpgradeSlotType::Crew, 10.0f, 40.0f}};
        const std::string path = "ShipyardTest/" + id;
        // One controller serves all three sails, yet each animator keeps its own value of the
        // parameter. A sail can only be set or read by this name because it is declared here.
        auto sails = std::make_shared<engine::AnimatorController>();
        engine::AnimatorController::Parameter lower;
        lower.name = "LowerSails";
        lower.type = engine::AnimatorControllerParameterType::Bool;
        sails->parameters.push_back(lower);
        // The shared pointers are captured by value, so the template keeps the data alive even
        // when the caller drops it, as SetUp does for the Raft.
        Register(path, [data, sails](engine::GameObject& root) {
            root.AddComponent<ShipObject>()->ShipData = data;
            engine::GameObject* hull = engine::GameObject::Create("Hull", root.transform());
            auto* info = hull->AddComponent<ShipInfo>();
            for (int i = 0; i < 3; ++i) {
                engine::GameObject* sail =
                    engine::GameObject::Create("Sail" + std::to_string(i), hull->transform());
                auto* animator = sail->AddComponent<engine::Animator>();
                animator->SetRuntimeAnimatorController(sails);
                info->SailAnim.emplace_back(animator);
            }
        });
        auto ship = std::make_shared<Database::Ship>();
        ship->ID = id;
        ship->ShopItem = shop;
        ship->Path = path;
        db->Ships.push_back(ship);
        return data;
    }

    void Register(const std::string& path, std::function<void(engine::GameObject&)> build) {
        // Noted for TearDown, which would otherwise leave the path and its captured ship data
        // behind for the next test.
        templates.push_back(path);
        engine::Templates::Register(path, std::move(build));
    }

    // The shipyard with its list built, under a parent of its own.
    GarageMenu* MakeShipyard() {
        engine::GameObject* dock = engine::GameObject::Create("Dock");
        engine::GameObject* go = engine::GameObject::Create("ShipYard");
        // The object stays inactive while the fields are filled in. The list is built on
        // activation, so the id, the model template and the parent must all be set before that.
        go->SetActive(false);
        auto* menu = go->AddComponent<GarageMenu>();
        menu->ID = "Shop";
        menu->BoatTemplate = engine::Templates::Find(kModel);
        menu->ItemParent = dock->transform();
        go->SetActive(true);
        return menu;
    }

    // Members are destroyed in reverse order, so the folder, declared before the harness, is still
    // there while the engine shuts down.
    engine::TempFolder dataDir{"shipyard"};
    engine::EngineTestHarness engine;
    // Not owned here: the component belongs to the "Catalogue" object.
    Database* db = nullptr;
    std::shared_ptr<PlayerShipData> cutter, brig, galleon;
    std::vector<std::string> templates;
};

}  // namespace shipyard_test
