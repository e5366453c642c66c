/*
 * Once per frame the front system of a static list turns touch or mouse state into handler calls.
 * A PointerEventData per pointer id stays in pointers_ between frames and carries the press, drag
 * and hover state. A frame updates the position, ray-tests it, then handles press and release,
 * hover and drag, with later steps reading what earlier ones stored. The ray test works from
 * placements kept per canvas and repeats a canvas once when their order proves stale. Handlers run
 * in the middle of these steps, so whether a field is set before or after a call decides what they
 * see.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Mathf.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClippingArea.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLoop.h"
#include "engine/ui/detail/CollectGraphics.h"
#include "engine/ui/detail/HitCache.h"
#include "engine/ui/detail/UiRegistry.h"

namespace engine {

namespace {

using detail::Clip;
using detail::Placed;

constexpr const char* kEventSystemId = "engine.ui.events";
// Measured in unscaled time from the previous press, and the comparison is strict: a gap of
// exactly this length starts a new count.
constexpr float kDoubleClickSeconds = 0.3f;

// Kept in the order the systems were enabled; the front entry is the current one.
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

// Looks up the current system at each call, so one loop entry serves whichever system is in front.
// The entry stays registered when systems are disabled and then does nothing.
void RunCurrent() {
    if (EventSystem* es = EventSystem::current()) es->Process();
}

// Where a pointer ray meets the z = 0 plane of a placement: false when the plane is edge-on
// or behind the ray's origin.
bool RayOnPlane(const Ray& ray, const Matrix4x4& localToWorld, Vector3& world, Vector2& local) {
    // In the placement's local space the plane is z = 0, so the ray is described by two local
    // points one direction step apart. With a.z = -10 and b.z = -8, dz is 2 and t is 5. An affine
    // transform keeps ratios along a line, so the same t gives both the world and the local point.
    const Matrix4x4 inv = localToWorld.Inverse();
    const Vector3 a = inv.MultiplyPoint3x4(ray.origin);
    const Vector3 b = inv.MultiplyPoint3x4(ray.origin + ray.direction);
    const float dz = b.z - a.z;
    // A ray nearly parallel to the plane would divide by almost zero below.
    if (Mathf::Abs(dz) < 1e-6f) return false;
    const float t = -a.z / dz;
    if (t < 0.0f) return false;
    world = ray.GetPoint(t);
    local = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    return true;
}

// All four edges count as inside.
bool InRect(const engine::Rect& r, Vector2 p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

// The point passes every clip from `clip` outwards. Screen-space canvases test the screen
// point; world-space ones the world point where the ray met the graphic.
bool InsideClips(const std::vector<Clip>& clips, int clip, Vector2 screenPoint,
                 const Vector3* world) {
    // Clips are linked by parent index and a negative index ends the chain, so a graphic with no
    // clip passes at once.
    for (; clip >= 0; clip = clips[static_cast<std::size_t>(clip)].parent) {
        const Clip& c = clips[static_cast<std::size_t>(clip)];
        if (world) {
            // The point is tested in the clip's own space with its z dropped, so a clip need not
            // lie in the same plane as the graphic.
            const Vector3 p = c.localToWorld.Inverse().MultiplyPoint3x4(*world);
            if (!InRect(c.rect, {p.x, p.y})) return false;
        } else if (!RectTransform::Contains(c.localToWorld, c.rect, screenPoint)) {
            return false;
        }
    }
    return true;
}

// The camera a world-space canvas is hit-tested through: its own, else the main camera.
const Camera* EventCamera(const Canvas& root) {
    // An unset camera makes the cast give null, so it falls back to the main camera just as a
    // disabled one does. The result can still be null, and RaycastAll then skips the canvas.
    if (const auto* cam = dynamic_cast<const Camera*>(root.worldCamera())) {
        if (cam->isActiveAndEnabled()) return cam;
    }
    return Camera::main();
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& systems = Systems();
    // Dead references go first; otherwise a destroyed system at the front would hide the live ones
    // behind it.
    std::erase_if(systems, [](const Ref<EventSystem>& r) { return !r; });
    return systems.empty() ? nullptr : systems.front().Get();
}

void EventSystem::Awake() {
    Input::Install();
    UiLoop::Install();
}

void EventSystem::OnEnable() {
    auto& systems = Systems();
    // A second entry for the same system would distort the enabling order that picks the current
    // one.
    if (std::find(systems.begin(), systems.end(), Ref<EventSystem>(this)) == systems.end()) {
        systems.emplace_back(this);
    }
    // One loop entry is shared by all event systems. A second would run Process on the current
    // system twice a frame.
    if (!PlayerLoop::HasSystem(kEventSystemId)) {
        PlayerLoop::AddSystem(LoopPhase::EarlyUpdate, kEventSystemId, &RunCurrent);
    }
}

void EventSystem::OnDisable() {
    auto& systems = Systems();
    std::erase_if(systems, [this](const Ref<EventSystem>& r) { return !r || r.Get() == this; });
    // Pointer state is dropped without sending up, exit or end-drag events.
    pointers_.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Handlers below may call back into this method; such a nested call is ignored, so the outer
    // change runs to its end.
    if (selecting_) return;
    if (go == selected_.Get()) return;
    selecting_ = true;
    BaseEventData data;
    data.selectedObject = selected_;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(),
                                             [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Changed between the two sends: deselect handlers still see the old object as selected, and
    // select handlers see the new one.
    selected_ = go;
    data.selectedObject = selected_;
    ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject() const {
    for (const auto& [id, data] : pointers_) {
        if (data->pointerEnter) return true;
    }
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // An id with no data, such as a finger already lifted, reads as not over anything.
    return it != pointers_.end() && static_cast<bool>(it->second->pointerEnter);
}

// The caller shares the live object, so its fields change as frames are processed. Once a finger
// lifts, its entry leaves the map and a held pointer is no longer updated.
std::shared_ptr<PointerEventData> EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
    std::vector<RaycastResult> results;
    for (Canvas* canvas : Canvas::SortingCanvasesTopFirst()) {
        // A sorting canvas may be nested, so the render mode and the camera are taken from its
        // root.
        const bool worldSpace = canvas->rootCanvas()->renderMode() == RenderMode::WorldSpace;
        const Camera* camera = worldSpace ? EventCamera(*canvas->rootCanvas()) : nullptr;
        if (worldSpace && !camera) continue;
        const Ray ray =
            camera ? camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0}) : Ray();
        const auto* rt = RectTransform::Of(canvas->transform());
        if (!rt) continue;
        // Transforms are brought up to date before the hit test uses placements derived from them.
        rt->ForceUpdateRectTransforms();
        // A hit whose parents' children were reordered since the placements were kept: they
        // are worked out again and the canvas is tested afresh (once; then they hold).
        if (!HitCanvas(*canvas, *rt, camera, ray, screenPosition, results)) {
            HitCanvas(*canvas, *rt, camera, ray, screenPosition, results);
        }
    }
    return results;
}

bool EventSystem::HitCanvas(const Canvas& canvas, const RectTransform& rect, const Camera* camera,
                            const Ray& ray, Vector2 screenPosition,
                            std::vector<RaycastResult>& results) {
    // Marks where this canvas's hits begin, so a stale pass can remove its own and keep those of
    // the canvases above. With 3 earlier hits and 2 added here, the resize below goes back to 3.
    const std::size_t first = results.size();
    detail::CanvasHits& kept = detail::CanvasHits::Of(canvas, rect, camera == nullptr);
    kept.BeginQuery();
    const std::vector<Placed>& graphics = kept.graphics();
    const std::vector<Clip>& clips = kept.clips();
    bool stale = false;
    // A plain return lets the pointer pass through to the graphics beneath. The stale check at the
    // top turns the remaining calls into no-ops, since the iteration itself is not stopped.
    auto test = [&](std::size_t index) {
        if (stale) return;
        const Placed& placed = graphics[index];
        Graphic* g = placed.graphic;
        if (!g->raycastTarget()) return;
        Vector3 world;
        if (camera) {
            // The graphic's own test in its local space, where the ray met its plane.
            Vector2 local;
            if (!RayOnPlane(ray, placed.localToWorld, world, local)) return;
            // The hit point is already in the graphic's local space, so the identity matrix keeps
            // it from being transformed twice.
            if (!g->Raycast(local, Matrix4x4::Identity(), placed.rect)) return;
            if (!InsideClips(clips, placed.clip, screenPosition, &world)) return;
        } else {
            if (!g->Raycast(screenPosition, placed.localToWorld, placed.rect)) return;
            if (!InsideClips(clips, placed.clip, screenPosition, nullptr)) return;
            // Screen-space hits take x and y from the pointer and depth from the graphic's origin.
            world = {screenPosition.x, screenPosition.y,
                     placed.localToWorld.MultiplyPoint3x4({}).z};
        }
        if (!CanvasGroup::AllowsRaycasts(g->gameObject())) return;
        // Tested last, so a graphic that was rejected above does not force the placements to be
        // worked out again.
        if (!kept.OrderHolds(index)) {
            stale = true;
            return;
        }
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.graphic = g;
        r.sortingOrder = canvas.sortingOrder();
        r.depth = g->depth();
        r.screenPosition = screenPosition;
        r.worldPosition = world;
        results.push_back(r);
    };
    if (camera) {
        // World-space canvases are few and small: every graphic, last drawn (topmost) first.
        for (std::size_t i = graphics.size(); i-- > 0;) test(i);
    } else {
        // Hits are appended in visiting order, so candidates have to arrive topmost first for the
        // front result to be the top one.
        kept.ForEachCandidate(screenPosition, test);
    }
    if (!stale) return true;
    // Without this the caller's second attempt would meet the same stale placements.
    kept.Invalidate();
    results.resize(first);
    return false;
}
void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) const {
    // Replaces the contents of results rather than adding to them; of the event data, just the
    // position is used.
    results = RaycastAll(eventData.position);
}

// The processing loops copy the returned shared pointer. That copy keeps the data alive if a
// handler disables the system, which clears pointers_.
std::shared_ptr<PointerEventData>& EventSystem::PointerData(int id, bool& created) {
    auto& slot = pointers_[id];
    created = !slot;
    if (!slot) {
        slot = std::make_shared<PointerEventData>();
        slot->pointerId = id;
    }
    return slot;
}

void EventSystem::Raycast(PointerEventData& data) {
    const std::vector<RaycastResult> hits = RaycastAll(data.position);
    if (hits.empty()) {
        // A miss must overwrite the last frame's hit, or the pointer would seem to rest on an
        // object it has left.
        data.pointerCurrentRaycast.Clear();
    } else {
        data.pointerCurrentRaycast = hits.front();
    }
}

void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    // Goes out before pointer handling, so it reaches the object selected at the start of the
    // frame even if a press then changes the selection.
    SendUpdateSelected();
    bool anyRealTouch = false;
    // Touches simulated from the mouse do not count here. One real finger is enough to switch
    // mouse handling off for the frame.
    for (const Touch& t : Input::touches()) anyRealTouch = anyRealTouch || !t.fromMouse;
    if (anyRealTouch) {
        ProcessTouches();
    } else if (Input::mousePresent()) {
        ProcessMouse();
    }
}

void EventSystem::SendUpdateSelected() {
    GameObject* go = selected_.Get();
    if (!go) return;
    BaseEventData data;
    data.selectedObject = selected_;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        go, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
}

void EventSystem::ProcessTouches() {
    // Loops over a copy, so handlers that cause the touch list to change cannot disturb the
    // iteration.
    for (const Touch& t : std::vector<Touch>(Input::touches())) {
        if (t.fromMouse) continue;
        bool created = false;
        std::shared_ptr<PointerEventData> data = PointerData(t.fingerId, created);
        data->Reset();
        // Must come before the position is overwritten. Moving from (100, 40) to (103, 44) gives
        // (3, 4); a new finger has no earlier position and gets zero.
        data->delta = created ? Vector2::Zero() : t.position - data->position;
        data->position = t.position;
        data->button = PointerEventData::InputButton::Left;
        data->scrollDelta = Vector2::Zero();
        Raycast(*data);
        const bool pressed = t.phase == TouchPhase::Began;
        const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (pressed) data->delta = Vector2::Zero();
        ProcessPress(*data, pressed, released, true);
        // ProcessPress has already sent the exits and ended any drag. Erasing the entry makes a
        // reused finger id start with fresh data.
        if (released) {
            pointers_.erase(t.fingerId);
        } else {
            ProcessMove(*data);
            ProcessDrag(*data);
        }
    }
}

void EventSystem::ProcessMouse() {
    const Vector3 m = Input::mousePosition();
    const Vector2 pos{m.x, m.y};
    // The first reading has nothing to compare with; without the flag it would report a jump from
    // the initial lastMouse_.
    const Vector2 delta = mouseSeen_ ? pos - lastMouse_ : Vector2::Zero();
    lastMouse_ = pos;
    mouseSeen_ = true;
    // The left button's data carries hover (enter/exit) and scrolling.
    for (int button = 0; button < 3; ++button) {
        bool created = false;
        std::shared_ptr<PointerEventData> data = PointerData(-1 - button, created);
        data->Reset();
        data->delta = delta;
        data->position = pos;
        // Relies on InputButton listing its values in the same order as the button indices 0, 1
        // and 2.
        data->button = static_cast<PointerEventData::InputButton>(button);
        data->scrollDelta = button == 0 ? Input::mouseScrollDelta() : Vector2::Zero();
        if (button == 0) {
            // The three buttons share one position, so a single ray test is made and its hit is
            // copied to the other two.
            Raycast(*data);
        } else {
            data->pointerCurrentRaycast = pointers_[-1]->pointerCurrentRaycast;
        }
        ProcessPress(*data, Input::GetMouseButtonDown(button), Input::GetMouseButtonUp(button),
                     false);
        if (button == 0) ProcessMove(*data);
        ProcessDrag(*data);
        if (button == 0 && data->IsScrolling()) {
            GameObject* over = data->pointerCurrentRaycast.gameObject.Get();
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
                over, [&](IScrollHandler& h) { h.OnScroll(*data); });
        }
    }
}

// Both flags may be set in one call, when a press and its release fall in the same frame; the
// press is then completed first. A null hit is fine, since the ExecuteEvents helpers accept it.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::Zero();
        data.dragging = false;
        // Set before the potential-drag notice below, so a handler can switch it off there and
        // have dragging start at the first movement.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Precedes the down event, so a handler that selects its own object in OnPointerDown keeps
        // that selection.
        DeselectIfSelectionChanged(over);
        // A finger has no hover before it lands, and ProcessMove runs after the press, so enter is
        // sent here to arrive before down.
        if (isTouch && data.pointerEnter.Get() != over) {
            HandlePointerExitAndEnter(data, over);
        }
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const float now = Time::unscaledTime();
        // The gap is taken from the previous press, not the first one. Presses on one object at
        // 1.0, 1.2 and 1.4 seconds count 1, 2, 3; one at 1.9 starts again at 1.
        if (newPressed && newPressed == data.lastPress.Get() &&
            now - data.clickTime < kDoubleClickSeconds) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.rawPointerPress = over;
        data.lastPress = newPressed;
        // This may differ from the pressed object, as with a button inside a scrolling list;
        // ProcessDrag settles which of them keeps the pointer.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = data.pointerDrag.Get()) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag,
                [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
        }
    }
    if (released) {
        // Goes to the object that took the press, wherever the pointer is now. If a drag took
        // over, pointerPress is already empty and no second up is sent.
        ExecuteEvents::Execute<IPointerUpHandler>(
            data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // Both ends are compared after the search through parents, so pressing a button's label
        // and releasing on its icon still clicks. An object handling both press and drag stays
        // eligible while dragged, and a release over it sends a click instead of a drop.
        if (data.pointerPress && data.pointerPress.Get() == upHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                upHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        } else if (data.pointerDrag && data.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over,
                                                          [&](IDropHandler& h) { h.OnDrop(data); });
        }
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // The drag fields are cleared after this call, so drop and end-drag handlers can still
        // read the dragged object.
        if (data.pointerDrag && data.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
        data.dragging = false;
        data.pointerDrag = nullptr;
        // A lifted finger is over nothing, so all it hovered is exited.
        if (isTouch) {
            HandlePointerExitAndEnter(data, nullptr);
        } else if (over != data.pointerEnter.Get()) {
            HandlePointerExitAndEnter(data, over);
        }
    }
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 36 +
        // 64 = 100 and starts the drag.
        const float threshold = static_cast<float>(dragThreshold_);
        const bool start =
            !data.useDragThreshold ||
            (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold;
        if (start) {
            ExecuteEvents::Execute<IBeginDragHandler>(
                data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            // Set after OnBeginDrag, so that handler still sees dragging as false. The first
            // OnDrag follows in the same call.
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // A drag taken by another object ends the press: no click will follow.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        // Runs once per press in effect: pointerPress is emptied below, and Execute does nothing
        // for null on later moves.
        ExecuteEvents::Execute<IPointerUpHandler>(
            data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(),
                                         [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    // Leaving everything.
    if (!newEnter || !data.pointerEnter) {
        // hovered is ordered from outermost to innermost, so walking it backwards exits children
        // before their parents.
        for (auto it = data.hovered.rbegin(); it != data.hovered.rend(); ++it) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                it->Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
        data.hovered.clear();
        data.pointerEnter = nullptr;
        // With a new object but no current one, anything left in hovered has been exited and
        // entering starts from the root.
        if (!newEnter) return;
    }
    // Called for each pointer move step, so an unchanged target must not send its events again.
    if (data.pointerEnter.Get() == newEnter) return;

    // The nearest common ancestor stays hovered; below it the old branch exits and the new
    // branch enters.
    const Transform* common = nullptr;
    // Going from Panel/List/RowA to Panel/List/RowB, the common ancestor is List: RowA exits, RowB
    // enters, and List and Panel hear nothing. Moving onto a child makes the old object itself the
    // ancestor, so nothing exits.
    if (GameObject* old = data.pointerEnter.Get()) {
        for (const Transform* t = old->transform(); t && !common; t = t->parent()) {
            for (const Transform* n = newEnter->transform(); n; n = n->parent()) {
                if (n == t) {
                    common = t;
                    break;
                }
            }
        }
        for (const Transform* t = old->transform(); t && t != common; t = t->parent()) {
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(
                go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            // Keeps the list in step with the exits sent, so a later full leave does not exit this
            // object twice.
            std::erase_if(data.hovered, [go](const Ref<GameObject>& r) { return r.Raw() == go; });
        }
    }
    data.pointerEnter = newEnter;
    // Collected from the inside out and sent in reverse, so parents enter before children and
    // hovered keeps its outermost-first order.
    std::vector<GameObject*> entering;
    for (Transform* t = newEnter->transform(); t && t != common; t = t->parent()) {
        entering.push_back(t->gameObject());
    }
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            *it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(*it);
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo) {
    // Pressing a child of the selected object finds that same object and keeps the selection.
    // Pressing empty space finds null and clears it. The new object is not selected here.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != selected_.Get()) SetSelectedGameObject(nullptr);
}

}  // namespace engine
