#pragma once

#include <string>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// One page of a tutorial chapter, as the scene authors it: the helpers shown with it, the time
// scale while it shows, the wait before it, whether the back key may skip it, its own event
// list and the named interface controls it hides and shows.
struct Chapter {
    std::string ID;                            // a label for the author; not read
    float TimeScale = 1.0f;                    // the game's time scale while the page shows
    float Delay = 0.0f;                        // seconds of real time before it shows; 0: at once
    engine::Ref<engine::GameObject> UIHelper;  // shown with the page, hidden after it
    engine::Ref<engine::GameObject> WorldHelper;  // shown with the page, hidden after it
    bool Skippable = false;                       // the back key may skip it
    engine::AuthoredEvent<> OnActivate;           // run each time the page shows
    std::vector<std::string> TurnOffByName;       // controls hidden when the page shows
    std::vector<std::string> TurnOnByName;        // controls shown after the hiding
};
