#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The rate-the-game prompt: when it starts it asks the player to rate the game once
// "AskToRate" (raised after each eligible won battle) is above 2 and "NoRate" is 0, in a RateMe
// message window with the answers Rate, NotNow and Never. Rate opens the store page and never
// asks again; NotNow asks again after 3 x (k + 1) more eligible wins, k being how often it was
// answered; Never never asks again.
class RateScreen : public engine::Behaviour {
public:
    std::string RateScreenName;  // the window's text and the menu closed afterwards
    engine::Ref<engine::GameObject> RateButton;

    void ShowRateButton();
    void Rate();
    void NotNow();
    void Never();
    void Close();

protected:
    void Start() override;
};
