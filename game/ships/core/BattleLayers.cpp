#include "game/ships/core/BattleLayers.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"

namespace {

// Layer numbers for names the project settings have not given one.
constexpr struct {
    int layer;
    const char* name;
} kLayers[] = {{8, "Player"},          {9, "PlayerFire"}, {10, "EnemyFire"}, {11, "Enemy"},
               {12, "Ally"},           {13, "Ground"},    {14, "Guns"},      {15, "PlayerTriggers"},
               {16, "EnemyDetection"}, {17, "Boss"},      {18, "FiringCone"}};

int Layer(const char* name) {
    return engine::LayerMask::NameToLayer(name);
}

}  // namespace

void BattleLayers::Ensure() {
    for (const auto& entry : kLayers) {
        if (Layer(entry.name) < 0 && engine::LayerMask::LayerToName(entry.layer).empty()) {
            engine::LayerMask::SetLayerName(entry.layer, entry.name);
        }
    }
    const int player = Layer("Player"), ally = Layer("Ally"), enemy = Layer("Enemy");
    const int playerFire = Layer("PlayerFire"), enemyFire = Layer("EnemyFire");
    const int pairs[][2] = {{player, playerFire}, {ally, playerFire},     {playerFire, playerFire},
                            {enemy, enemyFire},   {enemyFire, enemyFire}, {playerFire, enemyFire}};
    for (const auto& pair : pairs) {
        if (pair[0] >= 0 && pair[1] >= 0) engine::Physics::IgnoreLayerCollision(pair[0], pair[1]);
    }
    // The player's firing cones meet only the ships they may aim at.
    const int cone = Layer("FiringCone"), boss = Layer("Boss");
    if (cone >= 0) {
        for (int other = 0; other < 32; ++other) {
            engine::Physics::IgnoreLayerCollision(cone, other, other != enemy && other != boss);
        }
    }
    // A defended territory's zones count the enemy ships in them, nothing else.
    const int detection = Layer("EnemyDetection");
    if (detection >= 0) {
        for (int other = 0; other < 32; ++other) {
            engine::Physics::IgnoreLayerCollision(detection, other, other != enemy);
        }
    }
}
