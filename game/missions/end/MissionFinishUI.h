#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/api/InventoryItem.h"
#include "game/worldmap/api/EnemyShipData.h"

class IAPProduct;
class LevelUpAnim;
namespace Quorvale::UI {
class UIButton;
}

// The screen that closes a single-player battle, on the menus "MissionComplete" (victory form)
// and "MissionFail" (defeat form). Its first activation for a battle's encounter record settles
// the battle with the profile (loot into the cargo, the win or loss for the dynamic difficulty,
// kill quests, the questline, analytics) and works out the normal and the premium offer; later
// activations for the same record show the same offers and pay nothing again. A claim pays the
// offer that applies (gold, then experience, whose level-ups play on the bar); a rewarded video
// raises the normal offer by half, five times per one-day window on the trusted clock. The
// game is frozen (time scale 0) while it shows; every animation runs on real time and carries
// the screen as its tween target, so skipping completes only this screen's animations.
//
// The counting texts, the experience bar, the gem badge and the pulse are in
// MissionFinishUICounters.cpp. The legendary, boss and endless end screens derive from it.
class MissionFinishUI : public engine::Behaviour {
public:
    // The form's name is the one the screen's content and the derived screens use.
    // NOLINTNEXTLINE(readability-identifier-naming)
    enum class eFailType : int {
        Failed = 0,
        Complete = 1
    };  // NOLINT(readability-identifier-naming)

    // One on-screen amount.
    class StatsBar {
    public:
        engine::Ref<engine::Text> AmountText;
        engine::Ref<engine::Transform> AmountObject;  // punched when the amount changes
        engine::Ref<engine::CanvasGroup> CanvasGroup;
        float TotalAmountCount = 0.0f;    // the value the text was last animated to
        float CurrentAmountCount = 0.0f;  // the amount the bar holds
    };

    static constexpr const char* kVideoResetKey = "VideoReward_DoubleRewardReset";
    static constexpr const char* kVideoAvailableKey = "VideoReward_DoubleRewardAvailable";
    static constexpr int kBackKeyPriority = 8;

    engine::tween::Sequence XpBarSequence;
    engine::tween::Sequence UpdateRewardSequence;
    std::vector<engine::tween::Tween> _tweenPool;  // the pulses, for KillAllTweens
    float Speed = 1.0f;

    eFailType FailType = eFailType::Complete;
    engine::Ref<Quorvale::UI::UIButton> RewardVideo;
    engine::Ref<engine::GameObject> ButtomNavButtons;
    engine::Ref<engine::GameObject> MissionStats;
    StatsBar CurrentCurrency;
    engine::Ref<engine::AudioSource> audioSouce;
    std::shared_ptr<engine::AudioClip> GoldCountClip;
    std::shared_ptr<engine::AudioClip> XpCountClip;
    std::shared_ptr<engine::AudioClip> XpBarClip;
    engine::Ref<engine::Transform> GemReward;
    engine::Ref<engine::CanvasGroup> GemRewardGroup;
    engine::Ref<LevelUpAnim> LevelUpAnimScript;
    engine::Ref<engine::Transform> Container;  // the legendary screen's loot rows
    engine::Ref<engine::GameObject> LootBar;

    std::shared_ptr<MissionMap::EnemyShipData> curData;
    std::shared_ptr<InventoryItemList> rewards;

    StatsBar NormalGoldReward;
    StatsBar NormalXpReward;
    StatsBar PremiumGoldReward;
    StatsBar PremiumXpReward;

    engine::Ref<engine::Image> OldXpBar;
    engine::Ref<engine::Image> GainedXpBar;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Text> LevelPrecentText;
    engine::Ref<engine::Text> XpProgressText;
    engine::Color NormalColor = engine::Color::White();
    engine::Color PremiumColor = engine::Color(1.0f, 0.8f, 0.2f, 1.0f);
    engine::Ref<engine::Image> XpGainBar;
    engine::Ref<engine::RectTransform> XpBarGlow;

    engine::Ref<engine::GameObject> NormalDark;
    engine::Ref<engine::GameObject> NormalBorder;
    engine::Ref<engine::GameObject> PremiumDark;
    engine::Ref<engine::GameObject> PremiumBorder;
    engine::Ref<engine::GameObject> GetPremiumButton;
    engine::Ref<engine::GameObject> NormalDoubleReward;
    engine::Ref<engine::GameObject> NormalClaimButton;
    engine::Ref<engine::GameObject> PremiumClaimButton;

    float XpGlowMaxWidth = 846.0f;
    float XpGlowMinWidth = 160.0f;
    bool interuptable = true;
    std::int64_t videoDoubleRewardReset = 0;  // end of the video window, UTC ticks; 0 = none
    int videoDoubleRewardAvailable = 0;
    int videoDoubleRewardLimit = 5;

    // The trusted clock; tests set their own.
    static inline std::function<engine::DateTime()> Clock;

    // ---- extension points ----
    virtual void AddXp(int amount);
    virtual void SkipAllTweens();
    virtual void SetXPBarsAndProgress(int gainedXP, int level, int xp, bool delay, bool EmptyOld);
    virtual void SetPremiumDisplay();
    virtual void SetPremiumDisplay(bool noButtons);
    virtual void SetEndScreenResult();
    virtual void RewardVideoComplete();

    // ---- the screen's controls ----
    void DoClaim();
    void OnClick();
    void OnPortClick();
    void GoToPort();
    void OnKeepCargoClick();
    void OpenShop();

    // ---- counters and bar ----
    engine::tween::Sequence UpdateRewardText(bool drain, float goldDuration, float xpDuration,
                                             bool forceNormal, bool forcePremium);
    engine::tween::Tween TextTween(int from, float duration, StatsBar& bar, bool drain,
                                   const std::shared_ptr<engine::AudioClip>& clip);
    void PulseEffect(StatsBar& bar, float delay);
    void KillAllTweens();
    void ShowGemReward(bool show, bool instant);

    // ---- the video window ----
    void Load();
    void CheckVideoRewardReset();
    // A stored window end: a decimal number of ticks, anything else 0.
    static std::int64_t ParseTicks(const std::string& text);

    // The premium status the screen reads.
    static bool IsPremium();
    // The end screen that is showing (the one enabled last, if several are), or null.
    static MissionFinishUI* Showing();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void OnPurchase(IAPProduct* product);
    void Settle();
    void KeepCargo();
    void SaveConvoyAllies();
    void ShowOfferButtons();
    static engine::DateTime Now();
    static int EnemyLevel(const MissionMap::EnemyShipData& record);

private:
    void StoreOffers();
    void FillStatsText(StatsBar& bar, float amount);
    std::string ProgressText(bool premium, const std::string& colour, int xp, int needed) const;
    void DrawBarTexts(bool premium, const std::string& colour, int level, int xp, int needed);
    void SetGlow(float fill);
    void HideLevelUpBanner();

    bool _escapeRegistered = false;
};
