#include "content/prefabs/Multiplayer/MatchPowers.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeMeshes.h"
#include "game/net/match/NetworkMortar.h"
#include "game/ships/weapons/CurvedLine.h"
#include "game/ships/weapons/MortarShell.h"

namespace content::MatchPowers {
namespace {

using engine::GameObject;

std::vector<engine::Vector2> Circle(float radius, int sides) {
    std::vector<engine::Vector2> points;
    for (int i = 0; i < sides; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / sides;
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

void Shape(GameObject& go, const std::vector<engine::Vector2>& footprint, float height,
           engine::Color color) {
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::ShapeMeshes::Prism(footprint, height));
    go.AddComponent<engine::MeshRenderer>()->material()->SetColor(color);
}

// The shell: a dark ball that flies the aim line's points (hidden: the pool hands out copies).
engine::Transform* Shell(GameObject& parent) {
    GameObject* root = GameObject::Create("MortarShell", parent.transform());
    root->SetActive(false);
    auto* shell = root->AddComponent<MortarShell>();
    shell->CustomEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
    GameObject* ball = GameObject::Create("Ball", root->transform());
    Shape(*ball, Circle(1.2f, 8), 2.4f, {0.15f, 0.15f, 0.15f, 1.0f});
    return root->transform();
}

}  // namespace

void PlaceMortar(GameObject& ship) {
    auto* mortar = ship.AddComponent<Tindrel::Networking::NetworkMortar>();
    // The marker on the sea, hidden until the mortar is loaded (the mortar detaches it).
    GameObject* zone = GameObject::Create("BlastZone", ship.transform());
    Shape(*zone, Circle(kBlastRadius, 24), 0.2f, {0.9f, 0.15f, 0.1f, 0.4f});
    mortar->BlastZone = zone->transform();
    // The aim line: an arc as high as a fifth of its length at its middle.
    GameObject* aim = GameObject::Create("AimLine", ship.transform());
    auto* line = aim->AddComponent<engine::LineRenderer>();
    line->SetUseWorldSpace(true);
    line->SetStartWidth(0.6f);
    line->SetEndWidth(0.6f);
    line->SetStartColor({1.0f, 0.85f, 0.3f, 1.0f});
    auto* curve = aim->AddComponent<CurvedLine>();
    curve->Line = line;
    curve->SegmentCount = 20;
    curve->curveXZ = engine::AnimationCurve::Linear(0, 0, 1, 1);
    curve->curveY = engine::AnimationCurve({engine::Keyframe(0, 0, 0.8f, 0.8f),
                                            engine::Keyframe(0.5f, 0.2f, 0, 0),
                                            engine::Keyframe(1, 0, -0.8f, -0.8f)});
    mortar->Line = curve;
    mortar->Projectile = Shell(ship);
    mortar->LayerMask = engine::LayerMask::GetMask({"Water"});
    mortar->FireClip = engine::Resources::Load<engine::AudioClip>("audio/CannonFire");
}

void PlaceArenaPowers(GameObject& root) {
    // What a touch's ray meets on the sea: a slab well below the hulls, as in a battle (the
    // aim takes the hit's x and z only).
    GameObject* water = GameObject::Create("WaterSurface", root.transform());
    water->SetLayer(engine::LayerMask::NameToLayer("Water"));
    auto* plane = water->AddComponent<engine::BoxCollider>();
    plane->SetSize({2000.0f, 1.0f, 2000.0f});
    plane->SetCenter({0.0f, -5.0f, 0.0f});
    // The mortar's shells come from the arena's one spawn manager (Multiplayer.cpp), with the
    // broadsides' shells.
}

}  // namespace content::MatchPowers
