#include "engine/render/Rendering.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Cloth.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PointBounds.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

constexpr const char* kSystemId = "engine.render";
constexpr const char* kParticlesId = "engine.particles";
constexpr const char* kClothId = "engine.cloth";

struct RenderingState {
    std::unique_ptr<RenderBackend> backend = std::make_unique<NullRenderBackend>();
    Texture2D screen;  // the last screen picture (ReadPixels without a render texture)
    bool hookAdded = false;
    std::function<void(RenderBackend&)> overlay;
    // Buffers of the drawing pass, kept between frames.
    std::vector<ParticleSystem::ParticleView> particleViews;
    DrawCall particleCall;
    std::vector<Renderer*> renderers;
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Renderer>> changed;
    std::vector<Behaviour*> behaviours;
};

RenderingState& RenderingS() {
    static RenderingState state;
    return state;
}

// One of the state's kept buffers, taken for one use and handed back after (its room kept for
// the next frame); a pass begun while another runs (a hook drawing a camera) finds the buffer
// gone and works in a fresh one.
template <class T>
class Taken {
public:
    explicit Taken(T& home) : home_(home), value_(std::move(home)) {}
    ~Taken() { home_ = std::move(value_); }
    Taken(const Taken&) = delete;
    Taken& operator=(const Taken&) = delete;
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T& home_;
    T value_;
};

// The enabled cameras by depth (a stable sort: the order of enabling between equals).
void CamerasByDepth(std::vector<Ref<Camera>>& cams) {
    cams.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    std::stable_sort(cams.begin(), cams.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        return a->depth() < b->depth();
    });
}

// The pre- or post-render hooks of the behaviours on the camera's object, then the event.
void RenderHooks(Camera& cam, bool pre) {
    const Ref<Camera> alive(&cam);
    Taken behaviours(RenderingS().behaviours);
    cam.gameObject()->GetComponents(*behaviours);
    for (Behaviour* b : *behaviours) {
        if (!IsAlive(b) || !b->isActiveAndEnabled()) continue;
        try {
            pre ? b->OnPreRender() : b->OnPostRender();
        } catch (const std::exception& e) {
            Log::Error(
                std::string(pre ? "Exception in OnPreRender: " : "Exception in OnPostRender: ") +
                e.what());
        }
    }
    if (alive) (pre ? Camera::onPreRender() : Camera::onPostRender()).Invoke(&cam);
}

// The post-process hooks of the camera's object, each handed the picture just drawn.
void ImageEffects(Camera& cam, RenderBackend& backend) {
    const Ref<Camera> alive(&cam);
    std::vector<Ref<Behaviour>> effects;
    {
        Taken behaviours(RenderingS().behaviours);
        cam.gameObject()->GetComponents(*behaviours);
        for (Behaviour* b : *behaviours) {
            if (dynamic_cast<ImageEffect*>(b)) effects.emplace_back(b);
        }
    }
    if (effects.empty()) return;
    for (const Ref<Behaviour>& b : effects) {
        if (!alive) return;
        if (!b || !b->isActiveAndEnabled()) continue;
        const auto source = RenderTexture::GetTemporary(cam.pixelWidth(), cam.pixelHeight());
        source->SetContents(backend.Capture(cam.GetInstanceID(), cam.pixelWidth(),
                                            cam.pixelHeight(), cam.backgroundColor()));
        try {
            dynamic_cast<ImageEffect*>(b.Get())->OnRenderImage(*source, cam.targetTexture().get());
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in OnRenderImage: ") + e.what());
        }
    }
}

CameraPass PassOf(const Camera& cam) {
    CameraPass p;
    p.camera = cam.GetInstanceID();
    p.name = cam.gameObject()->name();
    p.background = cam.backgroundColor();
    p.clearFlags = static_cast<int>(cam.clearFlags());
    p.cullingMask = cam.cullingMask();
    p.fog = RenderSettings::fog();
    p.fogColor = RenderSettings::fogColor();
    p.fogMode = static_cast<int>(RenderSettings::fogMode());
    p.fogDensity = RenderSettings::fogDensity();
    p.fogStart = RenderSettings::fogStartDistance();
    p.fogEnd = RenderSettings::fogEndDistance();
    p.skyColor = RenderSettings::ambientSkyColor();
    if (const auto& sky = RenderSettings::skybox()) p.skyMaterial = sky->shader();
    p.viewProjection = cam.projectionMatrix() * cam.worldToCameraMatrix();
    p.right = cam.transform()->right();
    p.up = cam.transform()->up();
    p.pixelRect = Rect(0.0f, 0.0f, static_cast<float>(cam.pixelWidth()),
                       static_cast<float>(cam.pixelHeight()));
    p.ambient = RenderSettings::ambientSkyColor();
    // The scene's first directional light; without one, a sun from above and behind.
    p.lightColor = Color(0.8f, 0.8f, 0.8f, 1.0f);
    for (const Light* light : Light::Enabled()) {
        if (light->type() != LightType::Directional) continue;
        p.lightDirection = light->transform()->forward();
        p.lightColor = light->color() * light->intensity();
        break;
    }
    return p;
}

// The live particles of every enabled system the camera sees, one call per system, in the
// palette colour of the system's object (or of "Particles").
void DrawParticles(const Camera& cam, const Camera::View& view, RenderBackend& backend) {
    Taken views(RenderingS().particleViews);
    Taken call(RenderingS().particleCall);
    for (const ParticleSystem* ps : ParticleSystem::All()) {
        const int layer = ps->gameObject()->layer();
        // A layer the camera leaves out needs no particle places: it is not seen anywhere.
        if (ps->particleCount() == 0 || !cam.DrawsLayer(layer)) continue;
        ps->GetParticles(*views);
        if (views->empty()) continue;
        const float size = std::max(ps->main().startSize, 0.05f);
        Bounds bounds =
            BoundsAround(*views, [](const ParticleSystem::ParticleView& v) { return v.position; });
        bounds.Expand(size);
        if (!cam.Sees(view, bounds, layer)) continue;
        call->Clear();
        call->kind = DrawCall::Kind::Particles;
        call->name = ps->gameObject()->name();
        call->camera = cam.GetInstanceID();
        call->bounds = bounds;
        for (const auto& v : *views) {
            call->points.push_back(v.position);
            call->ages.push_back(v.age);
        }
        call->startWidth = call->endWidth = size;
        // The tag of the nearest tagged object up to the root, as for renderers.
        call->color = Palette::Resolve(
            call->name, "Particles", Renderer::OwnerTagOf(ps->transform()), ps->main().startColor);
        backend.DrawParticles(*call);
    }
}

void DrawFor(const Camera& cam, RenderBackend& backend, bool markSeen) {
    backend.BeginCamera(PassOf(cam));
    // Nothing moves the camera while it draws: its view is worked out once.
    const Camera::View view = cam.CurrentView();
    for (Renderer* r : Renderer::All()) {
        const int layer = r->gameObject()->layer();
        // A layer the camera leaves out needs no bounds: it is not seen wherever it stands.
        if (!cam.DrawsLayer(layer)) continue;
        const Bounds b = r->bounds();
        if (!cam.Sees(view, b, layer)) continue;
        if (markSeen) r->seenThisFrame = true;
        r->DrawSeen(backend, cam, b);
    }
    DrawParticles(cam, view, backend);
}

}  // namespace

RenderBackend& Rendering::Backend() {
    return *RenderingS().backend;
}

void Rendering::SetBackend(std::unique_ptr<RenderBackend> backend) {
    RenderingS().backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

NullRenderBackend* Rendering::NullBackend() {
    return dynamic_cast<NullRenderBackend*>(RenderingS().backend.get());
}

void Rendering::SetOverlayPass(std::function<void(RenderBackend&)> pass) {
    RenderingS().overlay = std::move(pass);
}

void Rendering::Install() {
    RenderingState& s = RenderingS();
    if (!s.hookAdded) {
        s.hookAdded = true;
        Engine::AddResetHook(kSystemId, [] {
            SetBackend(nullptr);
            RenderingS().screen = Texture2D();
            RenderTexture::SetActive(nullptr);
            Screen::Reset();
            RenderSettings::Reset();
            QualitySettings::Reset();
            RenderCapabilities::Reset();
            Camera::onPreRender().Clear();
            Camera::onPostRender().Clear();
        });
    }
    if (PlayerLoop::HasSystem(kSystemId)) return;
    PlayerLoop::AddSystem(
        LoopPhase::Render, kParticlesId, [] { ParticleSystem::StepAll(); }, -10);
    PlayerLoop::AddSystem(
        LoopPhase::Render, kClothId, [] { Cloth::StepAll(); }, -5);
    PlayerLoop::AddSystem(
        LoopPhase::Render, kSystemId, [] { RenderFrame(); }, 0);
}

void Rendering::RenderFrame() {
    RenderBackend& backend = Backend();
    for (Renderer* r : Renderer::All()) r->seenThisFrame = false;
    {
        // Trails may destroy their object (deferred), so a copy is walked.
        Taken all(RenderingS().renderers);
        all->assign(Renderer::All().begin(), Renderer::All().end());
        for (Renderer* r : *all) r->PreRender();
    }
    backend.BeginFrame(Screen::width(), Screen::height());
    Taken cameras(RenderingS().cameras);
    CamerasByDepth(*cameras);
    for (const Ref<Camera>& cam : *cameras) {
        if (!cam || !cam->isActiveAndEnabled()) continue;  // a hook turned it off
        if (cam->targetTexture()) continue;                // drawn by Camera::Render
        RenderHooks(*cam, true);
        if (!cam) continue;
        DrawFor(*cam, backend, true);
        RenderHooks(*cam, false);
        if (cam) ImageEffects(*cam, backend);
    }
    if (RenderingS().overlay) RenderingS().overlay(backend);
    backend.EndFrame();

    // Visibility hooks last: they may enable, disable or destroy renderers.
    Taken changed(RenderingS().changed);
    changed->clear();
    for (Renderer* r : Renderer::All()) {
        if (r->seenThisFrame != r->isVisible()) changed->emplace_back(r);
    }
    for (const Ref<Renderer>& r : *changed) {
        if (r && r->enabled()) r->SetVisible(r->seenThisFrame);
    }
}

void Rendering::RenderCamera(Camera& camera) {
    RenderBackend& backend = Backend();
    RenderHooks(camera, true);
    DrawFor(camera, backend, false);
    RenderHooks(camera, false);
    ImageEffects(camera, backend);
    Texture2D picture = backend.Capture(camera.GetInstanceID(), camera.pixelWidth(),
                                        camera.pixelHeight(), camera.backgroundColor());
    if (camera.targetTexture()) {
        camera.targetTexture()->SetContents(std::move(picture));
    } else {
        RenderingS().screen = std::move(picture);
    }
}

void Rendering::ReadPixels(Texture2D& dest, const Rect& source, int destX, int destY) {
    const auto& active = RenderTexture::active();
    Texture2D fallback;
    if (!active && RenderingS().screen.pixels.empty()) {
        fallback = Backend().Capture(0, Screen::width(), Screen::height(), Color::Black());
    }
    const Texture2D& from =
        active ? active->contents() : (fallback.width > 0 ? fallback : RenderingS().screen);
    if (dest.width <= 0 || dest.height <= 0) return;
    const std::size_t size = static_cast<std::size_t>(dest.width) * dest.height;
    if (dest.pixels.size() != size) dest.pixels.assign(size, Color32());
    const int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int dx = destX + x, dy = destY + y;
            if (dx < 0 || dy < 0 || dx >= dest.width || dy >= dest.height) continue;
            dest.pixels[static_cast<std::size_t>(dy) * dest.width + dx] =
                from.GetPixel(sx + x, sy + y);
        }
    }
}

}  // namespace engine
