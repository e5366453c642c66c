/*
 * Turns the data pairs of push messages into pending rewards, keeps them in the save store, and
 * pays each one out when it is claimed. A message is first checked as a whole (sender, id, repeat
 * delivery), then pair by pair in `Accept`; what passes joins the shared `RewardData` list and
 * listeners are told through `OnNotificationReward`. `Claim` later finds a reward by its unique
 * identifier, takes it off the list and hands it to `ClaimKind`, which pays according to the
 * catalogue kind. A pair's key may carry an argument after an underscore, such as which chest or
 * product is meant. The list is null until `Load` has run, so the methods that use it call that
 * first.
 */
#include "game/liveops/push/PushNotificationRewardManager.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/io/Settings.h"
#include "game/economy/api/ITreasures.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/liveops/api/IShop.h"
#include "game/liveops/api/PushRewardData.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/firebase/IMessaging.h"
#include "platform/services/PlatformServices.h"

namespace Quorvale::PushNotificationRewards {

decltype(PushNotificationRewardManager::RewardData) PushNotificationRewardManager::RewardData;
SALTREIGN_RESET_STATIC(PushNotificationRewardManager::RewardData,
                       PushNotificationRewardManager::ResetForTests());
decltype(PushNotificationRewardManager::OnNotificationReward)
    PushNotificationRewardManager::OnNotificationReward;
SALTREIGN_RESET_STATIC(PushNotificationRewardManager::OnNotificationReward,
                       PushNotificationRewardManager::ResetForTests());
decltype(PushNotificationRewardManager::messaging_) PushNotificationRewardManager::messaging_;
const bool PushNotificationRewardManager::staticResets_ = [] {
    engine::StaticState::Add(&messaging_, sizeof(messaging_),
                             [] { PushNotificationRewardManager::ResetForTests(); });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

namespace {

constexpr const char* kStoreKey = "PushNotificationReward";
// Every id taken stays: the inbox may hand a message over again at any later time.
constexpr const char* kIdsKey = "PushNotificationRewardIds";

// The value as a whole number; none when it is not one.
std::optional<long long> Number(const std::string& value) {
    long long n = 0;
    const char* end = value.data() + value.size();
    auto r = std::from_chars(value.data(), end, n);
    // The whole text must be consumed: "12" and "-12" are numbers, while "12a", " 12" and "+12"
    // are not. A value too large for the type fails through the error code.
    if (value.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return n;
}

// A number outside the 32-bit range counts as no number here, although `Number` accepts it:
// "3000000000" gives none. `ClaimKind` then treats it like any other value without an amount.
std::optional<int> Int32(const std::string& value) {
    auto n = Number(value);
    if (!n || *n < INT32_MIN || *n > INT32_MAX) return std::nullopt;
    return static_cast<int>(*n);
}

std::vector<std::string> SeenIds() {
    auto ids =
        Quorvale::Serialize::SerializeToString::JsonDeserializeFromString<std::vector<std::string>>(
            SecurePlayerPrefs::GetString(kIdsKey, ""));
    return ids ? *ids : std::vector<std::string>{};
}

}  // namespace

void PushNotificationRewardManager::SetMessaging(
    std::shared_ptr<platform::firebase::IMessaging> messaging) {
    messaging_ = std::move(messaging);
}

void PushNotificationRewardManager::ResetForTests() {
    RewardData.reset();
    OnNotificationReward.Clear();
    messaging_.reset();
}

void PushNotificationRewardManager::Ini() {
    // A service set through `SetMessaging` before this point wins over the platform's own. With
    // neither, nothing is subscribed, and rewards already stored can still be claimed.
    if (!messaging_) messaging_ = platform::PlatformServices::Shared().messaging;
    if (messaging_) {
        messaging_->AddMessageReceived(
            this, [this](const platform::firebase::Message& m) { OnMessageReceived(m); });
    }
}

void PushNotificationRewardManager::OnDestroy() {
    Singleton<PushNotificationRewardManager>::OnDestroy();
    // The handler captures `this`, so it must be taken off before the object goes. The removal
    // goes to the service held now, which therefore has to be the one `Ini` subscribed to.
    if (messaging_) messaging_->RemoveMessageReceived(this);
}

std::string PushNotificationRewardManager::GetKeyValue(const std::string& key) {
    const auto first = key.find('_');
    if (first == std::string::npos) return "";
    const auto second = key.find('_', first + 1);
    // Takes the text between the first and second underscore, or up to the end without a second
    // one. "Chest_Gold_2" has them at 5 and 10, so 10 - 5 - 1 = 4 characters from position 6 give
    // "Gold"; "Chest_Gold" gives the same.
    return key.substr(first + 1,
                      second == std::string::npos ? std::string::npos : second - first - 1);
}

std::string PushNotificationRewardManager::GetKey(const std::string& key) {
    const auto first = key.find('_');
    return first == std::string::npos ? "" : key.substr(0, first);
}

void PushNotificationRewardManager::Load() {
    // A loaded list is kept as it is, since reading the store again would discard changes not yet
    // saved.
    if (RewardData) return;
    RewardData = Quorvale::Serialize::SerializeToString::JsonDeserializeFromString<
        std::vector<PushNotificationRewardData>>(SecurePlayerPrefs::GetString(kStoreKey, ""));
    if (!RewardData) RewardData = std::make_shared<std::vector<PushNotificationRewardData>>();
}

void PushNotificationRewardManager::Save() {
    // Without a loaded list there is nothing to write, and the stored rewards stay as they are.
    if (!RewardData) return;
    Quorvale::Serialize::SerializeToString::JsonSerializeInto(
        *RewardData,
        [](const std::string& text) { SecurePlayerPrefs::SetString(kStoreKey, text); });
    SecurePlayerPrefs::Save();
}

bool PushNotificationRewardManager::Accept(const PushRewardData& catalogue, const std::string& key,
                                           const std::string& value) {
    const PushReward* kind = catalogue.GetReward(key);
    if (!kind) {
        engine::Log::Warning("Push rewards: a pair of no known kind is dropped");
        return false;
    }
    // A value that is no number passes both amount checks below, because an amount is optional:
    // `ClaimKind` has a default for several kinds, and a product needs none.
    const auto n = Number(value);
    // The limit applies to the size in either direction: with a `Maximum` of 1000, both 1001 and
    // -1001 are dropped and 1000 passes. A `Maximum` of zero or less sets no limit.
    if (n && kind->Maximum > 0 && std::llabs(*n) > kind->Maximum) {
        engine::Log::Warning("Push rewards: a " + kind->Key +
                             " amount above its maximum is dropped");
        return false;
    }
    // The kind is compared by the catalogue entry's `Key`, since the message's own key may carry
    // an argument. Other kinds may be negative here; spins and levels are paid by their absolute
    // value.
    if (n && *n < 0 && (kind->Key == "Gold" || kind->Key == "Gems")) {
        engine::Log::Warning("Push rewards: a negative " + kind->Key + " amount is dropped");
        return false;
    }
    if (kind->Key == "IAP") {
        const std::string product = GetKeyValue(key);
        // Both must agree: the catalogue's kind has to list the product and the shop has to hold
        // it. A key without an underscore gives an empty product name, which goes through the same
        // two checks.
        if (!kind->GivesProduct(product) ||
            !providers::Provider<IShop>::Get().HasProduct(product)) {
            engine::Log::Warning("Push rewards: a product that is no push reward is dropped");
            return false;
        }
    }
    return true;
}

void PushNotificationRewardManager::OnMessageReceived(const platform::firebase::Message& message) {
    if (message.Data.empty()) return;
    const std::string sender = engine::Settings::Shared().GetString("push.sender");
    // With no sender configured every message is refused, so leaving the setting out turns push
    // rewards off.
    if (sender.empty() || message.From != sender) {
        engine::Log::Warning("Push rewards: a message from another sender is ignored");
        return;
    }
    if (message.MessageId.empty()) {
        engine::Log::Warning("Push rewards: a message without an id is ignored");
        return;
    }
    std::vector<std::string> seen = SeenIds();
    // Deliveries are told apart by message id alone. The contents are not compared, so two
    // messages with equal pairs but different ids both count.
    if (std::find(seen.begin(), seen.end(), message.MessageId) != seen.end()) {
        engine::Log::Info("Push rewards: a message delivered again is ignored");
        return;
    }
    Database* db = Database::Instance();
    const auto catalogue = db ? db->PushRewardData : nullptr;
    // This return comes before the id is recorded, so the same message can still be taken if it is
    // delivered again once the catalogue is there.
    if (!catalogue) {
        engine::Log::Warning("Push rewards: no reward catalogue; the message is ignored");
        return;
    }
    Load();
    for (const auto& [key, value] : message.Data) {
        if (!Accept(*catalogue, key, value)) continue;
        // Each pair gets an identifier of its own, so two equal rewards stay separate entries and
        // a claim removes exactly one of them.
        RewardData->push_back({key, value, engine::Guid::NewGuid()});
    }
    // The id is recorded even when every pair was dropped, so a later delivery of that message is
    // not examined again.
    seen.push_back(message.MessageId);
    Quorvale::Serialize::SerializeToString::JsonSerializeInto(
        seen, [](const std::string& text) { SecurePlayerPrefs::SetString(kIdsKey, text); });
    // Listeners run while the new rewards are in memory but before `Save` writes the list. `Save`
    // then stores the list as they left it, after the ids were set above, so one write of the
    // store covers both.
    OnNotificationReward.Invoke();
    Save();
}

void PushNotificationRewardManager::GiveReward(const std::string& key, const std::string& value) {
    Load();
    // The pair goes straight onto the list: sender, repeat and `Accept` checks belong to the
    // message path only.
    RewardData->push_back({key, value, engine::Guid::NewGuid()});
    Save();
    OnNotificationReward.Invoke();
}

std::string PushNotificationRewardManager::GetValue(const std::string& kind,
                                                    const std::string& value) {
    const auto n = Int32(value);
    if (!n) return "";
    if (kind == "FreeSpin" || kind == "PaidSpin") return "+" + std::to_string(*n);
    // The sign is dropped to match what is paid: `ClaimKind` raises the level by the absolute
    // amount, so "-3" shows as "+3".
    if (kind == "Level") return "+" + std::to_string(std::abs(*n));
    if (kind == "SetLevel") return "Level set to " + std::to_string(std::abs(*n));
    return "X" + std::to_string(*n);
}

std::string PushNotificationRewardManager::GetName(const PushReward& kind,
                                                   const std::string& argument) {
    const auto translated = [](const std::string& key) {
        return key.empty() ? std::string() : engine::LocalizationManager::GetTranslation(key);
    };
    if (kind.Key == "Chest") {
        const auto chest = providers::Provider<ITreasures>::Get().ChestName(argument);
        // An unknown chest gets a fixed translated name instead of the kind's own. `ClaimKind`
        // still opens a chest for it, the "Normal" one.
        if (!chest) return translated("IAP Screen/FreeChest");
        return *chest + " " + translated(kind.Name.empty() ? "TreasureChest/Chest" : kind.Name);
    }
    if (kind.Key == "IAP") {
        const auto title = providers::Provider<IShop>::Get().ProductTitle(argument);
        return title ? *title : std::string();
    }
    return translated(kind.Name);
}

bool PushNotificationRewardManager::Claim(const PushRewardData& catalogue,
                                          const std::string& uniqueIdentifier, engine::Vector3 from,
                                          std::function<void()> onComplete) {
    Load();
    auto it = std::find_if(RewardData->begin(), RewardData->end(), [&](const auto& reward) {
        return reward.UniqueIdentifier == uniqueIdentifier;
    });
    if (it == RewardData->end()) return false;
    const PushReward* kind = catalogue.GetReward(it->Key);
    if (!kind) return false;
    // The entry is copied because erasing it invalidates the iterator, and the key and value are
    // still needed for the payment. `kind` points into the catalogue and is not affected by the
    // erase.
    const PushNotificationRewardData reward = *it;
    // The gift leaves the list in the save that pays it; what follows the payment (the
    // treasure room, the coins' flight) only shows it.
    Account::ClaimWrite write;
    RewardData->erase(it);
    Save();
    // The wrapper lets the caller pass an empty `onComplete`, since `ClaimKind` calls `done`
    // without testing it. The true returned below means the claim was taken, not that `onComplete`
    // has already run.
    ClaimKind(kind->Key, GetKeyValue(reward.Key), reward.Value, from, [onComplete] {
        if (onComplete) onComplete();
    });
    return true;
}

void PushNotificationRewardManager::ClaimKind(const std::string& kind, const std::string& argument,
                                              const std::string& value, engine::Vector3 from,
                                              std::function<void()> done) {
    const auto n = Int32(value);
    if (kind == "Chest") {
        ITreasures& treasures = providers::Provider<ITreasures>::Get();
        // A chest the treasure catalogue lacks is a "Normal" one.
        TreasureInfo request;
        request.Name = treasures.ChestName(argument) ? argument : "Normal";
        request.Amount = n ? *n : 1;
        treasures.OpenTreasure({request}, done);
    } else if (kind == "FreeSpin" || kind == "PaidSpin") {
        const bool paid = kind == "PaidSpin";
        // A missing or zero amount gives 10 spins, and a negative one counts by its size.
        const int count = n && *n != 0 ? std::abs(*n) : 10;
        const char* key = paid ? "SpinTheWheel_IAPSpins" : "SpinTheWheel_SpinCount";
        // A counter not stored yet starts from 2, so a first reward of "3" leaves 5 spins. The new
        // count is written before `ReloadSpins` is called.
        SecurePlayerPrefs::SetInt(key, SecurePlayerPrefs::GetInt(key, 2) + count);
        providers::Provider<ITreasures>::Get().ReloadSpins(paid);
        SecurePlayerPrefs::Save();
        done();
    } else if (kind == "Gems" || kind == "Gold") {
        const bool gems = kind == "Gems";
        // Only a value that is no number falls back to the default of 1 gem or 500 gold. An
        // explicit "0" stays 0 and adds nothing.
        const int amount = n ? *n : (gems ? 1 : 500);
        Account* account = Account::Instance();
        // Never a negative amount: the intake refuses one, and one stored earlier pays nothing.
        if (amount > 0)
            (gems ? account->IapCurrencyProperty : account->HardCurrencyProperty)
                .AddCurrency(amount, from);
        account->Save();
        // The account is saved before the wait, so the payment does not depend on the callback;
        // the second of real time only delays `done`.
        engine::DelayedCalls::CallAfterRealtime(1.0f, done);
    } else if (kind == "Level" || kind == "SetLevel") {
        Account* account = Account::Instance();
        const int level = account->Level();
        int levelled = 0;
        if (kind == "Level") {
            // The amount is a gain on the current level: "3" at level 8 asks for level 11. A
            // missing or zero amount means 10 levels.
            levelled = n && *n != 0 ? std::abs(*n) : 10;
            account->SetLevel(level + levelled);
        } else {
            // The amount is a target, and the larger of it and the current level is used, so this
            // kind never asks for a lower level: at level 8, "5" keeps 8 and "12" asks for 12.
            // Without a usable amount the level is left alone.
            if (n && *n != 0) account->SetLevel(std::max(level, std::abs(*n)));
            levelled = account->Level();
        }
        // The second argument differs by kind: the number of levels gained for "Level", the
        // resulting level for "SetLevel".
        providers::Provider<ITreasures>::Get().LevelChanged(account->Level(), levelled);
        SecurePlayerPrefs::Save();
        done();
    } else if (kind == "Material") {
        if (n) {
            // The owned materials are loaded before the split adds to them and saved after it.
            // Without a valid amount nothing is given, but `done` still runs so that the caller
            // can finish.
            UpgradeMaterials::LoadOwnedMaterial();
            UpgradeMaterials::SplitIntoCards(*n, UpgradeMaterials::OwnedUpgradeMaterials());
            UpgradeMaterials::SaveOwnedUpgradeMaterials();
        }
        done();
    } else if (kind == "IAP") {
        providers::Provider<IShop>::Get().GrantProduct(argument);
        // The product is granted at once; only `done` waits half a second.
        engine::DelayedCalls::CallAfterRealtime(0.5f, done);
    }
}

}  // namespace Quorvale::PushNotificationRewards
