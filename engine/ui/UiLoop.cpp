#include "engine/ui/UiLoop.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/detail/HitCache.h"
#include "engine/ui/detail/UiRegistry.h"

namespace engine {

namespace {
constexpr const char* kCanvasSystem = "engine.ui.canvases";
}

void UiLoop::Install() {
    // Canvases draw in the render phase, after the cameras.
    Rendering::SetOverlayPass(&CanvasRendering::Draw);
    Rendering::Install();
    if (PlayerLoop::HasSystem(kCanvasSystem)) return;
    // Before every renderer of the render phase.
    PlayerLoop::AddSystem(LoopPhase::Render, kCanvasSystem, &UiLoop::UpdateCanvases, -1000);
    Engine::AddResetHook("engine.ui", [] {
        LayoutRebuilder::Reset();
        detail::CanvasHits::Reset();
    });
}

void UiLoop::UpdateCanvases() {
    // A copy: scalers may change canvases.
    const std::vector<Canvas*> canvases = detail::UiRegistry::Canvases();
    // One list for every canvas.
    std::vector<CanvasScaler*> scalers;
    for (Canvas* c : canvases) {
        if (!c->isRootCanvas()) continue;
        c->gameObject()->GetComponents(scalers);
        for (CanvasScaler* s : scalers) {
            if (s->isActiveAndEnabled()) s->Handle();
        }
        c->UpdateRootRect();
    }
    LayoutRebuilder::RunMarkedRebuilds();
}

}  // namespace engine
