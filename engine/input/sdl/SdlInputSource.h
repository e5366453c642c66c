#pragma once

#include <vector>

#include "engine/input/InputSource.h"

union SDL_Event;  // NOLINT(readability-identifier-naming): SDL's own name

namespace engine {

// Input from an SDL window. The window host hands it every event it pumps; the next Poll
// delivers the input among them in order. The mouse arrives as mouse events (the input module
// lets it stand in for finger 0), the keyboard as keys (Escape is the back key), typing as
// text. Positions are turned to pixels from the bottom left of a window `windowHeight` tall.
class SdlInputSource : public InputSource {
public:
    // False when the event is not input.
    bool Feed(const SDL_Event& event, int windowHeight);
    void Poll(std::vector<InputEvent>& out) override;

    // The key an SDL key code stands for (KeyCode::None when the game has no such key).
    static KeyCode KeyFromSdl(int sdlKey);

private:
    std::vector<InputEvent> pending_;
};

}  // namespace engine
