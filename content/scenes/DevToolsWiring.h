#pragma once

namespace content {

// Connects the developer tools of the foundation (the settings page's difficulty toggle and,
// in development builds, the cheats) to the profile, the save store, the remote configuration
// and the shop. Runs when the program starts; tests that reset the services call it again.
void WireDevTools();

}  // namespace content
