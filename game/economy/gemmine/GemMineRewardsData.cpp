/*
 * Draws the gem mine's milestone rewards into plain save entries and later pays those entries out.
 * The asset asks each chosen reward object for an entry that holds the reward's id and the drawn
 * amounts. A claim goes back from that id to the reward object through GetReward and pays the
 * stored amounts, so nothing is drawn again when the player collects. Gems and gold are added
 * during the claim call itself, inside one account write; coin effects and final callbacks can
 * follow later from steps that hold their own copies of the values.
 */
#include "game/economy/gemmine/GemMineRewardsData.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/chests/TreasureCatalogue.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/economy/gemmine/GemMineTab.h"
#include "game/economy/rewards/RewardClaims.h"
#include "game/liveops/store/DefaultProduct.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/account/Account.h"

namespace Quorvale::GemMine {

// Min 3 and Max 6 give 3, 4 or 5, while Min 3 and Max 4 can give nothing but 3. Equal or reversed
// bounds return Min without a random draw, which makes them a way to write a fixed amount.
int GemMineRewardBase::Draw(const Tools::MinMaxInt& range) {
    return range.Min >= range.Max ? range.Min : engine::Random::Range(range.Min, range.Max);
}

// The derived kinds call this first and then fill in their amounts. The id set here is what
// GetReward later uses to find the reward again, so an entry without it could not be paid.
GeneratedRewardSaveData GemMineRewardBase::GenerateRewards() {
    GeneratedRewardSaveData entry;
    entry.id = id();
    return entry;
}

// A plain base reward pays nothing and ends its claim at once, without a delay.
void GemMineRewardBase::ClaimReward(const GeneratedRewardSaveData&, engine::Vector3,
                                    std::function<void()> callback) {
    if (callback) callback();
}

std::string GemMineRewardBase::GetItemAmount(const GeneratedRewardSaveData& data) const {
    return std::to_string(data.ItemAmount);
}

void GemMineRewardBase::ClaimGoldReward(const GeneratedRewardSaveData& data,
                                        engine::Vector3 UIWorldPos) {
    PayGold(data.GoldAmount, UIWorldPos);
}

void GemMineRewardBase::PayGold(int gold, engine::Vector3 UIWorldPos) {
    if (Account* account = Account::UnSafeInstance())
        account->HardCurrencyProperty.AddCurrency(gold, UIWorldPos);
}

// Counterpart of ShowGold: this call changes the balance during the claim, and the coins are
// played separately once the show reaches them.
void GemMineRewardBase::PayGoldUnshown(int gold) {
    if (Account* account = Account::UnSafeInstance())
        account->HardCurrencyProperty.AddCurrency(gold);
}

// Called from delayed steps, so the account is looked up afresh and tested for being alive as well
// as for null; it may have gone since the claim.
void GemMineRewardBase::ShowGold(int gold, engine::Vector3 UIWorldPos) {
    if (Account* account = Account::UnSafeInstance(); account && engine::IsAlive(account))
        account->HardCurrencyProperty.PlayCurrencyFx(gold, UIWorldPos);
}

std::string GemMineGemReward::Name() const {
    return engine::LocalizationManager::GetTranslation(_name);
}

GeneratedRewardSaveData GemMineGemReward::GenerateRewards() {
    GeneratedRewardSaveData entry = GemMineRewardBase::GenerateRewards();
    entry.ItemAmount = Draw(AmountMinMax);
    entry.GoldAmount = Draw(GoldMinMax);
    // One gem weighs as much as 100 gold: 3 gems and 50 gold give 350. The pool is sorted upwards,
    // so higher values land later in the batch.
    entry.RewardPriority = static_cast<float>(entry.GoldAmount + 100 * entry.ItemAmount);
    return entry;
}

void GemMineGemReward::ClaimReward(const GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                                   std::function<void()> callback) {
    if (Account* account = Account::UnSafeInstance())
        account->IapCurrencyProperty.AddCurrency(data.ItemAmount, UIWorldPos);
    // Both are paid now; the gold's coins follow the gems'. The delayed steps outlive no
    // asset: they keep the amounts, not the reward.
    PayGoldUnshown(data.GoldAmount);
    // The coins fly 1.5 s after the claim and the callback runs at 2.5 s. Gold and callback are
    // captured by value because `data` is a reference that need not last that long.
    RewardClaims::CompleteLater(
        1.5f, [gold = data.GoldAmount, UIWorldPos, callback = std::move(callback)] {
            ShowGold(gold, UIWorldPos);
            RewardClaims::CompleteLater(1.0f, callback);
        });
}

// A missing catalogue and an unknown chest name both end in no icon; Name() answers the same cases
// with an empty text.
std::shared_ptr<SpriteAsset> GemMineTreasureChestReward::Icon() const {
    auto catalogue = TreasureCatalogue::Global();
    const TreasureChest* chest = catalogue ? catalogue->GetTreasureChest(TreasureName) : nullptr;
    return chest ? chest->Icon : nullptr;
}

std::string GemMineTreasureChestReward::Name() const {
    auto catalogue = TreasureCatalogue::Global();
    const TreasureChest* chest = catalogue ? catalogue->GetTreasureChest(TreasureName) : nullptr;
    return chest ? chest->ItemName() : std::string();
}

std::string GemMineTreasureChestReward::GetItemAmount(const GeneratedRewardSaveData& data) const {
    return "X" + std::to_string(data.ItemAmount);
}

GeneratedRewardSaveData GemMineTreasureChestReward::GenerateRewards() {
    GeneratedRewardSaveData entry = GemMineRewardBase::GenerateRewards();
    entry.ItemAmount = Draw(AmountMinMax);
    entry.GoldAmount = Draw(GoldMinMax);
    // A chest counts as 1 here, not as 100 like a gem: 2 chests and 50 gold give 52, so an entry
    // of 1 gem and 50 gold (150) sorts after it.
    entry.RewardPriority = static_cast<float>(entry.GoldAmount + entry.ItemAmount);
    return entry;
}

void GemMineTreasureChestReward::ClaimReward(const GeneratedRewardSaveData& data,
                                             engine::Vector3 UIWorldPos,
                                             std::function<void()> callback) {
    TreasureInfo request;
    request.Name = TreasureName;
    request.Amount = data.ItemAmount;
    // The chest and its gold are paid now; the gold's coins fly once the room has closed.
    PayGoldUnshown(data.GoldAmount);
    // The gold's show and the callback wait for the room's own callback, then another 1.5 s. The
    // lambda is mutable so that it can move the stored callback onwards, which makes it good for a
    // single run.
    TreasureSceneLoaderUI::OpenTreasure(
        std::vector<TreasureInfo>{request},
        [gold = data.GoldAmount, UIWorldPos, callback = std::move(callback)]() mutable {
            ShowGold(gold, UIWorldPos);
            RewardClaims::CompleteLater(1.5f, std::move(callback));
        });
}

GeneratedRewardSaveData GemMineIAPReward::GenerateRewards() {
    GeneratedRewardSaveData entry = GemMineRewardBase::GenerateRewards();
    // For this kind the field is an index into ProductId rather than a count, so 0 selects the
    // first product.
    entry.ItemAmount = 0;
    entry.GoldAmount = Draw(GoldMinMax);
    // The added 100000 moves shop products to the end of a sorted pool: 50 gold gives 100050, far
    // behind a gem entry at 350. A float still holds whole numbers of this size exactly.
    entry.RewardPriority = static_cast<float>(entry.GoldAmount + 100000);
    return entry;
}

namespace {

// The catalogue product at the entry's index of `ids`; none for an invalid index or an
// unknown product.
DefaultProduct* ProductAt(const std::vector<std::string>& ids, int index) {
    // The index comes from an entry that may have been saved earlier, so it is checked against the
    // list as it is now.
    if (index < 0 || index >= static_cast<int>(ids.size())) return nullptr;
    return IAPManager::GetProduct<DefaultProduct>(ids[static_cast<std::size_t>(index)]);
}

}  // namespace

// Falls back to _icon in three cases: no such product, a product without a sprite path, and a
// sprite that does not load.
std::shared_ptr<SpriteAsset> GemMineIAPReward::GetIcon(const GeneratedRewardSaveData& data) const {
    const DefaultProduct* product = ProductAt(ProductId, data.ItemAmount);
    if (product && !product->Sprite.empty()) {
        if (auto sprite = engine::Resources::Load<SpriteAsset>(product->Sprite)) return sprite;
    }
    return _icon;
}

std::string GemMineIAPReward::GetName(const GeneratedRewardSaveData& data) const {
    const DefaultProduct* product = ProductAt(ProductId, data.ItemAmount);
    return product ? product->Titel : std::string();
}

// Gold and coins go out in one step here, so there is no separate show to wait for and the
// callback follows after 1 s.
void GemMineIAPReward::ClaimReward(const GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                                   std::function<void()> callback) {
    ClaimGoldReward(data, UIWorldPos);
    RewardClaims::CompleteLater(1.0f, std::move(callback));
}

void GemMineRewardsData::OnLoaded() {
    if (RandomRewards.empty())
        engine::Log::Error(
            "GemMineRewardsData: the pool of random rewards is empty; batches hold only the "
            "scripted rewards");
}

// `total` limits the position in Days as well as the batch size. With 5 scripted rewards, day 1
// and total 3, positions 1 and 2 are asked and the pool fills one place; with day 3 and total 3,
// all three come from the pool. A negative day counts as 0.
std::vector<GeneratedRewardSaveData> GemMineRewardsData::GenerateRewards(int day, int total) {
    std::vector<GeneratedRewardSaveData> batch;
    const int scripted = std::min(total, static_cast<int>(Days.size()));
    for (int d = std::max(day, 0); d < scripted; ++d) {
        const auto& reward = Days[static_cast<std::size_t>(d)];
        if (reward && reward->CanGenerateRewards()) batch.push_back(reward->GenerateRewards());
    }
    std::vector<GeneratedRewardSaveData> pool;
    // Counted from what was really added, so a scripted slot that is empty or refuses to be drawn
    // leaves its place to the pool.
    const int missing = total - static_cast<int>(batch.size());
    // Each turn draws from the whole pool, so the same reward can appear more than once. An empty
    // slot uses up its turn and the batch ends shorter. CanGenerateRewards is not asked here, so a
    // shop-product reward can come from the pool.
    for (int i = 0; i < missing && !RandomRewards.empty(); ++i) {
        const int at = engine::Random::Range(0, static_cast<int>(RandomRewards.size()));
        if (const auto& reward = RandomRewards[static_cast<std::size_t>(at)])
            pool.push_back(reward->GenerateRewards());
    }
    // Sorts the pool part alone, which keeps the scripted rewards in front and in their own order.
    // Entries of equal priority stay in the order they were drawn.
    std::stable_sort(pool.begin(), pool.end(), [](const auto& a, const auto& b) {
        return a.RewardPriority < b.RewardPriority;
    });
    batch.insert(batch.end(), pool.begin(), pool.end());
    return batch;
}

// Days is searched before the pool, so if an id occurs in both, the scripted reward is the one
// that pays.
std::shared_ptr<GemMineRewardBase> GemMineRewardsData::GetReward(const std::string& id) {
    for (const auto& reward : Days) {
        if (reward && reward->id() == id) return reward;
    }
    for (const auto& reward : RandomRewards) {
        if (reward && reward->id() == id) return reward;
    }
    return nullptr;
}

std::shared_ptr<GemMineRewardBase> GemMineRewardsData::GetReward(
    const GeneratedRewardSaveData* saveData) {
    return saveData ? GetReward(saveData->id) : nullptr;
}

void GemMineRewardsData::ClaimReward(GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                                     std::function<void()> callBack,
                                     const std::function<void()>& collected) {
    // A repeated claim returns here without running callBack, so a caller must not wait for it in
    // that case.
    if (data.State == RewardState::Collected) return;
    // The entry's collected state and everything it pays reach the file in one write.
    Account::ClaimWrite write;
    // `data` belongs to the caller, and `collected` is free to change the list it lives in. The
    // payment therefore works from this copy.
    const GeneratedRewardSaveData claimed = data;
    // Marked before anything is paid, so a second claim of the same entry made from `collected` or
    // during the payment is turned away above.
    data.State = RewardState::Collected;
    if (collected) collected();
    if (auto reward = GetReward(claimed.id)) {
        // Currency has to be added before this method returns to share the claim's write. That is
        // why the reward kinds pay their gold immediately and delay just the coins.
        reward->ClaimReward(claimed, UIWorldPos, std::move(callBack));
    } else {
        // An entry whose reward left the asset pays nothing, and the claim still ends.
        engine::Log::Warning("GemMineRewardsData: no reward \"" + claimed.id + "\" to claim");
        if (callBack) callBack();
    }
}

// A new reward kind needs its own line here, or the asset's lists cannot be read with it.
void RegisterGemMineKinds() {
    engine::Resources::RegisterType<GemMineGemReward>();
    engine::Resources::RegisterType<GemMineTreasureChestReward>();
    engine::Resources::RegisterType<GemMineIAPReward>();
    engine::Resources::RegisterType<GemMineRewardsData>();
    engine::Resources::RegisterType<Quorvale::Hub::GemMineTab>();
}

}  // namespace Quorvale::GemMine
