#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RecordFields.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Quorvale::UI {
class UIButton;
}

namespace Quorvale::SocialPlatforms::UI {

// One social action of the menus: opens one of the game's pages, rates the game, opens the
// platform's achievement or leaderboard screen, signs in or out, or opens the help forum. The
// page-visiting kinds pay a gold reward once per account, remembered in the save store under
// the kind's name.
class SocialButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    enum class SocalType : int {
        Facebook = 0,
        FacebookAuth = 1,
        Instagram = 2,
        Twitter = 3,
        Website = 4,
        RateMe = 5,
        Achievements = 6,
        LeaderBoard = 7,
        SignIn = 8,
        SignOut = 9,
        Help = 10
    };

    // The setting that holds the help forum's address.
    static constexpr const char* kHelpLinkSetting = "links.help";

    SocalType socialType = SocalType::Facebook;
    int Reward = 150;
    int AuthReward = 2000;
    engine::Ref<engine::GameObject> goldCoin;

    Quorvale::UI::UIButton* button = nullptr;
    bool rewarded = false;
    bool leftApp = false;

    void OnPointerClick(engine::PointerEventData& data) override;
    void ToggleSignButton(bool signedIn);
    void GiveReward(int customReward);
    void SetInactiveCoin();
    void LogIn(bool success);
    // Tries the app link of the game's page first and falls back to the browser when, a second
    // later, the app has not been left.
    void OpenFacebookPage();

    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool IsSignKind() const;
};

}  // namespace Quorvale::SocialPlatforms::UI

SALTREIGN_ENUM(Quorvale::SocialPlatforms::UI::SocialButton::SocalType,
               "Quorvale.SocialPlatforms.UI.SocialButton.SocalType",
               {Quorvale::SocialPlatforms::UI::SocialButton::SocalType::Facebook, "Facebook"},
               {Quorvale::SocialPlatforms::UI::SocialButton::SocalType::FacebookAuth,
                "FacebookAuth"},
               {Quorvale::SocialPlatforms::UI::SocialButton::SocalType::Instagram, "Instagram"},
               {Quorvale::SocialPlatforms::UI::SocialButton::SocalType::Twitter, "Twitter"},
               {Quorvale::SocialPlatforms::UI::SocialButton::SocalType::Website, "Website"},
               {Quorvale::SocialPlatforms::UI::SocialButton::SocalType::RateMe, "RateMe"},
               {Quorvale::SocialPlatforms::UI::SocialButton::SocalType::Achievements,
                "Achievements"},
               {Quorvale::SocialPlatforms::UI::SocialButton::SocalType::LeaderBoard, "LeaderBoard"},
               {Quorvale::SocialPlatforms::UI::SocialButton::SocalType::SignIn, "SignIn"},
               {Quorvale::SocialPlatforms::UI::SocialButton::SocalType::SignOut, "SignOut"},
               {Quorvale::SocialPlatforms::UI::SocialButton::SocalType::Help, "Help"})
