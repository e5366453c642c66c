#pragma once

// Registers the legendary, event and boss definition kinds with the content reader and the
// event save record with the JSON type names (again: nothing).
void RegisterLegendaryShipKinds();
