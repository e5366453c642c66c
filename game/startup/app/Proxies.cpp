/*
 * Strips the object of its authoring mesh in Awake, then removes itself.
 */
#include "game/startup/app/Proxies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

void Proxies::Awake() {
    if (auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>())
        engine::Object::DestroyImmediate(renderer);
    if (auto* filter = gameObject()->GetComponent<engine::MeshFilter>())
        engine::Object::DestroyImmediate(filter);
    // Not the immediate form used above, because this method is still running on the component
    // being destroyed.
    engine::Object::Destroy(this);
}
