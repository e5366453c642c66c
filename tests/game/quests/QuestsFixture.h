#pragma once

// A profile over a fresh save store and a small catalogue with both questlines, and a registry
// and generator at their program-start state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/account/Account.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestGenerator.h"
#include "game/quests/QuestManager.h"
#include "game/quests/api/MainQuestline.h"
#include "game/quests/api/StoryQuestline.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace quests_test {

class QuestsTest : public account_test::AccountTest {
protected:
    void SetUp() override {
        account_test::AccountTest::SetUp();
        RegisterQuestTypes();
        engine::PlayerPrefs::DeleteKey("AcceptedMainQuest");
        engine::PlayerPrefs::DeleteKey("AcceptedStoryQuest");
        engine::Random::InitState(99);
        db->MainQuestline = std::make_shared<MainQuestline>();
        MainQuestProperties main;
        main.ID = MainQuestID::MainQuest1;
        main.LevelRequired = 5;
        main.Enemy = "Brig";
        main.Reward = 700;
        db->MainQuestline->MainQuestLineProperties.push_back(main);
        db->StoryQuestline = std::make_shared<StoryQuestline>();
        for (auto [id, level] :
             {std::pair{StoryQuestID::StoryQuest1, 5}, std::pair{StoryQuestID::StoryQuest2, 5},
              std::pair{StoryQuestID::StoryQuest3, 5}}) {
            StoryQuestLineProperty entry;
            entry.ID = id;
            entry.LevelRequired = level;
            entry.Reward = 300;
            db->StoryQuestline->StoryQuestLineProperties.push_back(entry);
        }
        // The goods that quests ask for and pay come from the balance asset's rows.
        for (auto [type, price] : {std::pair{ItemType::Lumber, 2}, std::pair{ItemType::Rum, 10}}) {
            ItemStats row;
            row.ItemType = type;
            row.Tier = ItemTier::Tier1_Produce;
            row.BasePrice = price;
            db->GlobalStats->ItemStats.push_back(row);
        }
        for (Factions f : {Factions::Pirate, Factions::Spanish}) {
            auto faction = std::make_shared<Database::Faction>();
            faction->Type = f;
            db->Factions.push_back(faction);
        }
    }

    void TearDown() override {
        engine::PlayerPrefs::DeleteKey("AcceptedMainQuest");
        engine::PlayerPrefs::DeleteKey("AcceptedStoryQuest");
        account_test::AccountTest::TearDown();
    }

    // A new run of the game over the saved profile, its quest types registered and no quest
    // taken.
    void NoQuests() {
        Restart();
        RegisterQuestTypes();
        Profile()->SetQuestData({}, 0);
        QuestManager::Initialise();
    }

    void SetLevel(int level) {
        // The stored level as a saved profile gives it.
        Quit();
        SecurePlayerPrefs::SetInt("Level", level);
        Profile();
    }

    // Sets the amount of goods held in one inventory, as a sale or purchase leaves it, and
    // announces the change as the inventories do.
    static void Goods(InventoryType inventory, ItemType type, int amount) {
        Account* a = Account::Instance();
        auto& list = a->GetInventoryItem(inventory);
        if (inventory == InventoryType::HubInventory) {
            for (auto& entry : list)
                if (entry && entry->Type == type) entry->Amount = static_cast<float>(amount);
        } else {
            std::erase_if(list, [&](const auto& stack) { return !stack || stack->Type == type; });
            if (amount > 0) list.push_back(std::make_shared<InventoryItem>(type, amount));
        }
        HubEvents::ItemChanged(inventory, type);
    }
};

}  // namespace quests_test
