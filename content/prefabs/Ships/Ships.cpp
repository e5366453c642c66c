// Hull templates of the catalogue's ships: a root carrying the ship component with the ship's
// data object ("ships/<id>") and the hull's visuals (ShipInfo): a hull and a deck prop sharing
// the dissolving hull material, sails on the dissolving sail material, a water mask, a ram
// collider at the bow, a cloth flag with its helpers and the sail emblem, the wake, the
// sinking particles, the speed particles and the speed-boost trails.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/BattleScreen.h"
#include "content/prefabs/Effects/Effects.h"
#include "content/prefabs/Ships/Hulls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Cloth.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeMeshes.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/EnemyShipData.h"
#include "game/foundation/content/MaterialAsset.h"
#include "game/presentation/effects/FlagDirection.h"
#include "game/presentation/effects/FlagGlitchFix.h"
#include "game/presentation/effects/ShipSinkEffect.h"
#include "game/presentation/effects/ShipTrail.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/FXShipSpeed.h"
#include "game/ships/core/Flag.h"
#include "game/ships/core/Sail.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/core/ShipObject.h"

namespace {

using engine::GameObject;
using engine::Vector3;

std::shared_ptr<engine::Material> LoadMaterial(const char* path) {
    auto asset = engine::Resources::Load<MaterialAsset>(path);
    return asset ? asset->Material() : nullptr;
}

GameObject* Child(GameObject& parent, const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(at);
    return go;
}

// A flat quad, `width` along z from its pole, `height` up.
std::shared_ptr<engine::Mesh> Quad(float width, float height) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, height, 0}, {0, 0, -width}, {0, height, -width}});
    mesh->SetTriangles({0, 1, 2, 2, 1, 3});
    return mesh;
}

engine::MeshRenderer* Box(GameObject& go, Vector3 size,
                          const std::shared_ptr<engine::Material>& material) {
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
    go.transform()->SetLocalScale(size);
    auto* r = go.AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(material);
    return r;
}

engine::MeshRenderer* Shaped(GameObject& go, std::shared_ptr<engine::Mesh> mesh,
                             const std::shared_ptr<engine::Material>& material) {
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* r = go.AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(material);
    return r;
}

// The hull's length and beam from where the record places its guns.
engine::Vector2 HullSize(const ShipDataObject* data) {
    float beam = 3.0f, length = 10.0f;
    if (!data) return {beam, length};
    for (const auto& slot : data->GunSlots) {
        for (const Vector3& at : slot.Locations) {
            beam = std::max(beam, 2.0f * std::abs(at.x) + 0.2f);
            length = std::max(length, 2.0f * std::abs(at.z) + 4.0f);
        }
    }
    return {beam, length};
}

void AddFlag(GameObject& root, ShipInfo& info) {
    GameObject* flag = Child(root, "Flag", {0.0f, 9.0f, 0.0f});
    auto* r = flag->AddComponent<engine::SkinnedMeshRenderer>();
    r->SetSharedMesh(Quad(1.5f, 1.0f));
    r->SetSharedMaterial(std::make_shared<engine::Material>());
    auto* cloth = flag->AddComponent<engine::Cloth>();
    // The pole side stays put; wind streams the flag aft.
    cloth->SetCoefficients({{0.0f}, {0.0f}, {}, {}});
    cloth->SetExternalAcceleration({0.0f, 0.0f, -6.0f});
    cloth->SetRandomAcceleration({1.0f, 1.0f, 1.0f});
    cloth->SetDamping(0.2f);
    flag->AddComponent<FlagDirection>();
    flag->AddComponent<FlagGlitchFix>();
    flag->AddComponent<Flag>();
    info.Flags.emplace_back(flag);
}

void AddSails(GameObject& root, ShipInfo& info, float beam) {
    const std::shared_ptr<engine::Material> sail = LoadMaterial("materials/SailDissolve");
    const auto mast = std::make_shared<engine::Material>();
    mast->SetName("Mast");
    for (float z : {-2.0f, 1.5f}) {
        GameObject* go = Child(root, "Sails", {0.0f, 5.0f, z});
        auto* r = go->AddComponent<engine::SkinnedMeshRenderer>();
        r->SetSharedMesh(engine::ShapeMeshes::Sail(beam * 1.5f, 4.0f));
        r->SetSharedMaterial(sail);
        info.MeshSails.emplace_back(r);
        Shaped(*Child(*go, "Mast", {0.0f, -3.2f, -0.1f}), engine::ShapeMeshes::Pole(8.0f, 0.3f),
               mast);
    }
    // The sail emblem shows the ship's chosen sail on the main sail.
    GameObject* emblem = Child(root, "SailEmblem", {0.0f, 5.5f, -1.9f});
    emblem->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>());
    emblem->AddComponent<Sail>();
}

void AddEffects(GameObject& root) {
    GameObject* wake = Child(root, "ShipTrail", {});
    auto* trail = wake->AddComponent<engine::TrailRenderer>();
    trail->SetTime(3.0f);
    trail->SetStartWidth(2.5f);
    trail->SetEndWidth(6.0f);
    trail->SetSharedMaterial(LoadMaterial("materials/ShipWake"));
    wake->AddComponent<ShipTrail>();

    GameObject* sink = Child(root, "ShipSinkEffect", {});
    GameObject* particles = Child(*sink, "SinkParticles", {});
    for (const char* name : {"Bubbles", "Debris"}) {
        auto* ps = Child(*particles, name, {})->AddComponent<engine::ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->main().startLifetime = 3.0f;
        ps->emission().rateOverTime = 15.0f;
    }
    sink->AddComponent<ShipSinkEffect>()->sinkEffectTransform = particles->transform();

    GameObject* speed = Child(root, "FXShipSpeed", {0.0f, 0.2f, 4.0f});
    auto* spray = speed->AddComponent<engine::ParticleSystem>();
    spray->main().playOnAwake = false;
    speed->AddComponent<FXShipSpeed>();
}

// Where the companions of a ship that sails with them join it: astern, one on each quarter
// in turn, the later pairs farther back.
void AddCompanionPlaces(GameObject& root, ShipInfo& info, const ShipDataObject* data,
                        float length) {
    const auto* player = dynamic_cast<const PlayerShipData*>(data);
    if (!player) return;
    for (std::size_t i = 0; i < player->Companions.size(); ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float back = 0.5f * length + 8.0f * static_cast<float>(i / 2 + 1);
        info.CompanionSpawnPoints.emplace_back(
            Child(root, "CompanionPlace", {side * 12.0f, 0.0f, -back})->transform());
    }
}

}  // namespace

engine::Template::Builder content::HullBuilder(std::string id,
                                               std::function<ShipInfo*(GameObject&)> addInfo) {
    return [id, addInfo](GameObject& root) {
        RegisterContentTypes();
        auto* ship = root.AddComponent<ShipObject>();
        // A player's ship has its player record; an escort's hull (a companion) has the
        // enemy form, which is also what the AI reads of it.
        ship->ShipData = engine::Resources::Load<ShipDataObject>("ships/" + id);
        if (std::dynamic_pointer_cast<EnemyShipData>(ship->ShipData))
            ship->EnemyData = ship->ShipData;

        const std::shared_ptr<engine::Material> hull = LoadMaterial("materials/HullDissolve");
        ShipInfo* info = addInfo ? addInfo(root) : root.AddComponent<ShipInfo>();
        const engine::Vector2 size = HullSize(ship->ShipData.get());
        info->ShipRenderer = Shaped(*Child(root, "HullMesh", {0.0f, 1.0f, 0.0f}),
                                    engine::ShapeMeshes::Hull(size.y, size.x, 2.4f), hull);
        info->ShipPros.emplace_back(
            Box(*Child(root, "Deck", {0.0f, 2.2f, -3.0f}), {2, 1, 2}, hull));
        GameObject* mask = Child(root, "WaterMask", {0.0f, 0.5f, 0.0f});
        info->WaterMasks.emplace_back(mask);
        GameObject* ram = Child(root, "Ram", {0.0f, 1.0f, 5.5f});
        auto* ramCollider = ram->AddComponent<engine::BoxCollider>();
        ramCollider->SetSize({1.0f, 1.0f, 1.0f});
        info->RamColliders.emplace_back(ramCollider);
        AddSails(root, *info, size.x);
        AddFlag(root, *info);
        info->SpeedBoostTemplate = engine::Templates::Find(content::Effects::kSpeedBoost);
        info->StatusUIOffset = {0.0f, 12.0f, 0.0f};
        info->zoomDistance = 40;
        info->FiringConeFx = engine::Templates::Find(content::BattleScreen::kFiringCone);
        AddEffects(root);
        AddCompanionPlaces(root, *info, ship->ShipData.get(), size.y);
    };
}

namespace {

const engine::RegisterTemplate kElGigante("Ships/El_Gigante", content::HullBuilder("El_Gigante"));
const engine::RegisterTemplate kGrimjaw("Ships/Grimjaw", content::HullBuilder("Grimjaw"));
const engine::RegisterTemplate kRisingSun("Ships/RisingSun", content::HullBuilder("RisingSun"));
const engine::RegisterTemplate kSloop("Ships/Sloop", content::HullBuilder("Sloop"));

}  // namespace
