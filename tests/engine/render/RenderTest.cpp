/*
 * Checks what cameras see and draw, from culling and materials to captured pictures, image effects
 * and particles. Each test builds a small scene around the fixture's camera, steps the engine or
 * renders on request, then reads the result from the components, the render texture or the calls
 * kept by the null backend. The backend holds the latest frame only, so a test must look before it
 * steps again. Messages to components are collected in lists, which show both their order and that
 * none is repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"

namespace render_test {

using namespace engine;

namespace {

class Watcher : public Behaviour {
public:
    std::vector<std::string> seen;
    void OnBecameVisible() override { seen.push_back("visible"); }
    void OnBecameInvisible() override { seen.push_back("invisible"); }
    // Not an override like the two above: it is reached by its name, through the registration in
    // SetUp.
    void OnParticleSystemStopped() { seen.push_back("stopped"); }
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Ties the message name to the method; the particle test's stop callback arrives through
        // it.
        Messages::Register<Watcher>("OnParticleSystemStopped", &Watcher::OnParticleSystemStopped);
        GameObject* camGo = GameObject::Create("Camera");
        camGo->SetTag("MainCamera");
        // The camera stays at the origin looking along +z, so objects at positive z can be in view
        // and those at negative z are behind it.
        cam = camGo->AddComponent<Camera>();
    }
    EngineTestHarness engine;
    Camera* cam = nullptr;

    // The renderer gets no mesh, yet it still has bounds around its object's position, which is
    // enough for culling and for a recorded call.
    GameObject* Box(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<MeshRenderer>();
        return go;
    }
};

TEST_F(RenderTest, VisibilityFollowsTheViewAndCallsEachChangeOnce) {
    GameObject* box = Box("Box", {0.0f, 0.0f, 10.0f});
    auto* watcher = box->AddComponent<Watcher>();
    auto* renderer = box->GetComponent<MeshRenderer>();
    // Visibility is settled by drawing, so before the first frame even a box straight ahead does
    // not count as visible.
    EXPECT_FALSE(renderer->isVisible());
    // Several frames in the same state must still add only one entry to the watcher's list.
    engine.Step(3);
    EXPECT_TRUE(renderer->isVisible());
    EXPECT_TRUE(Rendering::NullBackend()->Drew("Box"));
    box->transform()->SetPosition({0.0f, 0.0f, -10.0f});  // behind the camera
    engine.Step(2);
    EXPECT_FALSE(renderer->isVisible());
    EXPECT_FALSE(Rendering::NullBackend()->Drew("Box"));
    box->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    engine.Step();
    // The message is sent by the switch itself: the list is checked without another step.
    renderer->SetEnabled(false);  // a visible renderer switched off leaves view
    EXPECT_EQ(watcher->seen,
              (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
}

TEST_F(RenderTest, CullingMaskAndLayerDistances) {
    GameObject* near = Box("Near", {0.0f, 0.0f, 20.0f});
    GameObject* far = Box("Far", {0.0f, 0.0f, 200.0f});
    GameObject* hidden = Box("Hidden", {0.0f, 0.0f, 20.0f});
    near->SetLayer(8);
    far->SetLayer(8);
    hidden->SetLayer(9);
    // Clears bit 9 and leaves the other 31 set, so only "Hidden" is masked out; layer 8 is still
    // drawn.
    cam->SetCullingMask(~(1 << 9));
    std::array<float, 32> distances{};
    // Applies to layer 8 only: "Near" at 20 is inside the 100 units, "Far" at 200 is beyond them.
    distances[8] = 100.0f;
    cam->SetLayerCullDistances(distances);
    engine.Step();
    EXPECT_TRUE(near->GetComponent<Renderer>()->isVisible());
    EXPECT_FALSE(far->GetComponent<Renderer>()->isVisible());
    EXPECT_FALSE(hidden->GetComponent<Renderer>()->isVisible());
    // Off to the side, outside the frustum.
    GameObject* side = Box("Side", {50.0f, 0.0f, 10.0f});
    // At x = 50 and z = 10 the box lies about 79 degrees off the view axis, though it is near
    // enough and on a layer the mask lets through.
    engine.Step();
    EXPECT_FALSE(side->GetComponent<Renderer>()->isVisible());
}

TEST_F(RenderTest, MaterialInstancesLeaveTheSharedMaterialAlone) {
    GameObject* a = Box("A", {0, 0, 5});
    GameObject* b = Box("B", {0, 0, 5});
    auto shared = std::make_shared<Material>("Unlit");
    shared->SetName("Hull");
    a->GetComponent<Renderer>()->SetSharedMaterial(shared);
    b->GetComponent<Renderer>()->SetSharedMaterial(shared);
    // The first call copies the shared material and puts the copy in this renderer's place for it.
    // Later calls return that same copy, and sharedMaterial() now gives it too, while "B" keeps
    // the original.
    auto mine = a->GetComponent<Renderer>()->material();
    EXPECT_NE(mine, shared);
    EXPECT_EQ(a->GetComponent<Renderer>()->material(), mine);
    EXPECT_EQ(a->GetComponent<Renderer>()->sharedMaterial(), mine);
    EXPECT_EQ(mine->name(), "Hull (Instance)");
    mine->SetColor(Color::Red());
    mine->SetFloat("_Glow", 2.0f);
    EXPECT_EQ(shared->color(), Color::White());
    EXPECT_FALSE(shared->HasProperty("_Glow"));
    EXPECT_TRUE(mine->HasProperty("_Glow"));
    EXPECT_EQ(b->GetComponent<Renderer>()->sharedMaterial(), shared);
    // Asking for a colour that was never set gives clear instead of failing.
    EXPECT_EQ(shared->GetColor("_Missing"), Color::Clear());
}

TEST_F(RenderTest, SpritesAndLinesAreRecordedWithTheirBounds) {
    GameObject* go = GameObject::Create("Flag");
    go->transform()->SetPosition({0, 0, 10});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto s = std::make_shared<Sprite>();
    s->name = "flag";
    s->rect = Rect(0, 0, 200, 100);
    sprite->SetSprite(s);
    sprite->SetColor(Color::Blue());
    GameObject* lineGo = GameObject::Create("Line");
    auto* line = lineGo->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {-1, 0, 5});
    line->SetPosition(1, {1, 0, 5});
    // Index 5 is outside the two positions. Were it taken, the bounds checked at the end would
    // stretch out to 9.
    line->SetPosition(5, {9, 9, 9});  // refused
    engine.Step();
    const auto& calls = Rendering::NullBackend()->lastFrame();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(Rendering::NullBackend()->CountOf(DrawCall::Kind::Sprite), 1);
    for (const DrawCall& c : calls) {
        // The calls are picked out by kind, so the test does not depend on whether the sprite or
        // the line is drawn first.
        if (c.kind != DrawCall::Kind::Sprite) continue;
        EXPECT_EQ(c.text, "flag");
        EXPECT_EQ(c.color, Color::Blue());
        // The sprite's 200 by 100 pixels come to 2 by 1 world units, 100 pixels to the unit, with
        // no depth.
        EXPECT_TRUE(c.bounds.size() == Vector3(2.0f, 1.0f, 0.0f));
    }
    // The points span 2 units in x and none in y or z; half the line's width is added on every
    // side, so 2 + 0.5 + 0.5 = 3 in x and 1 in the others.
    EXPECT_TRUE(line->bounds().size() == Vector3(3.0f, 1.0f, 1.0f));
}

TEST_F(RenderTest, CaptureGivesAPictureOfTheRightSize) {
    auto target = std::make_shared<RenderTexture>(64, 32);
    cam->SetTargetTexture(target);
    cam->SetBackgroundColor(Color::Red());
    // Draws at once, without a step of the engine, so the texture can be read on the next line.
    cam->Render();
    EXPECT_EQ(target->contents().width, 64);
    EXPECT_EQ(target->contents().height, 32);
    // ReadPixels takes its pixels from the active render texture, so this has to come before it.
    RenderTexture::SetActive(target);
    Texture2D frozen("Frozen", 64, 32);
    Rendering::ReadPixels(frozen, Rect(0, 0, 64, 32), 0, 0);
    ASSERT_EQ(frozen.pixels.size(), 64u * 32u);
    // The last pixel of the 64 by 32 picture: the copy reached the far corner.
    EXPECT_EQ(frozen.GetPixel(63, 31), Color32(Color::Red()));
    // Reading beyond the source gives clear pixels, never a crash.
    Rendering::ReadPixels(frozen, Rect(60, 30, 10, 10), 0, 0);
    // The 10 by 10 area starts at (60, 30), so only 4 by 2 of its pixels lie in the source. Pixel
    // (5, 5) would come from (65, 35), outside it, and the red copied earlier is overwritten with
    // clear.
    EXPECT_EQ(frozen.GetPixel(5, 5), Color32());
}

// Records the hooks of its camera and keeps a copy of each picture it is handed.
class HookJournal : public Behaviour, public ImageEffect {
public:
    std::vector<std::string> journal;
    // Starts at one pixel; the blit gives it the size of its source, which is how the tests learn
    // the size of the picture handed over.
    RenderTexture copy{1, 1};
    // Not owned, only compared. Null stands for the screen but is also the starting value, so the
    // "image" entry in the journal is what shows that a call was made.
    RenderTexture* lastDestination = nullptr;
    void OnPreRender() override { journal.push_back("pre"); }
    void OnPostRender() override { journal.push_back("post"); }
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        journal.push_back("image");
        // Copies the pixels during the hook, so the test can look at them after the frame is over.
        Graphics::Blit(source, copy);
        lastDestination = destination;
    }
};

TEST_F(RenderTest, PostProcessHooksGetTheFinishedPictureAfterThePostRenderHooks) {
    cam->SetBackgroundColor(Color::Green());
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    // Bits 1 and 2. The recorded pass must carry the mask through unchanged, even with nothing in
    // the scene to draw.
    cam->SetCullingMask(0x6);
    auto* hooks = cam->gameObject()->AddComponent<HookJournal>();
    engine.Step();
    EXPECT_EQ(hooks->journal, (std::vector<std::string>{"pre", "post", "image"}));
    EXPECT_EQ(hooks->copy.contents().width, cam->pixelWidth());
    EXPECT_EQ(hooks->copy.contents().GetPixel(0, 0), Color32(Color::Green()));
    EXPECT_EQ(hooks->lastDestination, nullptr) << "the screen";
    const CameraPass& pass = Rendering::NullBackend()->lastPasses().at(0);
    EXPECT_EQ(pass.clearFlags, static_cast<int>(CameraClearFlags::SolidColor));
    EXPECT_EQ(pass.cullingMask, 0x6);

    hooks->SetEnabled(false);
    // Empties the earlier entries, so whatever is found after the next step was added while the
    // component was off.
    hooks->journal.clear();
    engine.Step();
    EXPECT_TRUE(hooks->journal.empty()) << "a disabled effect gets nothing";

    hooks->SetEnabled(true);
    auto target = std::make_shared<RenderTexture>(16, 8);
    cam->SetTargetTexture(target);
    cam->Render();
    // With a target texture set, the effect's destination is that very object and no longer null.
    EXPECT_EQ(hooks->lastDestination, target.get());
    EXPECT_EQ(hooks->copy.contents().width, 16);

    EXPECT_TRUE(target->IsCreated());
    // Taken before the release and held on to: the next render must fill this same texture again,
    // 16 * 8 = 128 pixels, so that whoever holds it keeps seeing the picture.
    const auto shared = target->texture();
    target->Release();
    EXPECT_FALSE(target->IsCreated());
    cam->Render();
    EXPECT_EQ(target->texture(), shared) << "one texture for the render texture's life";
    EXPECT_TRUE(shared->pixels.size() == 16u * 8u);
}

// Adds nothing to the fixture; it gives the particle tests a suite name of their own with the same
// camera and message registration.
class ParticleTest : public RenderTest {};

TEST_F(ParticleTest, EmitsAtItsRateAndStopsWithACallbackWhenTheLastParticleDies) {
    GameObject* go = GameObject::Create("Smoke");
    auto* watcher = go->AddComponent<Watcher>();
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main().playOnAwake = false;
    ps->main().loop = false;
    ps->main().duration = 1.0f;
    ps->main().startLifetime = 0.5f;
    ps->main().stopAction = ParticleSystemStopAction::Callback;
    ps->emission().rateOverTime = 30.0f;
    // Five particles at time zero, on top of the steady rate.
    ps->emission().bursts.push_back({0.0f, 5});
    ps->Play();
    engine.StepSeconds(0.4f);
    EXPECT_TRUE(ps->isPlaying());
    // 30 a second for 0.4 seconds makes 12, plus the burst of 5. None has reached its lifetime of
    // 0.5 yet; the margin of 2 allows for how emission falls on whole frames.
    EXPECT_NEAR(ps->particleCount(), 5 + 12, 2);
    // Now at 1.1 seconds, past the duration of 1. Particles born after 0.6 are still alive, so the
    // system no longer emits but has not stopped, and the callback must wait.
    engine.StepSeconds(0.7f);  // emission over, particles still alive
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(watcher->seen.empty());
    // At 1.7 seconds even a particle born at the very end, at 1.0, has outlived its 0.5.
    engine.StepSeconds(0.6f);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
    // Further frames after the stop must not send the message again.
    engine.Step(5);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"stopped"}));
}

TEST_F(ParticleTest, StopPauseSimulateAndChildren) {
    GameObject* parent = GameObject::Create("Fx");
    GameObject* child = GameObject::Create("Sparks", parent->transform());
    auto* a = parent->AddComponent<ParticleSystem>();
    auto* b = child->AddComponent<ParticleSystem>();
    EXPECT_TRUE(a->isPlaying());  // play on awake
    engine.StepSeconds(1.0f);
    // Nothing was configured, so this is the default rate of 10 a second, and it shows that the
    // child system started by itself too.
    EXPECT_NEAR(b->particleCount(), 10, 1);
    // Pausing the parent reaches the child system as well: all the checks that follow look at the
    // child.
    a->Pause();
    const int held = b->particleCount();
    engine.StepSeconds(1.0f);
    EXPECT_TRUE(b->isPaused());
    EXPECT_EQ(b->particleCount(), held);
    a->Play();
    // The first argument takes the children along and the second removes living particles at once
    // instead of letting them run out.
    a->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(a->IsAlive());
    EXPECT_EQ(b->particleCount(), 0);
    // Without the children this time, so the child stays empty for the rest of the test.
    a->Play(false);
    a->Stop(false);  // particles live on after stopping
    // Runs two seconds on the spot, without engine frames, and leaves the system paused. It emits
    // again although it was just stopped: 2 seconds at 10 a second is 20 particles.
    a->Simulate(2.0f, false);
    EXPECT_TRUE(a->isPaused());
    EXPECT_NEAR(a->particleCount(), 20, 1);
    EXPECT_TRUE(a->IsAlive(false));
    EXPECT_FALSE(b->IsAlive(false));
}

}  // namespace

namespace {

TEST_F(ParticleTest, ParticlesLeaveAlongTheSystemsUpAndAreDrawnWhereTheCameraSeesThem) {
    cam->transform()->SetPosition({0, 0, -30});
    GameObject* go = GameObject::Create("Splash");
    go->transform()->SetPosition({0, 0, 0});
    // A turn of -90 degrees about z carries (0, 1, 0) to (1, 0, 0), so movement along the system's
    // own up shows as positive x.
    go->transform()->SetRotation(Quaternion::Euler(0, 0, -90));  // up is now +x
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main().loop = false;
    ps->main().duration = 1.0f;
    ps->main().startLifetime = 2.0f;
    ps->main().startSpeed = 4.0f;
    ps->main().startSize = 0.5f;
    ps->emission().rateOverTime = 0.0f;
    // With no steady rate, this one burst makes the count exactly 40, and all the particles are
    // the same age.
    ps->emission().bursts = {{0.0f, 40}};
    engine.StepSeconds(0.5f);

    std::vector<ParticleSystem::ParticleView> views;
    ps->GetParticles(views);
    ASSERT_EQ(static_cast<int>(views.size()), ps->particleCount());
    ASSERT_EQ(views.size(), 40u);
    float spreadY = 0.0f, spreadZ = 0.0f;
    for (const auto& v : views) {
        EXPECT_GT(v.position.x, 0.0f) << "every particle leaves along the system's up";
        // Speed 4 slowing at rate 2 can never carry a particle further than 4 / 2 = 2 units.
        EXPECT_LE(v.position.Magnitude(), 0.5f * 4.0f + 1e-3f) << "and comes to rest close by";
        // Age is a fraction of the lifetime, not seconds: 0.5 of 2 seconds is 0.25.
        EXPECT_NEAR(v.age, 0.25f, 0.05f);
        // Slowing as it goes: after t seconds it has run 0.5 * speed * (1 - e^(-2t)).
        const float seconds = v.age * 2.0f;
        // At half a second this is 2 * (1 - e^-1), about 1.26. The time comes from the particle's
        // own age, so frame rounding does not matter and the margin can be tight.
        EXPECT_NEAR(v.position.Magnitude(), 2.0f * (1.0f - std::exp(-2.0f * seconds)), 1e-4f);
        spreadY = std::max(spreadY, std::abs(v.position.y));
        spreadZ = std::max(spreadZ, std::abs(v.position.z));
    }
    // Particles all sent exactly along the up axis would leave both spreads at zero.
    EXPECT_GT(spreadY, 0.2f) << "each in its own direction";
    EXPECT_GT(spreadZ, 0.2f);

    int drawn = 0;
    for (const DrawCall& c : Rendering::NullBackend()->lastFrame()) {
        if (c.kind != DrawCall::Kind::Particles) continue;
        ++drawn;
        EXPECT_EQ(c.name, "Splash");
        EXPECT_EQ(c.points.size(), 40u);
        EXPECT_FLOAT_EQ(c.startWidth, 0.5f);
    }
    // The whole system goes out as one call holding 40 points, not as a call per particle.
    EXPECT_EQ(drawn, 1);

    // Only the position changes. The camera still faces +z, so from z = 30 the particles at the
    // origin are behind it.
    cam->transform()->SetPosition({0, 0, 30});  // now it looks away from them
    engine.Step();
    for (const DrawCall& c : Rendering::NullBackend()->lastFrame())
        EXPECT_NE(c.kind, DrawCall::Kind::Particles) << "drawn where no camera sees them";
}

}  // namespace
}  // namespace render_test
