/*
 * Runs the two level-up displays, the short banner and the reward panel, by stepping the engine a
 * fixed time at a time. The objects and components that a scene would supply are built by hand and
 * assigned to the public fields before the first show. Fades and the bar's filling need frames to
 * pass, while sound, screen registration and closing take effect within the call, so the checks
 * sit on either side of Frames().
 */
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/account/LevelUpAnim.h"
#include "game/profile/account/LevelUpHandler.h"
#include "tests/game/profile/account/AccountFixture.h"
#include "tests/support/RecordingScreens.h"

namespace account_test::level_up_display_test {
namespace {

void Frames(int count) {
    // One frame is 0.05 seconds, so 20 frames are one second of animation and 40 are two.
    for (int i = 0; i < count; ++i) engine::Engine::Frame(0.05f);
}

TEST_F(AccountTest, TheBannerSmacksOnlyWhenItAppears) {
    auto* speaker = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    auto* root = engine::GameObject::Create("Banner");
    // The banner starts hidden, so the first ShowLevelUp is a real appearance and plays the sound.
    root->SetActive(false);
    auto* anim = root->AddComponent<LevelUpAnim>();
    anim->LevelUpCanvasGroup = root->AddComponent<engine::CanvasGroup>();
    auto* number = engine::GameObject::Create("Number");
    anim->LevelTextAnimText = number->AddComponent<engine::Text>();
    anim->LevelTextAnimRect = number->transform();
    anim->audioSource = speaker;
    anim->Smack = engine::AudioClip::Create("Smack", 10.0f);

    anim->ShowLevelUp(7);
    EXPECT_EQ(speaker->oneShotCount(), 1);
    // The banner is already up, so only the number changes and the count stays at 1.
    anim->ShowLevelUp(8);
    EXPECT_EQ(speaker->oneShotCount(), 1);
    Frames(20);
    // The number and the fade are checked after a second of frames, because the banner animates
    // towards them.
    EXPECT_EQ(anim->LevelTextAnimText->text(), "8");
    EXPECT_FLOAT_EQ(anim->LevelUpCanvasGroup->alpha(), 1.0f);
    anim->HideLevelUp();
    Frames(20);
    EXPECT_FLOAT_EQ(anim->LevelUpCanvasGroup->alpha(), 0.0f);
}

class LevelUpPanelTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        screens = &RecordingScreens::Install();
        auto* root = engine::GameObject::Create("LevelUpPanel");
        panel = root->AddComponent<LevelUpHandler>();
        panel->frame = engine::GameObject::Create("Frame");
        panel->GemReward = engine::GameObject::Create("Gems");
        // The gem display starts switched off, because the panel turns it on only when a closing
        // gives gems.
        panel->GemReward->SetActive(false);
        panel->currentLevel = engine::GameObject::Create("Level")->AddComponent<engine::Text>();
        panel->currentExp = engine::GameObject::Create("Bar")->AddComponent<engine::Image>();
        panel->Container =
            engine::GameObject::Create("Content")->AddComponent<engine::CanvasGroup>();
    }
    LevelUpHandler* panel = nullptr;
    RecordingScreens* screens = nullptr;
};

TEST_F(LevelUpPanelTest, TheBarFillsThenTheNewLevelShows) {
    panel->LevelUp(300, 4, 1200);
    // The bar starts at the share already earned, 300 of 1200, which is 0.25, and runs up to 1
    // over the frames below.
    EXPECT_FLOAT_EQ(panel->currentExp->fillAmount(), 0.25f);
    EXPECT_EQ(screens->registered, std::vector<int>{5});
    Frames(40);
    EXPECT_FLOAT_EQ(panel->currentExp->fillAmount(), 1.0f);
    EXPECT_EQ(panel->currentLevel->text(), "4");
    ASSERT_EQ(screens->backKeys.count(5), 1u);
    // The recorded back key handler is called directly, as a press would do. Neither level 4 nor
    // the fresh profile's level is a multiple of five, so a single call closes the panel.
    screens->backKeys[5]();
    EXPECT_FALSE(panel->frame->activeSelf());
    EXPECT_EQ(screens->released, std::vector<int>{5});
}

TEST_F(LevelUpPanelTest, EveryFifthLevelClosingFirstGivesTheGems) {
    struct Case {
        int level;  // 0-based
        int gems;   // added by the first close
        bool openAfterFirstClose;
    };
    // Levels are stored from 0 but shown from 1. Stored 9 is shown as 10 and pays 10 gems; stored
    // 6 is shown as 7 and pays none.
    const Case cases[] = {{9, 10, true}, {6, 0, false}};
    for (const auto& c : cases) {
        Account* a = Profile();
        a->SetLevel(c.level);
        a->IapCurrencyProperty.SetHardSetProperty(0);
        panel->LevelUp(0, c.level + 1, 100);
        panel->Close();
        EXPECT_EQ(a->IAPCurrency(), c.gems) << c.level;
        EXPECT_EQ(panel->frame->activeSelf(), c.openAfterFirstClose) << c.level;
        EXPECT_EQ(panel->GemReward->activeSelf(), c.openAfterFirstClose) << c.level;
        // The first closing of a reward level swaps to the gem display and leaves the frame open.
        // The second one really closes it and must not pay again, while on other levels it finds
        // the panel closed already.
        panel->Close();
        EXPECT_FALSE(panel->frame->activeSelf()) << c.level;
        EXPECT_FALSE(panel->GemReward->activeSelf()) << c.level;
        EXPECT_EQ(a->IAPCurrency(), c.gems) << c.level;
    }
}

}  // namespace
}  // namespace account_test::level_up_display_test
