/*
 * Holds independent scene components that share no state with each other. Lightning runs a loop of
 * tween callbacks: a random wait leads to a flash, and the end of the flash's fade starts the next
 * wait. WorldEdge is driven by trigger events, LayerDistance and LightMapScript do their work once
 * at start, and WhaleMovement, LODGrouping and DrawMeshHelper act every frame. Optional references
 * are tested before use, so a component with parts left unset does less.
 */
#include "game/presentation/screen/EnvironmentEffects.h"

#include <algorithm>
#include <array>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr const char* kExposure = "_Exposure";

}  // namespace

// ---- Lightning ----

void Lightning::Awake() {
    if (LightningTemplate) {
        engine::GameObject* flash = engine::Object::Instantiate(LightningTemplate);
        _lightningObj = flash->GetComponentInChildren<engine::SpriteRenderer>(true);
        if (_lightningObj) _lightningObj->SetEnabled(false);
    }
    _audioSource = GetComponent<engine::AudioSource>();
    if (_audioSource) _audioSource->Stop();
    // Exposure is animated on a copy, so the scene's sky material keeps its values. The exposure
    // read here, before any flash, is the resting level that later flashes return to.
    if (const auto& sky = engine::RenderSettings::skybox()) {
        _skyBox = std::make_shared<engine::Material>(*sky);
        engine::RenderSettings::SetSkybox(_skyBox);
        if (_skyBox->HasProperty(kExposure)) _exposure = _skyBox->GetFloat(kExposure);
    }
}

void Lightning::OnEnable() {
    WaitForFlash();
}

void Lightning::WaitForFlash() {
    if (_lightningObj) _lightningObj->SetEnabled(false);
    // The callback holds a Ref and tests it, because the delayed call can come due after this
    // component is gone.
    engine::Ref<Lightning> self(this);
    _lightningTween = engine::tween::Tweens::DelayedCall(
        engine::Random::Range(RandomTimeMin, RandomTimeMax), [self] {
            if (self) self->DoFlash();
        });
}

void Lightning::DoFlash() {
    engine::Camera* cam = engine::Camera::main();
    // Without a camera the picture is not placed, but the fade below still runs, since its
    // completion is what schedules the next flash.
    if (cam && _lightningObj) {
        const engine::Quaternion turn = engine::Quaternion::Euler(
            0.0f, static_cast<float>(engine::Random::Range(-40, 40)), 0.0f);
        const engine::Vector3 forward =
            (cam->transform()->rotation() * turn) * engine::Vector3::Forward();
        // Stopping 150 units short of the far plane keeps the picture from being clipped: a far
        // plane of 1000 puts it 850 units along the view direction. Only x and z are used; the
        // height comes from YOffset.
        const engine::Vector3 point =
            cam->transform()->position() + forward * (cam->farClipPlane() - 150.0f);
        engine::Transform* flash = _lightningObj->transform();
        flash->SetPosition({point.x, YOffset, point.z});
        _lightningObj->SetEnabled(true);
        // The previous fade left the alpha at 0, so full colour has to be restored before the next
        // one.
        _lightningObj->SetColor(engine::Color::White());
        if (!Sprites.empty()) {
            _lightningObj->SetSprite(
                Sprites[engine::Random::Range(0, static_cast<int>(Sprites.size()))]);
        }
        engine::Vector3 scale = flash->localScale();
        // The sign changes on every second flash: a scale of 1 becomes -1, -1, 1, 1 and then
        // repeats.
        scale.x *= _lightningFlip ? 1.0f : -1.0f;
        flash->SetLocalScale(scale);
        _lightningFlip = !_lightningFlip;
    }
    engine::Ref<Lightning> self(this);
    if (_lightningObj) {
        _lightningTween = engine::tween::Fade(_lightningObj.Get(), 0.0f, 0.8f).OnComplete([self] {
            if (self) self->WaitForFlash();
        });
    } else {
        // With no picture there is no fade to wait for, so the next wait starts at once and the
        // sky flash and thunder carry on.
        WaitForFlash();
    }
    if (_skyBox) {
        _skyBox->SetFloat(kExposure, 2.0f);
        // An earlier exposure tween must stop first, or two tweens would write the same property.
        _exposureTween.Kill();
        _exposureTween = engine::tween::FloatTo(_skyBox, kExposure, _exposure, 0.3f)
                             .SetEase(engine::tween::Ease::InOutBounce);
    }
    if (_audioSource && !AudioClips.empty()) {
        _audioSource->PlayOneShot(
            AudioClips[engine::Random::Range(0, static_cast<int>(AudioClips.size()))], 2.0f);
    }
}

void Lightning::OnDisable() {
    // Tweens are killed before the values are reset; a live one could overwrite the resting
    // exposure or start another flash. OnEnable begins a new wait.
    _lightningTween.Kill();
    _exposureTween.Kill();
    if (_lightningObj) _lightningObj->SetEnabled(false);
    if (_skyBox) _skyBox->SetFloat(kExposure, _exposure);
}

void Lightning::OnDestroy() {
    _lightningTween.Kill();
    _exposureTween.Kill();
    // The scene's sky is cleared only while it is still this component's copy, so a sky set by
    // other code stays.
    if (_skyBox && engine::RenderSettings::skybox() == _skyBox) {
        engine::RenderSettings::SetSkybox(nullptr);
    }
    _skyBox.reset();
}

// ---- LayerDistance ----

void LayerDistance::Start() {
    auto* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    // Entries left at 0 mean the camera's far clipping distance applies to that layer.
    std::array<float, 32> distances{};
    for (const std::string* name : {&Layer, &Layer2}) {
        const int layer = engine::LayerMask::NameToLayer(*name);
        // A name that matches no layer falls outside the range and is skipped, which also keeps
        // the index within the array.
        if (layer >= 0 && layer < 32) distances[static_cast<size_t>(layer)] = Range;
    }
    cam->SetLayerCullDistances(distances);
}

// ---- WorldEdge ----

engine::BoxCollider* WorldEdge::Box() {
    if (!_boxCollider) _boxCollider = GetComponent<engine::BoxCollider>();
    return _boxCollider.Get();
}

void WorldEdge::Awake() {
    if (engine::BoxCollider* box = Box()) box->SetIsTrigger(true);
}

void WorldEdge::OnTriggerEnter(engine::Collider& other) {
    if (WorldEdgeObj) WorldEdgeObj->SetActive(true);
}

void WorldEdge::OnTriggerExit(engine::Collider& other) {
    if (WorldEdgeObj) WorldEdgeObj->SetActive(false);
}

void WorldEdge::OnTriggerStay(engine::Collider& other) {
    engine::BoxCollider* box = Box();
    if (!box || !WorldEdgeObj) return;
    const float c = box->size().z;
    const float l = PlaneLengte;
    // The ends are pulled in by half the marker's length. With a box size of 100 and PlaneLengte
    // of 20 they lie at local z 40 and -40, so the marker's own ends reach 50 and -50 at most.
    const engine::Vector3 a = transform()->TransformPoint({0.0f, 0.0f, c / 2.0f - l / 2.0f});
    const engine::Vector3 b = transform()->TransformPoint({0.0f, 0.0f, l / 2.0f - c / 2.0f});
    const engine::Vector3 ab = b - a;
    const float length = ab.SqrMagnitude();
    float t = 0.0f;
    // `length` is the squared length, as the projection needs. It is 0 when the marker is as long
    // as the box; t then stays 0 and the division is avoided. In the example above, a visitor at
    // local z 25 gives t = 15 / 80 = 0.1875, and one at 48 is clamped to t = 0.
    if (length > 0.0f) {
        t = std::clamp(engine::Vector3::Dot(other.transform()->position() - a, ab) / length, 0.0f,
                       1.0f);
    }
    WorldEdgeObj->transform()->SetPosition(a + ab * t);
}

void WorldEdge::RemapReferences(const engine::CloneMap& map) {
    WorldEdgeObj = map.Remap(WorldEdgeObj);
}

// ---- WhaleMovement ----

void WhaleMovement::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 2.5 units per
    // second over a 0.02 s frame is 0.05 units.
    transform()->SetPosition(transform()->position() +
                             transform()->forward() * (speed * engine::Time::deltaTime()));
}

// ---- LightMapScript ----

namespace Quorvale::LightMap {

void LightMapScript::ApplyLights() {
    std::vector<engine::LightmapData> maps = engine::LightmapSettings::lightmaps();
    for (const RendererInfo& info : Renderers) {
        int index = -1;
        for (size_t i = 0; i < maps.size(); ++i) {
            // Entries are matched by texture, not by the stored LightmapIndex. The search also
            // covers entries added earlier in this loop, so renderers sharing a map add it once.
            // In a scene with three maps, the first new one gets index 3.
            if (info.LightmapTexture && maps[i].lightmapColor == info.LightmapTexture) {
                index = static_cast<int>(i);
                break;
            }
        }
        if (index < 0 && info.LightmapTexture) {
            maps.push_back({info.LightmapTexture, info.LightmapDirTexture});
            index = static_cast<int>(maps.size()) - 1;
        }
        if (info.Renderer) {
            info.Renderer->lightmapIndex = index;
            info.Renderer->lightmapScaleOffset = info.LightmapOffsetScale;
        }
    }
    // `maps` is a local copy, so added entries reach the scene only through this call.
    engine::LightmapSettings::SetLightmaps(std::move(maps));
}

}  // namespace Quorvale::LightMap

// ---- LODGrouping ----

void LODGrouping::Start() {
    if (lodObject) lodGroup = lodObject->GetComponent<engine::LODGroup>();
    if (!lodGroup) return;
    std::vector<engine::LODGroup::LOD> lods;
    for (int k = 0; k < 3; ++k) {
        // The last pass reuses the list from the second, so all three levels hold the same
        // renderers, with transition heights of 1, 1/2 and 1/3.
        if (k < 2) {
            Islands.clear();
            for (engine::Transform* child : transform()->children()) {
                Islands.emplace_back(child->gameObject());
            }
        }
        engine::LODGroup::LOD lod;
        lod.screenRelativeTransitionHeight = 1.0f / static_cast<float>(k + 1);
        for (const auto& island : Islands) {
            if (!island) continue;
            if (auto* renderer = island->GetComponent<engine::Renderer>()) {
                engine::Log::Info(renderer->name());
                lod.renderers.emplace_back(renderer);
            }
        }
        lods.push_back(std::move(lod));
    }
    lodGroup->SetLODs(std::move(lods));
    lodGroup->RecalculateBounds();
}

void LODGrouping::Update() {
    if (!lodGroup) return;
    timer += engine::Time::deltaTime();
    // The larger limit is tested first, because a timer above 6 is also above 3. Resetting the
    // timer does not change the forced level.
    if (timer > 6.0f) {
        engine::Log::Info("UpDated the lods");
        lodGroup->ForceLOD(2);
        timer = 0.0f;
    } else if (timer > 3.0f) {
        lodGroup->ForceLOD(1);
    }
}

// ---- DrawMeshHelper ----

void DrawMeshHelper::Awake() {
    count = static_cast<int>(Locations.size());
    scale = {1.0f, 1.0f, 1.0f};
}

void DrawMeshHelper::Update() {
    if (!Source || !SourcePosition) return;
    // The offset of Source from its reference point moves every copy alike. With Source at x = 5
    // and the reference at x = 2, a location at x = 10 is drawn at x = 13. The rotation turns each
    // copy in place and does not swing the locations around Source.
    const engine::Vector3 shift = Source->position() - SourcePosition->position();
    for (const auto& location : Locations) {
        if (!location) continue;
        engine::Graphics::DrawMesh(Original, location->position() + shift, Source->rotation(),
                                   scale, Material, 0);
    }
}
