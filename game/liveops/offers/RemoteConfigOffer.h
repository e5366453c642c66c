#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/liveops/offers/SpecialOfferBase.h"

// One entry of a remote-configured offer: on offer while its key is on, to the end of the day.
struct RemoteConfigOfferData {
    std::string RemoteConfigKey;
    std::string ProductID;
    ::IAPProduct* IAPProduct = nullptr;  // looked up when the entry becomes active
    std::int64_t CountDownTime = 0;      // ticks, UTC
    bool Complete = false;
    int StartDay = -1;
    int EndDay = -1;
    SALTREIGN_RECORD("Quorvale.IAP.SpecialOffers.RemoteConfigOfferData", RemoteConfigKey, ProductID,
                     CountDownTime, Complete, StartDay, EndDay)
};

// An offer whose entries remote-configuration keys switch on: the first entry whose key is
// found on is on offer until 23:59:59 UTC of that day.
class RemoteConfigOffer : public SpecialOfferBase {
public:
    std::vector<RemoteConfigOfferData> RemoteConfigOffers;
    SALTREIGN_RECORD_DERIVED("Quorvale.IAP.SpecialOffers.RemoteConfigOffer", SpecialOfferBase,
                             RemoteConfigOffers)

    std::optional<RemoteConfigOfferData> remoteConfigData;

    void Initialize() override;
    void Update() override;
    bool IsSpecialOffer() const override { return remoteConfigData.has_value(); }
    IAPProduct* GetProduct() override {
        return remoteConfigData ? remoteConfigData->IAPProduct : nullptr;
    }
    engine::DateTime GetEndTime() const override;
    engine::TimeSpan GetCountDownTime() const;
    void Save();
    void Load();
    void ResetRunTimeState() override;

private:
    void Activate(const RemoteConfigOfferData& entry, int generation);
    void Expire();
    int generation_ = 0;
};

// Shows one of several layouts of an offer screen, chosen by an integer remote value.
class RemoteConfigTrapOffer : public engine::Behaviour {
public:
    std::string RemoteConfigID;
    std::vector<engine::Ref<engine::GameObject>> Configurations;
    int curType = -1;

    void Awake() override;
    void SetConfiguration(int index);
};
