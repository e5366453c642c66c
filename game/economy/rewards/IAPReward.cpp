/*
 * Serves two kinds of claim. Without a key, it delegates to the wrapped `QuestReward`, which also
 * supplies the icon, name, amount and combined item. With a key, it looks up a store product, runs
 * its purchase handler and shows it in the treasure room as one display item. An override sprite
 * changes the presentation but not what is claimed.
 */
#include "game/economy/rewards/IAPReward.h"

#include <utility>

#include "engine/core/Resources.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/chests/TreasureKinds.h"
#include "game/economy/rewards/RewardClaims.h"
#include "game/liveops/store/DefaultProduct.h"
#include "game/liveops/store/IAPManager.h"

namespace {

// Just a `DefaultProduct` with a sprite path yields an image; other products give null, which lets
// `GetIcon` fall back to the override.
std::shared_ptr<SpriteAsset> SpriteOf(const IAPProduct& product) {
    const auto* listed = dynamic_cast<const DefaultProduct*>(&product);
    if (!listed || listed->Sprite.empty()) return nullptr;
    return engine::Resources::Load<SpriteAsset>(listed->Sprite);
}

// Tries the translated title, then `Titel` when there is no key or the translation comes back
// empty. A product of another type shows its product id.
std::string TitleOf(const IAPProduct& product) {
    const auto* listed = dynamic_cast<const DefaultProduct*>(&product);
    if (!listed) return product.ProductId;
    std::string title = listed->LocalizedTitle.empty()
                            ? std::string()
                            : engine::LocalizationManager::GetTranslation(listed->LocalizedTitle);
    return title.empty() ? listed->Titel : title;
}

}  // namespace

std::shared_ptr<SpriteAsset> IAPReward::Icon() const {
    if (_overrideSprite) return _overrideSprite;
    return QuestReward ? QuestReward->Icon() : nullptr;
}

std::string IAPReward::Name() const {
    // With an override sprite the text is blank, so the wrapped reward's name and amount do not
    // appear beside an unrelated picture.
    if (_overrideSprite || !QuestReward) return {};
    return QuestReward->Name();
}

std::string IAPReward::Amount() const {
    if (_overrideSprite || !QuestReward) return {};
    return QuestReward->Amount();
}

std::shared_ptr<SpriteAsset> IAPReward::GetIcon(const std::string& key, int) const {
    IAPProduct* product = IAPManager::GetProduct(key);
    // The product's own sprite comes first and the override is the fallback, the reverse of
    // `Icon`.
    if (auto sprite = product ? SpriteOf(*product) : nullptr) return sprite;
    return _overrideSprite;
}

std::string IAPReward::GetName(const std::string& key, int) const {
    IAPProduct* product = IAPManager::GetProduct(key);
    return product ? TitleOf(*product) : std::string();
}

// Reports the wrapped reward's id, so a wrapped chest gives the same id as a bare one; the type
// name serves when nothing is wrapped.
std::string IAPReward::GetCombineId() const {
    return QuestReward ? QuestReward->GetCombineId() : std::string(TypeName());
}

CombinedItem IAPReward::GetCombinedItem() {
    return QuestReward ? QuestReward->GetCombinedItem() : CombinedItem();
}

CombinedItem IAPReward::CreateTreasureReward(IAPProduct& product) {
    // The handler runs on each call, so build this item once per claim and not for a preview. The
    // chest below is for display.
    product.OnProductPurchase();
    TreasureReward chest;
    chest.TreasureInfo.TreasureChestId = "Legendary";
    auto item = std::make_shared<Quorvale::MiniGames::Treasury::DummyTreasure>();
    item->itemName = TitleOf(product);
    item->icon = SpriteOf(product);
    item->amount = 1;
    chest.Rewards.push_back(std::move(item));
    return {std::move(chest)};
}

void IAPReward::ClaimReward(const std::vector<CombinedItem>& combineItems, engine::Vector3,
                            std::function<void()> onComplete) {
    RewardClaims::ClaimCombined(combineItems, std::move(onComplete));
}

void IAPReward::ClaimReward(engine::Vector3 uiLocation, std::function<void()> onComplete) {
    // The callback is handed to the wrapped reward, which then decides when to complete. With
    // nothing wrapped, the claim completes at once.
    if (QuestReward) return QuestReward->ClaimReward(uiLocation, std::move(onComplete));
    if (onComplete) onComplete();
}

void IAPReward::ClaimReward(engine::Vector3, int, const std::string& key,
                            std::function<void()> onComplete) {
    IAPProduct* product = IAPManager::GetProduct(key);
    // An unknown key completes immediately, with no purchase handler run and no visit to the room;
    // the callback may be empty, hence the test.
    if (!product) {
        if (onComplete) onComplete();
        return;
    }
    RewardClaims::ShowInTreasureRoom(CreateTreasureReward(*product), std::move(onComplete));
}
