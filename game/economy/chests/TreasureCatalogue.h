#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/economy/api/TreasureInfo.h"
#include "game/economy/api/TreasuryItemsData.h"

class DatabaseFields;

// The operations of the chest catalogue over its asset (TreasuryItemsData): lookups, new chest
// records, the saved list in the save store (XML under SaveId), unlocking and opening. Opening
// rolls the contents and grants each at once, then saves. A chest id the catalogue lacks is
// read as "Normal". Main loop only.
class TreasureCatalogue {
public:
    explicit TreasureCatalogue(TreasuryItemsData& data) : data_(&data) {}
    // The catalogue of the content catalogue (Database::GlobalTreasuryItems); none without it.
    static std::unique_ptr<TreasureCatalogue> Global();

    // Reads the saved list (missing or unreadable text gives an empty list), then notifies.
    std::vector<TreasureInfoSaveData>& Load();
    // Writes the saved list, persists the store at once, then notifies.
    void Save();
    std::vector<TreasureInfoSaveData>& Saved();

    // Ids compare without regard to case; none when no chest has the id.
    const TreasureChest* GetTreasureChest(const std::string& id) const;
    // The chest of the record's id, "Normal" when the catalogue lacks the id.
    const TreasureChest* GetTreasureChest(const TreasureInfoSaveData& record) const;
    const TreasureChest* GetTreasureChest(int index) const;
    std::shared_ptr<TreasureItem> GetTreasuryItem(int index) const;

    static TreasureInfoSaveData GetNewFixed(const std::string& id, bool slotOnly,
                                            int customLevel = -1);
    // A record of a chest drawn by the multiplied rarity draw; with `save` added and saved.
    TreasureInfoSaveData GetNewRandom(bool slotOnly, bool save, float multiplier);

    std::vector<TreasureInfoSaveData> GetSavedSlotOnlyTreasureSlots();
    std::vector<int> GetSavedSlotOnlyTreasureIndex();
    // True while a slot is free (fewer slot chests than MaxSlots); false without a loaded list.
    bool SlotsFull() const;

    // Starts the unlock timer of a saved record (schedules the chest's notification), or with
    // disableTimeLimit only marks it unlocking; saves.
    void UnlockTreasure(TreasureInfoSaveData& record, bool disableTimeLimit);
    // Opens the first unlocking saved chest of the id (else the first of the id): removes it,
    // rolls, grants and saves. Empty, changing nothing, without such a chest.
    std::vector<std::shared_ptr<TreasureItem>> OpenTreasure(const std::string& id);
    // Rolls, grants and saves; the record is not taken off the saved list.
    std::vector<std::shared_ptr<TreasureItem>> OpenTreasure(TreasureInfoSaveData& record);
    // The request's chests (at least one), each opened and granted.
    std::vector<TreasureReward> GetTreasureReward(const TreasureInfo& request, bool slotOnly);

    // Logs an error for each chest id the game names, each template the fixed recipe needs and
    // each draw list (flags, sails, skins) too short for its draw, when the catalogue lacks it.
    void CheckContent(const DatabaseFields& db) const;

    // Gems to unlock at once: ceiling(seconds / GemPerSecondRatio), seconds being the chest's
    // WaitTime while no timer runs, else the seconds left.
    int GetGemPrice(const TreasureInfoSaveData& record) const;
    // The gems that buy `seconds` of waiting, 0 for none; a time beyond what an int of gems
    // buys (a damaged timer) keeps the largest int.
    static int GemPriceOf(double seconds);

    // The catalogue's recipes: the fixed one per chest id, and the share of a gold budget.
    std::vector<std::shared_ptr<TreasureItem>> SetContents(const TreasureChest& chest) const;
    static std::vector<std::shared_ptr<TreasureItem>> AssignValuesToRewardTypes(
        std::vector<std::shared_ptr<TreasureItem>> contents, int gold);

private:
    template <class Kind>
    std::shared_ptr<Kind> Template() const;
    void CancelNotification(TreasureInfoSaveData& record);

    TreasuryItemsData* data_;
};
