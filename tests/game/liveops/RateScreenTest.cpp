// The rate prompt's answers and its ask-again rule, and the links out of the game.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/PointerEventData.h"
#include "game/liveops/houseads/HouseAdComponent.h"
#include "game/liveops/push/pushprompts/LinkButtons.h"
#include "game/liveops/push/pushprompts/RateScreen.h"
#include "game/presentation/widgets/UIButton.h"
#include "platform/android/LocalAndroidPlatform.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test::rate_screen_test {
namespace {

// The answers are read back from PlayerPrefs and opened links from the captured log, since neither
// gives a return value to check.
class RateScreenTest : public LiveOpsTest {};

TEST_F(RateScreenTest, NotNowPushesThePromptBackFurtherEachTimeAndRateEndsIt) {
    auto* go = engine::GameObject::Create("rate");
    auto* button = engine::GameObject::Create("RateButton");
    auto* screen = go->AddComponent<RateScreen>();
    screen->RateButton = engine::Ref<engine::GameObject>(button);
    // The start runs in this frame and hides the button, so RateButton is assigned before it and
    // ShowRateButton is called after it; in the other order the start would hide the button again.
    Frame();
    EXPECT_FALSE(button->activeSelf()) << "hidden when the prompt starts";
    screen->ShowRateButton();
    EXPECT_TRUE(button->activeSelf());

    // Each refusal adds one to NotNowCounter and leaves AskToRate at minus three per refusal
    // counted: 1 gives -3, 2 gives -6.
    screen->NotNow();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NotNowCounter", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AskToRate", 0), -3);
    screen->NotNow();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NotNowCounter", 0), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AskToRate", 0), -6);
    // Putting the prompt off is not final: NoRate stays 0 through both refusals and turns 1 only
    // after Rate below.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NoRate", 0), 0);

    Quorvale::HouseAds::HouseAdComponent::SetPlatform(
        std::make_shared<platform::android::LocalAndroidPlatform>(context_));
    // The store address is built from this global, so it is set before Rate; its value must come
    // out after "details?id=".
    qv_interstitial::GBundleId = "com.saltreign.game";
    engine::LogCapture log;
    screen->Rate();
    EXPECT_TRUE(log.Contains("OpenURL: market://details?id=com.saltreign.game"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NoRate", 0), 1);
}

TEST_F(RateScreenTest, LinksOpenTheAddressesOfTheSettings) {
    Quorvale::HouseAds::HouseAdComponent::SetPlatform(
        std::make_shared<platform::android::LocalAndroidPlatform>(context_));
    qv_interstitial::GBundleId = "com.saltreign.game";
    Set("links.privacy_policy", "https://saltreign.example/Privacypolicy.pdf");
    Set("links.facebook", "https://community.example/saltreign");
    auto* store = engine::GameObject::Create("store");
    // No frame runs before the clicks, so the link component has to be hooked to onClick once
    // AddComponent returns. The button is therefore on the object first.
    auto* storeButton = store->AddComponent<Quorvale::UI::UIButton>();
    store->AddComponent<OpenPlaystore>();
    auto* community = engine::GameObject::Create("community");
    auto* communityButton = community->AddComponent<Quorvale::UI::UIButton>();
    community->AddComponent<FacebookButton>();
    // These two need no UIButton: one takes the pointer click itself, the other is opened by a
    // direct call.
    auto* privacy = engine::GameObject::Create("privacy")->AddComponent<PrivacyPolicy>();
    auto* link = engine::GameObject::Create("link")->AddComponent<OpenLink>();

    engine::LogCapture log;
    storeButton->onClick.Invoke();
    communityButton->onClick.Invoke();
    engine::PointerEventData click;
    privacy->OnPointerClick(click);
    link->Open();  // no address: nothing opens
    EXPECT_TRUE(log.Contains("OpenURL: market://details?id=com.saltreign.game"));
    EXPECT_TRUE(log.Contains("OpenURL: https://community.example/saltreign"));
    EXPECT_TRUE(log.Contains("OpenURL: https://saltreign.example/Privacypolicy.pdf"));
    EXPECT_TRUE(log.Contains("Links: no address set for this link"));
}

// The feedback mail names the device and the game for the support team; an identifier not yet
// known leaves its line empty, and without any support address nothing opens.
TEST_F(RateScreenTest, TheFeedbackMailCarriesTheDevicesFactsAndNeedsAnAddress) {
    Quorvale::HouseAds::HouseAdComponent::SetPlatform(
        std::make_shared<platform::android::LocalAndroidPlatform>(context_));
    // Emptied because it is a global that could hold a value already, and the check of the blank
    // line below needs it empty.
    qv_interstitial::UniqueIdentifier = "";
    auto* go = engine::GameObject::Create("feedback");
    auto* button = go->AddComponent<Quorvale::UI::UIButton>();
    auto* feedback = go->AddComponent<FeedbackButton>();

    Set("mail.support_address", "");
    engine::LogCapture log;
    button->onClick.Invoke();
    EXPECT_TRUE(log.Contains("Links: no address set for this link"));
    // Checked before the second click, because the same capture goes on collecting and will hold
    // an OpenURL line by the end.
    EXPECT_FALSE(log.Contains("OpenURL:"));

    // The setting is still empty here, so the address in the link can only come from the
    // component's own field.
    feedback->Email = "help@saltreign.example";
    const std::string link = feedback->MailLink();
    // A search backwards from position 0 can only match at the very start, so 0 means the link
    // begins with this text.
    EXPECT_EQ(link.rfind("mailto:help@saltreign.example?subject=Feedback%20", 0), 0u) << link;
    // %0A is a line break, %3A a colon and %20 a space: the identifier's line ends right after its
    // label and the next label follows.
    EXPECT_NE(link.find("%0AUniqueIdentifier%3A%20%0ARegistrationId%3A"), std::string::npos)
        << link;
    EXPECT_EQ(link.find(' '), std::string::npos) << "a link holds no spaces: " << link;
    button->onClick.Invoke();
    EXPECT_TRUE(log.Contains("OpenURL: " + link));
}

}  // namespace
}  // namespace liveops_test::rate_screen_test
