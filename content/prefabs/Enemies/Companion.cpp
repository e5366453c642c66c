// The companion ship template "Enemies/Companion" (see Enemies.h).
#include "content/prefabs/Enemies/AiShipParts.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "game/ai/ships/CompanionHealth.h"
#include "game/ai/ships/CompanionShip.h"

namespace content {
namespace {

// Assembles a companion ship from the shared AI ship parts, with its health, ship component and
// tree chosen here, and registers the builder under its template name.
void CompanionTemplate(engine::GameObject& root) {
    auto* ship =
        AiShipParts::Build<CompanionShip, CompanionHealth>(root, "Ally", Enemies::kCompanionTree);
    // Leaves out "Player" and "Ally", both of which the hostile ships' masks include.
    ship->FireLayer = engine::LayerMask::GetMask({"Enemy", "Ground", "Default"});
}

const engine::RegisterTemplate kCompanion(Enemies::kCompanion, CompanionTemplate);

}  // namespace
}  // namespace content
