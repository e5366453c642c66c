#pragma once

namespace engine {

// Puts the interface's frame work into the frame loop (once per reset): before render, the
// canvas scalers and root canvases follow the screen and the marked layout rebuilds run.
// Canvases and event systems call it when they wake; tests may call it directly.
class UiLoop {
public:
    static void Install();
    // Runs the before-render work now (what the frame loop runs).
    static void UpdateCanvases();
};

}  // namespace engine
