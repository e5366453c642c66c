/*
 * Keeps the player's open quests, pays them out, and holds one separate slot each for the main and
 * the story quest. Initialise loads the list from the account, and HandleRequirements derives from
 * it the flags that the required-by-quest queries read. Progress arrives as kills, visits or
 * changed item counts and is passed to the matching records. A claim checks the quest, takes the
 * goods, pays, removes the quest, saves and then tells the listeners. The two questline slots are
 * filled by CheckMainQuest and CheckStoryQuest, which share one rule.
 */
#include "game/quests/QuestManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticAreas.h"
#include "engine/core/StaticState.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/api/CurrencyProperty.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/HubEvents.h"
#include "game/items/api/InventoryItem.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/api/IScreens.h"
#include "game/presentation/text/IQuestAvailability.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/profile/account/Account.h"
#include "game/profile/social/PlayerStatsManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/api/MainQuestline.h"
#include "game/quests/api/StoryQuestline.h"

// Each of these resets runs the full ResetForTests, so the list, its count, the slots and the
// flags go back together whichever is reset first.
SALTREIGN_RESET_STATIC(QuestManager::Quests, QuestManager::ResetForTests());
SALTREIGN_RESET_STATIC(QuestManager::TotalQuestsCount, QuestManager::ResetForTests());
SALTREIGN_RESET_STATIC(QuestManager::init, QuestManager::ResetForTests());
SALTREIGN_RESET_STATIC(QuestManager::MainQuest, QuestManager::ResetForTests());
SALTREIGN_RESET_STATIC(QuestManager::StoryQuest, QuestManager::ResetForTests());
SALTREIGN_RESET_STATIC(QuestManager::OnQuestClaimed, QuestManager::ResetForTests());
SALTREIGN_RESET_STATIC(QuestManager::OnAbandonQuest, QuestManager::ResetForTests());
SALTREIGN_RESET_STATIC(QuestManager::OnCreateQuest, QuestManager::ResetForTests());
// The quests are read from the save store when the quest log is set up.
SALTREIGN_RESTART_WITH("quests", QuestManager::ResetForTests());

namespace {

// What the open quests ask for, by item, faction and location.
std::array<bool, 21> itemRequired{};
std::array<bool, 8> factionRequired{};
std::array<bool, 36> locationRequired{};
SALTREIGN_RESET_STATIC(itemRequired, QuestManager::ResetForTests());
SALTREIGN_RESET_STATIC(factionRequired, QuestManager::ResetForTests());
SALTREIGN_RESET_STATIC(locationRequired, QuestManager::ResetForTests());

constexpr const char* kNoRoomTitle = "Quests/No room for the reward";
constexpr const char* kNoRoomMessage = "Quests/No room for the reward message";

constexpr const char* kNotInitialised =
    "QuestManager has not been initialised! has QuestManager.Initialise() been called correctly?";

// The notification log's source of the questline answers.
class Availability : public Quorvale::UI::IQuestAvailability {
public:
    bool CheckMainQuest() override { return QuestManager::CheckMainQuest(); }
    bool CheckStoryQuest() override { return QuestManager::CheckStoryQuest(); }
};

// A single object that lives as long as the process, so the notification log can hold its address
// and ResetForTests can recognise it.
Availability& TheAvailability() {
    static Availability availability;
    SALTREIGN_CONSTANT_STATIC(availability);
    return availability;
}

// Only its address matters: it names this class's handler when subscribing and unsubscribing.
const int SubscriptionOwner = 0;

// An index outside the table is dropped here and reads as not required in Read: faction value 8
// has no place in a table of 8.
template <std::size_t N, class E>
void Flag(std::array<bool, N>& table, E value) {
    const int i = static_cast<int>(value);
    if (i >= 0 && i < static_cast<int>(N)) table[static_cast<std::size_t>(i)] = true;
}

template <std::size_t N, class E>
bool Read(const std::array<bool, N>& table, E value) {
    const int i = static_cast<int>(value);
    return i >= 0 && i < static_cast<int>(N) && table[static_cast<std::size_t>(i)];
}

// An amount of 0 counts as finished from the start, since 0 >= 0.
bool Finished(const QuestData& record) {
    return record.CurrentAmount() >= record.Amount();
}

// Negative arguments become 0, because a cast of -1 to unsigned would ask for or pay 4294967295.
std::shared_ptr<QuestData> PlainRecord(QuestType type, Factions faction, ItemType item,
                                       LocationID location, int amount, int reward,
                                       ItemType rewardType, int experience,
                                       InventoryType rewardInventory) {
    auto record = std::make_shared<QuestData>();
    record->QuestType = type;
    record->FactionType = faction;
    record->ItemType = item;
    record->LocationID = location;
    record->SetAmount(static_cast<std::uint32_t>(std::max(amount, 0)));
    record->Reward = static_cast<std::uint32_t>(std::max(reward, 0));
    record->RewardType = rewardType;
    record->Experience = static_cast<std::uint32_t>(std::max(experience, 0));
    record->RewardInventory = rewardInventory;
    record->SetCurrentAmount(0);
    return record;
}

// Record and Id go together: the record type decides at compile time whether the id is stored in
// MainQuestID or StoryQuestID, so neither type needs the other's field.
template <class Record, class Id>
std::shared_ptr<Quest> SlotQuest(QuestType type, int amount, LocationID endLocation, int reward,
                                 ItemType rewardType, int experience, InventoryType rewardInventory,
                                 Id id) {
    auto record = std::make_shared<Record>();
    record->QuestType = type;
    record->SetAmount(static_cast<std::uint32_t>(std::max(amount, 0)));
    record->LocationID = endLocation;
    record->Reward = static_cast<std::uint32_t>(std::max(reward, 0));
    record->RewardType = rewardType;
    record->Experience = static_cast<std::uint32_t>(std::max(experience, 0));
    record->RewardInventory = rewardInventory;
    if constexpr (std::is_same_v<Record, MainStoryQuestData>)
        record->MainQuestID = id;
    else
        record->StoryQuestID = id;
    return std::make_shared<Quest>(record);
}

int ManagerStoredLevel() {
    Account* account = Account::Instance();
    return account ? account->Level() : 0;
}

// The slot's questline id, or 0 without a slot record of that kind.
int MainSlotId() {
    auto record =
        QuestManager::MainQuest
            ? std::dynamic_pointer_cast<MainStoryQuestData>(QuestManager::MainQuest->QuestData)
            : nullptr;
    return record ? static_cast<int>(record->MainQuestID) : 0;
}

int StorySlotId() {
    auto record = QuestManager::GetQuest<StoryQuestData>();
    return record ? static_cast<int>(record->StoryQuestID) : 0;
}

// Why a claim cannot be paid, or empty when it can: the progress must have reached the amount
// and the goods the quest takes must be there.
std::string ClaimRefusal(const QuestData& record) {
    // The record's own objection comes first and also applies to Custom quests, which skip the
    // amount and goods checks below.
    if (std::string own = record.ClaimRefusal(); !own.empty()) return own;
    if (record.QuestType == QuestType::Custom) return {};
    if (!Finished(record)) return "its progress has not reached the amount asked";
    if (record.ItemType == ItemType::None) return {};
    Account* account = Account::Instance();
    if (!account) return "there is no profile to take the goods from";
    const int amount = static_cast<int>(record.Amount());
    const int hub = account->GetItemCount(InventoryType::HubInventory, record.ItemType);
    const int ship = account->GetItemCount(InventoryType::ShipInventory, record.ItemType);
    // RewardInventory names both the holding that is paid into and the one the goods come from.
    const int source = account->GetItemCount(record.RewardInventory, record.ItemType);
    // A Collect quest for 10 with 6 in the warehouse and 4 on the ship passes when the warehouse
    // is its holding; a Deliver quest looks at its own holding alone. The rule must agree with
    // GoodsTaken, which relies on this check and tests no stock itself.
    const bool collectFromBoth = record.QuestType == QuestType::Collect && amount > hub &&
                                 record.RewardInventory == InventoryType::HubInventory;
    if (collectFromBoth ? hub + ship < amount : source < amount)
        return "the goods it asks for are not there";
    return {};
}

// An amount of goods in one of the two holdings.
struct Goods {
    InventoryType inventory;
    int amount;
};

// The goods a finished quest takes: a Collect quest the warehouse cannot cover takes what the
// warehouse holds and the rest from the ship; every other quest takes its amount from its
// holding.
std::vector<Goods> GoodsTaken(Account& account, const QuestData& record) {
    if (record.ItemType == ItemType::None) return {};
    const int amount = static_cast<int>(record.Amount());
    const int hub = account.GetItemCount(InventoryType::HubInventory, record.ItemType);
    // Asking 10 with 6 in the warehouse takes 6 from the holding and 4 from the ship. When the
    // ship is itself the holding, both parts come from the ship and still add up to 10.
    if (record.QuestType == QuestType::Collect && amount > hub)
        return {{record.RewardInventory, hub}, {InventoryType::ShipInventory, amount - hub}};
    return {{record.RewardInventory, amount}};
}

// Where a goods reward goes: all of it into its holding when it fits there, else all into the
// other holding, else as much as fits into its holding and the rest into the other; nothing
// when the two together have no room for it.
std::vector<Goods> RewardPlaces(Account& account, InventoryType holding, ItemType type,
                                int reward) {
    const InventoryType other = holding == InventoryType::HubInventory
                                    ? InventoryType::ShipInventory
                                    : InventoryType::HubInventory;
    int room = 0, otherRoom = 0;
    if (account.InventoryHasSpace(holding, type, reward, room)) return {{holding, reward}};
    if (account.InventoryHasSpace(other, type, reward, otherRoom)) return {{other, reward}};
    room = std::max(room, 0);
    // A reward of 10 with room for 6 and 5 is split into 6 and 4; with room for 6 and 3 it is
    // refused with an empty list.
    if (room + std::max(otherRoom, 0) < reward) return {};
    return {{holding, room}, {other, reward - room}};
}

}  // namespace

// Rebuilds the list from the account's records, so a repeated call drops the Quest objects held
// here and makes new ones. The flags are derived after loading, and init is set last.
void QuestManager::Initialise() {
    Account* account = Account::Instance();
    const Account::QuestList records = account ? account->GetQuestData() : Account::QuestList();
    Quests.clear();
    for (const auto& record : records) {
        if (record) Quests.push_back(std::make_shared<Quest>(record));
    }
    TotalQuestsCount = static_cast<int>(Quests.size());
    // Once for the process (a test's event reset empties the slot, so subscribe again then).
    HubEvents::OnItemAmountChanged.RemoveAll(&SubscriptionOwner);
    {
        // The line above removes this owner's handler first, so repeated calls leave one
        // subscription and an item change is processed once.
        HubEvents::OnItemAmountChanged.Add(&SubscriptionOwner,
                                           [](InventoryType inventory, ItemType item) {
                                               HubEvents_OnItemAmountChanged(inventory, item);
                                           });
    }
    // The log's source of waiting quests, unless another is installed already.
    if (!Quorvale::UI::NotificationLogUI::QuestAvailability())
        Quorvale::UI::NotificationLogUI::SetQuestAvailability(&TheAvailability());
    HandleRequirements();
    init = true;
}

// Entry points that need the list call this first; the warning names the caller that came before
// Initialise.
void QuestManager::LazyInitialise(const char* caller) {
    if (init) return;
    engine::Log::Warning(std::string(kNotInitialised) + caller);
    Initialise();
}

// Finds the settlement quest by its record type; the first match is enough because
// SetCurrentSettlementQuest removes the others before adding one.
std::shared_ptr<SettlementQuestMissionData> QuestManager::GetCurrentSettlementQuestData() {
    for (const auto& quest : Quests) {
        if (!quest) continue;
        if (auto record = std::dynamic_pointer_cast<SettlementQuestMissionData>(quest->QuestData))
            return record;
    }
    return nullptr;
}

// Takes every settlement quest out of the list before adding the new one; a null record only
// removes. Unlike Append it applies no QUESTS_MAX limit and does not save.
void QuestManager::SetCurrentSettlementQuest(
    const std::shared_ptr<SettlementQuestMissionData>& record) {
    const auto removed = std::erase_if(Quests, [](const std::shared_ptr<Quest>& quest) {
        return quest &&
               std::dynamic_pointer_cast<SettlementQuestMissionData>(quest->QuestData) != nullptr;
    });
    TotalQuestsCount = std::max(0, TotalQuestsCount - static_cast<int>(removed));
    if (!record) return;
    Quests.push_back(std::make_shared<Quest>(record));
    ++TotalQuestsCount;
}

std::vector<std::shared_ptr<Quest>> QuestManager::GetQuestsByLocationID(LocationID location) {
    LazyInitialise(" : GetQuestsByLocationID()");
    std::vector<std::shared_ptr<Quest>> out;
    for (const auto& quest : Quests) {
        const auto& record = quest->QuestData;
        if (!record || !record->ShowInActiveQuest()) continue;
        // At the hub, quests without a location are listed too, so they have a place to appear.
        const bool here = location == LocationID::Hub ? record->LocationID == LocationID::Hub ||
                                                            record->LocationID == LocationID::None
                                                      : record->LocationID == location;
        if (here) out.push_back(quest);
    }
    return out;
}

bool QuestManager::IsItemRequiredByQuest(ItemType item) {
    return Read(itemRequired, item);
}

bool QuestManager::IsFactionRequiredByQuest(Factions faction) {
    // None is refused even when flagged, since a Kill quest may carry None as its faction.
    return faction != Factions::None && Read(factionRequired, faction);
}

bool QuestManager::IsLocationRequiredByQuest(LocationID location) {
    return Read(locationRequired, location);
}

// The CreateQuest overloads go through here. A full list gives null and changes nothing; otherwise
// the flags are rebuilt and the list saved before the quest is returned.
std::shared_ptr<Quest> QuestManager::Append(std::shared_ptr<Quest> quest) {
    if (TotalQuestsCount >= QUESTS_MAX) return nullptr;
    Quests.push_back(std::move(quest));
    ++TotalQuestsCount;
    HandleRequirements();
    Save();
    return Quests.back();
}

std::shared_ptr<Quest> QuestManager::CreateQuest(const std::shared_ptr<Quest>& quest) {
    LazyInitialise("");
    if (!quest || !quest->QuestData) return nullptr;
    // The log gets its own Quest object over the same record, so the offer and the logged quest
    // share progress but are different pointers.
    auto added = Append(std::make_shared<Quest>(*quest, false));
    if (!added) return nullptr;
    HubEvents::QuestListUpdated();
    OnCreateQuest.Invoke(added->QuestData);
    return added;
}

std::shared_ptr<Quest> QuestManager::CreateQuest(QuestType type, Factions faction, int amount,
                                                 int reward, ItemType rewardType, int experience) {
    LazyInitialise("");
    // Quests made by kind and faction carry no item and no location, and pay into the warehouse.
    return Append(std::make_shared<Quest>(PlainRecord(type, faction, ItemType::None,
                                                      LocationID::None, amount, reward, rewardType,
                                                      experience, InventoryType::HubInventory)));
}

std::shared_ptr<Quest> QuestManager::CreateQuest(QuestType type, ItemType item, int amount,
                                                 int reward, ItemType rewardType, int experience,
                                                 InventoryType rewardInventory) {
    LazyInitialise("");
    engine::Log::Info("<color=yellow>Todo:</color> Set amount from the inventory");
    return Append(
        std::make_shared<Quest>(PlainRecord(type, Factions::None, item, LocationID::None, amount,
                                            reward, rewardType, experience, rewardInventory)));
}

std::shared_ptr<Quest> QuestManager::CreateQuest(QuestType type, ItemType item,
                                                 LocationID endLocation, int amount, int reward,
                                                 ItemType rewardType, int experience,
                                                 InventoryType rewardInventory) {
    LazyInitialise("");
    return Append(
        std::make_shared<Quest>(PlainRecord(type, Factions::None, item, endLocation, amount, reward,
                                            rewardType, experience, rewardInventory)));
}

std::shared_ptr<Quest> QuestManager::CreateQuest(QuestType type, LocationID endLocation, int reward,
                                                 ItemType rewardType, int experience,
                                                 InventoryType rewardInventory) {
    LazyInitialise("");
    // The amount is 1, which a single arrival reported through HandleProgression(location) fills.
    return Append(
        std::make_shared<Quest>(PlainRecord(type, Factions::None, ItemType::None, endLocation, 1,
                                            reward, rewardType, experience, rewardInventory)));
}

// The slot stands apart from Quests: it does not count towards QUESTS_MAX and Save does not write
// it. CheckMainQuest fills it again from the account's questline index.
std::shared_ptr<Quest> QuestManager::CreateMainQuest(QuestType type, int amount,
                                                     LocationID endLocation, int reward,
                                                     ItemType rewardType, int experience,
                                                     InventoryType rewardInventory,
                                                     MainQuestID id) {
    LazyInitialise(": CreateMainQuest()");
    MainQuest = SlotQuest<MainStoryQuestData>(type, amount, endLocation, reward, rewardType,
                                              experience, rewardInventory, id);
    HandleRequirements();
    Save();
    return MainQuest;
}

// Replaces whatever the story slot held, under the same rules as the main slot.
std::shared_ptr<Quest> QuestManager::CreateStoryQuest(QuestType type, int amount,
                                                      LocationID endLocation, int reward,
                                                      ItemType rewardType, int experience,
                                                      InventoryType rewardInventory,
                                                      StoryQuestID id) {
    LazyInitialise(": CreateStoryQuest()");
    StoryQuest = SlotQuest<StoryQuestData>(type, amount, endLocation, reward, rewardType,
                                           experience, rewardInventory, id);
    HandleRequirements();
    Save();
    return StoryQuest;
}

// Refusals are settled before anything is taken, except for missing room, which is known only
// after the goods are gone and is undone by giving them back. Returns true once the claim went
// through, even if the quest stays in the list.
bool QuestManager::ClaimQuest(const std::shared_ptr<Quest>& quest, float x, float y, float z,
                              LocationID location) {
    auto it = std::find(Quests.begin(), Quests.end(), quest);
    if (!quest || it == Quests.end()) {
        engine::Log::Error("Unable to find specified Quest");
        return false;
    }
    // Held by value so the record outlives the quest's removal and can be passed to the listeners
    // at the end.
    const std::shared_ptr<QuestData> record = quest->QuestData;
    if (!record) {
        engine::Log::Error("Unable to find specified Quest");
        return false;
    }
    if (const std::string why = ClaimRefusal(*record); !why.empty()) {
        engine::Log::Warning("Quest claim refused: " + why);
        return false;
    }
    // The payment, the goods it takes and the quest's leaving the list reach the file in one
    // write.
    std::optional<Account::ClaimWrite> write(std::in_place);
    Account* account = Account::Instance();
    const bool custom = record->QuestType == QuestType::Custom;
    // Worked out before anything is removed, because the split depends on the current warehouse
    // count.
    const std::vector<Goods> taken =
        account && !custom ? GoodsTaken(*account, *record) : std::vector<Goods>();
    for (const Goods& g : taken)
        account->RemoveInventoryItem(g.inventory, InventoryItem(record->ItemType, g.amount));
    // Pays quests whose reward is still open. A Custom quest is not paid here; it is marked as
    // claimed and the rest is left to its record's ClaimQuest.
    if (!quest->RewardClaimed && !custom) {
        // A stored reward past the largest int pays the largest int; the purse saturates.
        const int reward = static_cast<int>(
            std::min<std::uint32_t>(record->Reward, std::numeric_limits<int>::max()));
        // Type None means gold, which needs no room.
        if (account && record->RewardType == ItemType::None) {
            account->HardCurrencyProperty.SetProperty(
                CurrencyProperty::Sum(account->HardCurrency(), reward));
        } else if (account) {
            // Checked with the quest's goods taken: they may make the room.
            const std::vector<Goods> placed =
                RewardPlaces(*account, record->RewardInventory, record->RewardType, reward);
            if (placed.empty() && reward > 0) {
                // Each part goes back to the holding it came from, so a refused claim leaves the
                // stock as it was.
                for (const Goods& g : taken)
                    account->AddInventoryItem(g.inventory,
                                              InventoryItem(record->ItemType, g.amount));
                engine::Log::Warning(
                    "Quest claim refused: the warehouse and the hold have no room for its reward");
                providers::Provider<IScreens>::Get().MessageBox(
                    engine::LocalizationManager::GetTranslation(kNoRoomMessage),
                    engine::LocalizationManager::GetTranslation(kNoRoomTitle));
                return false;
            }
            for (const Goods& g : placed)
                account->AddInventoryItem(g.inventory, InventoryItem(record->RewardType, g.amount));
        }
    } else {
        quest->RewardClaimed = true;
    }
    // The record decides whether it is over: false keeps the quest in the list although the claim
    // succeeded.
    if (record->ClaimQuest(x, y, z, location)) {
        quest->RemoveQuest();
        // Searched again because the earlier iterator would be invalid if ClaimQuest or
        // RemoveQuest changed the list.
        auto again = std::find(Quests.begin(), Quests.end(), quest);
        if (again != Quests.end()) {
            Quests.erase(again);
            --TotalQuestsCount;
        }
    }
    HandleRequirements();
    Save();
    // Ends the joint write before any listener runs, so what listeners do is not part of it.
    write.reset();
    HubEvents::QuestListUpdated();
    Quorvale::SocialPlatforms::PlayerStatsManager::CountStat("quest_completed", 1);
    const auto typeName = engine::EnumName(record->QuestType);
    Quorvale::Analytics::AnalyticsManager::CreateEvent(
        "Quests", "Claimed " + std::string(typeName ? *typeName : "") + " quest");
    OnQuestClaimed.Invoke(record);
    return true;
}

void QuestManager::AbandonQuest(const std::shared_ptr<Quest>& held) {
    // Held here: the caller's pointer may be the list's own element, which the erase destroys.
    const std::shared_ptr<Quest> quest = held;
    auto it = std::find(Quests.begin(), Quests.end(), quest);
    if (quest && it != Quests.end()) {
        if (quest->QuestData) quest->QuestData->AbandonQuest();
        quest->RemoveQuest();
        Quests.erase(std::find(Quests.begin(), Quests.end(), quest));
        --TotalQuestsCount;
        HandleRequirements();
        Save();
        HubEvents::QuestListUpdated();
    }
    // Raised for a quest outside the list as well; the local pointer keeps the record alive after
    // the erase.
    if (quest && quest->QuestData) OnAbandonQuest.Invoke(quest->QuestData);
}

// Null entries keep their place in the stored list and are skipped by Initialise on loading.
// Without an account nothing is written.
void QuestManager::Save() {
    Account* account = Account::Instance();
    if (!account) return;
    Account::QuestList records;
    for (const auto& quest : Quests) records.push_back(quest ? quest->QuestData : nullptr);
    account->SetQuestData(records, TotalQuestsCount);
}

// With `additive` the amount is added to the progress, otherwise it replaces it; a negative amount
// counts as 0. Flags are rebuilt because a quest may have just become finished or unfinished. This
// overload does not save.
void QuestManager::HandleProgression(const std::vector<std::shared_ptr<Quest>>& quests, int amount,
                                     bool additive) {
    const auto value = static_cast<std::uint32_t>(std::max(amount, 0));
    for (const auto& quest : quests) {
        if (!quest) continue;
        if (additive)
            quest->CurrentAmountIncrease(value);
        else
            quest->SetCurrentAmount(value);
    }
    HandleRequirements();
}

namespace {

// Returns its own pointers, so a listener that changes Quests during an update does not disturb
// the loop over the selection.
template <class Match>
std::vector<std::shared_ptr<Quest>> Select(QuestType type, Match match) {
    std::vector<std::shared_ptr<Quest>> out;
    for (const auto& quest : QuestManager::Quests) {
        if (quest && quest->QuestData && quest->QuestData->QuestType == type &&
            match(*quest->QuestData))
            out.push_back(quest);
    }
    return out;
}

}  // namespace

// Kills add up: a quest at 2 of 3 becomes 3 after one more, and its flag moves from the faction to
// the location. The result is saved here, since a kill count cannot be recomputed from the
// holdings.
void QuestManager::HandleProgression(Factions faction, int amount) {
    HandleProgression(
        Select(QuestType::Kill, [&](const QuestData& r) { return r.FactionType == faction; }),
        amount, true);
    Save();
}

// The amount is a total, not a gain, and replaces the stored progress.
void QuestManager::HandleProgression(ItemType item, int amount) {
    HandleProgression(
        Select(QuestType::Collect, [&](const QuestData& r) { return r.ItemType == item; }), amount,
        false);
}

void QuestManager::HandleProgression(ItemType item, LocationID location, int amount) {
    HandleProgression(
        Select(QuestType::Deliver,
               [&](const QuestData& r) { return r.ItemType == item && r.LocationID == location; }),
        amount, false);
}

// Arrival sets the progress to 1, so repeated visits do not add up.
void QuestManager::HandleProgression(LocationID location) {
    HandleProgression(Select(QuestType::ReachLocation,
                             [&](const QuestData& r) { return r.LocationID == location; }),
                      1, false);
}

// With 4 on the ship and 6 in the warehouse, Collect quests read 10 whichever holding changed.
// Deliver quests read the ship's 4 and are touched only by a change on the ship. The event is
// raised even without an account.
void QuestManager::HubEvents_OnItemAmountChanged(InventoryType inventory, ItemType item) {
    Account* account = Account::Instance();
    if (account) {
        const int ship = account->GetItemCount(InventoryType::ShipInventory, item);
        const int hub = account->GetItemCount(InventoryType::HubInventory, item);
        HandleProgression(
            Select(QuestType::Collect, [&](const QuestData& r) { return r.ItemType == item; }),
            ship + hub, false);
        if (inventory == InventoryType::ShipInventory) {
            HandleProgression(
                Select(QuestType::Deliver, [&](const QuestData& r) { return r.ItemType == item; }),
                ship, false);
        }
    }
    HubEvents::InventoryUpdated();
}

// Clears and rebuilds all three tables, since a flag may be wanted by several quests and cannot be
// withdrawn for one alone. An unfinished quest flags what it needs, a finished one the place where
// it is handed in. The questline slots are not looked at.
void QuestManager::HandleRequirements() {
    itemRequired.fill(false);
    factionRequired.fill(false);
    locationRequired.fill(false);
    for (const auto& quest : Quests) {
        if (!quest || !quest->QuestData) continue;
        const QuestData& r = *quest->QuestData;
        const bool done = Finished(r);
        switch (r.QuestType) {
            case QuestType::Kill:
                if (!done)
                    Flag(factionRequired, r.FactionType);
                else
                    Flag(locationRequired, r.LocationID);
                break;
            // A finished Collect quest always points to the hub, whatever location its record
            // holds.
            case QuestType::Collect:
                if (!done)
                    Flag(itemRequired, r.ItemType);
                else
                    Flag(locationRequired, LocationID::Hub);
                break;
            case QuestType::Deliver:
                if (!done)
                    Flag(itemRequired, r.ItemType);
                else
                    Flag(locationRequired, r.LocationID);
                break;
            case QuestType::ReachLocation:
                Flag(locationRequired, r.LocationID);
                break;
            case QuestType::ReachLevel:
                break;
            case QuestType::Custom:
                // Custom quests have no common target, so the record names its own; their progress
                // is not considered.
                for (LocationID l : r.GetRequiredLocations()) Flag(locationRequired, l);
                for (ItemType i : r.GetRequiredItems()) Flag(itemRequired, i);
                for (Factions f : r.GetFactionRequired()) Flag(factionRequired, f);
                break;
        }
    }
}

namespace {

// The questline rule both slots share; `storyLine` selects the story's differences.
template <class Entry, class Id>
bool CheckLine(const std::vector<Entry>* entries, int index, int slotId, bool storyLine,
               const char* acceptedKey, const char* notification,
               const std::function<std::shared_ptr<Quest>()>& slot,
               const std::function<void()>& clear, const std::function<void()>& updated,
               const std::function<void(QuestType, int, LocationID, int, int, Id)>& fill) {
    // Past the last entry, or without a questline, the slot is emptied and the view refreshed.
    if (!entries || index < 0 || index >= static_cast<int>(entries->size())) {
        clear();
        updated();
        return false;
    }
    const Entry& e = (*entries)[static_cast<std::size_t>(index)];
    const int level = ManagerStoredLevel();
    const std::shared_ptr<Quest> current = slot();
    // The slot already holds this entry as an open quest, so it is left alone. A slot filled as
    // waiting carries LevelUp as its id instead and is decided anew below.
    if (current && current->QuestData && slotId == static_cast<int>(e.ID)) {
        if (current->QuestData->QuestType != QuestType::ReachLevel || level < e.LevelRequired) {
            updated();
            return false;
        }
    }
    // With LevelRequired 5 the story opens at stored level 4 and the main quest at 5.
    const int unlockLevel = storyLine ? e.LevelRequired - 1 : e.LevelRequired;
    if (level < unlockLevel) {
        // Drops the acceptance of the earlier entry, so the next one has to be accepted once the
        // level is reached.
        engine::PlayerPrefs::SetInt(acceptedKey, 0);
        Quorvale::UI::NotificationLogUI::RemoveNotification(notification);
        fill(QuestType::ReachLevel, e.LevelRequired, LocationID::None, 0, 0, Id::LevelUp);
        updated();
        return false;
    }
    // These two story quests need no acceptance; main quests with equal numbers are kept out by
    // storyLine.
    const bool startsAtOnce =
        storyLine && (static_cast<int>(e.ID) == static_cast<int>(StoryQuestID::StoryQuest1) ||
                      static_cast<int>(e.ID) == static_cast<int>(StoryQuestID::StoryQuest2));
    // The only path that returns true: the level is reached and a quest waits to be accepted. The
    // slot holds a waiting record until acceptedKey becomes nonzero and the check runs again.
    if (!startsAtOnce && engine::PlayerPrefs::GetInt(acceptedKey, 0) == 0) {
        fill(QuestType::ReachLevel, e.LevelRequired, LocationID::None, 0, 0, Id::LevelUp);
        return true;
    }
    fill(QuestType::ReachLocation, e.LevelRequired, e.MissionLocation, e.Reward,
         RewardManager::GetExperienceFromMainQuestLevel(e.LevelRequired), e.ID);
    updated();
    return false;
}

}  // namespace

bool QuestManager::CheckMainQuest() {
    Database* db = Database::Instance();
    Account* account = Account::Instance();
    const auto* entries =
        db && db->MainQuestline ? &db->MainQuestline->MainQuestLineProperties : nullptr;
    return CheckLine<MainQuestProperties, MainQuestID>(
        entries, account ? account->CurrentMainQuestIndex() : 0, MainSlotId(), false,
        "AcceptedMainQuest", Quorvale::UI::NotificationLogUI::StartMainQuestId,
        [] { return MainQuest; }, [] { ClearMainQuest(); }, [] { HubEvents::MainQuestUpdated(); },
        [](QuestType type, int amount, LocationID location, int reward, int xp, MainQuestID id) {
            CreateMainQuest(type, amount, location, reward, ItemType::None, xp,
                            InventoryType::HubInventory, id);
        });
}

bool QuestManager::CheckStoryQuest() {
    Database* db = Database::Instance();
    Account* account = Account::Instance();
    const auto* entries =
        db && db->StoryQuestline ? &db->StoryQuestline->StoryQuestLineProperties : nullptr;
    // The `true` selects the earlier unlock and the two quests that start at once; acceptance is
    // kept under its own key, apart from the main quest's.
    return CheckLine<StoryQuestLineProperty, StoryQuestID>(
        entries, account ? account->CurrentStoryQuestIndex() : 0, StorySlotId(), true,
        "AcceptedStoryQuest", Quorvale::UI::NotificationLogUI::StartStoryQuestId,
        [] { return StoryQuest; }, [] { ClearStoryQuest(); },
        [] { HubEvents::StoryQuestUpdated(); },
        [](QuestType type, int amount, LocationID location, int reward, int xp, StoryQuestID id) {
            CreateStoryQuest(type, amount, location, reward, ItemType::None, xp,
                             InventoryType::HubInventory, id);
        });
}

// The item handler is left subscribed; Initialise removes it before adding it again.
void QuestManager::ResetForTests() {
    Quests.clear();
    TotalQuestsCount = 0;
    init = false;
    MainQuest = nullptr;
    StoryQuest = nullptr;
    OnQuestClaimed.Clear();
    OnAbandonQuest.Clear();
    OnCreateQuest.Clear();
    itemRequired.fill(false);
    factionRequired.fill(false);
    locationRequired.fill(false);
    // Only the source installed here is withdrawn; one set by other code stays.
    if (Quorvale::UI::NotificationLogUI::QuestAvailability() == &TheAvailability())
        Quorvale::UI::NotificationLogUI::SetQuestAvailability(nullptr);
}
