/*
 * Keeps a list that pairs world objects with copies of their interface templates and repositions
 * the copies in LateUpdate. RegisterItem adds an entry with its copy hidden, and the next pass
 * that finds the object in front of the camera shows it. Two flags of the entry decide visibility:
 * EnableItem writes enabled, the pass writes inFront. Dead entries are dropped at the start of
 * each pass, before their references are used.
 */
#include "game/presentation/screen/WorldItemsUIDrawer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "game/presentation/screen/WorldUIObject.h"

namespace Quorvale::UI {

WorldItemsUIDrawer* WorldItemsUIDrawer::Instance() {
    // World objects may ask for the drawer before its own Awake has run.
    if (!_instance) _instance = engine::Object::FindObjectOfType<WorldItemsUIDrawer>();
    return _instance.Get();
}

void WorldItemsUIDrawer::Awake() {
    _canvas = GetComponentInParent<engine::Canvas>();
    if (!_instance) _instance = this;
    // A second drawer stops here, so the existing objects do not get a second set of elements.
    if (_instance.Get() != this) return;
    // The world's objects may have woken in a scene loaded before this one.
    for (WorldUIObject* object : engine::Object::FindObjectsOfType<WorldUIObject>(true))
        if (object->ObjTransform() && !Find(object)) RegisterItem(object);
}

engine::Camera* WorldItemsUIDrawer::WorldCamera() const {
    if (engine::Camera* main = MainCamera.Get()) return main;
    return engine::Camera::main();
}

void WorldItemsUIDrawer::RegisterItem(IWorldUIObject* object) {
    if (!object) return;
    const engine::Template element = object->UITemplate();
    if (!element) return;
    engine::GameObject* copy = engine::Object::Instantiate(element, transform(), false);
    if (!copy) return;
    copy->SetName(element.name());
    auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform());
    if (!rect) return;  // not an interface element: no entry
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    rect->SetRotation(engine::Quaternion::Identity());
    rect->SetAnchoredPosition({0.0f, 0.0f});
    // Matches inFront, which starts false: the copy has no valid place until LateUpdate has
    // projected its object.
    copy->SetActive(false);
    if (auto* target = copy->GetComponent<IWorldUITarget>())
        target->SetTarget(object->ObjTransform());
    UIObject entry;
    entry.WorldUIObject = object;
    // Stays null for an implementer that is no engine object; Alive then judges the entry by its
    // other references.
    entry.owner = dynamic_cast<engine::Object*>(object);
    entry.objTransform = object->ObjTransform();
    entry.UIRect = rect;
    _UIObjects.push_back(entry);
}

WorldItemsUIDrawer::UIObject* WorldItemsUIDrawer::Find(const IWorldUIObject* object) {
    for (UIObject& entry : _UIObjects)
        if (entry.WorldUIObject == object && Alive(entry)) return &entry;
    return nullptr;
}

bool WorldItemsUIDrawer::Alive(const UIObject& entry) {
    if (!entry.WorldUIObject || !entry.UIRect || !entry.objTransform) return false;
    // A world object that is a component lives as long as that component.
    return !entry.owner.Raw() || entry.owner.IsAlive();
}

void WorldItemsUIDrawer::EnableItem(IWorldUIObject* object, bool value) {
    UIObject* entry = Find(object);
    if (!entry) return;
    entry->enabled = value;
    // An object enabled while behind the camera stays hidden until LateUpdate finds it in front.
    entry->UIRect->gameObject()->SetActive(value && entry->inFront);
}

void WorldItemsUIDrawer::RemoveItem(IWorldUIObject* object) {
    // Compares the pointer alone and not through Find, so an entry that no longer counts as alive
    // is still found and its element destroyed.
    auto it = std::find_if(_UIObjects.begin(), _UIObjects.end(),
                           [object](const UIObject& e) { return e.WorldUIObject == object; });
    if (it == _UIObjects.end()) return;
    if (it->UIRect) engine::Object::Destroy(it->UIRect->gameObject());
    _UIObjects.erase(it);
}

void WorldItemsUIDrawer::LateUpdate() {
    std::erase_if(_UIObjects, [](const UIObject& e) { return !Alive(e); });
    engine::Camera* main = WorldCamera();
    if (!main) return;
    const engine::Vector3 cameraPosition = main->transform()->position();
    const engine::Vector3 forward = main->transform()->forward();
    const float planeDistance = _canvas ? _canvas->planeDistance() : 0.0f;
    engine::Camera* hud = HudCamera.Get();
    for (UIObject& entry : _UIObjects) {
        const engine::Vector3 position = entry.objTransform->position();
        const engine::Vector3 v = cameraPosition - position;
        engine::GameObject* element = entry.UIRect->gameObject();
        // v points from the object to the camera, so a negative product means in front: a camera
        // at z = 0 looking along +z and an object at z = 5 give -5.
        if (engine::Vector3::Dot(v, forward) < 0.0f) {
            entry.dist = v.SqrMagnitude();
            const engine::Vector3 viewport = main->WorldToViewportPoint(position);
            // The object's own depth is replaced by the canvas distance. The viewport fractions
            // carry over from the world camera to the HUD camera, which turns them into a point on
            // the canvas plane.
            const engine::Vector3 at{viewport.x, viewport.y, planeDistance};
            entry.UIRect->SetPosition(hud ? hud->ViewportToWorldPoint(at)
                                          : main->ViewportToScreenPoint(at));
            // Shown as it comes in front; kept hidden while its object is disabled.
            if (!entry.inFront && entry.enabled) element->SetActive(true);
            entry.inFront = true;
        } else {
            if (entry.inFront) element->SetActive(false);
            entry.inFront = false;
        }
    }
    // Farthest first, as later siblings are drawn over earlier ones: squared distances 100, 25 and
    // 4 get the indices 0, 1 and 2. Being stable, the sort keeps entries of equal distance from
    // swapping places between frames.
    std::stable_sort(_UIObjects.begin(), _UIObjects.end(),
                     [](const UIObject& a, const UIObject& b) { return a.dist > b.dist; });
    for (std::size_t k = 0; k < _UIObjects.size(); ++k)
        _UIObjects[k].UIRect->SetSiblingIndex(static_cast<int>(k));
}

}  // namespace Quorvale::UI
