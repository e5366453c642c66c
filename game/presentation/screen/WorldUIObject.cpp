/*
 * Passes a world object's waking, enabling and disabling on to the drawer, and does nothing when
 * there is none.
 */
#include "game/presentation/screen/WorldUIObject.h"

#include "game/presentation/screen/WorldItemsUIDrawer.h"

namespace Quorvale::UI {

void WorldUIObject::Awake() {
    // Must be set before registering, since RegisterItem reads it through ObjTransform.
    _transform = transform();
    if (WorldItemsUIDrawer* drawer = WorldItemsUIDrawer::Instance()) drawer->RegisterItem(this);
}

void WorldUIObject::OnEnable() {
    if (WorldItemsUIDrawer* drawer = WorldItemsUIDrawer::Instance()) drawer->EnableItem(this, true);
}

void WorldUIObject::OnDisable() {
    if (WorldItemsUIDrawer* drawer = WorldItemsUIDrawer::Instance())
        drawer->EnableItem(this, false);
}

void WorldUIObject::Destroy() {
    if (WorldItemsUIDrawer* drawer = WorldItemsUIDrawer::Instance()) drawer->RemoveItem(this);
}

}  // namespace Quorvale::UI
