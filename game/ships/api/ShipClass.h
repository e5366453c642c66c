#pragma once

// The hull classes. Their names form the localisation keys "Ships & Captains/" + name. Only
// Neptune is named: it is the one class a rule tests.
enum class ShipClass : int {
    Neptune = 10,
};
