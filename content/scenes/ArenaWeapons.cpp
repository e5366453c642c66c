// The match ship's firing cone and its broadside's shell (ArenaWeapons.h).
#include "content/scenes/ArenaWeapons.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeMeshes.h"
#include "game/net/match/NetworkFiringCone.h"
#include "game/net/match/NetworkStraightShell.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/weapons/TemplateRoots.h"
#include "game/ships/weapons/TriggerEvents.h"

namespace {

namespace net = Tindrel::Networking;
using engine::GameObject;

// Builds both cones from one table whose rows point at the component's own fields, so the loop
// fills the left and right references without a branch for the side.
void FiringCone(GameObject& root) {
    // Comes before the layer "FiringCone" is looked up by name further down.
    BattleLayers::Ensure();
    auto* cone = root.AddComponent<net::NetworkFiringCone>();
    // Both sides draw with this one material, so a change of its "_Color" tints the two cones
    // alike. `Color1` starts with the same translucent white.
    cone->ConeMaterial = std::make_shared<engine::Material>("NetworkFiringCone");
    cone->ConeMaterial->SetColor("_Color", {1.0f, 1.0f, 1.0f, 0.35f});
    cone->Color1 = {1.0f, 1.0f, 1.0f, 0.35f};
    // Centred on its origin and 10 units square, the same footprint as the trigger box below, so
    // what is drawn and what is detected coincide.
    const auto square = engine::ShapeMeshes::Prism({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, 0.2f);
    const struct {
        const char* name;
        float yaw;
        engine::Ref<GameObject>* cone;
        engine::Ref<TriggerEvents>* trigger;
    } sides[] = {{"LeftCone", -90.0f, &cone->LeftCone, &cone->LeftTrigger},
                 {"RightCone", 90.0f, &cone->RightCone, &cone->RightTrigger}};
    for (const auto& side : sides) {
        GameObject* look = GameObject::Create(side.name, root.transform());
        // A yaw of -90 turns the cone's own z axis to the ship's left and +90 turns it to the
        // right.
        look->transform()->SetLocalEulerAngles({0.0f, side.yaw, 0.0f});
        look->AddComponent<engine::MeshFilter>()->SetSharedMesh(square);
        look->AddComponent<engine::MeshRenderer>()->SetMaterial(cone->ConeMaterial);
        // A child of the drawn cone, so it takes on the cone's yaw and any later stretching: a z
        // scale of 2 makes both 20 units long. Only this child goes on the "FiringCone" layer; the
        // drawn part keeps its own.
        GameObject* volume = GameObject::Create("Trigger", look->transform());
        volume->SetLayer(engine::LayerMask::NameToLayer("FiringCone"));
        auto* box = volume->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        // Far taller than the 0.2 thick drawing, so that hulls above or below the flat cone still
        // fall inside.
        box->SetSize({10.0f, 10.0f, 10.0f});
        *side.cone = engine::Ref<GameObject>(look);
        *side.trigger = engine::Ref<TriggerEvents>(volume->AddComponent<TriggerEvents>());
    }
}

void Shell(GameObject& root) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(1.0f);
    root.AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::ShapeMeshes::Prism(
        {{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}}, 0.6f));
    root.AddComponent<engine::MeshRenderer>()->material()->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    auto* shell = root.AddComponent<net::NetworkStraightShell>();
    shell->CompleteSpeed = 60.0f;
    // The effect and both sounds are resolved when the template is built; the hit and the shell's
    // end have separate clips.
    shell->HitFX = TemplateRoot(engine::Templates::Find("Projectiles/HitSplash"));
    shell->HitClip = engine::Resources::Load<engine::AudioClip>("audio/ShellHit");
    shell->DestroyClip = engine::Resources::Load<engine::AudioClip>("audio/ShellSplash");
}

// These constants exist for their constructors, which register the builders under the header's
// names during start-up. The functions are handed over here, not called, and a renamed constant
// must still match the ammunition record that names the shell.
const engine::RegisterTemplate kCone(content::ArenaWeapons::kFiringCone, FiringCone);
const engine::RegisterTemplate kShell(content::ArenaWeapons::kShell, Shell);

}  // namespace
