// The AI warship template "Enemies/Wanderer" (see Enemies.h).
#include "content/prefabs/Enemies/Enemies.h"

#include "content/prefabs/Enemies/AiShipParts.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/EnemyHealth.h"

namespace content {

std::array<float, 31> Enemies::SideConeSize() {
    std::array<float, 31> sizes{};
    sizes.fill(40.0f);
    sizes[static_cast<int>(ShipType::El_Gigante)] = 60.0f;
    sizes[static_cast<int>(ShipType::Grimjaw)] = 70.0f;
    sizes[static_cast<int>(ShipType::RisingSun)] = 80.0f;
    return sizes;
}

namespace {

void WandererTemplate(engine::GameObject& root) {
    auto* ship = AiShipParts::Build<Enemy, EnemyHealth>(root, "Enemy", Enemies::kWandererTree);
    ship->FireLayer = engine::LayerMask::GetMask({"Player", "Ally", "Ground", "Default"});
}

const engine::RegisterTemplate kWanderer(Enemies::kWanderer, WandererTemplate);

}  // namespace
}  // namespace content
