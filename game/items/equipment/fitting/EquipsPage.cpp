/*
 * Runs a shop of cards whose offers outlive the session: the save store holds each card's item as
 * text, and the time of the last timed restock. Opening creates the cards that are lacking, then
 * either restocks or reads the stored items back, so the restock time has to be loaded before
 * that. New offers go through ResupplyShopItem, which writes them to both card and store. A click
 * travels from the card's callback to OnBuyItem, where payment comes before the item is marked,
 * saved and handed to the account.
 */
#include "game/items/equipment/fitting/EquipsPage.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RecordFields.h"
#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/api/TreasureInfo.h"
#include "game/economy/chests/TreasureKinds.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/foundation/core/StringTools.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/BuildingProgress.h"
#include "game/items/equipment/EquipmentData.h"
#include "game/items/equipment/EquipmentStats.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/ProtectedTime.h"

namespace Quorvale::Hub {

using Equipment::EquipmentData;
using Equipment::ItemData;

// ---- the card ----

void ShopEquipmentSlot::RemapReferences(const engine::CloneMap& map) {
    ItemSlot::RemapReferences(map);
    CardObject = map.Remap(CardObject);
    CardPurchasedObject = map.Remap(CardPurchasedObject);
    TitleText = map.Remap(TitleText);
    TierText = map.Remap(TierText);
    PriceText = map.Remap(PriceText);
    equipmentStats = map.Remap(equipmentStats);
}

// Paired with the removal in OnDisable, so a disabled card takes no language events.
void ShopEquipmentSlot::OnEnable() {
    EventManager::OnLanguageChanged.Add(this, &ShopEquipmentSlot::UpdateItemStats);
}

void ShopEquipmentSlot::OnDisable() {
    EventManager::OnLanguageChanged.Remove(this, &ShopEquipmentSlot::UpdateItemStats);
}

void ShopEquipmentSlot::OnDestroy() {
    ItemSlot::OnDestroy();
    OnPurchaseClickedCallback = nullptr;
}

void ShopEquipmentSlot::UpdateItem(const std::shared_ptr<ItemData>& item) {
    ItemSlot::UpdateItem(item);
    // The cast gives null for any other kind of item, and UpdateItemStats then returns at once.
    equipmentData_ = std::dynamic_pointer_cast<Equipment::EquipmentData>(item);
    UpdateItemStats();
}

void ShopEquipmentSlot::Buy() {
    if (OnPurchaseClickedCallback) OnPurchaseClickedCallback(*this);
}

void ShopEquipmentSlot::UpdateItemStats() {
    if (!equipmentData_) return;
    // The enum's name completes the translation key; a value without a name leaves just
    // "Equipment/".
    const std::string type(engine::EnumName(equipmentData_->Type).value_or(""));
    if (TitleText)
        TitleText->SetText(Tools::StringTools::ToSentenceCase(
            engine::LocalizationManager::GetTranslation("Equipment/" + type)));
    // The word "Level" stands before the item's Tier here, not before its Level field.
    if (TierText) TierText->SetText("Level " + std::to_string(equipmentData_->Tier));
    if (PriceText) PriceText->SetText(std::to_string(equipmentData_->GetPurchasePrice()));
    if (equipmentStats)
        equipmentStats->SetStats(equipmentData_->Damage, equipmentData_->Health,
                                 equipmentData_->Speed, 0.0f);
    SetPurchased();
}

void ShopEquipmentSlot::SetPurchased() {
    // A card without an item counts as not bought and shows its sale face.
    const bool bought = equipmentData_ && equipmentData_->Purchased;
    if (CardObject) CardObject->SetActive(!bought);
    if (CardPurchasedObject) CardPurchasedObject->SetActive(bought);
}

// ---- the page ----

std::string EquipsPage::TimerText(engine::TimeSpan remaining) {
    // Anything above zero is formatted, so the last fraction of a second reads "00:00:00" before
    // "..." appears. 3 h 5 min 9 s gives "03:05:09", which with its terminator takes 9 of the 16
    // bytes.
    if (remaining.Ticks() <= 0) return "...";
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", remaining.Hours(), remaining.Minutes(),
                  remaining.Seconds());
    return text;
}

std::string EquipsPage::ChestIdFor(int rarity) {
    switch (static_cast<EquipmentRarity>(rarity)) {
        case EquipmentRarity::Common:
            return "EquipmentNormal";
        case EquipmentRarity::Rare:
        case EquipmentRarity::Epic:  // the Rare chest
            return "EquipmentRare";
        case EquipmentRarity::Legendary:
            return "EquipmentLegendary";
        default:
            return "Equipment";
    }
}

void EquipsPage::Awake() {
    PageBase::Awake();
    // Read here so the first CheckForShopResupply measures from the stored time and not from a
    // default DateTime.
    lastResupplyTime = LoadLastResupplyTime();
}

void EquipsPage::OnEnable() {
    PageBase::OnEnable();
    timerRunning_ = true;
    sinceCheck_ = 0.0f;
}

void EquipsPage::OnDisable() {
    timerRunning_ = false;
    PageBase::OnDisable();
}

void EquipsPage::Start() {
    // The flag picks one of two entry points: Start opens the shop when it is set, Init when it is
    // not.
    if (BypassInheritenceBool) OpenShop();
}

void EquipsPage::Init() {
    if (!BypassInheritenceBool) OpenShop();
}

void EquipsPage::Update() {
    if (!timerRunning_) return;
    // Unscaled time keeps the countdown moving while game time is slowed or paused. The check also
    // redraws the timer text, which is why it runs even when no restock is near.
    sinceCheck_ += engine::Time::unscaledDeltaTime();
    if (sinceCheck_ < 1.0f) return;
    sinceCheck_ = 0.0f;
    if (CheckForShopResupply()) ResupplyAllShopItems(true, true);
}

void EquipsPage::OpenShop() {
    // The cards must exist first, because both branches below write items into them.
    SpawnSlots();
    if (CheckForShopResupply()) {
        ResupplyAllShopItems(true, true);
    } else {
        LoadAllShopItems();
    }
}

void EquipsPage::SpawnSlots() {
    const int found = static_cast<int>(slots.size());
    if (found < amount) {
        if (!SlotTemplate.IsValid()) {
            engine::Log::Error("No prefab assigned.");
            return;
        }
        engine::Log::Info("Difference: " + std::to_string(amount - found));
        engine::Transform* parent = SlotParent ? SlotParent.Get() : transform();
        const engine::Ref<EquipsPage> self(this);
        // Only the shortfall is made: with 1 card present and an amount of 3, the loop adds
        // indices 1 and 2.
        for (int i = found; i < amount; ++i) {
            engine::GameObject* go = engine::Object::Instantiate(SlotTemplate, parent, false);
            auto* card = go ? go->GetComponent<ShopEquipmentSlot>() : nullptr;
            if (!card) {
                if (go) engine::Object::Destroy(go);
                engine::Log::Error("EquipsPage: the card template has no ShopEquipmentSlot.");
                break;
            }
            go->SetActive(true);
            // The callback holds a Ref and resolves it at the click, so a card does not rely on
            // the page still being there.
            card->OnPurchaseClickedCallback = [self](ShopEquipmentSlot& bought) {
                if (EquipsPage* page = self.Get()) page->OnBuyItem(bought);
            };
            slots.emplace_back(card);
        }
        // After an early break this lowers amount to the cards that exist, so loading does not
        // read keys for cards that were never made.
        amount = static_cast<int>(slots.size());
        if (auto* rect = parent->gameObject()->GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    // Numbers the cards that were already present as well as the new ones, so Index matches the
    // position used in the save key.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) slots[i]->Index = static_cast<int>(i);
}

void EquipsPage::LoadAllShopItems() {
    GetAllShopItemSeeds();
}

std::vector<std::string> EquipsPage::GetAllShopItemSeeds() {
    // Cleared first, since each opening would otherwise append the same texts again.
    currentSeed.clear();
    for (int i = 0; i < amount; ++i) currentSeed.push_back(LoadShopItem(i, true));
    return currentSeed;
}

std::string EquipsPage::LoadShopItem(int index, bool showNow) {
    // A key never written reads as "", the same text SaveSlot stores for a card without an item.
    // The text is returned even when no card shows it.
    const std::string text = SecurePlayerPrefs::GetString(SlotKey(index), "");
    auto item = std::make_shared<EquipmentData>(text, true);
    if (showNow && index < static_cast<int>(slots.size()) && slots[index])
        slots[static_cast<std::size_t>(index)]->UpdateItem(item);
    return text;
}

void EquipsPage::SaveSlot(int index) {
    if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[index]) return;
    const auto item = slots[static_cast<std::size_t>(index)]->EquipmentData();
    SecurePlayerPrefs::SetString(SlotKey(index), item && !item->IsEmpty() ? item->Save() : "");
}

// The factors are doubles, so the product is not computed in int: 25000 days is 2,160,000,000 s,
// beyond a 32-bit int.
double EquipsPage::PeriodSeconds() const {
    switch (timeType) {
        case TimeType::Seconds:
            return TimeToResupply;
        case TimeType::Minutes:
            return TimeToResupply * 60.0;
        case TimeType::Hours:
            return TimeToResupply * 3600.0;
        case TimeType::Days:
            return TimeToResupply * 86400.0;
    }
    return 0.0;
}

bool EquipsPage::CheckForShopResupply() {
    const engine::TimeSpan elapsed = TimeTools::ProtectedTime::GetUTCTime() - lastResupplyTime;
    // With a period of 30 minutes and 12 elapsed, the timer shows "00:18:00". Reaching the period
    // exactly already counts as due below.
    const engine::TimeSpan remaining = engine::TimeSpan::FromSeconds(PeriodSeconds()) - elapsed;
    if (ResupplyTimerText) ResupplyTimerText->SetText(TimerText(remaining));
    switch (timeType) {
        case TimeType::Seconds:
            return elapsed.TotalSeconds() >= TimeToResupply;
        case TimeType::Minutes:
            return elapsed.TotalMinutes() >= TimeToResupply;
        case TimeType::Hours:
            return elapsed.TotalHours() >= TimeToResupply;
        case TimeType::Days:
            return elapsed.TotalDays() >= TimeToResupply;
    }
    return false;
}

void EquipsPage::ResupplyAllShopItems(bool force, bool restartTimer) {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        ResupplyShopItem(i, force);
        // Both flags are needed to move the stored time; the shuffles pass false for restartTimer,
        // so the timed restock stays due when it was.
        if (force && restartTimer) SaveLastResupplyTime();
    }
    // Called for the timer text alone; its result is not used.
    CheckForShopResupply();
}

void EquipsPage::ResupplyShopItem(int index, bool force) {
    if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[index]) return;
    ShopEquipmentSlot* card = slots[static_cast<std::size_t>(index)].Get();
    const auto shown = card->EquipmentData();
    // Without force only a missing or empty item is replaced; with force a bought card also gets a
    // new offer.
    if (shown && !shown->IsEmpty() && !force) return;
    // A new item of the building's tiers: level 0 offers tier 1, each level one tier more.
    const int level = _menuData ? BuildingProgress::Of(_menuData).GetLevel() : 0;
    // The clamp keeps the tier within 1 to 5: level 2 allows tier 3, while level 4 and anything
    // above it allow 5.
    const int maxTier = std::clamp(level + 1, 1, 5);
    card->UpdateItem(std::make_shared<EquipmentData>(
        EquipmentData::Generate(0, maxTier, EquipmentType::NotAnEquip, false), true));
    // Stored at once, so reopening the page shows this offer instead of drawing another.
    SaveSlot(index);
}

void EquipsPage::SaveLastResupplyTime() {
    lastResupplyTime = TimeTools::ProtectedTime::GetUTCTime();
    SecurePlayerPrefs::SetString(TimeKey(), std::to_string(lastResupplyTime.ToBinary()));
}

engine::DateTime EquipsPage::LoadLastResupplyTime() {
    const std::string text = SecurePlayerPrefs::GetString(TimeKey(), "NoTime");
    engine::DateTime stored;
    if (text != "NoTime") {
        try {
            // stoll throws on text that is not a number or is out of range, and TryFromBinary can
            // refuse a number. Both cases end in the warning and the fallback below.
            if (engine::DateTime::TryFromBinary(std::stoll(text), stored)) return stored;
        } catch (const std::exception&) {
        }
        engine::Log::Warning("EquipsPage: the stored restock time \"" + text +
                             "\" does not read; a restock is due");
    }
    // A time 365 days back makes any period of up to that length count as passed, so a first visit
    // restocks. A missing entry gets here without the warning.
    return TimeTools::ProtectedTime::GetUTCTime().Add(engine::TimeSpan::FromDays(-365));
}

void EquipsPage::OnBuyItem(ShopEquipmentSlot& card) {
    const auto item = card.EquipmentData();
    if (!item || item->IsEmpty() || item->Purchased) return;
    // The position is looked up before any payment because SaveSlot needs it; a card outside the
    // list is refused without a charge.
    const auto found = std::find_if(slots.begin(), slots.end(),
                                    [&](const auto& slot) { return slot.Get() == &card; });
    if (found == slots.end()) {
        engine::Log::Error("ShopEquipmentSlot not found!");
        return;
    }
    Account* account = Account::UnSafeInstance();
    if (!account) return;
    const int price = item->GetPurchasePrice();
    if (!account->HardCurrencyProperty.CanPurchaseItem(price, false)) return;
    if (!account->HardCurrencyProperty.PurchaseItem(price, "", false)) return;
    // Marked before SaveSlot, which writes the item's text as it stands at that moment.
    item->Purchased = true;
    SaveSlot(static_cast<int>(found - slots.begin()));
    card.SetPurchased();
    // The item joins the owned equipment, so the equipment screen can fit it.
    std::vector<std::string> owned = account->OwnedEquipment.HardSetProperty();
    owned.push_back(item->Save());
    // The new entry was added to a local copy, so it counts only once handed back here; the
    // account is saved after that.
    account->OwnedEquipment.SetProperty(owned);
    account->Save();

    TreasureReward reward;
    // An Epic item therefore names "EquipmentRare" as its chest.
    reward.TreasureInfo.TreasureChestId = ChestIdFor(item->RarityInt);
    auto treasure = std::make_shared<MiniGames::Treasury::EquipmentTreasure>();
    treasure->seed = item->Save();
    treasure->ItemTier = item->Tier;
    treasure->_name = std::string(MiniGames::Treasury::EquipmentTreasure::kItemName);
    reward.Rewards.push_back(treasure);
    treasure->GetTreasury();
    // The room shows what was granted; a scene without its gateway only grants.
    if (TreasureSceneLoaderUI::Instance())
        TreasureSceneLoaderUI::OpenTreasure(std::optional<TreasureReward>(reward), nullptr);
    else
        engine::Log::Info("EquipsPage: no treasure room here; the upgrade card was granted");
}

void EquipsPage::ShuffleGems() {
    Account* account = Account::UnSafeInstance();
    if (!account) return;
    const engine::Vector3 origin =
        ShuffleWithGemsPos ? ShuffleWithGemsPos->position() : engine::Vector3();
    // The restock depends on the payment succeeding; if it fails, the cards stay as they are.
    if (account->IapCurrencyProperty.PurchaseItem(1, origin, "Resupply Upgrade Shop", false))
        ResupplyAllShopItems(true, false);
}

void EquipsPage::ShuffleAd() {
    const engine::Ref<EquipsPage> self(this);
    // The page may be gone by the time the video ends, so the callback checks its Ref before using
    // it.
    Ads::VideoAdHandler::ShowRewardVideo([self] {
        if (EquipsPage* page = self.Get()) page->ShuffleAdCallback();
    });
}

void EquipsPage::ShuffleAdCallback() {
    ResupplyAllShopItems(true, false);
}

}  // namespace Quorvale::Hub
