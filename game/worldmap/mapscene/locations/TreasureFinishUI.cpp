/*
 * Pays out the current treasure and shows it as a row of cards. OnEnable does the work in one
 * pass: it finds the treasure, fills the text and the cards, starts Reveal, clears the current
 * treasure and then stores the goods. Clearing the ID is what keeps a second enabling from paying
 * again. Reveal only switches on cards that OnEnable has already filled, and shares rewardCount
 * with it.
 */
#include "game/worldmap/mapscene/locations/TreasureFinishUI.h"

#include <array>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/content/Database.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/worldmap/mapscene/api/TreasureData.h"

namespace {

// The treasure of entry `id` of the catalogue's list, which holds the treasures in id order;
// none for None or an id the list does not reach.
std::shared_ptr<TreasureData> TreasureAt(TreasureID id) {
    if (id == TreasureID::None) return nullptr;
    Database* db = Database::Instance();
    if (!db) return nullptr;
    const auto index = static_cast<std::size_t>(id);
    if (index >= db->TreasureQuests.size()) {
        engine::Log::Error("The treasure list has no entry " + std::to_string(index));
        return nullptr;
    }
    // The id serves only as a position in the list; the quest is then looked up by the TreasureID
    // that the entry at that position carries.
    Database::TreasureQuest* quest = db->GetTreasureQuest(db->TreasureQuests[index]->TreasureID);
    return quest ? quest->TreasureData : nullptr;
}

}  // namespace

std::string TreasureFinishUI::ShopNameKey(TreasureID id) {
    // The order must follow the numeric values of TreasureID, since the id is used directly as the
    // index. An id of 10 or more gives the empty key.
    static const std::array<const char*, 10> keys = {
        "General/Blacksmith",     "General/Atelier", "General/Market",   "General/Headquarters",
        "General/Warehouse",      "General/Tavern",  "General/Shipyard", "Treasure/SailUpgrade",
        "Treasure/CannonUpgrade", "Treasure/Hangman"};
    const auto index = static_cast<std::size_t>(id);
    return index < keys.size() ? keys[index] : "";
}

void TreasureFinishUI::RemapReferences(const engine::CloneMap& map) {
    ItemRequirementText = map.Remap(ItemRequirementText);
    for (auto& card : Items) card = map.Remap(card);
}

void TreasureFinishUI::OnEnable() {
    const TreasureID id = PlayerData::CurrentTreasureID;
    const std::shared_ptr<TreasureData> treasure = TreasureAt(id);
    if (!treasure) {
        // Nothing was found: nothing to show or pay.
        rewardCount = 0;
        return;
    }
    if (ItemRequirementText) {
        std::string text = engine::LocalizationManager::GetTranslation("Treasure/Requirement");
        const std::string key = ShopNameKey(id);
        const std::string shop =
            key.empty() ? "" : engine::LocalizationManager::GetTranslation(key);
        const std::string mark = "[SHOPNAME]";
        // The search goes on behind the inserted name, so a name that itself contained the mark
        // could not cause an endless loop. With an empty name the mark is simply removed.
        for (auto at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + shop.size()))
            text.replace(at, mark.size(), shop);
        ItemRequirementText->SetText(text);
    }
    const std::vector<InventoryItem>& rewards = treasure->Rewards;
    Account* account = Account::Instance();
    for (const InventoryItem& reward : rewards) {
        // Gold is the reward whose type is None. The loop stops at the first such entry, so one
        // gold reward is paid at most.
        if (reward.Type != ItemType::None) continue;
        if (account)
            account->SetHardCurrency(
                CurrencyProperty::Sum(account->HardCurrency(), static_cast<int>(reward.Amount)));
        if (!Items.empty() && Items[0]) Items[0]->SetGoldReward(reward);
        break;
    }
    // Goods keep their position in the reward list, so card j shows reward j. With gold first and
    // two goods after it, the goods land on cards 1 and 2 and leave card 0 to the gold.
    for (std::size_t j = 0; j < rewards.size(); ++j) {
        if (rewards[j].Type == ItemType::None) continue;
        if (j >= Items.size()) {
            engine::Log::Error("Not enough slots to show all rewards!");
            break;
        }
        if (Items[j]) Items[j]->Initialize(std::make_shared<InventoryItem>(rewards[j]), 0);
    }
    // Counts the gold as well as the goods, because Reveal steps through the cards by reward
    // position.
    rewardCount = static_cast<int>(rewards.size());
    StartCoroutine(Reveal());
    PlayerData::CurrentTreasureID = TreasureID::None;

    if (!account) return;
    InventoryItemList overflow;
    for (const InventoryItem& reward : rewards) {
        if (reward.Type == ItemType::None) continue;
        int spaceLeft = 0;
        // The free space has to be read before the goods go in, as the overflow is worked out from
        // it: with an amount of 50 and space for 30, the remaining 20 go to the loot pile.
        account->InventoryHasSpace(InventoryType::ShipInventory, reward.Type,
                                   static_cast<int>(reward.Amount), spaceLeft);
        account->AddInventoryItem(InventoryType::ShipInventory, reward);
        if (reward.Amount > static_cast<float>(spaceLeft))
            overflow.push_back(std::make_shared<InventoryItem>(
                reward.Type, reward.Amount - static_cast<float>(spaceLeft)));
    }
    account->DropInventoryOnDeath(overflow, false);
}

engine::Routine TreasureFinishUI::Reveal() {
    co_await engine::WaitForSecondsRealtime(kRevealDelay);
    // Bounded by both counts, since there can be more rewards than cards. A missing card still
    // takes its turn, with sound and pause.
    for (int i = 0; i < rewardCount && i < static_cast<int>(Items.size()); ++i) {
        if (InventorySlot* card = Items[static_cast<std::size_t>(i)].Get())
            card->gameObject()->SetActive(true);
        if (auto* audio = Quorvale::Audio::AudioManager::Instance()) {
            audio->PlayOneShot(i == 0 ? GoldCardSound : ProduceCardSound, 1.0f,
                               Quorvale::Audio::SoundType::UI, engine::Random::Range(0.8f, 1.2f));
        }
        co_await engine::WaitForSecondsRealtime(kCardInterval);
    }
}
