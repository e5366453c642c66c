// The treasure of a treasure hunt and the treasure battle around it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/kinds/HiddenTreasureMission.h"
#include "game/missions/kinds/TreasureObjectMission.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"
#include "tests/game/missions/TestMenus.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace treasure_hunt_test {
namespace {

using Band = HiddenTreasureMission::TreasureDistance;
using Quorvale::Audio::AudioManager;
using Quorvale::Audio::SoundType;

// One frame lasts 0.05 s, so the loops of 25 frames below cover 1.25 s of frame time.
void StepFrame() {
    engine::Engine::Frame(0.05f);
}

// A treasure at the origin with one fading marker, and a player ship the treasure finds
// through RequestPlayer. Counts the band events of each frame.
class TreasureObjectTest : public account_test::AccountTest {
protected:
    // The player request gets its answer before the treasure component exists, because the
    // treasure's start routine asks for the ship. The fade group can still be added after the
    // component: the start routine has not finished before the second frame.
    void SetUp() override {
        account_test::AccountTest::SetUp();
        player = engine::GameObject::Create("Player");
        EventManager::OnRequestPlayer.Add(this, [this] { return player->transform(); });
        for (auto* event :
             {&EventManager::OnTreasureCloseDistance, &EventManager::OnTreasureMediumDistance,
              &EventManager::OnTreasureFarDistance}) {
            // The three events share one type, so the address tells which one this is. The lambda
            // copies the string, since name ends with the loop pass.
            const std::string name = event == &EventManager::OnTreasureCloseDistance    ? "close"
                                     : event == &EventManager::OnTreasureMediumDistance ? "medium"
                                                                                        : "far";
            event->Add(this, [this, name] { bands.push_back(name); });
        }
        engine::GameObject* root = engine::GameObject::Create("Treasure");
        engine::GameObject* marker = engine::GameObject::Create("Marker", root->transform());
        auto* renderer = marker->AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>();
        material->SetColor("_Tint", engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
        renderer->SetSharedMaterial(material);
        treasure = root->AddComponent<TreasureObjectMission>();
        TreasureObjectMission::RendererGroup group;
        group.Renderers.emplace_back(renderer);
        group.ShaderColor = "_Tint";
        treasure->fadeRenderers.push_back(group);
    }

    // Clearing the list right before the frame leaves in bands just what that one frame raised.
    // The start routine must have run first, or the list stays empty.
    void SailTo(engine::Vector3 at) {
        player->transform()->SetPosition(at);
        bands.clear();
        StepFrame();
    }

    // Reads the colour from the treasure's own fade list, not from the material made in SetUp.
    // While that list is empty, at(0) throws.
    engine::Color Marker() const {
        return treasure->fadeMaterials.at(0).Material->GetColor("_Tint");
    }

    engine::GameObject* player = nullptr;
    TreasureObjectMission* treasure = nullptr;
    std::vector<std::string> bands;
};

// The first frame leaves init false, the second sets it but raises no band, and the third, stepped
// inside the first SailTo, is the first to raise one.
TEST_F(TreasureObjectTest, OneBandEventEveryFrameAfterTheStartAndTheMarkersFadeWithDistance) {
    player->transform()->SetPosition({2000, 0, 0});
    StepFrame();  // the start routine waits a frame for the player's ship
    EXPECT_FALSE(treasure->init);
    StepFrame();
    EXPECT_TRUE(treasure->init);
    EXPECT_TRUE(bands.empty()) << "no band before the start routine has run";

    struct Case {
        engine::Vector3 at;
        float squared;  // what the position gives
        const char* band;
        float alpha;
    };
    // Bands and fade go by the squared distance, height included. 44999 is still close, while
    // 45000 itself is already medium. The alpha rises in a straight line from 0 at 30000 to 1 at
    // 500: for 15250 it is (30000 - 15250) / (30000 - 500) = 0.5. Nearer than 500 it stays at 1.
    const Case cases[] = {
        {{212.1297f, 0, 0}, 44999, "close", 0},  // just inside the close band
        {{150, 0, 150}, 45000, "medium", 0},
        {{800, 0, 400}, 800000, "far", 0},
        {{100, 100, 100}, 30000, "close", 0},  // where the fade starts
        {{120, 25, 15}, 15250, "close", 0.5f},
        {{20, 0, 10}, 500, "close", 1},
        {{5, 0, 0}, 25, "close", 1},
        {{150, 0, 150}, 45000, "medium", 0},
    };
    // One treasure runs through the rows in order, so the last row, coming after alpha 1, also
    // checks that the marker fades out again when the ship sails away.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.squared);
        SailTo(c.at);
        EXPECT_EQ(bands, std::vector<std::string>{c.band});
        EXPECT_FLOAT_EQ(Marker().a, c.alpha);
        // The fade may change the alpha alone; the tint keeps the red and blue given in SetUp.
        EXPECT_FLOAT_EQ(Marker().r, 0.2f);
        EXPECT_FLOAT_EQ(Marker().b, 0.6f);
    }
}

// The trigger methods are called directly and no frame is stepped, so the events have to be raised
// within the calls themselves.
TEST_F(TreasureObjectTest, TheTriggerAreaBecomesTheTreasureEnterAndExitEvents) {
    std::vector<std::string> journal;
    EventManager::OnPlayerTreasureEnter.Add(this, [&] { journal.push_back("enter"); });
    EventManager::OnPlayerTreasureExit.Add(this, [&] { journal.push_back("exit"); });
    treasure->TriggerEnter();
    treasure->TriggerEmpty();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter", "exit"}));
}

// The treasure battle's component with its bar, ship pictures and collect panel, and a menu
// manager holding the end menus.
class HiddenTreasureTest : public account_test::AccountTest {
protected:
    // The root stays inactive while the mission's fields are filled and the listeners added.
    // Activating it sooner would start the mission without its bar parts, and the start event
    // could pass before started counts it. The treasure id is also set first, as it decides which
    // map a collect moves.
    void SetUp() override {
        account_test::AccountTest::SetUp();
        AudioManager::SetUnSafeInstance(nullptr);
        PlayerData::CurrentTreasureID = TreasureID::Treasure_3;
        menus = missions_test::MakeMenus({"MissionComplete", "MissionFail"});
        engine::GameObject* root = engine::GameObject::Create("MissionHiddenTreasure");
        root->SetActive(false);
        mission = root->AddComponent<HiddenTreasureMission>();
        for (auto* object :
             {&mission->BarClose, &mission->BarMedium, &mission->BarFar, &mission->ShipClose,
              &mission->ShipMedium, &mission->ShipFar, &mission->ShowTreasureUI}) {
            *object = engine::GameObject::Create("Part", root->transform());
        }
        mission->CloseSound = engine::AudioClip::Create("Close", 5.0f);
        mission->MediumFarSound = engine::AudioClip::Create("MediumFar", 5.0f);
        mission->ClosePitch = 0.8f;
        EventManager::OnStartTreasureMission.Add(this, [this] { ++started; });
        // The callback is stored, not run, so a test chooses the moment the animation counts as
        // finished.
        EventManager::OnShowVictoryAnimation.Add(this, [this](std::function<void()> done) {
            ends.push_back({"victory", done});
        });
        EventManager::OnShowDefeatAnimation.Add(this, [this](std::function<void()> done) {
            ends.push_back({"defeat", done});
        });
        root->SetActive(true);
        StepFrame();
    }

    // Tweens are kept in static state that outlasts a test. Those still pending are dropped before
    // the base fixture takes down what they may refer to.
    void TearDown() override {
        engine::tween::Tweens::Clear();
        account_test::AccountTest::TearDown();
    }

    // The order is bars close, medium, far, then ships close, medium, far; the expected lists
    // below rely on it.
    std::vector<bool> Display() const {
        std::vector<bool> shown;
        for (const auto* object : {&mission->BarClose, &mission->BarMedium, &mission->BarFar,
                                   &mission->ShipClose, &mission->ShipMedium, &mission->ShipFar}) {
            shown.push_back((*object)->activeSelf());
        }
        return shown;
    }

    static engine::AudioSource* Fx() {
        return AudioManager::Instance()->GetAudioSources(SoundType::FX);
    }

    struct End {
        std::string kind;
        std::function<void()> done;
    };

    Quorvale::UI::MenuManager* menus = nullptr;
    HiddenTreasureMission* mission = nullptr;
    int started = 0;
    std::vector<End> ends;
};

// The bar fills up as the ship nears: far lights one part, medium two, close three. Of the ship
// pictures just the one for the band shows. Of the pitches, the fixture sets only the close one,
// 0.8.
TEST_F(HiddenTreasureTest, TheBarShowsTheBandAndItsSoundPlaysOnlyWhenTheBandChanges) {
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(mission->ShowTreasureUI->activeSelf());
    EXPECT_EQ(mission->treasureDistance, Band::None);
    struct Case {
        void (*raise)();
        Band band;
        std::vector<bool> display;  // bars close, medium, far; ships close, medium, far
        float pitch;
    };
    // Far to close in one jump shows the close display at once.
    const Case cases[] = {
        {EventManager::TreasureFarDistance, Band::Far, {0, 0, 1, 0, 0, 1}, 1.0f},
        {EventManager::TreasureCloseDistance, Band::Close, {1, 1, 1, 1, 0, 0}, 0.8f},
        {EventManager::TreasureMediumDistance, Band::Medium, {0, 1, 1, 0, 1, 0}, 1.25f},
        {EventManager::TreasureFarDistance, Band::Far, {0, 0, 1, 0, 0, 1}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.band));
        // The counter runs on through the cases, so each case measures from its own starting
        // value.
        const int played = Fx()->oneShotCount();
        // The treasure raises its band event in each frame, so three raises stand for three frames
        // in one band. The sound count may grow by one, not three.
        for (int frame = 0; frame < 3; ++frame) c.raise();  // one event every frame
        EXPECT_EQ(mission->treasureDistance, c.band);
        EXPECT_EQ(Display(), c.display);
        EXPECT_EQ(Fx()->oneShotCount(), played + 1);
        EXPECT_FLOAT_EQ(Fx()->pitch(), c.pitch);
    }
}

// Entering and leaving the area toggles the panel without collecting anything. Collecting is a
// separate call, which changes the account at once and shows the victory after a delay.
TEST_F(HiddenTreasureTest, CollectingMovesTheTreasureOnceThenTheVictoryOpensMissionComplete) {
    Account* account = Profile();
    account->ActiveTreasureMaps.SetProperty({TreasureID::Treasure_1, TreasureID::Treasure_3});
    account->CollectedTreasures.SetProperty({});

    EventManager::PlayerTreasureEnter();
    EXPECT_TRUE(mission->ShowTreasureUI->activeSelf());
    EventManager::PlayerTreasureExit();
    EXPECT_FALSE(mission->ShowTreasureUI->activeSelf());
    EventManager::PlayerTreasureEnter();
    EXPECT_TRUE(mission->ShowTreasureUI->activeSelf());

    mission->OnCollectTreasure();
    // The second call must neither add Treasure_3 to the collected list again nor take Treasure_1
    // from the active maps.
    mission->OnCollectTreasure();  // a second press
    EXPECT_EQ(account->CollectedTreasures.HardSetProperty(),
              std::vector<TreasureID>{TreasureID::Treasure_3});
    EXPECT_EQ(account->ActiveTreasureMaps.HardSetProperty(),
              std::vector<TreasureID>{TreasureID::Treasure_1});
    EXPECT_TRUE(ends.empty());

    engine::Time::SetTimeScale(0.0f);  // the delay runs on real time
    // With the time scale at 0, a delay on scaled time would not end. The 25 frames give it 1.25
    // s, and the size of 1 also shows that the second press queued no second victory.
    for (int i = 0; i < 25; ++i) StepFrame();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].kind, "victory");
    ends[0].done();
    EXPECT_TRUE(missions_test::IsOpen(menus, "MissionComplete"));
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
    // The ship lost after the collect changes nothing.
    EventManager::PlayerKilled();
    EXPECT_EQ(ends.size(), 1u);
}

// The defeat is shown within the event itself, with no frame stepped, and the second kill adds
// nothing. The menu opens when the stored callback runs.
TEST_F(HiddenTreasureTest, LosingTheShipEndsTheBattleOnTheDefeatMenu) {
    EventManager::PlayerKilled();
    EventManager::PlayerKilled();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].kind, "defeat");
    ends[0].done();
    EXPECT_TRUE(missions_test::IsOpen(menus, "MissionFail"));
    mission->OnCollectTreasure();  // too late: the battle is lost
    // These are as many frames as the victory needs in the test above, so a victory wrongly queued
    // by the late collect would turn up as a second end.
    for (int i = 0; i < 25; ++i) StepFrame();
    EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
}  // namespace treasure_hunt_test
