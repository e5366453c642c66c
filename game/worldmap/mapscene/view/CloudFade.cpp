/*
 * Fades the cloud layer whenever the camera zoom event fires, and stops drawing it once it is
 * nearly transparent.
 */
#include "game/worldmap/mapscene/view/CloudFade.h"

#include "engine/core/CloneMap.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/worldmap/api/MissionMapEvents.h"

void CloudFade::RemapReferences(const engine::CloneMap& map) {
    FallowObject::RemapReferences(map);
    meshRenderer = map.Remap(meshRenderer);
}

void CloudFade::Awake() {
    meshRenderer = GetComponent<engine::MeshRenderer>();
    if (engine::MeshRenderer* renderer = meshRenderer.Get()) {
        cloudMaterial = renderer->material();
        // Read once, before any fade: OnCameraZoom overwrites this same property, so reading it
        // later would multiply one fade by another.
        if (cloudMaterial) baseAlpha = cloudMaterial->GetFloat(CLOUD_ALPHA_PROPERTY);
    }
}

void CloudFade::OnEnable() {
    MissionMapEvents::OnCameraZoom.Add(this, &CloudFade::OnCameraZoom);
}

void CloudFade::OnDisable() {
    MissionMapEvents::OnCameraZoom.RemoveAll(this);
}

void CloudFade::OnCameraZoom(float zoom) {
    // With a base of 0.8, a curve value of 0.5 gives 0.4 and is drawn; 0.1 gives 0.08 and is not.
    const float alpha = alphaCurve.Evaluate(zoom) * baseAlpha;
    if (cloudMaterial) cloudMaterial->SetFloat(CLOUD_ALPHA_PROPERTY, alpha);
    if (engine::MeshRenderer* renderer = meshRenderer.Get())
        renderer->SetEnabled(alpha > kShownAlpha);
}
