#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/RecordFields.h"

enum class ValidType { NotReady = 0, Ready = 1, Expired = 2 };

enum class ProductOrder { InOrder = 0, Random = 1 };
SALTREIGN_ENUM(ProductOrder, "Quorvale.IAP.SpecialOffers.ProductOrder", {InOrder, "InOrder"},
               {Random, "Random"})

// The saved time window of one offer entry.
struct SpecialOfferData {
    std::string Id;               // product id
    std::int64_t TimeLength = 0;  // ticks
    std::int64_t StartTime = 0;   // ticks, UTC
    int PushNotificationId = -1;  // reserved
    SALTREIGN_RECORD("Quorvale.IAP.SpecialOffers.SpecialOfferData", Id, TimeLength, StartTime,
                     PushNotificationId)

    engine::DateTime GetEndTime() const {
        return engine::DateTime(StartTime + TimeLength, engine::DateTimeKind::Utc);
    }
    // NotReady before the start, Ready within the window, Expired from its end on.
    ValidType IsValid() const;
    ValidType IsValidAt(std::int64_t nowTicks) const {
        const std::int64_t since = nowTicks - StartTime;
        if (since < 0) return ValidType::NotReady;
        if (since < TimeLength) return ValidType::Ready;
        return ValidType::Expired;
    }
};

struct SpecialOfferDataHelper {
    // The first present, Ready window of the list, or none.
    static const SpecialOfferData* GetValidOfferData(const std::vector<SpecialOfferData>& list);
};
