/*
 * Passes the engine's visibility callbacks on, first to the marker's own listeners and then to the
 * battle. Disabling and destroying tell only the battle, so BecameInVisible is not raised there.
 */
#include "game/ships/core/IsShipVisible.h"

#include "engine/core/Transform.h"
#include "game/foundation/events/EventManager.h"

void IsShipVisible::OnBecameVisible() {
    BecameVisible.Invoke();
    EventManager::ShipBecameVisible(transform()->root());
}

void IsShipVisible::OnBecameInvisible() {
    BecameInVisible.Invoke();
    EventManager::ShipBecameInvisible(transform()->root());
}

void IsShipVisible::OnDisable() {
    ReportInvisible();
}

void IsShipVisible::OnDestroy() {
    ReportInvisible();
}

void IsShipVisible::ReportInvisible() {
    EventManager::ShipBecameInvisible(transform()->root());
}
