#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/api/CurrencyType.h"

namespace Quorvale::Ads {

// A button that pays a currency for a watched video. Gold pays a tenth of the level's gold and
// is unlimited; any other currency pays `Amount`, limited to "Free_Gems_Limit" videos in a
// window of one day that starts with the first reward after the last window ended.
class FreeMoneyButton : public engine::Behaviour {
public:
    std::int32_t Amount = 25;
    CurrencyType currencyType = CurrencyType::HardCurrency;
    engine::Ref<engine::Text> AmountText;
    std::int64_t videoGemReset = 0;  // UTC ticks; 0 = no window
    std::int32_t videoGemAvailable = 0;
    std::int32_t videoGenLimit = 5;  // not read: the limit is a remote value
    bool IgnoreAdsLimit = false;
    std::string MessageMenu;
    engine::Ref<engine::Button> timerButton;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Text> counter;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Clicked();
    int RewardAmount() const;

private:
    void Load();
    void CheckReset();
    void UpdateCounterAndTimer();
    void UpdateButton();
    void Reward();
    void OnFreeGoldAdWatched();
    static engine::DateTime Now();
    static int Limit();

    engine::Ref<engine::Button> _button;
    engine::Vector3 _position;
};

}  // namespace Quorvale::Ads
