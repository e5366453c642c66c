#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace Quorvale::LoadingScreen {

// The loading label: its authored text followed by one, two, then three dots, each for 2 s of
// game time, over and over.
class LoadingText : public engine::Behaviour {
public:
    engine::Text* textComponent = nullptr;
    float waitTime = 3.0f;  // not read: the dots change every 2 s
    std::string text;       // as authored

protected:
    void Start() override {
        if (!textComponent) return;
        text = textComponent->text();
        StartCoroutine(Dots());
    }

private:
    engine::Routine Dots() {
        while (true) {
            for (const char* dots : {".", "..", "..."}) {
                textComponent->SetText(text + dots);
                co_await engine::WaitForSeconds(2.0f);
            }
        }
    }
};

}  // namespace Quorvale::LoadingScreen
