#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "game/foundation/core/Singleton.h"
#include "game/liveops/api/PushNotificationRewardData.h"

class PushReward;
class PushRewardData;

namespace platform::firebase {
class IMessaging;
struct Message;
}  // namespace platform::firebase

namespace Quorvale::PushNotificationRewards {

// The pending push rewards, kept in the save store under "PushNotificationReward" until the
// player claims them. A message's data pairs are taken only from the configured sender
// ("push.sender"), once per message id (every id taken is kept, saved under
// "PushNotificationRewardIds"), for kinds of the catalogue only, with an amount within the
// kind's `Maximum` and never a negative gold or gem amount; "IAP" only for a product the
// catalogue's IAP kind lists among its `Products` and the store holds. Anything else is logged and
// dropped.
class PushNotificationRewardManager : public Singleton<PushNotificationRewardManager> {
public:
    static std::shared_ptr<std::vector<PushNotificationRewardData>> RewardData;
    static engine::Event<> OnNotificationReward;

    void OnMessageReceived(const platform::firebase::Message& message);
    // Stores one pending reward by hand (developer builds only call it).
    static void GiveReward(const std::string& key, const std::string& value);
    static void Load();
    static void Save();
    // The argument of a key (its second "_" piece; empty without "_"), and its first piece
    // (empty without "_").
    static std::string GetKeyValue(const std::string& key);
    static std::string GetKey(const std::string& key);

    // Claims `reward` (a pending reward of the list): it leaves the list in the same save as
    // its kind's payment, and `onComplete` follows once the payment has been shown. False
    // (nothing granted, the reward stays) when it is not listed or its key names no kind of
    // `catalogue`.
    static bool Claim(const PushRewardData& catalogue, const std::string& uniqueIdentifier,
                      engine::Vector3 from, std::function<void()> onComplete);
    // The amount text of a reward row ("X1000", "+3", "Level set to 5", or empty).
    static std::string GetValue(const std::string& kind, const std::string& value);
    // The name a reward row shows for `kind` with that argument: a chest's name, a product's
    // title, else the kind's localised name.
    static std::string GetName(const PushReward& kind, const std::string& argument);

    // The messaging service used; the game's own unless set (tests).
    static void SetMessaging(std::shared_ptr<platform::firebase::IMessaging> messaging);
    static void ResetForTests();

protected:
    void Ini() override;
    void OnDestroy() override;

private:
    static bool Accept(const PushRewardData& catalogue, const std::string& key,
                       const std::string& value);
    static void ClaimKind(const std::string& kind, const std::string& argument,
                          const std::string& value, engine::Vector3 from,
                          std::function<void()> done);
    static std::shared_ptr<platform::firebase::IMessaging> messaging_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};

}  // namespace Quorvale::PushNotificationRewards
