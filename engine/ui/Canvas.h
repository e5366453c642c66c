#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a tree of interface elements. A root canvas in overlay or camera mode covers the
// screen: its rectangle is the screen size divided by the scale factor, and its world space is
// screen pixels (a camera canvas fills its camera's view, so screen points map the same way).
// World-space canvases are placed by their own transform and are hit-tested through their
// event camera (`worldCamera`, else the main camera): the pointer's ray meets their plane.
//
// Draw and hit-test order: overlay canvases above camera canvases; among those, a higher
// sorting order on top; equal orders in creation order (the later on top). A nested canvas
// draws with its root unless it overrides sorting.
class Canvas : public UIBehaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value);
    // The camera of a camera-space canvas, or the event camera of a world-space one (the
    // render module's Camera).
    Component* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Component* camera) { worldCamera_ = camera; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    float scaleFactor() const;
    void SetScaleFactor(float f);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    // No canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose sorting order this one draws with (itself when root or overriding).
    const Canvas* sortingCanvas() const;
    // Overlay above camera space, then the sorting order.
    int renderOrderKey() const;

    // Runs the marked layout rebuilds and places the root canvases on the screen now.
    static void ForceUpdateCanvases();
    // Active, enabled canvases that draw on their own (roots and overriding ones), topmost
    // first.
    static std::vector<Canvas*> SortingCanvasesTopFirst();

    // Drives a root canvas's rectangle to the screen.
    void UpdateRootRect();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Ref<Component> worldCamera_;
    float planeDistance_ = 100.0f;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
