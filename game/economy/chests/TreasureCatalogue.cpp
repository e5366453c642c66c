/*
 * Turns chest records into granted contents and keeps the saved chest list in step with the
 * player's store. A record starts in GetNewFixed or GetNewRandom, may wait on a timer set by
 * UnlockTreasure, and ends in OpenTreasure, where its Value picks one of two recipes. The list
 * lives in the TreasuryItemsData asset, so catalogue objects built over the same asset share it.
 * Saved() loads it on first use, and each change is followed by Save(), which writes the whole
 * list and notifies listeners.
 */
#include "game/economy/chests/TreasureCatalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/TimeSpan.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/chests/RarityListHelper.h"
#include "game/economy/chests/TreasureKinds.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/liveops/push/PushNotification.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/ProtectedTime.h"

using Quorvale::Serialize::SerializeToString;

// Each call builds a new, light object over the same asset, so nothing is lost when the caller
// drops it. The asset must outlive it, because only a pointer is kept.
std::unique_ptr<TreasureCatalogue> TreasureCatalogue::Global() {
    Database* db = Database::Instance();
    if (!db || !db->GlobalTreasuryItems) return nullptr;
    return std::make_unique<TreasureCatalogue>(*db->GlobalTreasuryItems);
}

std::vector<TreasureInfoSaveData>& TreasureCatalogue::Load() {
    auto list = SerializeToString::XmlDeserializeFromString<std::vector<TreasureInfoSaveData>>(
        SecurePlayerPrefs::GetString(data_->SaveId, ""));
    // A fresh list replaces the one held so far, so do not keep references to records across a
    // Load().
    data_->TreasureSaveData = list ? list : std::make_shared<std::vector<TreasureInfoSaveData>>();
    // Raised only after the list is in place: a listener that calls Saved() then gets this list
    // instead of starting another Load().
    data_->OnChanged.Invoke();
    return *data_->TreasureSaveData;
}

void TreasureCatalogue::Save() {
    if (!data_->TreasureSaveData)
        data_->TreasureSaveData = std::make_shared<std::vector<TreasureInfoSaveData>>();
    SecurePlayerPrefs::SetString(data_->SaveId,
                                 SerializeToString::XmlSerializeToString(*data_->TreasureSaveData));
    SecurePlayerPrefs::Save();
    data_->OnChanged.Invoke();
}

std::vector<TreasureInfoSaveData>& TreasureCatalogue::Saved() {
    if (!data_->TreasureSaveData) Load();
    return *data_->TreasureSaveData;
}

// The result points into the asset's own chest list, so it holds only as long as that list is not
// changed. The scan returns the first match when two ids differ only in case.
const TreasureChest* TreasureCatalogue::GetTreasureChest(const std::string& id) const {
    const std::string wanted = TreasureChest::Lower(id);
    for (const TreasureChest& chest : data_->TreasureChest) {
        if (TreasureChest::Lower(chest.Id) == wanted) return &chest;
    }
    return nullptr;
}

const TreasureChest* TreasureCatalogue::GetTreasureChest(const TreasureInfoSaveData& record) const {
    if (const TreasureChest* chest = GetTreasureChest(record.TreasureChestId)) return chest;
    // Saved records come from disk and the cloud: an id the catalogue lacks opens as "Normal".
    engine::Log::Warning("The chest catalogue has no chest \"" + record.TreasureChestId +
                         "\"; it opens as \"Normal\"");
    return GetTreasureChest(std::string("Normal"));
}

// An index outside the list is clamped to its ends: with five chests, 9 gives the chest at 4 and
// -3 the chest at 0. Only an empty list gives null.
const TreasureChest* TreasureCatalogue::GetTreasureChest(int index) const {
    if (data_->TreasureChest.empty()) return nullptr;
    const int last = static_cast<int>(data_->TreasureChest.size()) - 1;
    return &data_->TreasureChest[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// Hands out the catalogue's own item, not a clone as Template() does, so changing it changes what
// later draws copy.
std::shared_ptr<TreasureItem> TreasureCatalogue::GetTreasuryItem(int index) const {
    if (data_->TreasuryItems.empty()) return nullptr;
    const int last = static_cast<int>(data_->TreasuryItems.size()) - 1;
    return data_->TreasuryItems[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

TreasureInfoSaveData TreasureCatalogue::GetNewFixed(const std::string& id, bool slotOnly, int) {
    TreasureInfoSaveData record;
    record.TreasureChestId = id;
    record.SlotOnly = slotOnly;
    // -1 sends OpenTreasure to the fixed recipe in SetContents; another value is read there as a
    // gold budget.
    record.Value = -1;
    return record;
}

TreasureInfoSaveData TreasureCatalogue::GetNewRandom(bool slotOnly, bool save, float multiplier) {
    // The draw helper takes shared pointers, while the asset holds chests by value. These pointers
    // share no ownership and must not outlive this call.
    std::vector<std::shared_ptr<TreasureChest>> chests;
    for (TreasureChest& chest : data_->TreasureChest)
        chests.emplace_back(std::shared_ptr<TreasureChest>(), &chest);  // not owning
    // Each band is rarity times multiplier, rounded: rarity 50 at multiplier 0.5 covers 25 points
    // of the scale. When no band is hit the helper returns 0, so the first chest is used; "Normal"
    // stands in only for an empty catalogue.
    const int index = RarityListHelper::GetMultipliedRandomTreasuryItemsIndex(chests, multiplier);
    const std::string id =
        index < 0 ? std::string("Normal") : chests[static_cast<std::size_t>(index)]->Id;
    TreasureInfoSaveData record = GetNewFixed(id, slotOnly);
    if (save) {
        // The list gets a copy, so later edits to the returned record do not reach the saved one.
        // Adding can also move the list's storage and invalidate references to its records.
        Saved().push_back(record);
        Save();
    }
    return record;
}

// These are copies for reading. To change a record, reach it through Saved() with an index from
// GetSavedSlotOnlyTreasureIndex().
std::vector<TreasureInfoSaveData> TreasureCatalogue::GetSavedSlotOnlyTreasureSlots() {
    std::vector<TreasureInfoSaveData> out;
    for (const TreasureInfoSaveData& record : Saved())
        if (record.SlotOnly) out.push_back(record);
    return out;
}

// The indices are positions in the full Saved() list, not among slot chests, and go stale once a
// record is removed. If records 0 and 2 are slot chests, the result is {0, 2}.
std::vector<int> TreasureCatalogue::GetSavedSlotOnlyTreasureIndex() {
    std::vector<int> out;
    const auto& saved = Saved();
    for (std::size_t i = 0; i < saved.size(); ++i)
        if (saved[i].SlotOnly) out.push_back(static_cast<int>(i));
    return out;
}

bool TreasureCatalogue::SlotsFull() const {
    if (!data_->TreasureSaveData) return false;
    const auto slots =
        std::count_if(data_->TreasureSaveData->begin(), data_->TreasureSaveData->end(),
                      [](const TreasureInfoSaveData& r) { return r.SlotOnly; });
    return slots < data_->MaxSlots;
}

// The record should be a reference into Saved(): Save() writes the list, so changes to a copy
// would not be stored.
void TreasureCatalogue::UnlockTreasure(TreasureInfoSaveData& record, bool disableTimeLimit) {
    record.Unlocking = true;
    if (!disableTimeLimit) {
        const TreasureChest* chest = GetTreasureChest(record);
        const int wait = chest ? chest->WaitTime : 0;
        const engine::DateTime end =
            Quorvale::TimeTools::ProtectedTime::GetUTCTime().AddSeconds(wait);
        // Holds the moment the wait ends, in UTC ticks, not a duration. GetGemPrice subtracts the
        // current time from it.
        record.RemainingTime = end.Ticks();
        engine::Log::Info("Wait time for: " + record.TreasureChestId +
                          " is: " + std::to_string(record.RemainingTime));
        // Must come before the new id is stored; otherwise the earlier notification's id would be
        // overwritten and it could no longer be removed.
        CancelNotification(record);
        record.PushNotificationId =
            Quorvale::Notification::PushNotification::ScheduleLocalNotification(
                engine::LocalizationManager::GetTranslation("TreasureChest/NotificationTitle") +
                    ": " +
                    engine::LocalizationManager::GetTranslation("TreasureChest/NotificationBody"),
                engine::TimeSpan::FromSeconds(wait), Quorvale::Notification::IconType::TreasureIcon,
                true);
    } else {
        CancelNotification(record);
    }
    Save();
}

// A negative id means nothing is scheduled, and the reset to -1 makes a second call do nothing. It
// does not save; both callers do so later.
void TreasureCatalogue::CancelNotification(TreasureInfoSaveData& record) {
    if (record.PushNotificationId < 0) return;
    Quorvale::Notification::PushNotification::RemoveLocalNotifications(record.PushNotificationId);
    record.PushNotificationId = -1;
}

std::vector<std::shared_ptr<TreasureItem>> TreasureCatalogue::OpenTreasure(const std::string& id) {
    auto& saved = Saved();
    const std::string wanted = TreasureChest::Lower(id);
    auto same = [&](const TreasureInfoSaveData& r) {
        return TreasureChest::Lower(r.TreasureChestId) == wanted;
    };
    auto it = std::find_if(saved.begin(), saved.end(),
                           [&](const TreasureInfoSaveData& r) { return same(r) && r.Unlocking; });
    if (it == saved.end()) it = std::find_if(saved.begin(), saved.end(), same);
    if (it == saved.end()) return {};
    // The record is copied out before the erase, which would leave a reference to it dangling. The
    // removal reaches the store through the Save() in the overload called next.
    TreasureInfoSaveData record = *it;
    saved.erase(it);
    return OpenTreasure(record);
}

std::vector<std::shared_ptr<TreasureItem>> TreasureCatalogue::OpenTreasure(
    TreasureInfoSaveData& record) {
    CancelNotification(record);
    const TreasureChest* chest = GetTreasureChest(record);
    std::vector<std::shared_ptr<TreasureItem>> contents;
    if (chest) {
        if (record.Value == -1) {
            contents = SetContents(*chest);
        } else {
            contents = AssignValuesToRewardTypes(
                RarityListHelper::GetRandomTreasuryItems(
                    data_->TreasuryItems, chest->GetSupportedTypes(), chest->RarityMinItems,
                    chest->RarityMaxItems, chest->TotalTreasureItems),
                record.Value);
        }
        for (const auto& content : contents) {
            // The chest's data is applied before the grant, so GetTreasury() runs on an item
            // already set up for this chest.
            content->SetDataBasedOnChest(*chest);
            content->GetTreasury();
            content->DebugContent();
        }
    } else {
        engine::Log::Error("The chest catalogue has no \"Normal\" chest: nothing opens");
    }
    Save();
    return contents;
}

std::vector<TreasureReward> TreasureCatalogue::GetTreasureReward(const TreasureInfo& request,
                                                                 bool slotOnly) {
    std::vector<TreasureReward> out;
    // An Amount of 0 or less still opens one chest. Each pass rolls, grants and saves by itself,
    // and its record never joins the saved list.
    for (int i = 0; i < std::max(request.Amount, 1); ++i) {
        TreasureReward reward;
        reward.TreasureInfo = GetNewFixed(request.Name, slotOnly, request.CustomLevel);
        reward.Rewards = OpenTreasure(reward.TreasureInfo);
        out.push_back(std::move(reward));
    }
    return out;
}

int TreasureCatalogue::GetGemPrice(const TreasureInfoSaveData& record) const {
    double seconds = 0.0;
    if (record.RemainingTime == -1 || !record.Unlocking) {
        const TreasureChest* chest = GetTreasureChest(record);
        seconds = chest ? chest->WaitTime : 0;
    } else {
        // In doubles: a stored end far from now must not overflow the difference.
        const double left =
            static_cast<double>(record.RemainingTime) -
            static_cast<double>(Quorvale::TimeTools::ProtectedTime::GetUTCTime().Ticks());
        // There are ten million ticks in a second, so 36,000,000,000 ticks left make 3600 seconds.
        // A timer that has run out gives a negative number, which GemPriceOf turns into 0.
        seconds = left / 1.0e7;
    }
    return GemPriceOf(seconds);
}

int TreasureCatalogue::GemPriceOf(double seconds) {
    const double gems = std::ceil(seconds / TreasuryItemsData::GemPerSecondRatio);
    // Written as a negated test so that NaN also ends up as 0.
    if (!(gems > 0.0)) return 0;
    constexpr int kMost = std::numeric_limits<int>::max();
    // The limit is tested before the cast, since converting a double too large for int is
    // undefined behaviour.
    return gems >= static_cast<double>(kMost) ? kMost : static_cast<int>(gems);
}

// Finds the first catalogue item of the kind and clones it, so callers can set tiers or amounts
// without touching the catalogue. The cast is unchecked and relies on kSerialName belonging to
// that one kind. Callers must handle null.
template <class Kind>
std::shared_ptr<Kind> TreasureCatalogue::Template() const {
    for (const auto& item : data_->TreasuryItems) {
        if (item && item->TypeName() == Kind::kSerialName)
            return std::static_pointer_cast<Kind>(item->Clone());
    }
    return nullptr;
}

std::vector<std::shared_ptr<TreasureItem>> TreasureCatalogue::SetContents(
    const TreasureChest& chest) const {
    std::vector<std::shared_ptr<TreasureItem>> out;
    const int r = engine::Random::Range(0, 100);
    const std::string id = TreasureChest::Lower(chest.Id);
    std::vector<int> tiers;
    // Adds one more card of the tier with chance p. Each call rolls separately, so a normal chest
    // gets both extra cards with a chance of about 0.75 x 0.3 = 0.225.
    auto maybe = [&](int tier, float p) {
        if (engine::Random::Range(0.0f, 1.0f) < p) tiers.push_back(tier);
    };
    int gems = 100;
    if (id == "normal" || id == "christmaspresent") {
        tiers = {0, 0};
        maybe(1, 0.75f);
        maybe(1, 0.3f);
        gems = 10;
    } else if (id == "rare") {
        tiers = {1, 0};
        maybe(1, 0.65f);
        maybe(2, 0.3f);
        gems = 50;
    } else {
        // Every other id lands here, "epic" and "legendary" included, and keeps the 100 gems set
        // above.
        tiers = {2, 1};
        maybe(2, 0.55f);
        maybe(3, 0.3f);
    }
    for (int tier : tiers) {
        if (auto card = Template<Quorvale::MiniGames::Treasury::UpgradeMaterialTreasure>()) {
            card->SetTier(tier);
            out.push_back(card);
        }
    }
    // The bonus needs a low roll and at most three material cards, which keeps a chest to four
    // contents. A normal chest that won both extra cards already has four and gets none.
    if (r <= 14 && tiers.size() <= 3) {
        auto mate = Template<Quorvale::MiniGames::Treasury::FirstMateTreasure>();
        // When SetFirstMate() returns true, gems take the place of the first mate card; when it
        // returns false, the card itself goes in.
        if (mate && mate->SetFirstMate()) {
            if (auto gem = Template<Quorvale::MiniGames::Treasury::GemTreasure>()) {
                gem->_amount = gems;
                out.push_back(gem);
            }
        } else if (mate) {
            out.push_back(mate);
        }
    }
    return out;
}

// Splits the gold in two passes: items with a fixed value are paid first, in list order, then the
// others share what is left. Items the gold does not reach are left out of the result.
std::vector<std::shared_ptr<TreasureItem>> TreasureCatalogue::AssignValuesToRewardTypes(
    std::vector<std::shared_ptr<TreasureItem>> contents, int gold) {
    std::vector<std::shared_ptr<TreasureItem>> accepted;
    std::vector<std::shared_ptr<TreasureItem>> rest;
    bool spent = false;
    for (const auto& content : contents) {
        if (spent || content->GetFixedValue() <= 0) {
            if (!spent) rest.push_back(content);
            continue;
        }
        accepted.push_back(content);
        gold -= content->GetFixedValue();
        content->AssignValue(0);
        // The item that uses up the gold is still kept, even if it costs more than was left. With
        // 100 gold and fixed values 60, 70 and 20, the first two stay (40, then -30 left) and the
        // third is dropped, as are all items without a fixed value.
        if (gold < 1) spent = true;
    }
    if (!spent) {
        for (std::size_t i = 0; i < rest.size(); ++i) {
            int used = 0;
            if (i + 1 < rest.size()) {
                if (gold < 1) break;
                // The upper bound is the item's Cap() as a fraction of the gold left: with 100
                // gold and a cap of 0.5 the share lies between 2 and 50.
                const int share = engine::Mathf::RoundToInt(
                    engine::Random::Range(2.0f, rest[i]->Cap() * static_cast<float>(gold)));
                used = rest[i]->AssignValue(share);
            } else {
                // The last item is offered the whole remainder. If the one before it used 30 of
                // 100, it is offered 70.
                used = rest[i]->AssignValue(gold);
            }
            accepted.push_back(rest[i]);
            // Subtracts what AssignValue() reports as used, which need not equal the share
            // offered.
            gold -= used;
        }
    }
    for (std::size_t i = 0; i < accepted.size(); ++i) {
        // The index j advances only when nothing is erased, because an erase moves the next item
        // into position j. The kinds are compared first, so Duplicate() is only asked about an
        // item of the same kind.
        for (std::size_t j = i + 1; j < accepted.size();) {
            if (accepted[i]->TypeName() == accepted[j]->TypeName() &&
                accepted[i]->Duplicate(*accepted[j])) {
                accepted.erase(accepted.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
    return accepted;
}

// Only logs, and checks everything even after a failure. "Normal" matters most, as it is the
// fallback for unknown ids; without a template, SetContents silently leaves that content out.
void TreasureCatalogue::CheckContent(const DatabaseFields& db) const {
    for (const char* id : {"Normal", "Rare", "Epic", "Legendary", "ChristmasPresent"}) {
        if (!GetTreasureChest(std::string(id)))
            engine::Log::Error(std::string("The chest catalogue lacks the chest \"") + id + "\"");
    }
    if (!Template<Quorvale::MiniGames::Treasury::UpgradeMaterialTreasure>())
        engine::Log::Error("The chest catalogue lacks an upgrade material template");
    if (!Template<Quorvale::MiniGames::Treasury::FirstMateTreasure>())
        engine::Log::Error("The chest catalogue lacks a first mate template");
    if (!Template<Quorvale::MiniGames::Treasury::GemTreasure>())
        engine::Log::Error("The chest catalogue lacks a gem template");
    if (db.Flags.size() < 3) engine::Log::Error("Chests need at least three flags to draw from");
    if (db.Sails.size() < 3) engine::Log::Error("Chests need at least three sails to draw from");
    if (db.Skins.size() < 2) engine::Log::Error("Chests need at least two skins to draw from");
}
