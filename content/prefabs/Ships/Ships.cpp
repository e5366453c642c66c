// Hull templates of the catalogue's ships: for now a root carrying the ship component with the
// ship's data object ("ships/<id>"). The hull models, visuals and combat parts are added to
// these templates as those parts of the game are built.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/ships/core/PlayerShipData.h"
#include "game/ships/core/ShipObject.h"

namespace {

engine::Template::Builder Hull(std::string id) {
    return [id](engine::GameObject& root) {
        RegisterContentTypes();
        auto* ship = root.AddComponent<ShipObject>();
        ship->ShipData = engine::Resources::Load<PlayerShipData>("ships/" + id);
    };
}

const engine::RegisterTemplate kElGigante("Ships/El_Gigante", Hull("El_Gigante"));
const engine::RegisterTemplate kGrimjaw("Ships/Grimjaw", Hull("Grimjaw"));
const engine::RegisterTemplate kRisingSun("Ships/RisingSun", Hull("RisingSun"));

}  // namespace
