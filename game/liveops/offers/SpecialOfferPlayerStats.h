#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/liveops/offers/SpecialOfferBase.h"
#include "game/liveops/store/IAPUtility.h"
#include "platform/playgames/IPlayGamesPlatform.h"

// Timed offers chosen by the player's spending tier (from the game service's spend
// percentile). With statistics, a schedule of back-to-back windows is filled ahead and kept in
// the plain preferences; without, the lowest tier's offers follow one another one at a time.
class SpecialOfferPlayerStats : public SpecialOfferBase {
public:
    struct IAPOffer {
        std::string Name;        // product id
        int CountDownHours = 5;  // the window's length
        SALTREIGN_FIELDS(Name, CountDownHours)
    };
    struct OfferSaveData {
        std::vector<SpecialOfferData> PendingOfferData;
        int OrderCount = -1;
        SALTREIGN_RECORD("Quorvale.IAP.SpecialOffers.SpecialOfferPlayerStats+OfferSaveData",
                         PendingOfferData, OrderCount)
    };

    int MaxCachedOffers = 10;
    ::ProductOrder ProductOrder = ::ProductOrder::InOrder;
    std::vector<IAPOffer> IAPOffersHigh;
    std::vector<IAPOffer> IAPOffersMid;
    std::vector<IAPOffer> IAPOffersLow;
    SALTREIGN_RECORD_DERIVED("Quorvale.IAP.SpecialOffers.SpecialOfferPlayerStats", SpecialOfferBase,
                             MaxCachedOffers, ProductOrder, IAPOffersHigh, IAPOffersMid,
                             IAPOffersLow)

    void Initialize() override;
    void Update() override { RefreshOffer(false); }
    bool IsSpecialOffer() const override { return currentProduct_ != nullptr; }
    IAPProduct* GetProduct() override { return currentProduct_; }
    engine::DateTime GetEndTime() const override;
    void RefreshOffer(bool forceNewOffer);

    void Load();
    void Save();
    void GetStats();
    // The game service's answer to the statistics request: a failure (status above 0) is
    // ignored; the first statistics of the run force a new choice.
    void OnPlayerStats(platform::playgames::ResponseStatus status,
                       const platform::playgames::PlayerStats& stats);
    const std::vector<IAPOffer>* GetIAPOffer(SpenderType tier) const;
    // The tier of a spend percentile: Low for one outside 0 .. 1 or not a number.
    static SpenderType TierOf(float spendPercentile);

    const OfferSaveData& Schedule() const { return saveData_; }
    const std::optional<SpecialOfferData>& CurrentOfferData() const { return currentOfferData_; }
    std::string SaveKey() const { return id + "_SpecialOfferPlayerStats"; }
    void ResetRunTimeState() override;

    // The game service the statistics come from; the platform's own unless set (tests).
    static void SetPlayGames(std::shared_ptr<platform::playgames::IPlayGamesPlatform> games);

private:
    std::vector<IAPOffer> Qualifying(SpenderType tier, bool ignoreRunningGroups) const;
    std::optional<SpecialOfferData> ChooseWindow(SpenderType tier, std::int64_t start,
                                                 bool ignoreRunningGroups);

    std::optional<SpecialOfferData> currentOfferData_;
    OfferSaveData saveData_;
    bool loaded_ = false;
    IAPProduct* currentProduct_ = nullptr;
    bool outOfSpecialOffers_ = false;
    std::optional<platform::playgames::PlayerStats> playerStats_;
    bool initialisedPlayerStats_ = false;
    int generation_ = 0;
};
