/*
 * Drives a TutorialChapter through its pages by direct calls, by the back key and by physics
 * volumes, and checks which page helper shows. A test builds the chapter on an inactive object,
 * then activates it, which starts the first page. TutorialManager and the triggers reach the
 * playing chapter without a pointer to it, while back presses pass through the shared
 * EscapeHandler. Counters record completions and victory events, and the engine harness supplies
 * the time for delays and physics steps.
 */
#include "game/quests/TutorialChapter.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/quests/givers/PerpendicularCheckTrigger.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/quests/tutorial/TutorialTrigger.h"
#include "game/ships/control/Player.h"
#include "game/ships/damage/Health.h"

namespace tutorial_chapter_test {
namespace {

// A chapter on an inactive object whose pages each have a helper named after the page.
class TutorialChapterTest : public ::testing::Test {
protected:
    // The escape handler is shared by the whole program, so it is cleared before and after each
    // test to keep one test's registrations out of the next.
    TutorialChapterTest() {
        EscapeHandler::SetUnSafeInstance(nullptr);
        EventManager::OnShowVictoryAnimation.Add(
            static_cast<const void*>(this), [this](const std::function<void()>&) { ++victories; });
    }
    ~TutorialChapterTest() override {
        // The listener captures this, so it must go before the fixture does; the key has to be the
        // same pointer that was given to Add.
        EventManager::OnShowVictoryAnimation.Remove(static_cast<const void*>(this));
        EscapeHandler::SetUnSafeInstance(nullptr);
        // Pages change the global time scale, to 0 in one test, and a later test must not inherit
        // that.
        engine::Time::SetTimeScale(1.0f);
    }

    struct Page {
        const char* name;
        bool skippable = false;
        float timeScale = 1.0f;
        float delay = 0.0f;
    };

    // Everything is filled in while the root is inactive, because activation starts the chapter
    // and a chapter without pages would complete at once.
    TutorialChapter* Make(const std::vector<Page>& pages) {
        root = engine::GameObject::Create("Chapter");
        root->SetActive(false);
        chapter = root->AddComponent<TutorialChapter>();
        for (const Page& p : pages) {
            engine::GameObject* helper = engine::GameObject::Create(p.name, root->transform());
            helper->SetActive(false);
            Chapter& page = chapter->chapters.emplace_back();
            page.ID = p.name;
            page.UIHelper = helper;
            page.Skippable = p.skippable;
            page.TimeScale = p.timeScale;
            page.Delay = p.delay;
        }
        engine::GameObject* reset = engine::GameObject::Create("Reset", root->transform());
        reset->SetActive(false);
        chapter->Reset.UIHelper = reset;
        chapter->OnComplete = [this] { ++completions; };
        return chapter;
    }

    // The pages whose helpers show.
    std::vector<std::string> Showing() const {
        std::vector<std::string> out;
        for (const Chapter& page : chapter->chapters) {
            // Collects every visible helper and does not stop at the first, so two pages showing
            // together would fail the comparisons.
            if (page.UIHelper && page.UIHelper->activeSelf()) out.push_back(page.ID);
        }
        return out;
    }

    static void BackKey() { EscapeHandler::Instance()->HandleEscapePress(); }

    // A frame lasts 1/30 s, so stepping 0.4 s runs about 12 frames.
    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::GameObject* root = nullptr;
    TutorialChapter* chapter = nullptr;
    int completions = 0;
    int victories = 0;
};

// Both pages set time scale 0, under which a delay on game time would not end. The second page's
// 0.5 s delay is still running after 0.4 s and is over after 0.6 s.
TEST_F(TutorialChapterTest, APageDelayRunsOnRealTimeWhileTheGameIsPaused) {
    Make({{"first", false, 0.0f}, {"second", false, 0.0f, 0.5f}});
    root->SetActive(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Showing(), std::vector<std::string>{"first"});
    TutorialManager::NextChapter();
    EXPECT_TRUE(Showing().empty()) << "the previous page is hidden at once";
    engine.StepSeconds(0.4f);
    EXPECT_TRUE(Showing().empty());
    engine.StepSeconds(0.2f);
    EXPECT_EQ(Showing(), std::vector<std::string>{"second"});
}

// The chapter compares a page's scale with the one it set last, not with the current one. Both
// pages ask for 0.5, so the 1.0 set from outside survives the page turn and even a new activation.
TEST_F(TutorialChapterTest, ATimeScaleSharedByThePagesIsSetOnce) {
    Make({{"first", false, 0.5f}, {"second", false, 0.5f}});
    root->SetActive(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    engine::Time::SetTimeScale(1.0f);  // someone else sets the time
    chapter->NextPage();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the scale it set last is not set again";
    EXPECT_EQ(chapter->curIndex, 0) << "a new activation starts over";
}

// One press on a passes over b as well and stops at c, the first page that cannot be skipped. The
// chapter then gives up the back key, so a second press changes nothing.
TEST_F(TutorialChapterTest, TheBackKeySkipsARunOfSkippablePages) {
    Make({{"a", true}, {"b", true}, {"c"}, {"d", true}});
    chapter->CompleteMissionOnChapterComplete = true;
    root->SetActive(true);
    EXPECT_TRUE(chapter->registered);
    BackKey();
    EXPECT_EQ(Showing(), std::vector<std::string>{"c"});
    EXPECT_TRUE(chapter->Reset.UIHelper->activeSelf());
    EXPECT_FALSE(chapter->registered) << "an unskippable page takes no back key";
    BackKey();
    EXPECT_EQ(Showing(), std::vector<std::string>{"c"});

    // Skipping past the last page completes the chapter without ending the battle.
    chapter->NextPage();
    EXPECT_EQ(Showing(), std::vector<std::string>{"d"});
    BackKey();
    EXPECT_EQ(completions, 1);
    // A normal end raises the victory about a second later, so waiting 2 s shows that none is
    // pending after a skip.
    engine.StepSeconds(2.0f);
    EXPECT_EQ(victories, 0);
}

// With CanPressEscapeToPause off, the chapter takes the back key even on a page that cannot be
// skipped, and the press does nothing.
TEST_F(TutorialChapterTest, WithoutPauseTheBackKeyStaysWithTheChapter) {
    Make({{"a"}});
    chapter->CanPressEscapeToPause = false;
    int paused = 0;
    root->SetActive(true);
    EscapeHandler::Instance()->Register(
        10, [&] { ++paused; }, &paused);
    // Pressed twice to show that the chapter's hold on the key is not used up by the first press.
    BackKey();
    BackKey();
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(Showing(), std::vector<std::string>{"a"});
    root->SetActive(false);
    BackKey();
    EXPECT_EQ(paused, 1) << "the pause menu's key again once the chapter stops";
}

TEST_F(TutorialChapterTest, TheEndRunsOncePerActivationAndEndsTheBattleOnce) {
    Make({{"a"}});
    chapter->CompleteMissionOnChapterComplete = true;
    root->SetActive(true);
    EXPECT_TRUE(chapter->TutorialIsActive());
    // The first call leaves the single page and ends the chapter; the other two come after the end
    // and must not complete it again.
    for (int i = 0; i < 3; ++i) TutorialManager::NextChapter();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(victories, 0) << "the battle ends a second later";
    engine.StepSeconds(1.2f);
    EXPECT_EQ(victories, 1);
    engine.StepSeconds(2.0f);
    EXPECT_EQ(victories, 1);

    root->SetActive(false);
    root->SetActive(true);
    // The new activation allows one more completion, and the extra call again adds none: 1 + 1 =
    // 2.
    TutorialManager::NextChapter();
    TutorialManager::NextChapter();
    EXPECT_EQ(completions, 2);
}

// With no page to show, the start itself is the end, and a later NextChapter must not complete the
// chapter a second time.
TEST_F(TutorialChapterTest, AChapterWithoutPagesCompletesWhenItStarts) {
    Make({});
    root->SetActive(true);
    EXPECT_EQ(completions, 1);
    TutorialManager::NextChapter();
    EXPECT_EQ(completions, 1);
}

// Each entry into a tutorial volume moves the playing chapter on; staying inside does not.
TEST_F(TutorialChapterTest, EachEntryIntoATutorialVolumeTurnsThePage) {
    engine::RegisterPhysicsModule();
    engine::GameObject* volume = engine::GameObject::Create("Volume");
    volume->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    volume->AddComponent<TutorialTrigger>();
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    // Starts well outside the volume, so that the later move to the origin counts as an entry.
    // Being kinematic and without gravity, the ship moves only where the test puts it.
    ship->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    auto* body = ship->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    ship->AddComponent<engine::SphereCollider>();
    Make({{"a"}, {"b"}, {"c"}});
    root->SetActive(true);
    engine.Step(2);
    ASSERT_EQ(Showing(), std::vector<std::string>{"a"});
    ship->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    // Five steps inside the volume turn one page; a trigger that fired on every step would have
    // run past b.
    engine.Step(5);
    EXPECT_EQ(Showing(), std::vector<std::string>{"b"}) << "once per entry";
    ship->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    // Physics has to step while the ship is outside, or the return would not be seen as a new
    // entry.
    engine.Step(2);
    ship->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    engine.Step(2);
    EXPECT_EQ(Showing(), std::vector<std::string>{"c"});
}

}  // namespace

namespace {

// The volume behind the player's ship follows the ship; an entry turns the page as any volume's.
TEST_F(TutorialChapterTest, TheVolumeBehindThePlayersShipRidesWithItAndTurnsThePage) {
    engine::RegisterPhysicsModule();
    engine::GameObject* volume = engine::GameObject::Create("Behind");
    volume->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* trigger = volume->AddComponent<PerpendicularCheckTrigger>();
    // Initialize reports failure without a player ship and can be tried again, as happens below
    // once the ship exists.
    EXPECT_FALSE(trigger->Initialize()) << "no player ship yet";

    engine::GameObject* ship = engine::GameObject::Create("Player");
    ship->transform()->SetPositionAndRotation({100, 0, 0}, engine::Quaternion::Euler(0, 90, 0));
    ship->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    ship->AddComponent<Health>()->StartHealth = 100.0f;
    ship->AddComponent<Player>();
    engine.Step();
    ASSERT_TRUE(trigger->Initialize());
    EXPECT_EQ(volume->transform()->parent(), ship->transform());
    const engine::Vector3 at = volume->transform()->position();
    // The yaw of 90 degrees turns the ship's forward from +z to +x, so five units behind x = 100
    // is x = 95.
    EXPECT_NEAR(at.x, 95.0f, 1e-3f) << "five units behind a ship heading along +x";
    EXPECT_NEAR(at.z, 0.0f, 1e-3f);

    engine::GameObject* buoy = engine::GameObject::Create("Buoy");
    buoy->transform()->SetPosition({200, 0, 0});
    auto* body = buoy->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    buoy->AddComponent<engine::SphereCollider>();
    Make({{"a"}, {"b"}});
    root->SetActive(true);
    engine.Step(2);
    ASSERT_EQ(Showing(), std::vector<std::string>{"a"});
    // The buoy is placed at the volume's new position, which also shows that a body other than the
    // player's ship can turn the page.
    buoy->transform()->SetPosition({95, 0, 0});
    engine.Step(3);
    EXPECT_EQ(Showing(), std::vector<std::string>{"b"});
}

}  // namespace
}  // namespace tutorial_chapter_test
