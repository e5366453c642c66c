#pragma once

// The hull classes. Their names form the localisation keys "Ships & Captains/" + name; only
// the classes that rules test are named so far, the others come with the ships that use them.
enum class ShipClass : int {
    Neptune = 10,
};
