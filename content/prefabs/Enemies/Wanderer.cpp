// The AI warship templates "Enemies/Wanderer", "Enemies/Guard" and "Enemies/TerritoryAttacker"
// (see Enemies.h).
#include "content/prefabs/Enemies/Enemies.h"

#include "content/prefabs/Enemies/AiShipParts.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/EnemyHealth.h"

namespace content {

// Supplies the side-cone length for each hull and registers three AI warships that share one
// builder and differ only in the tree name they pass to it. The table is indexed by the hull's
// number, so index 14 gives 70 and index 5 gives the default of 40.
std::array<float, 31> Enemies::SideConeSize() {
    std::array<float, 31> sizes{};
    // Has to run before the three assignments below, since it overwrites the whole table.
    sizes.fill(40.0f);
    sizes[static_cast<int>(ShipType::El_Gigante)] = 60.0f;
    sizes[static_cast<int>(ShipType::Grimjaw)] = 70.0f;
    sizes[static_cast<int>(ShipType::RisingSun)] = 80.0f;
    return sizes;
}

namespace {

// The AI warship with the behaviour tree `tree`.
void Warship(engine::GameObject& root, const char* tree) {
    auto* ship = AiShipParts::Build<Enemy, EnemyHealth>(root, "Enemy", tree);
    // "Ally" is in the mask, so these ships aim at the player's helpers too.
    ship->FireLayer = engine::LayerMask::GetMask({"Player", "Ally", "Ground", "Default"});
}

const engine::RegisterTemplate kWanderer(Enemies::kWanderer, [](engine::GameObject& root) {
    Warship(root, Enemies::kWandererTree);
});
const engine::RegisterTemplate kGuard(Enemies::kGuard, [](engine::GameObject& root) {
    Warship(root, Enemies::kGuardTree);
});
const engine::RegisterTemplate kTerritoryAttacker(Enemies::kTerritoryAttacker,
                                                  [](engine::GameObject& root) {
                                                      Warship(root,
                                                              Enemies::kTerritoryAttackerTree);
                                                  });

}  // namespace
}  // namespace content
