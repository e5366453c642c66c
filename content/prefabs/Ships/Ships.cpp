// Hull templates of the catalogue's ships: a root carrying the ship component with the ship's
// data object ("ships/<id>") and the hull's looks (ShipInfo with a box renderer "Hull"). The
// hull models, visuals and combat parts are added to these templates as those parts are built.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/ships/core/PlayerShipData.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/core/ShipObject.h"

namespace {

engine::Template::Builder Hull(std::string id) {
    return [id](engine::GameObject& root) {
        RegisterContentTypes();
        auto* ship = root.AddComponent<ShipObject>();
        ship->ShipData = engine::Resources::Load<PlayerShipData>("ships/" + id);
        // The hull's main renderer: a box the size of the ship until the hull models come.
        engine::GameObject* hull = engine::GameObject::Create("Hull", root.transform());
        hull->transform()->SetLocalScale({3.0f, 2.0f, 10.0f});
        root.AddComponent<ShipInfo>()->ShipRenderer = hull->AddComponent<engine::MeshRenderer>();
    };
}

const engine::RegisterTemplate kElGigante("Ships/El_Gigante", Hull("El_Gigante"));
const engine::RegisterTemplate kGrimjaw("Ships/Grimjaw", Hull("Grimjaw"));
const engine::RegisterTemplate kRisingSun("Ships/RisingSun", Hull("RisingSun"));

}  // namespace
