/*
 * Tests the social buttons through their effects: reward kinds pay hard currency once, link kinds
 * open an address through the logged phone opener, and the sign-in pair shows or hides with the
 * sign-in state. Make() builds a button of one kind with its own coin object and Click() sends it
 * a pointer event; results are then read from the account balance, the coin, the log and the scene
 * reload count.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/servicescreens/SocialButton.h"
#include "tests/game/profile/servicescreens/ScreensFixture.h"

namespace screens_test::social_button_test {
namespace {

using Quorvale::SocialPlatforms::UI::SocialButton;
using Kind = SocialButton::SocalType;

class SocialButtonTest : public ScreensTest {
protected:
    SocialButton* Make(Kind kind) {
        auto* object = engine::GameObject::Create("Social");
        // The object stays inactive until kind and coin are set, so activation finds both in
        // place.
        object->SetActive(false);
        auto* button = object->AddComponent<SocialButton>();
        button->socialType = kind;
        button->goldCoin = engine::GameObject::Create("Coin");
        object->SetActive(true);
        return button;
    }
    static void Click(SocialButton* button) {
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    static int Gold() { return Account::Instance()->HardCurrency(); }
};

struct RewardCase {
    Kind kind;
    int reward;
    std::string link;  // opened on each click; empty when nothing is opened
};

TEST_F(SocialButtonTest, EachRewardIsPaidOnceEvenAcrossARestart) {
    const RewardCase cases[] = {
        {Kind::Facebook, 150, "OpenURL: http://127.0.0.1:8091/facebook"},
        {Kind::Instagram, 150, "OpenURL: http://127.0.0.1:8091/instagram"},
        {Kind::Twitter, 150, "OpenURL: http://127.0.0.1:8091/twitter"},
        {Kind::FacebookAuth, 2000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.kind).value_or("?")));
        // The balance carries over between cases and restarts, so each pass takes its own start:
        // the rewards add up to 150, 300, 450 and then 2450.
        const int before = Gold();
        auto* button = Make(c.kind);
        EXPECT_TRUE(button->goldCoin->activeSelf());
        Click(button);
        Click(button);
        EXPECT_EQ(Gold(), before + c.reward);
        EXPECT_FALSE(button->goldCoin->activeSelf());
        if (!c.link.empty()) {
            // Both clicks open the link, although the second one pays nothing.
            EXPECT_EQ(Count(c.link), 2);
        }

        // A new run of the game, a new menu: the flag is read back and nothing more is paid.
        engine::Object::DestroyImmediate(button->gameObject());
        Quit();
        Reboot();
        // The stored values must be loaded before the balance is read and the new button made,
        // since both checks below depend on them.
        SecurePlayerPrefs::Load(false);
        const int restarted = Gold();
        EXPECT_EQ(restarted, before + c.reward);
        auto* again = Make(c.kind);
        EXPECT_TRUE(again->rewarded);
        EXPECT_FALSE(again->goldCoin->activeSelf());
        Click(again);
        EXPECT_EQ(Gold(), restarted);
        engine::Object::DestroyImmediate(again->gameObject());
    }
}

TEST_F(SocialButtonTest, LinksOpenOnlyTheConfiguredAddressesThroughThePhone) {
    // Order matters because Count() matches substrings: the website line is a prefix of the help
    // line, so counting it after the help click would give 2.
    const std::pair<Kind, std::string> cases[] = {
        {Kind::Website, "OpenURL: http://127.0.0.1:8091/"},
        {Kind::Help, "OpenURL: http://127.0.0.1:8091/help"},
    };
    for (const auto& [kind, line] : cases) {
        auto* button = Make(kind);
        Click(button);
        EXPECT_EQ(Count(line), 1) << line;
        EXPECT_FALSE(button->rewarded);  // these kinds pay nothing
    }
}

TEST_F(SocialButtonTest, SignButtonsFollowTheSignInState) {
    auto* signIn = Make(Kind::SignIn);
    auto* signOut = Make(Kind::SignOut);
    EXPECT_TRUE(signIn->gameObject()->activeSelf());
    // A hidden button must still follow sign-in changes: this one starts inactive and has to show
    // itself after SignIn().
    EXPECT_FALSE(signOut->gameObject()->activeSelf());
    SignIn();
    EXPECT_FALSE(signIn->gameObject()->activeSelf());
    EXPECT_TRUE(signOut->gameObject()->activeSelf());
    Quorvale::SocialPlatforms::SocialManager::SignOut();
    Pump();
    EXPECT_TRUE(signIn->gameObject()->activeSelf());
    EXPECT_FALSE(signOut->gameObject()->activeSelf());
}

TEST_F(SocialButtonTest, ASuccessfulSignInFromTheButtonReloadsThePlace) {
    auto* signIn = Make(Kind::SignIn);
    // The argument is the sign-in result; a failed one leaves the scene alone.
    signIn->LogIn(false);
    EXPECT_EQ(SceneReloads(), 0);
    signIn->LogIn(true);
    EXPECT_EQ(SceneReloads(), 1);
}

}  // namespace
}  // namespace screens_test::social_button_test
