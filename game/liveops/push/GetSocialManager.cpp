/*
 * Turns the referral service's list of installs into gems to pay. `CheckRewards` loads the claimed
 * ids and asks the service; its answer fills `unclaimedUsers`, the getters count that list, and
 * `ClaimReward` moves it over to the claimed ids and saves them.
 */
#include "game/liveops/push/GetSocialManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/getsocial/IGetSocial.h"
#include "platform/services/PlatformServices.h"

decltype(GetSocialManager::service_) GetSocialManager::service_;
const bool GetSocialManager::staticResets_ = [] {
    engine::StaticState::Add(
        &service_, sizeof(service_), [] { GetSocialManager::service_.reset(); },
        engine::StaticState::Phase::Services);
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

namespace {

constexpr const char* kClaimedKey = "ClaimedReferredUsers";

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void GetSocialManager::SetService(std::shared_ptr<platform::getsocial::IGetSocial> service) {
    service_ = std::move(service);
}

platform::getsocial::IGetSocial* GetSocialManager::Service() {
    // A service that was set comes first; otherwise the shared one is looked up at each call and
    // not kept. Null means there is none.
    if (service_) return service_.get();
    return platform::PlatformServices::Shared().getSocial.get();
}

void GetSocialManager::CheckRewards() {
    auto stored =
        Quorvale::Serialize::SerializeToString::JsonDeserializeFromString<std::vector<std::string>>(
            SecurePlayerPrefs::GetString(kClaimedKey, ""));
    // When the stored text yields no list, nothing counts as claimed.
    claimedReferredUsers = stored ? *stored : std::vector<std::string>{};
    auto* service = Service();
    if (!service) {
        engine::Log::Debug("GetSocial: no referral service on this device");
        return;
    }
    // The callbacks hold a `Ref` and look it up when they run, so an answer that comes after the
    // manager is gone is dropped.
    const engine::Ref<GetSocialManager> self(this);
    service->GetReferredUsers(
        [self](const std::vector<platform::getsocial::ReferredUser>& users) {
            if (auto* manager = self.Get()) manager->GetReferredUsers(users);
        },
        [self](const std::string& error) {
            if (auto* manager = self.Get()) manager->OnGetReferredUsersFailed(error);
        });
}

void GetSocialManager::GetReferredUsers(
    const std::vector<platform::getsocial::ReferredUser>& users) {
    for (const auto& referred : users) {
        if (referred.IsReinstall || referred.IsInstallSuspicious) continue;
        // Checking both lists means that an id named twice, or sent again by a second answer, is
        // added once and never returns after its claim.
        if (Contains(claimedReferredUsers, referred.Id) || Contains(unclaimedUsers, referred.Id))
            continue;
        unclaimedUsers.push_back(referred.Id);
    }
    // Set for an empty answer too, which stops the getters from asking again. A failed fetch
    // leaves it false, so the next getter call sends a new request.
    intialized = true;
}

void GetSocialManager::OnGetReferredUsersFailed(const std::string& error) {
    engine::Log::Warning("GetSocial fetch installs failure: " + error);
}

int GetSocialManager::GetRewardCount() {
    if (!intialized) CheckRewards();
    return static_cast<int>(unclaimedUsers.size());
}

int GetSocialManager::GetRewardAmount() {
    return GetRewardCount() * GEM_PER_INSTALL;
}

int GetSocialManager::ClaimReward() {
    if (!intialized) CheckRewards();
    // Worked out before the list is cleared: three waiting installs give 3 * 200 = 600, and a
    // second claim straight after gives 0.
    const int amount = static_cast<int>(unclaimedUsers.size()) * GEM_PER_INSTALL;
    claimedReferredUsers.insert(claimedReferredUsers.end(), unclaimedUsers.begin(),
                                unclaimedUsers.end());
    unclaimedUsers.clear();
    Save();
    return amount;
}

void GetSocialManager::Save() {
    // Writes the whole claimed list each time, under the key that `CheckRewards` reads.
    Quorvale::Serialize::SerializeToString::JsonSerializeInto(
        claimedReferredUsers,
        [](const std::string& text) { SecurePlayerPrefs::SetString(kClaimedKey, text); });
}
