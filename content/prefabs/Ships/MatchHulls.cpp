// The match variants of the catalogue's hulls ("Multiplayer/Hulls/<id>"): the hull of the
// catalogue's template with the match ship info in place of the plain one (sight points on
// other players' ships, sails that burn under flaming shots), an animator on each of the two
// sails ("LowerSails", "CanPlayWind") and the burning sail texture.
#include <memory>
#include <string>

#include "content/prefabs/Ships/Hulls.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Texture2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/arena/ui/NetworkShipInfo.h"

namespace {

using engine::GameObject;

std::shared_ptr<engine::AnimatorController> SailGraph() {
    auto graph = std::make_shared<engine::AnimatorController>();
    for (const char* name : {"LowerSails", "CanPlayWind"}) {
        engine::AnimatorController::Parameter p;
        p.name = name;
        p.type = engine::AnimatorControllerParameterType::Bool;
        graph->parameters.push_back(p);
    }
    engine::AnimatorController::Layer layer;
    for (const char* name : {"Raised", "Lowered"}) {
        engine::AnimatorController::State state;
        state.name = name;
        layer.states.push_back(state);
    }
    graph->layers.push_back(layer);
    return graph;
}

engine::Template::Builder MatchHull(std::string id) {
    return [id](GameObject& root) {
        content::HullBuilder(id, [](GameObject& go) -> ShipInfo* {
            return go.AddComponent<Tindrel::Networking::NetworkShipInfo>();
        })(root);
        auto* info = root.GetComponent<Tindrel::Networking::NetworkShipInfo>();
        if (!info) return;
        const auto graph = SailGraph();
        for (const auto& sail : info->MeshSails) {
            if (!sail) continue;
            auto* animator = sail->gameObject()->AddComponent<engine::Animator>();
            animator->SetRuntimeAnimatorController(graph);
            info->SailAnim.emplace_back(animator);
        }
        info->FlamingShotsSailsTexture =
            std::make_shared<engine::Texture2D>("BurningSails", 256, 256);
    };
}

// The wreck a sunk match ship leaves: smoke over floating planks.
const engine::RegisterTemplate kWreck(content::kMatchWreck, [](GameObject& root) {
    auto* smoke = root.AddComponent<engine::ParticleSystem>();
    smoke->main().startLifetime = 4.0f;
    smoke->emission().rateOverTime = 20.0f;
    const auto wood = std::make_shared<engine::Material>();
    wood->SetColor({0.35f, 0.22f, 0.1f, 1.0f});
    const engine::Vector3 planks[] = {{-2, 0, 1}, {1.5f, 0, -2}, {0.5f, 0, 3}};
    for (const auto& at : planks) {
        GameObject* plank = GameObject::Create("Plank", root.transform());
        plank->transform()->SetLocalPosition(at);
        plank->transform()->SetLocalScale({0.6f, 0.3f, 3.0f});
        plank->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
        plank->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(wood);
    }
});

const engine::RegisterTemplate kElGigante(std::string(content::kMatchHullFolder) + "El_Gigante",
                                          MatchHull("El_Gigante"));
const engine::RegisterTemplate kGrimjaw(std::string(content::kMatchHullFolder) + "Grimjaw",
                                        MatchHull("Grimjaw"));
const engine::RegisterTemplate kRisingSun(std::string(content::kMatchHullFolder) + "RisingSun",
                                          MatchHull("RisingSun"));

}  // namespace
