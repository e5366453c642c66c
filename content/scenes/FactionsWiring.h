#pragma once

namespace content {

// Connects faction affinity to what moves it: a sunk ship of a nation lowers the standing with
// it (and its allies). Runs when the program starts.
void WireFactions();

}  // namespace content
