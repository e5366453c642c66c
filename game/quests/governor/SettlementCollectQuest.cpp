/*
 * Runs two governor quest kinds: gathering pickups in a battle reached from a map spot, and
 * carrying goods through a list of delivery legs. Each definition creates its own record type, and
 * the record looks the definition up again whenever it needs texts, scenes or legs. A collect
 * record places its spot on entering the mission map and becomes active when the player accepts
 * there. A deliver record keeps the current leg in its own goods, amount and location fields;
 * UpdateQuest recounts the cargo against them and ClaimQuest moves them to the next leg.
 */
#include "game/quests/governor/SettlementCollectQuest.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/items/api/InventoryItem.h"
#include "game/presentation/text/DialogueText.h"
#include "game/profile/account/Account.h"
#include "game/quests/governor/GovernorQuests.h"
#include "game/quests/story/CustomQuestUI.h"
#include "game/worldmap/api/MissionMapEvents.h"

// ---- collect ----

std::shared_ptr<SettlementQuestMissionData> SettlementCollectQuest::CreateNewMissionSaveData()
    const {
    auto record = std::make_shared<SettlementCollectQuestData>();
    record->SetCurrentAmount(0);
    record->CurrentEnemyAmount = enemyAmount;
    // A negative amount is raised to 0 first, since casting -1 to unsigned would ask for
    // 4294967295 pickups.
    record->SetAmount(static_cast<std::uint32_t>(std::max(pickupAmount, 0)));
    return record;
}

// Templates already found are kept, so a repeated call does not add the pickups twice. A path that
// is not found is logged and left out, so `pickupTemplates` can be shorter than `pickupPrefabs`
// and their indexes need not match.
void SettlementCollectQuest::OnLoaded() {
    if (pickupTemplates.empty()) {
        for (const std::string& path : pickupPrefabs) {
            if (engine::Template found = engine::Templates::Find(path)) {
                pickupTemplates.push_back(found);
            } else {
                engine::Log::Error("Collect quest pickup template not found: " + path);
            }
        }
    }
    if (!enemyTemplate && !enemyPrefab.empty()) {
        enemyTemplate = engine::Templates::Find(enemyPrefab);
        if (!enemyTemplate)
            engine::Log::Error("Collect quest guard template not found: " + enemyPrefab);
    }
}

SettlementCollectQuestData::SettlementCollectQuestData(
    std::shared_ptr<SettlementCollectQuest> quest) {
    QuestType = ::QuestType::Collect;
    if (quest) {
        SetAmount(static_cast<std::uint32_t>(std::max(quest->pickupAmount, 0)));
        CurrentEnemyAmount = quest->enemyAmount;
    }
    // The move comes last because it empties `quest`, which the lines above still read.
    _settlementQuestData = std::move(quest);
}

std::string SettlementCollectQuestData::GetDescription() const {
    if (QuestIsComplete) return governor::ClaimRewardText();
    // Amount() is the full target, not what remains: with 2 of 5 gathered the text still says 5.
    const auto definition = SettlementQuestData();
    return governor::ShipsText(definition ? definition->ObjectiveDescription() : std::string{},
                               "%{PICKUP_AMOUNT}", Amount(), FactionType);
}

void SettlementCollectQuestData::AbandonQuest() {
    SettlementQuestMissionData::AbandonQuest();
    _isActive = false;
    if (engine::GameObject* spot = _mapLocation.Get()) engine::Object::Destroy(spot);
    _mapLocation = nullptr;
}

// Entering the map starts from a clean state: the active flag and the reference to an earlier spot
// are dropped before the early return, so neither lingers when no spot is placed. Once enough
// pickups are gathered, IsQuestComplete holds for the owner and no further spot appears.
void SettlementCollectQuestData::EnterMissionMap() {
    SettlementQuestMissionData::EnterMissionMap();
    _isActive = false;
    _mapLocation = nullptr;
    const auto definition =
        std::dynamic_pointer_cast<SettlementCollectQuest>(SettlementQuestData());
    // A quest taken at a spot the map itself holds names no spot of its own: that spot stays.
    if (!definition || definition->MapLocation.empty() ||
        !governor::ShownOnCurrentMap(definition->MissionMap) || IsQuestComplete(QuestOwner))
        return;
    QuestLocationRequest request =
        governor::SpotRequest(*definition, definition->MapLocation, definition->Scenes,
                              definition->NearLocation, definition->DistanceFromLocation);
    // The spot may outlive the record (an abandoned quest's spot goes at the end of the frame).
    const std::weak_ptr<SettlementQuestMissionData> self = weak_from_this();
    request.OnAccept = [self] {
        // The downcast holds because `self` was taken from this very object.
        if (auto held = self.lock())
            static_cast<SettlementCollectQuestData&>(*held).OnMissionAccept();
    };
    _mapLocation = MissionMapEvents::PlaceQuestLocation(request);
}

// ---- deliver ----

std::string DeliverText(std::uint32_t amount, ::ItemType item, ::LocationID location) {
    std::string text =
        engine::LocalizationManager::GetTranslation("Quests/Deliver Description Structure");
    const auto name = engine::EnumName(item);
    // Amounts 0 and 1 use the "_singular" key, 2 and above "_plural", matching the rule in
    // ShipsText.
    const std::string goods = engine::LocalizationManager::GetTranslation(
        "Resources/Item_" + std::string(name ? *name : "None") +
        (amount < 2 ? "_singular" : "_plural"));
    text = governor::ReplaceAll(text, "%{ITEM_AMOUNT}", std::to_string(amount));
    text = governor::ReplaceAll(text, "%{ITEM_TYPE_SINGULAR_PLURAL}", goods);
    return governor::ReplaceAll(text, "%{LOCATION_NAME}", governor::LocationName(location));
}

std::string SettlementDeliverQuest::ObjectiveDescription() const {
    if (DescriptionIndex < 0 || DeliverLocations.empty())
        return ::SettlementQuestData::ObjectiveDescription();
    // An index past the end describes the last leg: index 5 with 2 legs gives 1. The subtraction
    // relies on the empty list having been turned away above.
    const auto index =
        std::min(static_cast<std::size_t>(DescriptionIndex), DeliverLocations.size() - 1);
    const DeliverLocation& leg = DeliverLocations[index];
    return DeliverText(leg.Amount, leg.ItemType, leg.DeleverLocation);
}

std::shared_ptr<SettlementQuestMissionData> SettlementDeliverQuest::CreateNewMissionSaveData()
    const {
    return std::make_shared<SettlementDeliverQuestData>();
}

void SettlementDeliverQuest::LoadMission(SettlementQuestMissionData& data) const {
    if (DeliverLocations.empty()) {
        // Nothing to carry: complete at the owner at once.
        data.SetAmount(0);
        return;
    }
    // Matches a DeliverIndex of 0, its starting value: no leg is handed in yet and the first is
    // current.
    const DeliverLocation& first = DeliverLocations.front();
    data.LocationID = first.DeleverLocation;
    data.ItemType = first.ItemType;
    data.SetAmount(first.Amount);
}

// The result points into the definition's own list, so use it at once and do not store it.
const SettlementDeliverQuest::DeliverLocation* SettlementDeliverQuestData::Leg(int index) const {
    const auto definition =
        std::dynamic_pointer_cast<SettlementDeliverQuest>(SettlementQuestData());
    if (!definition || index < 0 || index >= static_cast<int>(definition->DeliverLocations.size()))
        return nullptr;
    return &definition->DeliverLocations[static_cast<std::size_t>(index)];
}

void SettlementDeliverQuestData::ShowLegDialogue(int index) const {
    const SettlementDeliverQuest::DeliverLocation* leg = Leg(index);
    if (leg && leg->DeleverDialogue)
        Quorvale::UI::DialogueText::ShowDialogue(leg->DeleverDialogue.get(), nullptr, nullptr);
}

std::vector<::LocationID> SettlementDeliverQuestData::GetRequiredLocations() const {
    // Recounts the cargo first, so the answer reflects what is aboard now; this const method
    // therefore changes the record's current amount.
    const_cast<SettlementDeliverQuestData*>(this)->UpdateQuest(LocationID);
    if (CurrentAmount() < Amount() && !QuestIsComplete) return {};
    return {LocationID};
}

std::shared_ptr<engine::Sprite> SettlementDeliverQuestData::ObjectiveIcon() const {
    return QuestIsComplete ? governor::FactionIcon(FactionOwner) : governor::GoodsIcon(ItemType);
}

std::string SettlementDeliverQuestData::GetDescription() const {
    if (QuestIsComplete) return governor::ClaimRewardText();
    return DeliverText(Amount(), ItemType, LocationID);
}

// Sets the count from the cargo instead of adding to it, so progress also falls when goods are
// sold or lost. After completion it stays untouched, because the delivered goods have already left
// the cargo.
void SettlementDeliverQuestData::UpdateQuest(::LocationID) {
    if (QuestIsComplete) return;
    Account* account = Account::Instance();
    const int held = account ? account->GetItemCount(InventoryType::ShipInventory, ItemType) : 0;
    SetCurrentAmount(static_cast<std::uint32_t>(std::max(held, 0)));
}

// Reads the cargo directly and not CurrentAmount(), which may date from an earlier count. A
// completed quest, or a leg without goods, has nothing to check.
std::string SettlementDeliverQuestData::ClaimRefusal() const {
    if (QuestIsComplete || ItemType == ::ItemType::None || Amount() == 0) return {};
    Account* account = Account::Instance();
    const int held = account ? account->GetItemCount(InventoryType::ShipInventory, ItemType) : 0;
    if (held < static_cast<int>(Amount())) return "the cargo no longer holds the goods to deliver";
    return {};
}

// With two legs, the first hand-in raises DeliverIndex from 0 to 1, loads leg 1 and returns false.
// The second raises it to 2: at the owner the base class claims the reward in the same call;
// elsewhere the quest is marked complete, pointed back to the owner and returns false, and a later
// call there claims it.
bool SettlementDeliverQuestData::ClaimQuest(float x, float y, float z, ::LocationID location) {
    const auto definition =
        std::dynamic_pointer_cast<SettlementDeliverQuest>(SettlementQuestData());
    if (!definition) {
        QuestIsComplete = true;
        return true;
    }
    const int legs = static_cast<int>(definition->DeliverLocations.size());
    // Remembered before anything changes, so a later visit for the reward neither takes goods
    // again nor advances the leg.
    const bool wasComplete = QuestIsComplete;
    if (!wasComplete) {
        // The registry checks the cargo before a hand-in; a direct call is checked here too.
        if (const std::string why = ClaimRefusal(); !why.empty()) {
            engine::Log::Warning("Deliver hand-in refused: " + why);
            return false;
        }
        // The goods must go while ItemType and Amount() still describe this leg, as the next leg
        // overwrites them below.
        if (Account* account = Account::Instance(); account && ItemType != ::ItemType::None)
            account->RemoveInventoryItem(InventoryType::ShipInventory,
                                         InventoryItem(ItemType, static_cast<int>(Amount())));
        ++DeliverIndex;
    }
    if (!wasComplete && DeliverIndex < legs) {
        // More legs follow, wherever this one was handed in.
        ShowLegDialogue(DeliverIndex - 1);
        const SettlementDeliverQuest::DeliverLocation& next =
            definition->DeliverLocations[static_cast<std::size_t>(DeliverIndex)];
        SetAmount(next.Amount);
        ItemType = next.ItemType;
        LocationID = next.DeleverLocation;
        QuestIsComplete = false;
        // Goods for the new leg that are already aboard count at once: 4 held of 10 shows as 4.
        UpdateQuest(LocationID);
        return false;
    }
    if ((wasComplete && location == LocationID) || location == QuestOwner)
        return SettlementQuestMissionData::ClaimQuest(x, y, z, location);
    // The last leg lay away from the owner: back there for the reward.
    ShowLegDialogue(DeliverIndex - 1);
    // From here UpdateQuest and ClaimRefusal no longer look at the cargo, and IsQuestComplete is
    // true at the owner.
    QuestIsComplete = true;
    LocationID = QuestOwner;
    return false;
}
