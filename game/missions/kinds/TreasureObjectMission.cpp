/*
 * Tracks the player's distance to the treasure each frame and turns it into events and marker
 * opacity. StartRoutine gathers what Update needs and sets init last; until then Update returns at
 * once. distanceFactor remembers the last opacity, so SetAlpha writes to the materials only on a
 * change. The trigger's events are passed on separately from the distance.
 */
#include "game/missions/kinds/TreasureObjectMission.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/objectives/TriggerObject.h"

// Both differences are negative inside the band, so the quotient is positive: d = 15250 gives
// -14750 / -29500 = 0.5. As d is squared, the fade runs from about 173 units down to about 22.
float TreasureObjectMission::FadeFactor(float d) {
    return std::clamp((d - FADE_DISTANCE_START) / (FADE_DISTANCE_MAX - FADE_DISTANCE_START), 0.0f,
                      1.0f);
}

void TreasureObjectMission::Start() {
    StartCoroutine(StartRoutine());
}

engine::Routine TreasureObjectMission::StartRoutine() {
    co_await engine::NextFrame();
    _transform = transform();
    player = EventManager::RequestPlayer();
    if (engine::Camera* camera = engine::Camera::main()) mainCam = camera->transform();

    fadeMaterials.clear();
    for (const RendererGroup& group : fadeRenderers) {
        for (const engine::Ref<engine::Renderer>& renderer : group.Renderers) {
            if (!renderer) continue;
            std::shared_ptr<engine::Material> material = renderer->material();
            if (!material) continue;
            fadeMaterials.push_back(
                {material, group.ShaderColor, material->GetColor(group.ShaderColor)});
        }
    }
    // Matches distanceFactor's initial 0, so a player who is far away at first needs no material
    // write in Update.
    SetAlpha(0.0f);

    trigger = GetComponent<TriggerObject>();
    if (trigger) {
        trigger->OnZoneEnterEvent.Add(this, &TreasureObjectMission::TriggerEnter);
        trigger->OnZoneEmptyEvent.Add(this, &TreasureObjectMission::TriggerEmpty);
    }
    init = true;
}

void TreasureObjectMission::OnDestroy() {
    // Empty when there is no trigger or the object goes before the routine got that far; nothing
    // was registered then.
    if (trigger) {
        trigger->OnZoneEnterEvent.Remove(this, &TreasureObjectMission::TriggerEnter);
        trigger->OnZoneEmptyEvent.Remove(this, &TreasureObjectMission::TriggerEmpty);
    }
}

void TreasureObjectMission::Update() {
    if (!init) return;
    if (!player) player = EventManager::RequestPlayer();
    if (player) {
        const float d = (player->position() - _transform->position()).SqrMagnitude();
        if (d < CloseDistance) {
            EventManager::TreasureCloseDistance();
        } else if (d < MediumDistance) {
            EventManager::TreasureMediumDistance();
        } else {
            EventManager::TreasureFarDistance();
        }
        const float factor = FadeFactor(d);
        if (factor != distanceFactor) {
            distanceFactor = factor;
            SetAlpha(factor);
        }
    }
    if (mainCam) {
        for (const engine::Ref<engine::Transform>& part : faceCameraTransforms) {
            if (!part) continue;
            part->LookAt(mainCam.Get());
            // LookAt can also tilt the part; keeping only the y angle afterwards leaves it
            // upright.
            part->SetEulerAngles({0.0f, part->eulerAngles().y, 0.0f});
        }
    }
}

void TreasureObjectMission::SetAlpha(float alpha) {
    for (MaterialGroup& group : fadeMaterials) {
        // Alpha is replaced, not scaled, so a marker whose stored alpha is 0.5 still ends at 1.
        engine::Color colour = group.DefaultColor;
        colour.a = alpha;
        group.Material->SetColor(group.ShaderColor, colour);
    }
}

void TreasureObjectMission::TriggerEnter() {
    EventManager::PlayerTreasureEnter();
}

void TreasureObjectMission::TriggerEmpty() {
    EventManager::PlayerTreasureExit();
}
