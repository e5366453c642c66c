#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/api/QuestReward.h"

// Flags of the content catalogue, unlocked into "FlagUnlocks" (shared with the harbour's flag
// pages) and shown in the treasure room in the chest `Treasure`. Flags combine with chests.
// Ids the catalogue lacks are skipped.
class FlagReward : public QuestReward {
public:
    static constexpr const char* kSaveKey = "FlagUnlocks";

    std::vector<std::string> Flag;  // flag ids
    std::string FlagIcon;           // a flag id; empty: the first listed flag
    std::string Treasure = "Legendary";

    SALTREIGN_RECORD_DERIVED("FlagReward", QuestReward, Flag, FlagIcon, Treasure)

    std::string_view TypeName() const override { return kSerialName; }
    std::string Key() const override { return "FlagReward"; }
    float ImageScale() const override { return 0.8f; }
    std::string Name() const override;
    std::shared_ptr<SpriteAsset> Icon() const override;
    std::string Amount() const override { return "X" + std::to_string(Flag.size()); }
    std::shared_ptr<SpriteAsset> GetIcon(const std::string& key, int amount) const override;
    std::string GetName(const std::string& key, int amount) const override;

    bool CanCombine() const override { return true; }
    std::string GetCombineId() const override { return "TreasureChest"; }
    CombinedItem GetCombinedItem() override { return CreateTreasureReward(); }
    // Unlocks every listed flag the catalogue knows (saved now) and makes one chest of display
    // items showing them.
    virtual CombinedItem CreateTreasureReward();

    void ClaimReward(const std::vector<CombinedItem>& combineItems, engine::Vector3 uiLocation,
                     std::function<void()> onComplete) override;
    void ClaimReward(engine::Vector3 uiLocation, std::function<void()> onComplete) override;
    // Unlocks and shows the one flag `key` (when the catalogue knows it and a flag is listed).
    void ClaimReward(engine::Vector3 uiLocation, int amount, const std::string& key,
                     std::function<void()> onComplete) override;

private:
    std::string ChestId() const { return Treasure.empty() ? "Legendary" : Treasure; }
    // One chest holding the flags' display items, each flag unlocked and saved.
    CombinedItem Unlock(const std::vector<std::string>& ids) const;
};
