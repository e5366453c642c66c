/*
 * Manages a hull's looks and what hangs on it: dissolve effects, sails, flags, skins, companion
 * spawn points, status glow and speed boost. InitShipMaterials and InitSailsMaterials have to run
 * first, because the dissolve and sail methods work on the private material copies made there and
 * return early without them. Hull tweens are stored by material index, with one extra slot at the
 * end for the water masks. After NetworkAwake, a ship that is not the master also casts rays to
 * the camera each frame and reports changes.
 */
#include "game/ships/core/ShipInfo.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/foundation/content/TextureAsset.h"
#include "game/ships/core/Flag.h"
#include "game/ships/core/ISpeedBoostEffect.h"
#include "game/ships/core/Ship.h"
#include "game/ships/core/ShipObject.h"

decltype(ShipInfo::SailColorNormal) ShipInfo::SailColorNormal{0.3f, 0.2f, 0.2f};
// The reset entry repeats the initial colour, so a change to one needs the same change in the
// other; the spawn colour below follows the same pattern.
SALTREIGN_RESET_STATIC(ShipInfo::SailColorNormal,
                       ShipInfo::SailColorNormal = decltype(ShipInfo::SailColorNormal){0.3f, 0.2f,
                                                                                       0.2f});
decltype(ShipInfo::SailColorSpawn) ShipInfo::SailColorSpawn{3.0f, 5.0f, 9.0f};
SALTREIGN_RESET_STATIC(ShipInfo::SailColorSpawn,
                       ShipInfo::SailColorSpawn = decltype(ShipInfo::SailColorSpawn){3.0f, 5.0f,
                                                                                     9.0f});

namespace {

constexpr const char* kDissolve = "_Dissolve";
constexpr const char* kDissolveColor = "_DissolveColor";
constexpr const char* kDecal = "_Decal";

// The edge colour as the dissolve shaders read it: a 4-vector with w 0.
engine::Color EdgeColor(const engine::Vector3& c) {
    return {c.x, c.y, c.z, 0.0f};
}

// A null asset gives a null texture, so callers can pass a catalogue field without testing it
// first.
std::shared_ptr<engine::Texture2D> TextureOf(const std::shared_ptr<TextureAsset>& asset) {
    return asset ? asset->Texture() : nullptr;
}

std::shared_ptr<engine::Texture2D> TextureOf(const std::shared_ptr<SpriteAsset>& sprite) {
    return sprite ? TextureOf(sprite->texture) : nullptr;
}

template <class T>
void RemapAll(std::vector<engine::Ref<T>>& refs, const engine::CloneMap& map) {
    for (auto& r : refs) r = map.Remap(r);
}

}  // namespace

// ---- lifecycle ----

void ShipInfo::Awake() {
    // The member has the same name as the class, so the class needs the leading colons.
    ShipObject = GetComponent<::ShipObject>();
    if (ShipRenderer) {
        const engine::Vector3 e = ShipRenderer->bounds().extents;
        // The largest of the three extents counts: 5, 4 and 30 give a size of 30.
        ShipSize = std::max({e.x, e.y, e.z});
    }
}

void ShipInfo::Start() {
    engine::Transform* root = transform()->root();
    // Awake has measured the size by now. The Ship on the root stores and announces it, and
    // ShipDeath later reads it from there for the sinking depth.
    if (Ship* ship = root->GetComponent<Ship>()) ship->SetShipSize(ShipSize);
}

void ShipInfo::Update() {
    // The master does no visibility test, as NetworkAwake creates the sight blocks only for the
    // others.
    if (networkAwake && !isMaster) RaycastToCamera();
}

// Points the clone's references at its own counterparts; without this it would go on driving the
// renderers, flags and colliders of the ship it was copied from.
void ShipInfo::RemapReferences(const engine::CloneMap& map) {
    ShipRenderer = map.Remap(ShipRenderer);
    RemapAll(ShipPros, map);
    RemapAll(WaterMasks, map);
    RemapAll(RamColliders, map);
    RemapAll(MeshSails, map);
    RemapAll(SailAnim, map);
    RemapAll(Flags, map);
    MuzzleFlash = map.Remap(MuzzleFlash);
    ShipFX = map.Remap(ShipFX);
    RemapAll(CompanionSpawnPoints, map);
    // What is made at run time (copies, instances, tweens) is not carried over.
    SpeedBoostObject.Reset();
    ShipObject.Reset();
    // GetFlags refills this list from the remapped Flags when it is next called.
    flags.clear();
    _dissolveShipTweens.clear();
    _dissolveSailsTweens = {};
    _defaultSailsMaterial.reset();
    // With no materials listed, the clone's dissolve calls do nothing until its own
    // InitShipMaterials has run.
    _shipMaterials.clear();
    _beserk.Reset();
    _beserkMat.reset();
    cubes.clear();
}

// ---- set-up ----

void ShipInfo::InitShipMaterials() {
    // One copy per distinct shared material, the same table for the hull and its props.
    std::map<const engine::Material*, std::shared_ptr<engine::Material>> copies;
    // Gives a renderer private copies, so a dissolve on this ship does not change other ships that
    // use the same shared materials. If the hull uses A and B and a prop uses A, two copies are
    // made and the prop gets the hull's copy of A.
    auto copyFor = [&](engine::Renderer& renderer) {
        const auto& shared = renderer.sharedMaterials();
        std::vector<std::shared_ptr<engine::Material>> list(shared.size());
        for (std::size_t i = 0; i < shared.size(); ++i) {
            // An empty slot stays empty in the new list, so the other materials keep their slot
            // numbers.
            if (!shared[i]) continue;
            auto it = copies.find(shared[i].get());
            if (it == copies.end()) {
                auto copy = std::make_shared<engine::Material>(*shared[i]);
                it = copies.emplace(shared[i].get(), copy).first;
                _shipMaterials.push_back(copy);
                // Adds one tween slot per copy, which is what lets PlaySpawnEffect use the same
                // index for both lists.
                _dissolveShipTweens.emplace_back();
            }
            list[i] = it->second;
        }
        renderer.SetSharedMaterials(std::move(list));
    };
    if (ShipRenderer) copyFor(*ShipRenderer);
    for (const auto& prop : ShipPros) {
        if (prop) copyFor(*prop);
    }
    // Has to come after all the copies, because PlaySpawnEffect finds this slot with back().
    _dissolveShipTweens.emplace_back();  // the delayed water-mask call
}

void ShipInfo::InitSailsMaterials() {
    if (MeshSails.empty()) return;
    const engine::SkinnedMeshRenderer* first = MeshSails.front().Get();
    if (!first || !first->sharedMaterial()) return;
    // One copy of the first sail's material serves all sails, so a single write changes them
    // together. If the first sail or its material is missing, no copy is made and the later sail
    // calls do nothing.
    _defaultSailsMaterial = std::make_shared<engine::Material>(*first->sharedMaterial());
    for (const auto& sail : MeshSails) {
        if (sail) sail->SetSharedMaterial(_defaultSailsMaterial);
    }
}

// Jumps straight to the assembled (true) or dissolved (false) look, without a tween.
void ShipInfo::SetDissolveActive(bool value) {
    if (_dissolveShipTweens.empty() || _shipMaterials.empty()) return;
    // A tween still running would overwrite the values set below, and a pending mask call could
    // switch the water masks back.
    for (auto& tween : _dissolveShipTweens) tween.Kill();
    const float x = value ? 1.0f : 0.0f;
    if (ShipRenderer) {
        for (const auto& m : _shipMaterials) m->SetFloat(kDissolve, x);
    }
    ShowWaterMasks(value);
    if (value) {
        OnAssemble.Invoke();
    } else {
        OnDissolve.Invoke();
    }
    // Hull and sail materials run in opposite directions: an assembled hull has _Dissolve 1, while
    // fully shown sails have 0. SetSailsDissolve takes intactness and does the inversion itself.
    SetSailsDissolve(x);
}

void ShipInfo::ShowWaterMasks(bool value) {
    for (const auto& mask : WaterMasks) {
        if (mask) mask->SetActive(value);
    }
}

// ---- looks ----

void ShipInfo::PlaySpawnEffect(bool value, float duration) {
    // Without initialised materials the whole effect is skipped, including the flags and the
    // events.
    if (_dissolveShipTweens.empty() || _shipMaterials.empty()) return;
    for (auto& tween : _dissolveShipTweens) tween.Kill();
    const float end = value ? 1.0f : 0.0f;
    for (std::size_t i = 0; i < _shipMaterials.size(); ++i) {
        _dissolveShipTweens[i] =
            engine::tween::FloatTo(_shipMaterials[i], kDissolve, end, duration);
    }
    SetDissolveSailsTween(end, duration, SailColorSpawn);
    // The parts change at different times. With a duration of 4, the flags switch and the event
    // fires at 0, the water masks switch at 2, hull and sails finish at 4, and the sail edge
    // colour settles at 7.
    DisableFlag(value);
    if (!WaterMasks.empty()) {
        // The ship may be gone when the delayed call runs, so the callback tests this reference
        // instead of using a bare this.
        engine::Ref<ShipInfo> self(this);
        _dissolveShipTweens.back() =
            engine::tween::Tweens::DelayedCall(duration * 0.5f, [self, value] {
                if (self) self->ShowWaterMasks(value);
            });
    }
    if (value) {
        OnAssemble.Invoke();
    } else {
        OnDissolve.Invoke();
    }
}

void ShipInfo::SetDissolveSailsTween(float envalue, float duration) {
    SetDissolveSailsTween(envalue, duration, SailColorNormal);
}

// Turns real intactness into the intactness to display, using the hull's damage curve. The curve
// result is clamped to 0..1; without ship data the input comes back unchanged.
float ShipInfo::ShownSails(float intactness) const {
    const ::ShipObject* obj = ShipObject.Get();
    if (!obj || !obj->ShipData) return intactness;
    return engine::Mathf::Clamp(obj->ShipData->SailsDamageCurve.Evaluate(intactness), 0.0f, 1.0f);
}

// Here envalue is the intactness to end at, so 1 leaves the sails whole and 0 dissolves them. The
// tween itself runs on the dissolve value, 1 - envalue.
void ShipInfo::SetDissolveSailsTween(float envalue, float duration, engine::Vector3 color) {
    if (!_defaultSailsMaterial) return;
    // Both old tweens must stop first, or they would keep writing the same two shader values as
    // the new ones.
    for (auto& tween : _dissolveSailsTweens) tween.Kill();
    std::shared_ptr<engine::Material> mat = _defaultSailsMaterial;
    mat->SetColor(kDissolveColor, EdgeColor(color));
    const float from = mat->GetFloat(kDissolve);
    // The callback holds the material weakly, so it does not keep the material alive by itself and
    // stops writing once it is gone.
    std::weak_ptr<engine::Material> weak = mat;
    engine::Ref<ShipInfo> self(this);
    _dissolveSailsTweens[0] =
        engine::tween::Tweens::Float(from, 1.0f - envalue, duration, [weak, self](float v) {
            auto m = weak.lock();
            if (!m) return;
            // The hull's curve maps intactness to the intactness shown.
            const float shown = self ? 1.0f - self->ShownSails(1.0f - v) : v;
            m->SetFloat(kDissolve, shown);
        }).SetEase(engine::tween::Ease::Linear);
    // The edge colour starts at the given colour and fades back to the normal one, taking 3 longer
    // than the dissolve.
    _dissolveSailsTweens[1] =
        engine::tween::ColorTo(mat, kDissolveColor, EdgeColor(SailColorNormal), duration + 3.0f);
}

void ShipInfo::SetSailsDissolve(float value) {
    if (!_defaultSailsMaterial) return;
    // If the curve maps the given intactness to 0.6, the shader gets 0.4.
    const float shown = ShownSails(value);
    _defaultSailsMaterial->SetColor(kDissolveColor, EdgeColor(SailColorNormal));
    _defaultSailsMaterial->SetFloat(kDissolve, 1.0f - shown);
}

// ---- customisation ----

void ShipInfo::SetSails(Factions faction) {
    if (faction == Factions::None || !_defaultSailsMaterial) return;
    Database* db = Database::Instance();
    Database::FactionSail* sail = db ? db->GetFactionSail(faction) : nullptr;
    if (!sail) return;
    // DisableFactionSail holds back only the main texture; the faction's decal is still applied
    // below.
    if (!DisableFactionSail) _defaultSailsMaterial->SetMainTexture(TextureOf(sail->Texture));
    // A faction without a decal leaves the current one in place.
    if (sail->Decal) _defaultSailsMaterial->SetTexture(kDecal, TextureOf(sail->Decal));
}

void ShipInfo::SetSailsDecal(int id) {
    if (!_defaultSailsMaterial) return;
    Database* db = Database::Instance();
    std::shared_ptr<Database::Flag> sail = db ? db->GetSail(id) : nullptr;
    // An id that is not in the catalogue keeps the current decal.
    if (sail) _defaultSailsMaterial->SetTexture(kDecal, TextureOf(sail->Texture));
}

void ShipInfo::SetSailsDecal(const std::string& id) {
    if (!_defaultSailsMaterial) return;
    Database* db = Database::Instance();
    std::shared_ptr<Database::Flag> sail = db ? db->GetSail(id) : nullptr;
    if (sail) _defaultSailsMaterial->SetTexture(kDecal, TextureOf(sail->Texture));
}

void ShipInfo::SetSkin(const std::string& id) {
    if (!ShipRenderer || id.empty() || id == "Default") return;
    Database* db = Database::Instance();
    Database::Skin* skin = db ? db->GetSkin(id) : nullptr;
    if (!skin) return;
    // A skin whose material yields null leaves the hull as it was, just like an unknown or default
    // id.
    if (std::shared_ptr<engine::Material> m = skin->Material.Value()) ShipRenderer->SetMaterial(m);
}

const std::vector<engine::Ref<Flag>>& ShipInfo::GetFlags() {
    // Built on first use and then kept, so later changes to Flags do not show up here. An object
    // without a Flag component still adds an empty reference, which keeps the indexes in step with
    // Flags and means users must test each entry.
    if (flags.empty() && !Flags.empty()) {
        for (const auto& object : Flags) {
            flags.emplace_back(object ? object->GetComponent<Flag>() : nullptr);
        }
    }
    return flags;
}

void ShipInfo::SetFlags(const std::string& ID) {
    for (const auto& flag : GetFlags()) {
        if (flag) flag->SetFlag(ID);
    }
}

// Despite its name, true shows the flag objects and false hides them.
void ShipInfo::DisableFlag(bool state) {
    for (const auto& object : Flags) {
        if (object) object->SetActive(state);
    }
}

void ShipInfo::ResetFlags() {
    if (gameObject()->activeInHierarchy()) StartCoroutine(ResetFlagsRoutine());
}

engine::Routine ShipInfo::ResetFlagsRoutine() {
    // The list lives in the coroutine, so after the wait exactly the objects hidden here are shown
    // again, even if Flags has changed. They all end up active, whatever their state was before.
    std::vector<engine::Ref<engine::GameObject>> hidden;
    for (const auto& object : Flags) {
        if (!object) continue;
        object->SetActive(false);
        hidden.push_back(object);
    }
    for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame();
    for (const auto& object : hidden) {
        // An object may have been destroyed during the three-frame wait, so it is tested again.
        if (object) object->SetActive(true);
    }
}

// ---- companions ----

engine::Vector3 ShipInfo::GetCompanionSpawnPosition(int index) const {
    // A negative index, one past the end or an empty entry falls through to the random place
    // below.
    if (index >= 0 && index < static_cast<int>(CompanionSpawnPoints.size()) &&
        CompanionSpawnPoints[index]) {
        return CompanionSpawnPoints[index]->position();
    }
    const engine::Vector3 p = transform()->position();
    // Picks a point on a circle of radius 10 around the ship at its own height; 90 degrees gives z
    // + 10. Each call draws again, so repeating the same index can give another place.
    const float a = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
    return {p.x + 10.0f * engine::Mathf::Cos(a), p.y, p.z + 10.0f * engine::Mathf::Sin(a)};
}

engine::Quaternion ShipInfo::GetCompanionSpawnRotation(int index) const {
    if (index >= 0 && index < static_cast<int>(CompanionSpawnPoints.size()) &&
        CompanionSpawnPoints[index]) {
        return CompanionSpawnPoints[index]->rotation();
    }
    // Uses the same fallback test as the position, so a companion without a spawn point faces the
    // way the ship does.
    return transform()->rotation();
}

// ---- multiplayer ----

void ShipInfo::NetworkAwake(bool master) {
    isMaster = master;
    if (!isMaster) {
        DrawSightBlocks();
        const int layer = engine::LayerMask::NameToLayer("PlayerTriggers");
        for (const auto& cube : cubes) {
            // A negative layer number means the name was not found; the blocks then keep the layer
            // they have.
            if (cube && layer >= 0) cube->gameObject()->SetLayer(layer);
        }
    }
    networkAwake = true;
}

void ShipInfo::DrawSightBlocks() {
    // Spreads four blocks along the ship's z axis, 3 units up. As children of the ship they move
    // with it, and RaycastToCamera uses their positions as ray starts.
    for (float z : {-25.0f, -8.0f, 8.0f, 25.0f}) {
        engine::GameObject* block = engine::GameObject::Create("Trigger", transform());
        block->transform()->SetLocalPosition({0.0f, 3.0f, z});
        block->transform()->SetLocalRotation(engine::Quaternion::Identity());
        block->AddComponent<engine::BoxCollider>();
        cubes.emplace_back(block->transform());
    }
}

void ShipInfo::RaycastToCamera() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 cameraPos = camera->transform()->position();
    // One direction, taken from the ship's own position, serves all the blocks, so their rays run
    // parallel instead of meeting at the camera.
    const engine::Vector3 direction = (cameraPos - transform()->position()).Normalized();
    const int ground = engine::LayerMask::GetMask({"Ground"});
    int count = 0;
    for (const auto& cube : cubes) {
        if (!cube) continue;
        const engine::Vector3 from = cube->position();
        // Stops each ray 60 units short of the block's distance to the camera: a camera 200 away
        // is tested over 140.
        const float length = engine::Vector3::Distance(from, cameraPos) - 60.0f;
        // Counts the rays that hit ground, so 0 means that none was blocked.
        if (engine::Physics::Raycast(from, direction, length, ground)) ++count;
    }
    // Listeners hear only about changes, not about each frame's result.
    if (count != inSight) {
        inSight = count;
        OnVisibilityChanged.Invoke(count);
    }
}

void ShipInfo::ServerMessage_InflictStatusEffect(const ServerMessageData& data) {
    // A message without a whole number at key 2 is not a status effect we know.
    const std::optional<int> type = data.GetInt(2);
    // Only effect type 0 is handled; other types are ignored.
    if (!type || *type != 0 || !BeserkEffect) return;
    // The glow is created on the first message and reused by later ones.
    if (!_beserk) {
        engine::GameObject* glow = engine::Object::Instantiate(BeserkEffect, transform(), false);
        if (!glow) return;
        _beserk = glow;
        if (auto* r = glow->GetComponentInChildren<engine::MeshRenderer>(true)) {
            _beserkMat = r->material();
        }
    }
    if (_beserkMat) {
        // Fading out leaves the material transparent, so the start colour is restored before the
        // fade to full alpha.
        _beserkMat->SetColor(_beserkStartColor);
        engine::tween::Fade(_beserkMat, 1.0f, 0.2f);
    }
    _beserk->SetActive(true);
}

void ShipInfo::ServerMessage_ClearStatusEffect(const ServerMessageData& data) {
    const std::optional<int> type = data.GetInt(2);
    if (!type || *type != 0 || !BeserkEffect || !_beserk) return;
    engine::Ref<engine::GameObject> glow = _beserk;
    // With no material there is nothing to fade, so the glow goes off at once.
    if (!_beserkMat) {
        glow->SetActive(false);
        return;
    }
    // The glow is switched off only after the fade, as doing it earlier would hide the fade. The
    // callback holds its own reference and tests it, since the object may be gone by then.
    engine::tween::Fade(_beserkMat, 0.0f, 0.2f).OnComplete([glow] {
        if (glow) glow->SetActive(false);
    });
}

void ShipInfo::ClearAllStatusEffects() {
    // Puts the original texture back on the sails; the glow object is not touched here.
    if (MeshSails.empty() || !originalTexture) return;
    for (const auto& sail : MeshSails) {
        if (sail && sail->sharedMaterial()) sail->sharedMaterial()->SetMainTexture(originalTexture);
    }
}

// ---- effects ----

ISpeedBoostEffect* ShipInfo::SpeedBoost() const {
    // The stored component is cast across to the effect interface; an empty reference gives null,
    // which the caller tests.
    return dynamic_cast<ISpeedBoostEffect*>(SpeedBoostObject.Get());
}

void ShipInfo::PlaySpeedBoostFx(float duration) {
    if (!SpeedBoostObject && SpeedBoostTemplate) {
        engine::GameObject* instance =
            engine::Object::Instantiate(SpeedBoostTemplate, transform(), false);
        if (instance) {
            for (engine::Component* c : instance->GetComponents<engine::Component>()) {
                // Looks only at components on the instance itself, not on its children, and keeps
                // the first one that implements the effect.
                if (dynamic_cast<ISpeedBoostEffect*>(c)) {
                    SpeedBoostObject = c;
                    break;
                }
            }
        }
    }
    if (ISpeedBoostEffect* effect = SpeedBoost()) effect->PlaySpeedBoostFx(duration);
}

// ---- editor action ----

void ShipInfo::SetShipMesh() {
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    // Keeps a second run from adding a renderer that is already listed.
    auto has = [](const auto& list, const auto* item) {
        return std::any_of(list.begin(), list.end(),
                           [item](const auto& r) { return r.Get() == item; });
    };
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) {
        const std::string name = lower(r->gameObject()->name());
        auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(r);
        // Sails are tested first, so a skinned "Sails_Mesh" counts as a sail. A renderer with
        // "sails" in its name that is not skinned goes on to the mesh tests.
        if (name.find("sails") != std::string::npos && skinned) {
            if (!has(MeshSails, skinned)) MeshSails.emplace_back(skinned);
            continue;
        }
        auto* mesh = dynamic_cast<engine::MeshRenderer*>(r);
        if (!mesh) continue;
        if (name.find("mesh") != std::string::npos) {
            // If several names contain "mesh", the last one found becomes the hull. "HullMesh"
            // would be the hull, while "Mast" goes to the props.
            ShipRenderer = mesh;
        } else if (!has(ShipPros, mesh)) {
            ShipPros.emplace_back(mesh);
        }
    }
}
