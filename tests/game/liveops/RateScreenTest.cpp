// The rate prompt's answers and its ask-again rule.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/liveops/houseads/HouseAdComponent.h"
#include "game/liveops/push/screens/RateScreen.h"
#include "platform/android/LocalAndroidPlatform.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test {
namespace {

class RateScreenTest : public LiveOpsTest {};

TEST_F(RateScreenTest, NotNowPushesThePromptBackFurtherEachTimeAndRateEndsIt) {
    auto* go = engine::GameObject::Create("rate");
    auto* button = engine::GameObject::Create("RateButton");
    auto* screen = go->AddComponent<RateScreen>();
    screen->RateButton = engine::Ref<engine::GameObject>(button);
    Frame();
    EXPECT_FALSE(button->activeSelf()) << "hidden when the prompt starts";
    screen->ShowRateButton();
    EXPECT_TRUE(button->activeSelf());

    screen->NotNow();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NotNowCounter", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AskToRate", 0), -3);
    screen->NotNow();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NotNowCounter", 0), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AskToRate", 0), -6);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NoRate", 0), 0);

    Quorvale::HouseAds::HouseAdComponent::SetPlatform(
        std::make_shared<platform::android::LocalAndroidPlatform>(context_));
    qv_interstitial::GBundleId = "com.saltreign.game";
    engine::LogCapture log;
    screen->Rate();
    EXPECT_TRUE(log.Contains("OpenURL: market://details?id=com.saltreign.game"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NoRate", 0), 1);
}

}  // namespace
}  // namespace liveops_test
