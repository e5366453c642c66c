#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The battle's mortar strike, whirlpool and boarding screens
// (content/prefabs/Battle/SeaCombat.cpp).
//
//   Battle/PlayerStrike  the player's mortar strike: a Mortar with its target ring (a sprite
//                        that runs from sea green, reachable, to red over the flight) and its
//                        hidden shell visual; full damage at the centre falling to 40 % at the
//                        edge
//   Battle/WhirlPool     a whirlpool of radius 40 with its spinning visual
//   Battle/Boarding      the boarding window (crew labels, the board button) and its end screen
//                        "EndScreen": the loot screen and the buttons "TakeAll", "Leave" and
//                        "SendToDock"
//   Battle/BoardingLoot  the loot screen after a won boarding: the crew sliders, the ship's
//                        hold "ShipHold" (cells "ShipHoldSlot0".."15"), the defeated ship's hold
//                        "DefeatedHold" (cells "DefeatedHoldSlot0".."15") and the goods
//                        transfer between them with its amount panel "GoodsTransfer"
struct SeaCombat {
    static constexpr const char* kPlayerStrike = "Battle/PlayerStrike";
    static constexpr const char* kWhirlPool = "Battle/WhirlPool";
    static constexpr const char* kBoarding = "Battle/Boarding";
    static constexpr const char* kBoardingLoot = "Battle/BoardingLoot";

    // Builds the player's strike on `root` (the player's ship carries it as a child).
    static void BuildPlayerStrike(engine::GameObject& root);
};

}  // namespace content
