#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/liveops/offers/SpecialOfferBase.h"
#include "game/profile/time/TimeInfo.h"

SALTREIGN_ENUM(engine::DayOfWeek, "System.DayOfWeek", {Sunday, "Sunday"}, {Monday, "Monday"},
               {Tuesday, "Tuesday"}, {Wednesday, "Wednesday"}, {Thursday, "Thursday"},
               {Friday, "Friday"}, {Saturday, "Saturday"})

// One entry of a weekly schedule.
struct DailyOfferInfo {
    engine::DayOfWeek Week = engine::DayOfWeek::Sunday;  // the only weekday it may start on
    bool CustomTime = false;  // the run lasts CountDownTime instead of to the end of the day
    Quorvale::TimeHelper::TimeInfo CountDownTime;
    Quorvale::TimeHelper::TimeInfo NextOfferDelay;  // with CustomTime: the wait after a run
    bool CountDaysAfterActivate = false;            // EndDay counts from the first run
    int StartDay = -1;                              // days after the records' creation
    int EndDay = -1;                                // days; negative: no end-day rule
    ::ProductOrder ProductOrder = ::ProductOrder::InOrder;
    std::vector<std::string> ProductIds;
    SALTREIGN_FIELDS(Week, CustomTime, CountDownTime, NextOfferDelay, CountDaysAfterActivate,
                     StartDay, EndDay, ProductOrder, ProductIds)
};

// The saved record of one entry (times in ticks, UTC).
struct DailyOfferData {
    int CurrentProduct = -1;  // position in the entry's product list; -1 none
    int CurrentIndex = 0;     // rotation cursor
    std::int64_t CountDownTime = 0;
    std::int64_t NextOfferDelay = 0;
    bool Complete = false;
    std::int64_t StartDay = 0;
    std::int64_t EndDay = 0;
    SALTREIGN_RECORD("Quorvale.IAP.SpecialOffers.DailyOfferData", CurrentProduct, CurrentIndex,
                     CountDownTime, NextOfferDelay, Complete, StartDay, EndDay)
};

// A weekly schedule of offers: on an entry's weekday one product of its list is on offer until
// the end of the day (or for a custom time), then the entry waits before it may run again. Its
// records and the running entry survive restarts in the save store.
class DailyOffer : public SpecialOfferBase {
public:
    enum class State {
        None = 0,
        FindNextSuitableDaily = 1,
        WaitForDelay = 2,
        ResetDailyTime = 3,
        CountDown = 4,
        WaitADay = 5
    };

    std::string DefaultProduct;
    std::vector<DailyOfferInfo> Offers;
    SALTREIGN_RECORD_DERIVED("Quorvale.IAP.SpecialOffers.DailyOffer", SpecialOfferBase,
                             DefaultProduct, Offers)

    std::vector<DailyOfferData> offersData;
    int nextProductIndex = 0;
    int currentProductIndex = -1;
    engine::DayOfWeek dailyAvailableWeek = engine::DayOfWeek::Sunday;
    bool dataLoaded = false;

    void Initialize() override;
    void Update() override;
    bool IsSpecialOffer() const override { return state_ == State::CountDown; }
    IAPProduct* GetProduct() override;
    engine::DateTime GetEndTime() const override;
    engine::TimeSpan GetCountDownTime() const;
    State CurrentState() const { return state_; }

    void Save();
    void DeleteSaveData();
    void Load();
    void ResetRunTimeState() override;

protected:
    // The save-store key prefix: the class's simple name.
    virtual std::string KeyPrefix() const { return "DailyOffer"; }
    virtual void SetNewIAPProduct(int index);
    void InitializeSpecialOffer();
    void SetOfferTime(int index);
    void CreateDailyOffersData();
    void SetState(State state);
    bool ValidEntry(int index) const {
        return index >= 0 && index < static_cast<int>(Offers.size()) &&
               index < static_cast<int>(offersData.size());
    }
    void ReportExpired();

private:
    void Begin_FindNextSuitableDaily();
    void Update_WaitForDelay();
    void Begin_ResetDailyTime();
    void Update_CountDown();
    void Begin_WaitADay();
    void Update_WaitADay();

    State state_ = State::None;
    bool stateStarted_ = false;
};
