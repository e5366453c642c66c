#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class RectTransform;
struct Ray;

// Turns the pointers of engine/input into interface events, once per frame right after input
// (the first enabled event system does it; it is `current()`).
//
// Each frame, for every finger (or, with no finger down, the mouse buttons, pointer ids -1,
// -2, -3): a ray test finds the topmost graphic under the pointer (canvases topmost first,
// within a canvas the last drawn; graphics that are not ray targets or sit under a canvas
// group that does not block rays are passed through; a graphic under a Mask or RectMask2D is
// hit only inside that area; world-space canvases are hit where the ray of their event camera
// meets them). Then, as the original toolkit does:
// enter/exit as the pointer moves between objects; on press, down to the nearest down
// handler (else the click handler takes the press), a potential-drag notice to the drag
// handler; on release, up to the pressed object, click when released over the same click
// handler (and no drag took the press over), or drop on the object under the pointer after a
// drag, then end drag; begin drag once the pointer moved `pixelDragThreshold` pixels from
// the press, drag on every move after. Scroll wheel steps go to the nearest scroll handler.
// Handlers are found on the hit object or its nearest parent that has one.
class EventSystem : public UIBehaviour {
public:
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object (deselect handlers) and selects the new one (select handlers).
    void SetSelectedGameObject(GameObject* go);
    bool alreadySelecting() const { return selecting_; }

    int pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int px) { dragThreshold_ = px < 0 ? 0 : px; }

    // True when the pointer is over an interface object: without an id, any finger or the
    // mouse; with an id, that pointer (-1 the mouse, else a finger id).
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

    // Every graphic hit at the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);

    // One frame of pointer processing (the frame loop calls this on the current system).
    void Process();
    // The live data of a pointer, or nullptr.
    std::shared_ptr<PointerEventData> GetPointerData(int pointerId) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Appends the hits of one sorting canvas, topmost first; with `camera`, a world-space
    // canvas met by `ray`. False (nothing appended) when its kept placements turned out stale.
    static bool HitCanvas(const Canvas& canvas, const RectTransform& rect, const Camera* camera,
                          const Ray& ray, Vector2 screenPosition,
                          std::vector<RaycastResult>& results);
    std::shared_ptr<PointerEventData>& PointerData(int id, bool& created);
    void Raycast(PointerEventData& data);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOverGo);
    void ProcessTouches();
    void ProcessMouse();
    void SendUpdateSelected();

    Ref<GameObject> selected_;
    bool selecting_ = false;
    int dragThreshold_ = 10;
    std::map<int, std::shared_ptr<PointerEventData>> pointers_;
    Vector2 lastMouse_;
    bool mouseSeen_ = false;
};

}  // namespace engine
