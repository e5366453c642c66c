#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/core/Singleton.h"
#include "game/liveops/config/RemoteConfigObject.h"

class SpecialOfferBase;

namespace Quorvale::IAP::SpecialOffers {

// What the full-screen offers count.
enum class BehaviourType {
    BattleWon = 0,
    BattleLost = 1,
    SessionStart = 2,
    ReturnToHub = 3,
    MultiplayerMatches = 4,
    NumberOfTypes = 5
};

// Interrupts play with the full-screen pop-up of the tiered daily offer's product after a
// number of counted events (3 battles won, 3 lost, 3 session starts, 3 returns to the hub, 5
// multiplayer matches), at most once per cool-down of real time. The counts are kept in the
// save store under "PlayerBehaviour"; the cool-down (a remote value, held to 0 .. 86,400 s) and
// the open default screen last for the run.
class FullScreenOfferHandler : public Singleton<FullScreenOfferHandler> {
public:
    static constexpr const char* kSaveKey = "PlayerBehaviour";
    static constexpr const char* kTieredOffer = "TieredDailyOffers";
    static constexpr std::int64_t kMaxCooldown = 86400;

    Quorvale::RemoteConfig::RemoteConfigObject FullScreenOfferState;
    Quorvale::RemoteConfig::RemoteConfigObject FullScreenOfferCooldown;
    std::vector<Quorvale::RemoteConfig::RemoteConfigObject> ConfigObjects;
    std::vector<engine::Ref<engine::GameObject>> Offers;
    engine::Ref<engine::GameObject> DefaultOffer;
    // The menu of the default screen, for content whose screens are menus of the catalogue
    // (opened when `DefaultOffer` is not set).
    std::string DefaultOfferMenu;

    static bool CanShowOffer();
    static void UpdateOfferCooldown();
    static void ShowFullScreenOffer();
    static void LogBehaviour(BehaviourType type);
    void ShowDefaultOffer();
    void OfferClosed();

    int Count(BehaviourType type) const { return PlayerBehaviour[static_cast<int>(type)]; }
    int Cooldown() const { return adCooldown; }
    bool OfferActive() const { return offerActive; }
    // Wires the screens' callbacks to the default screen (done when the service starts).
    void WireOffers();

protected:
    void Ini() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Log(BehaviourType type);
    void Show();
    void Store() const;
    void Load();

    std::array<int, 5> PlayerBehaviour{};
    float lastShownTime = -1.0f;
    bool offerActive = false;
    int adCooldown = 600;
    bool tutorialIsActive = false;
    int currentOffer = -1;
};

// The cool-down value of the remote configuration as seconds, held to 0 .. 86,400.
int ClampCooldown(std::int64_t seconds);

// Shows the offer panel that matches the product on offer now.
class SpecialOfferHandler : public engine::Behaviour {
public:
    struct SpecificOffer {
        std::string ID;
        engine::Ref<engine::GameObject> Offer;
    };
    std::vector<SpecificOffer> SpecificOffers;
    engine::Ref<engine::GameObject> DefaultOffer;
    std::vector<engine::Ref<engine::GameObject>> RemoteConfigOffers;
    std::string RemoteConfigID;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnNewOffer(SpecialOfferBase* offer, bool isSpecialOffer);
    engine::Ref<engine::GameObject> lastOffer;
    bool subscribed = false;
};

// Tells purchase analytics that purchases come from a special-offer screen while enabled.
class SetAnalyticsPurchaseLocation : public engine::Behaviour {
public:
    std::string SpecialOfferType;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quorvale::IAP::SpecialOffers
