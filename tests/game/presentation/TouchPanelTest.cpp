/*
 * Checks a touch panel's decaying force and two components that choose an image's sprite. The
 * panel test sets a force directly and steps frames, comparing the remaining force and the reports
 * sent. The sprite tests configure a switcher on an inactive object and activate it, since the
 * choice is made on enabling, then compare sprite pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Image.h"
#include "game/presentation/widgets/OSSpriteSwitcherUI.h"
#include "game/presentation/widgets/RandomSpriteSwitcherUI.h"
#include "game/presentation/widgets/TouchPanelUniform.h"

namespace touch_panel_test {

using namespace Quorvale::UI;

namespace {

std::shared_ptr<engine::Sprite> NamedSprite(const char* name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

TEST(TouchPanelTest, ForceDecaysPerFrameAndIsReportedWhenBothComponentsChange) {
    struct Case {
        engine::Vector2 start;
        bool reported;
    };
    // A force of (1, 0) decays in x while y stays 0, so just one component changes and no report
    // is sent. With (1, 1) both change and each of the three frames reports.
    for (const Case& c : {Case{{1, 0}, false}, Case{{1, 1}, true}}) {
        engine::EngineTestHarness engine(0.1f);  // per frame, whatever the frame time
        auto* panel = engine::GameObject::Create("Panel")->AddComponent<TouchPanelUniform>();
        std::vector<engine::Vector2> reports;
        panel->OnDragChanged.AddListener([&](engine::Vector2 f) { reports.push_back(f); });
        panel->force = c.start;
        engine.Step(3);
        // Three frames leave 0.98 to the third power, about 0.9412. The 0.1 s frame length must
        // not enter into it.
        const float kept = 0.98f * 0.98f * 0.98f;
        EXPECT_NEAR(panel->Force().x, c.start.x * kept, 1e-5f);
        EXPECT_NEAR(panel->Force().y, c.start.y * kept, 1e-5f);
        EXPECT_EQ(reports.size(), c.reported ? 3u : 0u);
        if (c.reported) {
            EXPECT_EQ(reports.back(), panel->Force());
        }
        panel->ResetForce();
        EXPECT_EQ(panel->Force(), engine::Vector2(0, 0));
    }
}

TEST(SpriteSwitcherTest, RandomSwitcherPicksFromItsListOnEnableOnly) {
    engine::EngineTestHarness engine;
    auto only = NamedSprite("only");
    auto kept = NamedSprite("kept");
    for (bool onEnable : {true, false}) {
        engine::GameObject* go = engine::GameObject::Create("Random");
        go->SetActive(false);
        auto* image = go->AddComponent<engine::Image>();
        image->SetSprite(kept);
        auto* switcher = go->AddComponent<RandomSpriteSwitcherUI>();
        // With a single sprite in the list the random pick is certain, so the test can name the
        // expected result.
        switcher->Sprites = {only};
        switcher->RandomImageOnEnable = onEnable;
        go->SetActive(true);
        EXPECT_EQ(image->sprite(), onEnable ? only : kept);
        switcher->SetRandomImage();
        EXPECT_EQ(image->sprite(), only);
        switcher->Sprites.clear();
        image->SetSprite(kept);
        switcher->SetRandomImage();  // an empty list changes nothing
        EXPECT_EQ(image->sprite(), kept);
    }
}

TEST(SpriteSwitcherTest, PlatformSwitcherShowsTheSpriteOfThePlatform) {
    engine::EngineTestHarness engine;
    auto ios = NamedSprite("ios");
    auto android = NamedSprite("android");
    // The platform is set through a static call and would outlast this test, so the value found
    // here is put back at the end.
    const engine::RuntimePlatform running = engine::Application::platform();
    // Linux has no sprite of its own and gets the Android one.
    for (auto [platform, expected] : {std::pair{engine::RuntimePlatform::Android, android},
                                      std::pair{engine::RuntimePlatform::IPhonePlayer, ios},
                                      std::pair{engine::RuntimePlatform::LinuxPlayer, android}}) {
        // Has to come before the object is activated, because that is when the switcher picks its
        // sprite.
        engine::Application::SetPlatform(platform);
        engine::GameObject* go = engine::GameObject::Create("Os");
        go->SetActive(false);
        auto* image = go->AddComponent<engine::Image>();
        auto* switcher = go->AddComponent<OSSpriteSwitcherUI>();
        switcher->IOS = ios;
        switcher->Android = android;
        go->SetActive(true);
        EXPECT_EQ(image->sprite(), expected);
    }
    engine::Application::SetPlatform(running);
}

}  // namespace
}  // namespace touch_panel_test
