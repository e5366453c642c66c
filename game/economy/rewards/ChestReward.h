#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/economy/api/QuestReward.h"

// Chests of one kind of the chest catalogue, opened in the treasure room. Chests combine: in a
// list they are opened (and their contents granted) when the claim plan is built, and shown
// with the list's other chests and flags in one visit. A chest id the catalogue lacks opens
// as "Normal".
class ChestReward : public QuestReward {
public:
    std::string _name = "Normal";  // the chest id
    int _amount = 1;               // chests
    int CustomLevel = -1;
    std::shared_ptr<SpriteAsset> _customSprite;

    SALTREIGN_RECORD_DERIVED("ChestReward", QuestReward, _name, _amount, CustomLevel, _customSprite)

    std::string_view TypeName() const override { return kSerialName; }
    std::string Key() const override { return "Chest"; }
    float ImageScale() const override { return 1.0f; }
    // The chest's name in the catalogue; empty when the catalogue lacks it.
    std::string Name() const override { return GetName(_name, _amount); }
    std::shared_ptr<SpriteAsset> Icon() const override { return GetIcon(_name, _amount); }
    std::string Amount() const override { return "X" + std::to_string(_amount); }
    std::shared_ptr<SpriteAsset> GetIcon(const std::string& key, int amount) const override;
    std::string GetName(const std::string& key, int amount) const override;

    bool CanCombine() const override { return true; }
    std::string GetCombineId() const override { return "TreasureChest"; }
    // Opens the chests (granting their contents) for the room to show.
    CombinedItem GetCombinedItem() override;

    void ClaimReward(const std::vector<CombinedItem>& combineItems, engine::Vector3 uiLocation,
                     std::function<void()> onComplete) override;
    void ClaimReward(engine::Vector3 uiLocation, std::function<void()> onComplete) override;
    // Opens `amount` chests of id `key` (ignoring case; "Normal" when unknown) in the room.
    void ClaimReward(engine::Vector3 uiLocation, int amount, const std::string& key,
                     std::function<void()> onComplete) override;
};
