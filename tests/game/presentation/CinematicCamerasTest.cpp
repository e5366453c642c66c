// The cut-scene cameras: targets resolved from class names through the type registry, ships
// that register later, group targets added on each enabling, and the timeline's binding.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/CameraBrain.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TargetGroup.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/effects/CinematicCameras.h"

namespace cinematic_cameras_test {
namespace {

using Quorvale::Cinematic::CinematicCameraTarget;
using Quorvale::Cinematic::CinematicClasses;
using Quorvale::Cinematic::CinematicFindCamera;
using Quorvale::Cinematic::CinematicGroupTargets;

class Flagship : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
// Derives from Flagship so that a search for flagships finds escorts too; several expectations
// below rest on this. It needs its own CloneInto, since the inherited one passes itself on as a
// Flagship and would copy an escort as its base class.
class Escort : public Flagship {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

class CinematicCamerasTest : public ::testing::Test {
protected:
    // The targets are given as strings, so the two classes can be found only under the names
    // registered here. "NoSuchClass" is left unregistered on purpose to cover a failed lookup.
    CinematicCamerasTest() {
        engine::TypeRegistry::RegisterComponent<Flagship>("TestFlagship");
        engine::TypeRegistry::RegisterComponent<Escort>("TestEscort");
    }
    // Returns the transform because that is what cameras, groups and the registration events take.
    // With engine::Behaviour as T it makes an object that matches neither ship class.
    template <class T>
    engine::Transform* Ship(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<T>();
        return go->transform();
    }
    engine::EngineTestHarness engine;
};

// Each round checks the targets twice: after showing the camera, when they come from objects
// already alive, and after a new ship registers, when a matching ship replaces the earlier target.
TEST_F(CinematicCamerasTest, TargetsAreTheFirstLiveObjectsOfTheNamedClassesThenRegisteredShips) {
    struct Case {
        std::string follow, lookAt;
        const char *firstFollow, *firstLookAt;  // by object name, "" for none
        bool registerEscort;                    // else a plain flagship registers
        const char *laterFollow, *laterLookAt;
    };
    // In the second row a plain flagship registers: it is no escort, so Follow stays on B while
    // LookAt moves to "New". In the third an escort registers and, being a flagship as well, takes
    // both. Names that resolve to no class leave their target empty throughout.
    const Case cases[] = {
        {"TestFlagship", "TestFlagship", "A", "A", true, "New", "New"},
        {"TestEscort", "TestFlagship", "B", "A", false, "B", "New"},
        {"TestEscort", "TestFlagship", "B", "A", true, "New", "New"},
        {"NoSuchClass", "TestEscort", "", "B", true, "", "New"},
        {"Quorvale::Cinematic::Flagship", "", "", "", true, "", ""},
    };
    auto nameOf = [](engine::Transform* t) { return t ? t->gameObject()->name() : ""; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.follow + " / " + c.lookAt);
        Ship<Flagship>("A");
        Ship<Escort>("B");
        auto* go = engine::GameObject::Create("VirtualCamera");
        go->SetActive(false);
        auto* vcam = go->AddComponent<engine::VirtualCamera>();
        auto* target = go->AddComponent<CinematicCameraTarget>();
        // The names are read when the camera object is shown, so they have to be in place before
        // that.
        target->m_fallowTarget = c.follow;
        target->m_lookAtTarget = c.lookAt;
        go->SetActive(true);
        EXPECT_EQ(nameOf(vcam->Follow()), c.firstFollow);
        EXPECT_EQ(nameOf(vcam->LookAt()), c.firstLookAt);

        // Goes through the player event while the ship below uses the enemy one. The second row
        // would catch a missing class check, since Follow must still be B and not "Rock".
        EventManager::RegisterPlayer(Ship<engine::Behaviour>("Rock"));  // carries neither
        engine::Transform* later = c.registerEscort ? Ship<Escort>("New") : Ship<Flagship>("New");
        EventManager::RegisterEnemy(later);
        EXPECT_EQ(nameOf(vcam->Follow()), c.laterFollow);
        EXPECT_EQ(nameOf(vcam->LookAt()), c.laterLookAt);

        go->SetActive(false);
        // Cleared by hand so that a handler still subscribed would visibly fill it again: in the
        // first three rows the escort registered next matches the follow class.
        vcam->SetFollow(nullptr);
        EventManager::RegisterEnemy(Ship<Escort>("AfterDisable"));
        EXPECT_EQ(vcam->Follow(), nullptr) << "unsubscribed while disabled";
        // Destroys this round's ships; otherwise the old A and B would still be found first in the
        // next one.
        engine.Reset();
    }
}

// The main camera gets values that differ from those of a fresh virtual camera, so each copied
// setting can be told from one left alone.
TEST_F(CinematicCamerasTest, StartsWhereTheMainCameraIsWhenAsked) {
    auto* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    camGo->transform()->SetPosition({3.0f, 8.0f, -20.0f});
    camGo->transform()->SetRotation(engine::Quaternion::Euler(20.0f, 40.0f, 0.0f));
    cam->SetFieldOfView(35.0f);
    cam->SetNearClipPlane(1.0f);
    cam->SetFarClipPlane(900.0f);

    struct Case {
        bool position, rotation, fov, clip;
    };
    // All flags off, all on, then a mix. The mix shows that position and clip planes are copied
    // without dragging rotation or field of view along.
    for (const Case c : {Case{false, false, false, false}, Case{true, true, true, true},
                         Case{true, false, false, true}}) {
        auto* go = engine::GameObject::Create("VirtualCamera");
        go->SetActive(false);
        auto* vcam = go->AddComponent<engine::VirtualCamera>();
        // A copy taken before showing the object, because the copying from the main camera changes
        // m_Lens in place.
        const engine::LensSettings authored = vcam->m_Lens;
        auto* target = go->AddComponent<CinematicCameraTarget>();
        target->Position = c.position;
        target->Rotation = c.rotation;
        target->FieldOfView = c.fov;
        target->ClipPlane = c.clip;
        go->SetActive(true);
        EXPECT_EQ(go->transform()->position(),
                  c.position ? camGo->transform()->position() : engine::Vector3());
        EXPECT_NEAR(engine::Quaternion::Angle(go->transform()->rotation(),
                                              c.rotation ? camGo->transform()->rotation()
                                                         : engine::Quaternion::Identity()),
                    0.0f, 0.01f);
        EXPECT_FLOAT_EQ(vcam->m_Lens.FieldOfView, c.fov ? 35.0f : authored.FieldOfView);
        EXPECT_FLOAT_EQ(vcam->m_Lens.NearClipPlane, c.clip ? 1.0f : authored.NearClipPlane);
        EXPECT_FLOAT_EQ(vcam->m_Lens.FarClipPlane, c.clip ? 900.0f : authored.FarClipPlane);
    }
}

// Runs once keeping the member placed in the group beforehand and once clearing it. The added
// members must be the same both times.
TEST_F(CinematicCamerasTest, GroupTargetsAreAddedOnEveryEnablingAndRegisteredShipsJoinOnce) {
    for (const bool clearCurrent : {false, true}) {
        SCOPED_TRACE(clearCurrent);
        engine::Transform* a = Ship<Flagship>("A");
        engine::Transform* b = Ship<Escort>("B");
        engine::Transform* authored = Ship<engine::Behaviour>("Authored");
        auto* go = engine::GameObject::Create("Group");
        go->SetActive(false);
        auto* group = go->AddComponent<engine::TargetGroup>();
        group->AddMember(authored, 1.0f, 5.0f);
        auto* targets = go->AddComponent<CinematicGroupTargets>();
        targets->ClearCurrentTarget = clearCurrent;
        // Each entry is a class name, a weight and a radius. The unregistered class in the middle
        // must be skipped without stopping the entry after it.
        targets->TargetTypeInfo = {
            {"TestEscort", 2.0f, 1.0f}, {"NoSuchClass", 9.0f, 9.0f}, {"TestFlagship", 1.0f, 0.0f}};
        go->SetActive(true);

        // The escort counts for both entries: it is a flagship as well.
        using T = std::pair<engine::Transform*, float>;
        std::vector<T> expected;
        if (!clearCurrent) expected.push_back({authored, 1.0f});
        // Follows the order of the entries, not of the ships: B for the escort entry with weight
        // 2, then A and B for the flagship entry with weight 1. B is in the group twice with
        // different weights.
        for (const T& t : {T{b, 2.0f}, T{a, 1.0f}, T{b, 1.0f}}) expected.push_back(t);
        auto members = [&] {
            std::vector<T> out;
            for (const auto& m : group->m_Targets) out.push_back({m.target.Get(), m.weight});
            return out;
        };
        EXPECT_EQ(members(), expected);

        // Disabling does not take the members out, so enabling again doubles the three added ones.
        // That gives 1 + 2 * 3 = 7 members with the authored one kept, and 6 without. Clearing
        // does not happen a second time either, or only three would remain.
        targets->SetEnabled(false);
        targets->SetEnabled(true);
        const std::size_t once = expected.size() - (clearCurrent ? 0 : 1);
        for (const T& t : {T{b, 2.0f}, T{a, 1.0f}, T{b, 1.0f}}) expected.push_back(t);
        EXPECT_EQ(members(), expected) << "enabling again adds the live objects again";
        EXPECT_EQ(expected.size(), (clearCurrent ? 0 : 1) + 2 * once);

        engine::Transform* c = Ship<Escort>("C");
        EventManager::RegisterEnemy(c);
        // A ship that registers later is handled differently from the live objects found on
        // enabling: C matches both ship entries but joins once, with the weight and radius of the
        // first.
        expected.push_back({c, 2.0f});  // the first matching entry only
        EXPECT_EQ(members(), expected);
        EXPECT_FLOAT_EQ(group->m_Targets.back().radius, 1.0f);

        EventManager::RegisterPlayer(a);  // already in the group: the list grows, the group not
        // With the authored member kept the group holds 8 by now, so the component's own list must
        // reach 9 while the group stays at 8. The duplicate check guards the group, not the list.
        EXPECT_EQ(targets->m_targets.size(), expected.size() + 1);
        EXPECT_EQ(members(), expected);
        engine.Reset();
    }
}

// The camera, brain, shot and timeline are built once and shared by all rounds; only the cut-scene
// object is made anew each time.
TEST_F(CinematicCamerasTest, FindCameraBindsTheFirstTrackToTheBrainAndSetsTheBlends) {
    auto* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<engine::Camera>();
    auto* brain = camGo->AddComponent<engine::CameraBrain>();
    auto* shotGo = engine::GameObject::Create("Shot1");
    shotGo->AddComponent<engine::VirtualCamera>();

    auto timeline = std::make_shared<engine::TimelineAsset>();
    engine::TimelineAsset::Track cams;
    cams.name = "Cameras";
    cams.kind = "Camera";
    cams.clips.push_back({"Shot1", 0.0f, 2.0f});
    timeline->tracks.push_back(cams);

    struct Case {
        bool withTimeline, playOnEnable, overrideBlend;
        bool bound, playing;
    };
    // The second row separates binding from playing: the track is bound although nothing starts.
    // The third has no timeline, so there is nothing to play even with PlayOnEnable set, yet the
    // blend is still changed.
    const Case cases[] = {
        {true, true, true, true, true},
        {true, false, true, true, false},
        {false, true, true, false, false},
        {true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.withTimeline << c.playOnEnable << c.overrideBlend);
        // The brain outlives the round and keeps the blend written on disabling. Without this the
        // last row, which overrides nothing, would see Linear with 3 s instead of the default ease
        // with 2 s.
        brain->m_DefaultBlend = {};
        auto* go = engine::GameObject::Create("CutScene");
        go->SetActive(false);
        auto* director = go->AddComponent<engine::PlayableDirector>();
        // Keeps the director from starting by itself, so a playing state can be credited to
        // PlayOnEnable.
        director->SetPlayOnAwake(false);
        if (c.withTimeline) director->SetPlayableAsset(timeline);
        auto* find = go->AddComponent<CinematicFindCamera>();
        find->PlayOnEnable = c.playOnEnable;
        // The two overrides carry different styles so that the checks can tell them apart: Cut
        // must be in force while the object is enabled, and Linear with 3 s after it is disabled.
        find->BlendOverrideEnable = {c.overrideBlend, engine::BlendDefinition::Style::Cut, 0.5f};
        find->BlendOverrideDisable = {c.overrideBlend, engine::BlendDefinition::Style::Linear,
                                      3.0f};
        go->SetActive(true);
        EXPECT_EQ(find->Brain(), brain);
        if (c.withTimeline) {
            EXPECT_EQ(director->GetGenericBinding(timeline->GetOutputTrack(0)),
                      c.bound ? brain : nullptr);
        }
        EXPECT_EQ(director->state() == engine::PlayState::Playing, c.playing);
        EXPECT_EQ(brain->m_DefaultBlend.m_Style, c.overrideBlend
                                                     ? engine::BlendDefinition::Style::Cut
                                                     : engine::BlendDefinition::Style::EaseInOut);
        go->SetActive(false);
        EXPECT_EQ(brain->m_DefaultBlend.m_Style, c.overrideBlend
                                                     ? engine::BlendDefinition::Style::Linear
                                                     : engine::BlendDefinition::Style::EaseInOut);
        EXPECT_FLOAT_EQ(brain->m_DefaultBlend.m_Time, c.overrideBlend ? 3.0f : 2.0f);
        // Removes just the cut-scene object. Resetting the whole engine would also take the camera
        // and brain that the next round needs.
        engine::Object::DestroyImmediate(go);
    }

    auto* go = engine::GameObject::Create("Added");
    auto* director = go->AddComponent<engine::PlayableDirector>();
    director->SetPlayableAsset(timeline);
    // Reset is called by hand here. Afterwards the director no longer plays on awake and its first
    // track is bound to the brain, without any fields being set.
    go->AddComponent<CinematicFindCamera>()->Reset();
    EXPECT_FALSE(director->playOnAwake());
    EXPECT_EQ(director->GetGenericBinding(timeline->GetOutputTrack(0)), brain);
}

}  // namespace
}  // namespace cinematic_cameras_test
