/*
 * Applies one framing to the harbour's shop camera whenever the component is enabled, finding that
 * camera once and searching again only if the reference is empty.
 */
#include "game/quests/tutorial/steptutorial/TutorialHubCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/hub/camera/ShopCamera.h"
#include "game/hub/camera/UICamera.h"

void TutorialHubCamera::OnEnable() {
    if (!_shopCamera.Get())
        _shopCamera = engine::Ref<Quorvale::Hub::ShopCamera>(
            engine::Object::FindObjectOfType<Quorvale::Hub::ShopCamera>());
    Quorvale::Hub::ShopCamera* camera = _shopCamera.Get();
    if (ResetCameraToObject) {
        // The first camera with the wanted name is used; without a match the framing stays
        // unchanged, and Target isn't used instead.
        for (auto* menuCamera : engine::Object::FindObjectsOfType<Quorvale::Hub::UICamera>(true)) {
            if (menuCamera->gameObject()->name() != UICameraName) continue;
            if (camera)
                camera->SetCameraSettings(menuCamera->CameraSetting, menuCamera->Target.Get());
            return;
        }
        return;
    }
    if (camera) camera->SetCameraSettings(CameraSetting, Target.Get());
}
