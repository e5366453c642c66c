#pragma once

namespace content {

// Connects faction affinity to what moves it: a sunk ship of a nation lowers the standing with
// it (and its allies), and a profile reset reads the affinities again. Runs when the program
// starts; tests that reset the game's static state call it again.
void WireFactions();

}  // namespace content
