#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/api/PlayerShipData.h"
#include "tests/game/profile/save/SaveFixture.h"

namespace account_test {

// A signed-out save store over a fresh data folder, a small catalogue and the profile made on
// demand, as the game makes it.
class AccountTest : public save_test::SaveTest {
public:
    void QuitForTest() { Quit(); }

protected:
    AccountTest() { signedIn_ = false; }

    void SetUp() override {
        save_test::SaveTest::SetUp();
        IAPManager::OnPurchase = GenericDelegate<IAPProduct*>();
        BuildCatalogue();
        // The store's first load runs the save migration of a first start; these tests start
        // from a store without the profile's keys.
        SecurePlayerPrefs::GetInt("HardCurrency", 0);
        for (const char* key : {"HardCurrency", "IAPCurrency", "PurchasedIAPCurrency"}) {
            SecurePlayerPrefs::DeleteKey(key);
        }
    }

    void TearDown() override {
        Quit();
        IAPManager::OnPurchase = GenericDelegate<IAPProduct*>();
        save_test::SaveTest::TearDown();
    }

    void BuildCatalogue() {
        db = engine::GameObject::Create("Catalogue")->AddComponent<Database>();
        for (const char* id : {"El_Gigante", "Sloop", "Brig", "Frigate"}) {
            auto ship = std::make_shared<Database::Ship>();
            ship->ID = id;
            db->Ships.push_back(ship);
        }
        for (int i = 0; i < 5; ++i) {
            auto skill = std::make_shared<SkillUpgradeItemData>();
            skill->ID = "Skill" + std::to_string(i);
            skill->Type = static_cast<SkillNames>(i % 5);
            db->Skills.push_back(skill);
        }
        db->Cannon = Equipment("DefaultCannon", UpgradeSlot::Cannon);
        db->Sail = Equipment("DefaultSail", UpgradeSlot::Sail);
        db->Hull = Equipment("DefaultHull", UpgradeSlot::Hull);
        db->FirstMates.push_back(Equipment("MateAnna", UpgradeSlot::FirstMate));
        db->FirstMates.push_back(Equipment("MateBart", UpgradeSlot::FirstMate));
        db->GlobalStats = std::make_shared<GlobalStats>();
        db->GlobalStats->WarehouseMaxStackSize = {9.6f, 50.0f};
        db->GlobalStats->ShipInventorySpace = {2.0f, 6.0f};
        for (auto type :
             {ProjectileType::Cannonball, ProjectileType::Fireball, ProjectileType::Chain}) {
            auto projectile = std::make_shared<ProjectileData>();
            projectile->Type = type;
            projectile->IsUnlimitedAmmo = type == ProjectileType::Fireball;
            db->Projectiles.push_back(projectile);
        }
    }

    static std::shared_ptr<BaseUpgradeItemData> Equipment(const std::string& id, UpgradeSlot slot) {
        auto data = std::make_shared<BaseUpgradeItemData>();
        data->ID = id;
        data->SlotNumber = slot;
        return data;
    }

    Account* Profile() { return Account::Instance(); }

    // The profile object goes away as at quit (its quit save runs).
    void Quit() {
        if (Account* account = Account::UnSafeInstance()) {
            engine::Object::DestroyImmediate(account->gameObject());
        }
    }

    // Quit, then a new run of the game that reads the local file back.
    Account* Restart() {
        Quit();
        Reboot();
        SecurePlayerPrefs::Load(false);
        return Profile();
    }

    Database* db = nullptr;
};

}  // namespace account_test
