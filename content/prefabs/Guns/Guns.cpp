// Gun model templates of the catalogue: a named root each for now; the models and their
// muzzle points are added as the weapons are built.
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace {

void Gun(engine::GameObject&) {}

const engine::RegisterTemplate kDeckCannon("Guns/DeckCannon", Gun);
const engine::RegisterTemplate kHullCannon("Guns/HullCannon", Gun);
const engine::RegisterTemplate kMortar("Guns/Mortar", Gun);

}  // namespace
