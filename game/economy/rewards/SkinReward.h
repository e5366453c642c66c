#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/economy/api/QuestReward.h"
#include "game/foundation/content/DatabaseFields.h"

// A group of ship skins, unlocked into "SkinUnlocksGroups" (read by the harbour's skin pages);
// a group unlocked already stays listed once. The claim completes at once.
class SkinReward : public QuestReward {
public:
    static constexpr const char* kSaveKey = "SkinUnlocksGroups";

    std::string _name = "TreasureChest/Skins";  // localisation key
    SkinType Type = SkinType::None;
    int _amount = 1;
    std::shared_ptr<SpriteAsset> _customSprite;

    SALTREIGN_RECORD_DERIVED("SkinReward", QuestReward, _name, Type, _amount, _customSprite)

    std::string_view TypeName() const override { return kSerialName; }
    std::string Key() const override { return "Skin"; }
    float ImageScale() const override { return 1.0f; }
    std::string Name() const override;
    std::shared_ptr<SpriteAsset> Icon() const override { return _customSprite; }
    std::string Amount() const override;

    void ClaimReward(engine::Vector3 uiLocation, std::function<void()> onComplete) override;
    void ClaimReward(engine::Vector3 uiLocation, int amount, const std::string& key,
                     std::function<void()> onComplete) override;
    using QuestReward::ClaimReward;

private:
    void Unlock() const;
};
