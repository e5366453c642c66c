// Gun model templates of the catalogue: a gun with one muzzle point one unit ahead of it (its
// local forward is the firing direction once the ship has turned it to its slot's yaw). The
// shore batteries' "GroundCannon" is a turret gun of the same shape.
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/ai/land/GunRotating.h"
#include "game/ships/weapons/Gun.h"

namespace {

template <class G = Gun>
engine::Template::Builder GunModel(float muzzleLength) {
    return [muzzleLength](engine::GameObject& root) {
        auto* gun = root.AddComponent<G>();
        engine::GameObject* muzzle = engine::GameObject::Create("FirePosition", root.transform());
        muzzle->transform()->SetLocalPosition({0.0f, 0.0f, muzzleLength});
        gun->FirePositions.push_back(muzzle->transform());
        gun->FirePosition = {0.0f, 0.0f, 0.0f};
    };
}

const engine::RegisterTemplate kDeckCannon("Guns/DeckCannon", GunModel(1.0f));
const engine::RegisterTemplate kHullCannon("Guns/HullCannon", GunModel(1.0f));
const engine::RegisterTemplate kMortar("Guns/Mortar", GunModel(0.5f));
const engine::RegisterTemplate kGroundCannon("Guns/GroundCannon", GunModel<GunRotating>(1.0f));

}  // namespace
