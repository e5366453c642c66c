/*
 * Turns quest records into the text the player reads and applies progress to them. A Quest holds
 * its record through a shared pointer, so a Quest made from another shows and changes the same
 * amounts. Kill, Collect and Deliver texts are built from localised templates whose placeholders
 * are replaced by amounts and names, while questline records answer with a title or with the level
 * still to reach. RegisterQuestTypes registers the questline record types with the serializer and
 * is guarded against a second run.
 */
#include "game/quests/Quest.h"

#include <string>
#include <string_view>

#include "engine/core/StaticState.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/serial/Serial.h"
#include "game/foundation/content/Database.h"
#include "game/hub/api/ShopData.h"
#include "game/profile/account/Account.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/api/MainQuestline.h"
#include "game/quests/api/StoryQuestline.h"

namespace {

std::string Text(const std::string& key) {
    return engine::LocalizationManager::GetTranslation(key);
}

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. `from` must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

template <class E>
std::string NameOf(E value) {
    // A value without a registered name becomes its number, so a key can still be formed.
    const auto name = engine::EnumName(value);
    return name ? std::string(*name) : std::to_string(static_cast<int>(value));
}

// The shown name of a map place (its localisation key passes through when unknown).
std::string LocationName(LocationID location) {
    return Text("Locations/" + std::to_string(static_cast<int>(location)));
}

// An amount of 0 or 1 selects the singular keys. A Kill record asking for 3 uses
// Quests/Ship_plural and a faction key ending in _plural. Kinds without a template keep the
// description already stored in the record.
std::string Compose(const QuestData& record) {
    const bool singular = record.Amount() < 2;
    const std::string amount = std::to_string(record.Amount());
    const std::string number = singular ? "singular" : "plural";
    std::string text;
    switch (record.QuestType) {
        case QuestType::Kill:
            text = Text("Quests/Defeat Description Structure");
            ReplaceAll(text, "%{SHIP_AMOUNT}", amount);
            ReplaceAll(text, "%{SHIPS_SINGULAR_PLURAL}", Text("Quests/Ship_" + number));
            ReplaceAll(text, "%{FACTION_TYPE_SINGULAR_PLURAL}",
                       Text("Quests/Faction_" + NameOf(record.FactionType) + "_" + number));
            return text;
        case QuestType::Collect:
        case QuestType::Deliver:
            text = Text(record.QuestType == QuestType::Collect
                            ? "Quests/Collect Description Structure"
                            : "Quests/Deliver Description Structure");
            ReplaceAll(text, "%{ITEM_AMOUNT}", amount);
            ReplaceAll(text, "%{ITEM_TYPE_SINGULAR_PLURAL}",
                       Text("Resources/Item_" + NameOf(record.ItemType) + "_" + number));
            if (record.QuestType == QuestType::Deliver)
                ReplaceAll(text, "%{LOCATION_NAME}", LocationName(record.LocationID));
            return text;
        default:
            return record.Description;
    }
}

// The reach-level text of a slot waiting for `levelRequired` (levels show one above).
std::string ReachLevelText(int levelRequired) {
    std::string text = Text("Quests/Reach Level");
    ReplaceAll(text, "%{PLAYER_LEVEL}", std::to_string(levelRequired + 1));
    return text;
}

int StoredLevel() {
    Account* account = Account::Instance();
    return account ? account->Level() : 0;
}

}  // namespace

Quest::Quest(::QuestType type, std::uint32_t amount, Factions faction, ::ItemType item,
             ::LocationID location, std::uint32_t reward, ::ItemType rewardType,
             std::uint32_t experience, InventoryType rewardInventory, std::uint32_t currentAmount)
    : QuestData(std::make_shared<::QuestData>()) {
    QuestData->QuestType = type;
    QuestData->SetAmount(amount);
    QuestData->FactionType = faction;
    QuestData->ItemType = item;
    QuestData->LocationID = location;
    QuestData->Reward = reward;
    QuestData->RewardType = rewardType;
    QuestData->Experience = experience;
    QuestData->RewardInventory = rewardInventory;
    QuestData->SetCurrentAmount(currentAmount);
    // Composed last because the text is built from the fields set above.
    GetLocalisedDescription();
}

// Only the record pointer is taken over: both quests then share one record, while OnAmountUpdated
// and RewardClaimed are not copied. The flag has no effect.
Quest::Quest(const Quest& other, bool /*generateNewID*/) : QuestData(other.QuestData) {
    GetLocalisedDescription();
}

// The composed text is stored in the record before its own GetDescription is asked for the text to
// return.
std::string Quest::GetLocalisedDescription() {
    if (!QuestData) return {};
    QuestData->Description = Compose(*QuestData);
    return QuestData->GetDescription();
}

void Quest::CurrentAmountIncrease(std::uint32_t amount) {
    if (QuestData) QuestData->SetCurrentAmount(QuestData->CurrentAmount() + amount);
    // Runs after the amount is stored, so a listener reads the new value.
    if (OnAmountUpdated) OnAmountUpdated();
}

void Quest::SetCurrentAmount(std::uint32_t amount) {
    if (QuestData) QuestData->SetCurrentAmount(amount);
    if (OnAmountUpdated) OnAmountUpdated();
}

std::string MainStoryQuestData::GetDescription() const {
    Database* db = Database::Instance();
    Account* account = Account::Instance();
    // A ReachLevel slot looks at the questline entry of the account's current index, not at its
    // own id. With LevelRequired 5, a stored level of 4 shows level 6, and a stored level of 5
    // shows the title of the quest that waits.
    if (QuestType == ::QuestType::ReachLevel && QuestManager::MainQuest && db &&
        db->MainQuestline && account) {
        const auto& entries = db->MainQuestline->MainQuestLineProperties;
        const int index = account->CurrentMainQuestIndex();
        if (index >= 0 && index < static_cast<int>(entries.size())) {
            const MainQuestProperties& e = entries[static_cast<std::size_t>(index)];
            if (StoredLevel() < e.LevelRequired) return ReachLevelText(e.LevelRequired);
            return MainQuestline::GetQuestTitle(e.ID);
        }
    }
    return MainQuestline::GetQuestTitle(MainQuestID);
}

std::string MainStoryQuestData::GetLocationText() const {
    return Text("Quests/GoToQuestLocation");
}

std::string StoryQuestData::GetDescription() const {
    Database* db = Database::Instance();
    Account* account = Account::Instance();
    // Same rule as the main quest, read from the story questline; an index outside the entries
    // falls back to the title of the slot's own id.
    if (QuestType == ::QuestType::ReachLevel && QuestManager::StoryQuest && db &&
        db->StoryQuestline && account) {
        const auto& entries = db->StoryQuestline->StoryQuestLineProperties;
        const int index = account->CurrentStoryQuestIndex();
        if (index >= 0 && index < static_cast<int>(entries.size())) {
            const StoryQuestLineProperty& e = entries[static_cast<std::size_t>(index)];
            if (StoredLevel() < e.LevelRequired) return ReachLevelText(e.LevelRequired);
            return StoryQuestline::GetQuestTitle(e.ID);
        }
    }
    return StoryQuestline::GetQuestTitle(StoryQuestID);
}

std::string StoryQuestData::GetLocationText() const {
    return Text("Quests/GoToQuestLocation");
}

void RegisterQuestTypes() {
    static bool done = false;
    SALTREIGN_RESET_LOCAL(done, done = false);
    if (done) return;
    done = true;
    engine::serial::RegisterType<MainStoryQuestData, QuestData>();
    engine::serial::RegisterType<StoryQuestData, QuestData>();
    RegisterSettlementQuestTypes();
}
