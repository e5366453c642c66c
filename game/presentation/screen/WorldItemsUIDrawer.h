#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/core/StaticMember.h"
#include "game/presentation/screen/IWorldUIObject.h"

namespace Quorvale::UI {

// Keeps interface elements over world objects. Under the scene's canvas, it makes one copy of
// each registered object's template and, every frame after the cameras moved, places it over
// its object while the object lies in front of MainCamera (hidden otherwise; an object exactly
// in the camera's plane counts as behind), then orders the copies so that nearer ones are
// drawn on top. A hidden element keeps its last distance for the ordering. An element is shown
// when its object comes in front of the camera, so an element that hides itself meanwhile (a
// building's button while a menu covers the harbour) stays hidden; one hidden with
// EnableItem(..., false) stays hidden until it is enabled again. Without a MainCamera the
// scene's main camera is used (the world may be another scene than the canvas), and world
// objects of a scene loaded before the drawer's register when the drawer is created.
class WorldItemsUIDrawer : public engine::Behaviour {
public:
    struct UIObject {
        IWorldUIObject* WorldUIObject = nullptr;  // identity; see owner for its life
        engine::Ref<engine::Object> owner;        // the component implementing it, when one
        engine::Ref<engine::Transform> objTransform;
        engine::Ref<engine::RectTransform> UIRect;
        float dist = 0.0f;  // squared distance from the camera, set while in front
        bool enabled = true;
        bool inFront = false;  // shown by the last pass
    };

    engine::Ref<engine::Camera> HudCamera;  // for a camera-space canvas; may be empty
    engine::Ref<engine::Camera> MainCamera;
    std::vector<UIObject> _UIObjects;
    engine::Ref<engine::Canvas> _canvas;

    // The remembered drawer, or the first live one of the loaded scenes (then remembered).
    static WorldItemsUIDrawer* Instance();

    void RegisterItem(IWorldUIObject* object);
    void EnableItem(IWorldUIObject* object, bool value);
    void RemoveItem(IWorldUIObject* object);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    UIObject* Find(const IWorldUIObject* object);
    engine::Camera* WorldCamera() const;
    static bool Alive(const UIObject& entry);

    static inline engine::Ref<WorldItemsUIDrawer> _instance;
    SALTREIGN_RESET_MEMBER_IN(Services, _instance, _instance = nullptr);
};

}  // namespace Quorvale::UI
