#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/economy/api/QuestReward.h"

class IAPProduct;

// A shop product as a reward. What the player sees and receives is its alternative reward
// (`QuestReward`, another kind); the three-argument claim grants the shop product `key` through
// the store's grant of a completed purchase and shows it in the treasure room.
class IAPReward : public ::QuestReward {
public:
    std::shared_ptr<SpriteAsset> _overrideSprite;
    std::shared_ptr<::QuestReward> QuestReward;  // the alternative reward; may be none

    SALTREIGN_RECORD_DERIVED("IAPReward", ::QuestReward, _overrideSprite, QuestReward)

    std::string_view TypeName() const override { return kSerialName; }
    std::string Key() const override { return "IAP"; }
    std::shared_ptr<SpriteAsset> Icon() const override;
    std::string Name() const override;
    std::string Amount() const override;
    // The product's sprite, else the override sprite.
    std::shared_ptr<SpriteAsset> GetIcon(const std::string& key, int amount) const override;
    // The product's localised title (its plain one when that is empty); empty when unknown.
    std::string GetName(const std::string& key, int amount) const override;

    bool CanCombine() const override { return QuestReward && QuestReward->CanCombine(); }
    std::string GetCombineId() const override;
    CombinedItem GetCombinedItem() override;
    // Grants the product, then one "Legendary" chest showing it.
    virtual CombinedItem CreateTreasureReward(IAPProduct& product);

    void ClaimReward(const std::vector<CombinedItem>& combineItems, engine::Vector3 uiLocation,
                     std::function<void()> onComplete) override;
    void ClaimReward(engine::Vector3 uiLocation, std::function<void()> onComplete) override;
    void ClaimReward(engine::Vector3 uiLocation, int amount, const std::string& key,
                     std::function<void()> onComplete) override;
};
