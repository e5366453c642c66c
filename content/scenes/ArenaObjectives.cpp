// The arena's pickups and its king-of-the-hill zone (see ArenaObjectives.h).
#include "content/scenes/ArenaObjectives.h"

#include <memory>

#include "content/prefabs/Battle/PickupMissions.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/arena/NetworkGameManager.h"
#include "game/arena/ui/KingOfTheHillObjective.h"
#include "game/net/match/NetworkPickup.h"
#include "game/ships/weapons/TemplateRoots.h"

namespace content {
namespace {

using engine::GameObject;
namespace net = Tindrel::Networking;

}  // namespace

// Builds one template per row of the table and appends its transform to `manager.Pickups` in row
// order. The list isn't cleared first, so a second call would add the same three kinds again. Rows
// and pickup types have to stay in step when a kind is added or moved.
void PlaceArenaPickups(GameObject& match, net::NetworkGameManager& manager) {
    const struct {
        const char* name;
        net::PickupType type;
        engine::Color color;
    } kinds[] = {{"HealthPickup", net::PickupType::Health, {0.2f, 0.8f, 0.3f, 1.0f}},
                 {"FirebarrelPickup", net::PickupType::Firebarrel, {0.9f, 0.4f, 0.1f, 1.0f}},
                 {"FireWallPickup", net::PickupType::FireWall, {0.9f, 0.1f, 0.1f, 1.0f}}};
    const auto splash = engine::Resources::Load<engine::AudioClip>("audio/ShellSplash");
    // Looked up once, before the loop, so that the three kinds share one splash effect and one
    // clip.
    engine::Transform* splashFx = TemplateRoot(engine::Templates::Find(PickupMissions::kSplash));
    for (const auto& kind : kinds) {
        GameObject* pickup = GameObject::Create(kind.name, match.transform());
        // Switched off before any component goes on, so the template itself never lies in the
        // arena as a pickup to be taken.
        pickup->SetActive(false);
        // The trigger the ships' hulls touch.
        auto* trigger = pickup->AddComponent<engine::SphereCollider>();
        // Wide enough for the whole crate: its half width is 0.5 * 2 = 1 unit, which puts its
        // corners about 1.41 from the middle, just inside 1.5.
        trigger->SetRadius(1.5f);
        trigger->SetIsTrigger(true);
        auto* sound = pickup->AddComponent<engine::AudioSource>();
        sound->SetClip(splash);
        sound->SetPlayOnAwake(false);
        auto* component = pickup->AddComponent<net::NetworkPickup>();
        component->Type = kind.type;
        component->HitFX = splashFx;
        // `DestroyClip` takes the audio source with the clip already set on it, not the clip
        // itself.
        component->DestroyClip = sound;
        GameObject* look = GameObject::Create("Crate", pickup->transform());
        // Only the child is scaled. The trigger sits on the parent, so its radius isn't doubled
        // along with the crate.
        look->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
        look->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::ShapeMeshes::Prism(
            {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, 1.0f));
        // Each kind in its own colour (the palette's entry keeps the tint).
        auto crate = std::make_shared<engine::Material>("ArenaPickup");
        // The material is made anew on each pass; a single one shared by all three would leave
        // every crate in the last row's red.
        crate->SetColor(kind.color);
        look->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(crate);
        manager.Pickups.emplace_back(pickup->transform());
    }
}

// The position is set in world space, so the zone lies at the same spot wherever `root` stands.
// With z 12 and radius 8 it reaches from z 4 to z 20, which leaves the arena's centre 4 units
// outside it.
void PlaceKingOfTheHill(GameObject& root) {
    GameObject* zone = GameObject::Create("KingOfTheHill", root.transform());
    zone->transform()->SetPosition({kZoneX, 0.0f, kZoneZ});
    auto* trigger = zone->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(kZoneRadius);
    trigger->SetIsTrigger(true);
    GameObject* marker = GameObject::Create("Marker", zone->transform());
    // A scale is a full width while the collider takes a radius, hence the doubling: 16 units
    // across for a radius of 8. Both derive from `kZoneRadius`, so the ring seen and the ring that
    // counts change together.
    marker->transform()->SetLocalScale({2.0f * kZoneRadius, 1.0f, 2.0f * kZoneRadius});
    auto* sprite = marker->AddComponent<engine::SpriteRenderer>();
    auto* objective = zone->AddComponent<net::KingOfTheHillObjective>();
    // The objective gets the marker's renderer together with one colour per side, both at the same
    // 0.8 opacity so that neither side's ring looks stronger.
    objective->Sprite = sprite;
    objective->RedColor = {1.0f, 0.3f, 0.3f, 0.8f};
    objective->BlueColor = {0.43f, 0.43f, 1.0f, 0.8f};
}

void PlaceObjectiveScore(GameObject& canvas) {
    // Below the match clock at the top of the HUD.
    engine::Text* text =
        ui::TextBox("ObjectiveScore", canvas.transform(), {0, 400}, {400, 70}, 44, "0 - 0");
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Lets the score line carry markup, such as a colour for each side's number, instead of
    // showing the tags as characters.
    text->SetSupportRichText(true);
    text->gameObject()->AddComponent<net::ObjectiveScore>()->Text = text;
}

}  // namespace content
